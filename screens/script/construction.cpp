/*
 * Builds a tree of screen elements under a target page from the parser's calls. It keeps a current
 * element, m_current: each new kind is appended to it and becomes current, and the Leave and End
 * calls move back to a parent or to a saved element. m_currentRow chains row elements, and
 * m_lastTask chains task and separator entries. Start must come before any building, and Finish
 * resets everything. Script texts go through Expand, and sizes and positions go through Grid,
 * which clamps them to 9999 either way and keeps the first fault text. Blocks end through the
 * target's EndBlock, and building then resumes at the target.
 */
#include "screens/script/construction.h"

#include "screens/elements/element.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_choice.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_input.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_print.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/script/lexer.h"
#include "screens/script/lexer_tokens.h"
#include "screens/script/parser_loops.h"

#include "gui/gui_system.h"

namespace {

// Screens and prints are at most a few hundred cells wide and long.
constexpr int32_t kMaxGridNumber = 9999;

// A missing GUI counts as not being in screen-reader mode.
bool IsScreenReaderMode() {
    CGuiSystem* gui = GetGuiSystem();
    return gui && gui->IsScreenReaderMode();
}

// A message text's "\n" pairs become line breaks.
std::string WithLineBreaks(std::string text) {
    // Each backslash followed by n becomes one newline, and the search resumes one character past
    // it. So "a", backslash, "n", "b" becomes "a", newline, "b".
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Unknown keywords give a plain CInputElement. The flag is used only by multi-line, amount and
// factor inputs; the last two take it as a bool.
CScreenElement* NewInputElement(int keyword, int32_t flag) {
    switch (keyword) {
        case ScriptTokenImulti:
            return new CMultiLineInputElement(flag);
        case ScriptTokenIpincode:
            return new CPincodeInputElement();
        case ScriptTokenIwachtwoord:
            return new CPasswordInputElement();
        case ScriptTokenIsofi:
            return new CSofiInputElement();
        case ScriptTokenIdatum:
            return new CDateInputElement();
        case ScriptTokenIdagmnd:
            return new CDayMonthInputElement();
        case ScriptTokenIbedrag:
            return new CAmountInputElement(flag != 0);
        case ScriptTokenIfactor:
            return new CFactorInputElement(flag != 0);
        case ScriptTokenIverdeell:
            return new CBalanceInputElement(true);
        case ScriptTokenIverdeelr:
            return new CBalanceInputElement(false);
        case ScriptTokenIaantal:
            return new CCountInputElement();
        case ScriptTokenIperc:
            return new CPercentInputElement();
        default:
            return new CInputElement();
    }
}

}  // namespace

CScriptBuilder::CScriptBuilder(const CScriptLoops& loops, const CScreenScriptLexer& lexer)
    : m_loops(loops), m_lexer(lexer) {}

// The rows flag decides whether headers, sections and NewRow create row elements.
void CScriptBuilder::Start(CPageBase* target, bool rows) {
    m_target = target;
    m_rows = rows;
    m_fault = nullptr;
    m_current = target;
    m_currentRow = nullptr;
    m_lastTask = nullptr;
    m_pendingText.clear();
    m_hasPendingText = false;
}

void CScriptBuilder::Finish() {
    // Clears the target and every pointer, so no element of a finished build stays referenced.
    Start(nullptr, false);
}

std::string CScriptBuilder::Expand(const char* text) const {
    // A null text expands to an empty string without calling the loops.
    return text ? m_loops.Expand(text) : std::string();
}

CScreenElement* CScriptBuilder::Body() const {
    // Elements go into the target's content element when it gives one, such as a print job's
    // document, and into the target otherwise.
    CScreenElement* body = m_target->GetContent();
    return body ? body : m_target;
}

int CScriptBuilder::ColumnIndent() const {
    return m_target->GetColumnIndent();
}

CScreenElement* CScriptBuilder::AppendCurrent(CScreenElement* element) {
    // The next settings apply to the appended element until a Leave or End call moves back.
    m_current->AddChild(element, true);
    m_current = element;
    return element;
}

// ---- Statements.

void CScriptBuilder::BeginScreen() {
    Body()->AddChild(new CScreenStartMarker(), true);
}

void CScriptBuilder::ScreenHeader(int32_t explanationIndex, int32_t pageColourKind, uint32_t pageColour, int32_t flags,
                                  const char* sendCondition, int32_t contentColourKind, uint32_t contentColour,
                                  const char* title) {
    // Each header sets the page's help topic and title: in a script of
    // several screens the last one's stand.
    m_current->SetExplanationIndex(explanationIndex);
    // Explanation and colour go to the element that is current at header time; the flags and the
    // send condition go to the target.
    m_current->SetColour(pageColourKind, pageColour);
    m_target->ApplyScreenFlags(flags);
    if (sendCondition) m_target->BindSendCondition(Expand(sendCondition));
    CScreenElement* body = Body();
    m_current = body;
    // Without rows, items go straight into the body.
    if (!m_rows) return;

    body->GetLayoutCursor()->SetColour(contentColourKind, contentColour);
    // The first row has no predecessor to chain to.
    auto* row = new CRowElement(nullptr);
    body->AddChild(row, true);
    m_current = m_currentRow = row;
    if (title) {
        CLayoutCursor* cursor = row->GetLayoutCursor();
        cursor->SetIndent(ColumnIndent());
        cursor->SetRow(1);
        auto* label = new CLabelElement(LabelStyleScreenTitle);
        row->AddChild(label, true);
        label->SetText(Expand(title));
        // The title label spans the full 80 columns.
        label->SetWidth(80);
        // A spacer row of kind 1, then the row the items start in.
        auto* spacer = new CRowElement(row);
        body->AddChild(spacer, true);
        spacer->SetRowKind(1);
        auto* first = new CRowElement(spacer);
        body->AddChild(first, true);
        m_current = m_currentRow = first;
    }
    // SetTitle is called with or without a title; a null title gives an empty string.
    m_target->SetTitle(Expand(title));
}

void CScriptBuilder::EndScreenItems() {
    m_current = Body();
}

void CScriptBuilder::ScreenEventAction(int code, int32_t action) {
    auto* item = new CActionItem();
    item->SetEventCode(code);
    item->SetActionCode(action);
    // Screen events go to the body's event list, whereas EventAction uses the current element's
    // list.
    Body()->GetEventList()->AddChild(item, true);
}

void CScriptBuilder::ScreenEventRule(int code, const char* rule) {
    auto* item = new CActionItem();
    item->SetEventCode(code);
    Body()->GetEventList()->AddChild(item, true);
    item->BindValue(Expand(rule));
}

void CScriptBuilder::EndScreen() {
    Body()->AddChild(new CScreenEndMarker(), true);
    // The end marker is added before EndBlock, so it belongs to the block that is handed over.
    EndBlock();
}

void CScriptBuilder::BeginPrintBand(bool footer) {
    m_current = Body();
    // The band's items go into a new row inside the band.
    auto* band = new CPrintBandElement(footer ? PrintBandFooter : PrintBandHeader);
    m_current->AddChild(band, true);
    auto* row = new CRowElement(nullptr);
    band->AddChild(row, true);
    m_current = row;
}

void CScriptBuilder::PrintBandSource(const char* path) {
    // With a path, the current element is taken as a bound group and its source is bound. Without
    // one, the target selects the empty path.
    if (path)
        static_cast<CBoundGroupElement*>(m_current)->BindSource(Expand(path));
    else
        m_target->SelectRecord(std::string());
}

void CScriptBuilder::EndPrintBand() {
    EndBlock();
}

void CScriptBuilder::EndBlock() {
    m_target->EndBlock();
    m_current = m_target;
    // A print job has deleted the block's elements by now.
    if (m_target->IsPrintTarget()) {
        m_currentRow = nullptr;
        m_lastTask = nullptr;
    }
}

bool CScriptBuilder::SelectRecord(const char* path) {
    // A current element that is itself a page selects the record on that page; otherwise the
    // record is selected globally.
    if (auto* page = dynamic_cast<CPageBase*>(m_current))
        page->SelectRecord(Expand(path));
    else
        SelectCurrentRecord(Expand(path));
    // Only a print layout leaves out the records that do not take part.
    return m_target->IsPrintTarget() && !IsCurrentRecordActive();
}

void CScriptBuilder::PageControl(bool pageNumber, const char* condition, bool topLevel) {
    // A page number becomes a number marker; anything else becomes a page break marker.
    CScreenElement* marker = pageNumber ? static_cast<CScreenElement*>(new CPageNumberMarker())
                                        : static_cast<CScreenElement*>(new CPageBreakMarker());
    // Bound before it has a parent: a "." condition starts at the current
    // record, not at a bound group around the marker.
    if (condition) marker->BindVisibility(Expand(condition));
    // Page breaks and top-level page numbers go to the body, while a nested page number stays in
    // the current element. Only a top-level page number ends the block.
    if (!pageNumber || topLevel)
        Body()->AddChild(marker, true);
    else
        m_current->AddChild(marker, true);
    if (pageNumber && topLevel) EndBlock();
}

bool CScriptBuilder::EvaluateCondition(const char* condition) {
    if (!condition) return true;
    // The reference is subscribed on the target, read once and then unsubscribed. A reference that
    // cannot be made counts as true.
    CFieldReference* reference = AddVisibilityReference(m_target, Expand(condition));
    if (!reference) return true;
    const bool holds = reference->IsTrue();
    reference->Unsubscribe(m_target);
    return holds;
}

void CScriptBuilder::SelectIncludeRecord(const std::string& path) {
    m_target->SelectRecord(path);
}

// ---- The frame of simple items.

CScreenElement* CScriptBuilder::EnterItem(CScreenElement* element) {
    // Returns the element that was current before, for LeaveItem to restore.
    CScreenElement* previous = m_current;
    m_current = element;
    return previous;
}

void CScriptBuilder::LeaveItem(CScreenElement* element, CScreenElement* previous, CScreenElement* toggle) {
    // A help toggle made for the item is pointed at it once the item is complete.
    if (toggle) static_cast<CInstructionToggleElement*>(toggle)->SetExplainedElement(element);
    m_current = previous;
}

CScreenElement* CScriptBuilder::LeaveKind(CScreenElement* element) {
    // A parentless element stays current.
    if (element->GetParent()) m_current = element->GetParent();
    return element;
}

// ---- Settings of the current element.

void CScriptBuilder::BindVisibility(const char* name) {
    m_current->BindVisibility(Expand(name));
}

void CScriptBuilder::BindEnabled(const char* name) {
    m_current->BindEnabled(Expand(name));
}

void CScriptBuilder::BindValue(const char* name) {
    m_current->BindValue(Expand(name));
}

void CScriptBuilder::SetExplanationIndex(int32_t index) {
    // Zero means not given, so the element's value stays. Widths, lengths and char classes behave
    // the same way; decimals are set only when positive.
    if (index != 0) m_current->SetExplanationIndex(index);
}

void CScriptBuilder::SetText(const char* text) {
    m_current->SetText(Expand(text));
}

void CScriptBuilder::SetLabelText(const char* macro) {
    // A label text is expanded first as a lexer macro and then by the loops; a null macro counts
    // as empty.
    m_current->SetLabelText(m_loops.Expand(m_lexer.ExpandMacro(macro ? macro : "")));
}

void CScriptBuilder::SetWidth(int32_t width) {
    if (width != 0) m_current->SetWidth(Grid(width));
}

void CScriptBuilder::SetCharClass(int32_t charClass) {
    if (charClass != 0) m_current->SetCharClass(charClass);
}

void CScriptBuilder::SetMaxLength(int32_t length) {
    if (length != 0) m_current->SetMaxLength(Grid(length));
}

void CScriptBuilder::SetDecimals(int32_t decimals) {
    if (decimals > 0) m_current->SetDecimals(Grid(decimals));
}

CInstructionToggleElement* CScriptBuilder::Help(const char* name, int32_t number, int32_t explanationIndex,
                                                const char* condition) {
    // Help returns null when the current element creates no toggle.
    CInstructionToggleElement* toggle = m_current->CreateInstructionToggle();
    if (!toggle) return nullptr;
    // Numbers 0 to 9 get a leading zero: name "abc" with 3 gives "abc.i03", and with 12 gives
    // "abc.i12". Negative numbers are not padded.
    if (name)
        toggle->SetExplanationKey(std::string(name) + ".i" + (number >= 0 && number < 10 ? "0" : "") +
                                  std::to_string(number));
    toggle->SetExplanationNumber(number);
    if (explanationIndex != 0) toggle->SetExplanationIndex(explanationIndex);
    if (condition) toggle->BindVisibility(Expand(condition));
    toggle->SetOwnerElement(m_current);
    return toggle;
}

// ---- Item events and messages.

void CScriptBuilder::EventAction(int code, int32_t action) {
    auto* item = new CActionItem();
    item->SetEventCode(code);
    item->SetActionCode(action);
    m_current->GetEventList()->AddChild(item, true);
}

void CScriptBuilder::EventRule(int code, const char* rule) {
    auto* item = new CActionItem();
    item->SetEventCode(code);
    m_current->GetEventList()->AddChild(item, true);
    item->BindValue(Expand(rule));
}

void CScriptBuilder::BeginMessage(int kind) {
    const auto messageKind = static_cast<MessageKind>(kind);
    // Only warnings pass true as the second argument.
    auto* message = new CMessageElement(messageKind, messageKind == MessageKindWarning);
    m_current->GetMessageList()->AddChild(message, true);
    message->SetText(std::string());
    // The message keeps its subject, so EndMessage can return to it.
    message->SetSubject(m_current);
    m_current = message;
}

void CScriptBuilder::MessageCondition(const char* condition) {
    // The message calls take m_current to be the message opened by BeginMessage.
    static_cast<CMessageElement*>(m_current)->AddCondition(Expand(condition));
}

void CScriptBuilder::MessageText(const char* text) {
    m_current->SetText(WithLineBreaks(Expand(text)));
}

void CScriptBuilder::MessageTitle(const char* title) {
    static_cast<CMessageElement*>(m_current)->SetTitle(Expand(title));
}

void CScriptBuilder::EndMessage() {
    // After a message inside an input, building continues at that input.
    m_current = static_cast<CMessageElement*>(m_current)->GetSubject();
}

// ---- Kinds.

CScreenElement* CScriptBuilder::NewLine() {
    return AppendCurrent(new CLineElement());
}

void CScriptBuilder::LineAttributes(int32_t op, int32_t length, int32_t orientation, int32_t style) {
    // Zero values leave the line's defaults. Only orientation 1 makes the line vertical.
    auto* line = static_cast<CLineElement*>(m_current);
    if (op != 0) line->SetOperator(op);
    if (length != 0) line->SetLength(Grid(length));
    if (orientation == 1) line->SetHorizontal(false);
    if (style != 0) line->SetLineStyle(style);
}

CScreenElement* CScriptBuilder::NewArrow() {
    return AppendCurrent(new CArrowElement());
}

void CScriptBuilder::EndArrow(CScreenElement* element, int32_t orientation) {
    auto* arrow = static_cast<CArrowElement*>(element);
    if (orientation == 1) arrow->SetVertical(true);
    CLayoutCursor* cursor = arrow->GetLayoutCursor();
    cursor->SetIndent(ColumnIndent());
    // The target point is where the cursor stands once the column indent has been applied.
    arrow->SetTargetPoint(cursor->GetColumn(), cursor->GetRow());
}

CScreenElement* CScriptBuilder::NewSeparator() {
    // Separators and tasks link to the previous entry through m_lastTask, which forms a chain in
    // script order.
    auto* separator = new CSeparatorEntry(m_lastTask);
    m_lastTask = separator;
    return AppendCurrent(separator);
}

CScreenElement* CScriptBuilder::NewInput(int keyword, int32_t flag) {
    return AppendCurrent(NewInputElement(keyword, flag));
}

CScreenElement* CScriptBuilder::NewCheckBox(bool bold) {
    return AppendCurrent(new CCheckBoxElement(bold));
}

CScreenElement* CScriptBuilder::NewValueDisplay() {
    return AppendCurrent(new CValueDisplayElement());
}

CScreenElement* CScriptBuilder::NewLabel(int32_t style) {
    return AppendCurrent(new CLabelElement(style));
}

void CScriptBuilder::SetRightAligned() {
    static_cast<CLabelElement*>(m_current)->SetRightAligned(true);
}

void CScriptBuilder::AddHotspot(int32_t target, const char* text) {
    m_current->AddChild(new CHotspotElement(target, Expand(text)), true);
}

CScreenElement* CScriptBuilder::NewBitmap(const char* fileName) {
    CScreenElement* bitmap = AppendCurrent(new CBitmapElement());
    bitmap->SetText(Expand(fileName));
    return bitmap;
}

CScreenElement* CScriptBuilder::NewButton(int32_t code) {
    return AppendCurrent(new CButtonElement(code));
}

void CScriptBuilder::SetPendingText(const char* path) {
    // The next ButtonTarget uses the pending path.
    m_pendingText = Expand(path);
    m_hasPendingText = true;
}

void CScriptBuilder::ButtonTarget(const char* screenName) {
    if (screenName) {
        auto* item = new CActionItem();
        item->SetEventCode(ScreenEventClick);
        item->SetActionCode(ActionOpenScreen);
        item->SetTarget(screenName);
        // The path is attached only when a non-empty one was set since the last button target.
        if (m_hasPendingText && !m_pendingText.empty()) item->SetPath(m_pendingText);
        m_current->GetEventList()->AddChild(item, true);
    }
    // The pending text is cleared even without a screen name, so it never carries over to a later
    // button.
    m_pendingText.clear();
    m_hasPendingText = false;
}

// ---- Positions.

void CScriptBuilder::Position(bool hasRow, int32_t row, bool hasColumn, int32_t column) {
    CLayoutCursor* cursor = m_current->GetLayoutCursor();
    // An absent row or column keeps the cursor's current value.
    cursor->SetPosition(hasColumn ? Grid(column) : cursor->GetRawColumn(), hasRow ? Grid(row) : cursor->GetRow());
}

void CScriptBuilder::NewRow(int32_t rowKind, int32_t colourKind, uint32_t colour) {
    // Inside a choice group, a new row moves the option instead of creating a row element.
    if (IsOption(m_current)) {
        OptionOnNewRow(colourKind, colour);
        return;
    }
    auto* row = new CRowElement(m_currentRow);
    m_currentRow = row;
    // The row goes to the current element's parent, so it sits beside the current row. That
    // parent's cursor takes the colour, and the new row then becomes current.
    if (m_current->GetParent()) m_current = m_current->GetParent();
    m_current->GetLayoutCursor()->SetColour(colourKind, colour);
    AppendCurrent(row);
    row->GetLayoutCursor()->SetIndent(ColumnIndent());
    if (rowKind != 0) row->SetRowKind(rowKind);
}

void CScriptBuilder::NewRowColumn(int32_t column) {
    // The column is clamped before either branch runs.
    column = Grid(column);
    if (IsOption(m_current)) {
        CLayoutCursor* cursor = m_current->GetParent()->GetLayoutCursor();
        cursor->SetColumn(column);
        // The option takes the column as the group's cursor reports it after the set.
        m_current->SetColumn(cursor->GetColumn());
        return;
    }
    // Without a current row, the column is ignored.
    if (m_currentRow) m_currentRow->GetLayoutCursor()->SetColumn(column);
}

int32_t CScriptBuilder::Grid(int32_t number) {
    // 12000 becomes 9999 and -12000 becomes -9999; only the first fault text is kept.
    if (number >= -kMaxGridNumber && number <= kMaxGridNumber) return number;
    if (!m_fault) m_fault = "number too large for the grid";
    return number < 0 ? -kMaxGridNumber : kMaxGridNumber;
}

bool CScriptBuilder::IsOption(CScreenElement* element) {
    // Only an option that already has a parent counts.
    return element && element->GetParent() &&
           (dynamic_cast<COptionElement*>(element) || dynamic_cast<CRadioOptionElement*>(element));
}

void CScriptBuilder::OptionOnNewRow(int32_t colourKind, uint32_t colour) {
    // The group finds its options among its own children, so the option
    // stays there and moves to the group's next row instead of into a row
    // element; later options follow it on that row.
    CLayoutCursor* cursor = m_current->GetParent()->GetLayoutCursor();
    // The cursor moves to column 0 of the next row, and the option takes that row, column and
    // colour.
    cursor->SetPosition(0, cursor->GetRow() + 1);
    cursor->SetColour(colourKind, colour);
    m_current->SetRow(cursor->GetRow());
    m_current->SetColumn(cursor->GetColumn());
    m_current->SetColour(colourKind, colour);
}

// ---- Composites.

void CScriptBuilder::BeginSection(const char* condition) {
    auto* section = new CSectionElement(std::string(), std::string());
    // Bound before it has a parent, as page markers are.
    if (condition) section->BindVisibility(Expand(condition));
    // With rows, a section becomes a sibling of the current row; otherwise it becomes a child of
    // the current element.
    CScreenElement* container = m_rows && m_current->GetParent() ? m_current->GetParent() : m_current;
    container->AddChild(section, true);
    m_current = section;
    if (m_rows) {
        // The section starts its own row, chained to the previous row element.
        auto* row = new CRowElement(m_currentRow);
        section->AddChild(row, true);
        row->GetLayoutCursor()->SetIndent(ColumnIndent());
        m_current = m_currentRow = row;
    }
}

void CScriptBuilder::EndSection() {
    // Moves up one level: without rows this leaves the section, and with rows it goes from the
    // section's row to the section itself.
    if (m_current->GetParent()) m_current = m_current->GetParent();
}

CScreenElement* CScriptBuilder::NewChoiceGroup() {
    // In screen-reader mode the group is a list box, so BeginOption adds plain options to it.
    if (IsScreenReaderMode()) return AppendCurrent(new CListBoxElement(64, 50));
    return AppendCurrent(new CRadioGroupElement(0, 0));
}

CScreenElement* CScriptBuilder::NewChoiceList() {
    return AppendCurrent(new CListBoxElement(1, 1));
}

void CScriptBuilder::SetListWidth(int32_t width) {
    // Setting a width always sets the height back to 1.
    if (width != 0) static_cast<CListBoxElement*>(m_current)->SetSize(Grid(width), 1);
}

void CScriptBuilder::BeginOption() {
    // A list box (the choice group too, in screen-reader mode) holds plain
    // options, a radio group radio options.
    if (dynamic_cast<CListBoxElement*>(m_current))
        AppendCurrent(new COptionElement());
    else
        AppendCurrent(new CRadioOptionElement());
}

void CScriptBuilder::EndOption(int32_t key, const char* text, int32_t number) {
    // The key's low byte becomes the option's one-character value.
    const std::string value(1, static_cast<char>(key));
    if (auto* option = dynamic_cast<COptionElement*>(m_current)) {
        option->SetValue(value);
    } else if (auto* radio = dynamic_cast<CRadioOptionElement*>(m_current)) {
        radio->SetValue(value);
        // Only radio options take a number, and only a non-zero one.
        if (number != 0) radio->SetNumber(number);
    }
    m_current->SetText(Expand(text));
    // Returns to the group the option was appended to.
    LeaveKind(m_current);
}

void CScriptBuilder::GroupSource(const char* condition, const char* source) {
    auto* group = static_cast<CBoundGroupElement*>(m_current);
    group->BindCondition(Expand(condition));
    group->BindSource(Expand(source));
    // Condition and source are bound before the group fills itself from the source.
    group->FillFromSource();
}

void CScriptBuilder::EndGroup(CScreenElement* group, CScreenElement* toggle) {
    if (toggle) static_cast<CInstructionToggleElement*>(toggle)->SetExplainedElement(group);
    LeaveKind(group);
}

CScreenElement* CScriptBuilder::NewPeriod() {
    return AppendCurrent(new CPeriodGroupElement(0, 0));
}

void CScriptBuilder::PeriodSecondColumn() {
    CLayoutCursor* cursor = m_current->GetLayoutCursor();
    // A period's second column starts six columns right of the cursor.
    cursor->SetColumn(cursor->GetColumn() + 6);
}

CScreenElement* CScriptBuilder::NewDistribution() {
    return AppendCurrent(new CBalanceGroupElement(0, 0));
}

// ---- Task entries.

CScreenElement* CScriptBuilder::BeginTask() {
    auto* task = new CTaskEntry(m_lastTask);
    m_lastTask = task;
    // A task begun while another task is current is marked as a subtask.
    if (dynamic_cast<CTaskEntry*>(m_current)) task->SetSubTask(true);
    return AppendCurrent(task);
}

void CScriptBuilder::TaskPerson(int32_t number) {
    // Numbers from 1 up clear the applicant flag; 0 and below leave it as it is.
    if (number >= 1) static_cast<CTaskEntry*>(m_current)->SetApplicant(false);
}

void CScriptBuilder::TaskScreen(const char* name) {
    // A null name gives an empty screen name. Unlike the record path, the name is not expanded.
    static_cast<CTaskEntry*>(m_current)->SetScreenName(name ? name : "");
}

void CScriptBuilder::TaskRecord(const char* path) {
    static_cast<CTaskEntry*>(m_current)->SetRecordPath(Expand(path));
}

void CScriptBuilder::TaskDone(const char* field) {
    m_current->BindValue(Expand(field));
}

void CScriptBuilder::TaskBody() {
    // Entries in the task's body start a new chain instead of linking to the task.
    m_lastTask = nullptr;
}

void CScriptBuilder::TaskChoice(const char* field) {
    static_cast<CTaskEntry*>(m_current)->BindDoneField(Expand(field));
}

void CScriptBuilder::EndTask(CScreenElement* task) {
    // The chain goes on from this task, so the next sibling entry links to it and not to entries
    // inside its body.
    m_lastTask = static_cast<CTaskEntry*>(task);
    LeaveKind(task);
}
