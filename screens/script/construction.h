// What the screen script grammar builds: one operation per step of each
// form, run by the grammar's actions in script order. Keeps the parse's
// target page, the current element (where new elements go), the current
// row, the last task entry and the pending record path of a pop-up button.
// Every script text passes the loop-variable substitution before use.
#pragma once

#include <cstdint>
#include <string>

class CPageBase;
class CScreenElement;
class CRowElement;
class CTaskEntry;
class CInstructionToggleElement;
class CScreenScriptLexer;
class CScriptLoops;

class CScriptBuilder {
public:
    CScriptBuilder(const CScriptLoops& loops, const CScreenScriptLexer& lexer);

    // A new parse into target; rows: content pages and print layouts lay
    // their items out in rows.
    void Start(CPageBase* target, bool rows);
    // Forgets the target and every element pointer.
    void Finish();
    CPageBase* GetTarget() const { return m_target; }
    // Why the statements read cannot be built, null while they can; the
    // parse stops with it at its next token.
    const char* Fault() const { return m_fault; }
    CScreenElement* GetCurrent() const { return m_current; }
    // The text after loop-variable substitution (null gives "").
    std::string Expand(const char* text) const;

    // ---- Statements.
    // A screen begins: its start marker goes to the body.
    void BeginScreen();
    // title null: none. sendCondition null: the send button always shows.
    void ScreenHeader(int32_t explanationIndex, int32_t pageColourKind, uint32_t pageColour, int32_t flags,
                      const char* sendCondition, int32_t contentColourKind, uint32_t contentColour, const char* title);
    // After the block: the body is current for the screen events.
    void EndScreenItems();
    void ScreenEventAction(int code, int32_t action);
    void ScreenEventRule(int code, const char* rule);
    void EndScreen();
    void BeginPrintBand(bool footer);
    // path null: the band prints for the whole document.
    void PrintBandSource(const char* path);
    void EndPrintBand();
    // The record statement; true when the rest of the open include is to
    // be skipped (a print layout's record that does not take part).
    bool SelectRecord(const char* path);
    // FF (pageNumber false) or ## with an optional condition.
    void PageControl(bool pageNumber, const char* condition, bool topLevel);
    // The include's condition, evaluated now; null counts as true.
    bool EvaluateCondition(const char* condition);
    void SelectIncludeRecord(const std::string& path);

    // ---- The frame of simple items. EnterItem makes the element current
    // and answers the element current before; LeaveItem records the item
    // with its help toggle and makes that element current again.
    CScreenElement* EnterItem(CScreenElement* element);
    void LeaveItem(CScreenElement* element, CScreenElement* previous, CScreenElement* toggle);
    // Ends a kind that made itself current: its parent is current again.
    CScreenElement* LeaveKind(CScreenElement* element);

    // ---- Settings of the current element.
    void BindVisibility(const char* name);
    void BindEnabled(const char* name);
    void BindValue(const char* name);
    void SetExplanationIndex(int32_t index);
    void SetText(const char* text);
    // A MACRO reference: expanded into the accessible label.
    void SetLabelText(const char* macro);
    void SetWidth(int32_t width);
    void SetCharClass(int32_t charClass);
    void SetMaxLength(int32_t length);
    void SetDecimals(int32_t decimals);
    // A help clause: the current element's explanation toggle.
    CInstructionToggleElement* Help(const char* name, int32_t number, int32_t explanationIndex, const char* condition);

    // ---- Item events and messages of the current element.
    void EventAction(int code, int32_t action);
    void EventRule(int code, const char* rule);
    // kind: 3 error, 2 warning, 1 info; the message becomes current.
    void BeginMessage(int kind);
    void MessageCondition(const char* condition);
    void MessageText(const char* text);
    void MessageTitle(const char* title);
    // The element the message concerns is current again.
    void EndMessage();

    // ---- Kinds; each new element is appended and made current.
    CScreenElement* NewLine();
    void LineAttributes(int32_t op, int32_t length, int32_t orientation, int32_t style);
    CScreenElement* NewArrow();
    void EndArrow(CScreenElement* arrow, int32_t orientation);
    CScreenElement* NewSeparator();
    // keyword: the script's input token; flag: the keyword's option (lines,
    // a "-", left part).
    CScreenElement* NewInput(int keyword, int32_t flag);
    CScreenElement* NewCheckBox(bool bold);
    CScreenElement* NewValueDisplay();
    // style: 2 plain, 3 titel, 1 rubriek.
    CScreenElement* NewLabel(int32_t style);
    void SetRightAligned();
    void AddHotspot(int32_t target, const char* text);
    CScreenElement* NewBitmap(const char* fileName);
    CScreenElement* NewButton(int32_t code);
    // The pop-up button's record path, kept until its screen target.
    void SetPendingText(const char* path);
    // The button's click opens the screen (null: no target).
    void ButtonTarget(const char* screenName);

    // ---- Positions on the current element's cursor.
    void Position(bool hasRow, int32_t row, bool hasColumn, int32_t column);
    void NewRow(int32_t rowKind, int32_t colourKind, uint32_t colour);
    void NewRowColumn(int32_t column);

    // ---- Composites.
    void BeginSection(const char* condition);
    void EndSection();
    CScreenElement* NewChoiceGroup();
    CScreenElement* NewChoiceList();
    void SetListWidth(int32_t width);
    // An option of the current group or list: appended and current.
    void BeginOption();
    void EndOption(int32_t key, const char* text, int32_t number);
    // Condition field and source field of the current group.
    void GroupSource(const char* condition, const char* source);
    // A group's end: records the help toggle, the parent is current again.
    void EndGroup(CScreenElement* group, CScreenElement* toggle);
    CScreenElement* NewPeriod();
    // After the period's first item.
    void PeriodSecondColumn();
    CScreenElement* NewDistribution();

    // ---- Task entries.
    CScreenElement* BeginTask();
    void TaskPerson(int32_t number);
    void TaskScreen(const char* name);
    void TaskRecord(const char* path);
    // The mark that says the task's screen is done.
    void TaskDone(const char* field);
    // Before the entry's events and sub-list.
    void TaskBody();
    // A sub-list's field: the done field the heading's state is written to.
    void TaskChoice(const char* field);
    void EndTask(CScreenElement* task);

private:
    // Appends to the current element and makes the element current.
    CScreenElement* AppendCurrent(CScreenElement* element);
    // The element holding the target's content (the target without one).
    CScreenElement* Body() const;
    // The target's end of a block; the target is current again.
    void EndBlock();
    int ColumnIndent() const;
    // An option of a choice group or list (they stay their group's children).
    static bool IsOption(CScreenElement* element);
    // A new-row position of an option: the option starts the group's next row.
    void OptionOnNewRow(int32_t colourKind, uint32_t colour);
    // A position or size on the grid as given; one far beyond any screen
    // or print is the fault, so that no layout sum can overflow.
    int32_t Grid(int32_t number);

    const CScriptLoops& m_loops;
    const CScreenScriptLexer& m_lexer;
    CPageBase* m_target = nullptr;
    bool m_rows = false;
    CScreenElement* m_current = nullptr;
    CRowElement* m_currentRow = nullptr;
    CTaskEntry* m_lastTask = nullptr;
    std::string m_pendingText;
    bool m_hasPendingText = false;
    const char* m_fault = nullptr;
};
