/*
 * Stands in for the GUI system in tests: it installs itself as the current system when constructed
 * and puts the previous one back when destroyed. Almost every Create call goes through Make, which
 * records the call, can fail once per kind on request, copies the creation context into the record
 * and keeps ownership of the new FakeControl. Message boxes are answered from a queue of scripted
 * answers or a default, and progress windows write into a shared record that outlives them. Print
 * items are collected into pages unless a print file is open, in which case file lines are written
 * to it. Reset puts all of it back to its start values.
 */
#include "fake_gui_system.h"

#include <algorithm>
#include <utility>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/deferred_messages.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/print_text_file.h"

namespace {

// A message box whose showing is answered by the fake GUI system that is
// current when it is shown (Ok when there is none).
class FakeMessageBox : public CMessageBox {
public:
    using CMessageBox::CMessageBox;

protected:
    // Each box the base class makes is a FakeMessageBox, so boxes made from a box are answered by
    // the fake as well.
    std::unique_ptr<CMessageBox> NewBox(const std::string& text, MessageKind kind, MessageButtons buttons,
                                        const std::string& title, int helpTopic) override {
        return std::make_unique<FakeMessageBox>(text, kind, buttons, title, helpTopic);
    }

    // Everything the box shows is captured, then the GUI system current at show time is asked for
    // the answer; for a system that is not a FakeGuiSystem, dynamic_cast gives null and the box
    // answers Ok.
    MessageResult RunDialog(const CMessageBoxStyle& style, const std::string& title) override {
        FakeShownMessage shown;
        shown.text = GetLabel();
        shown.kind = GetKind();
        shown.buttons = GetButtons();
        shown.title = title;
        shown.style = style;
        shown.helpTopic = GetHelpTopic();
        auto* fake = dynamic_cast<FakeGuiSystem*>(GetGuiSystem());
        return fake != nullptr ? fake->AnswerMessage(shown) : MessageResultOk;
    }
};

// Flags appear in recorded call names as "1" or "0", for example "SetBusy:1".
std::string Flag(bool on) {
    return on ? "1" : "0";
}

// A progress window that records what it is told into the fake's shared
// state, so the record outlives the window.
class FakeProgressWindow : public CProgressWindow {
public:
    // The state is shared with the fake system, which holds it too, so a test can read the calls
    // after the window is released.
    explicit FakeProgressWindow(std::shared_ptr<FakeProgressState> state) : m_state(std::move(state)) {}
    ~FakeProgressWindow() override { Record("Release"); }

    void SetTitle(const std::string& text) override { Record("SetTitle:" + text); }
    void SetMessage(const std::string& text) override { Record("SetMessage:" + text); }
    void SetPercent(long percent) override { Record("SetPercent:" + std::to_string(percent)); }
    // Poll and RunModal both answer with the shared cancelled flag, which SetCancelled or a test
    // sets.
    bool Poll() override {
        Record("Poll");
        return m_state->cancelled;
    }
    void WaitForOk() override { Record("WaitForOk"); }
    bool RunModal() override {
        Record("RunModal");
        return m_state->cancelled;
    }
    void SetCancelled(bool cancelled) override {
        Record("SetCancelled:" + Flag(cancelled));
        m_state->cancelled = cancelled;
    }
    bool IsCancelled() override { return m_state->cancelled; }
    void SetOkPressed(bool pressed) override {
        Record("SetOkPressed:" + Flag(pressed));
        m_state->okPressed = pressed;
    }
    bool IsOkPressed() override { return m_state->okPressed; }
    void ShowHelp() override { Record("ShowHelp"); }
    void EnableHelp(int topic) override { Record("EnableHelp:" + std::to_string(topic)); }
    void Done() override { Record("Done"); }
    void HideButtons() override { Record("HideButtons"); }

private:
    void Record(const std::string& call) { m_state->calls.push_back(call); }

    std::shared_ptr<FakeProgressState> m_state;
};

}  // namespace

// m_previous keeps the system that was current before this one, for the destructor to put back.
FakeGuiSystem::FakeGuiSystem() : m_previous(SetGuiSystem(this)) {
    ResetDisplaySettingsForTesting();
    ResetFocusHandlingForTesting();
}

FakeGuiSystem::~FakeGuiSystem() {
    ResetFocusHandlingForTesting();
    DropControls();
    // The previous system is put back only if this one is still current, so a system that ShutDown
    // already removed leaves the current setting as it is.
    if (GetGuiSystem() == this) SetGuiSystem(m_previous);
}

int FakeGuiSystem::CallCount(const std::string& call) const {
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

std::vector<FakeControl*> FakeGuiSystem::Controls() const {
    std::vector<FakeControl*> controls;
    for (const auto& control : m_controls) controls.push_back(control.get());
    return controls;
}

std::vector<FakeControl*> FakeGuiSystem::ControlsOfKind(const std::string& kind) const {
    std::vector<FakeControl*> controls;
    for (const auto& control : m_controls) {
        if (control->Kind() == kind) controls.push_back(control.get());
    }
    return controls;
}

// The search runs newest first, and an empty kind matches any control.
FakeControl* FakeGuiSystem::LastControl(const std::string& kind) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if (kind.empty() || (*it)->Kind() == kind) return it->get();
    }
    return nullptr;
}

// When an owner has several controls, the newest one is returned.
FakeControl* FakeGuiSystem::ControlOf(const CControlOwner* owner) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if ((*it)->Creation().owner == owner) return it->get();
    }
    return nullptr;
}

std::vector<std::string> FakeGuiSystem::ShownMessageTexts() const {
    std::vector<std::string> texts;
    for (const FakeShownMessage& shown : m_shown) texts.push_back(shown.text);
    return texts;
}

// Answers are used in the order given; once they run out, AnswerMessage falls back to the default
// answer.
void FakeGuiSystem::ScriptAnswers(std::initializer_list<MessageResult> answers) {
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

// A failure is meant for a single creation, since Make erases it once used; a second call for the
// same kind replaces the error code.
void FakeGuiSystem::FailNextCreation(const std::string& kind, int errorCode) {
    m_failures[kind] = errorCode;
}

void FakeGuiSystem::SetShowAction(const std::string& kind, std::function<void(FakeControl&)> action) {
    m_showActions[kind] = std::move(action);
}

// Each shown message is kept together with the answer it received, scripted or default.
MessageResult FakeGuiSystem::AnswerMessage(const FakeShownMessage& shown) {
    FakeShownMessage record = shown;
    if (!m_answers.empty()) {
        record.answer = m_answers.front();
        m_answers.pop_front();
    } else {
        record.answer = m_defaultAnswer;
    }
    m_shown.push_back(record);
    return record.answer;
}

void FakeGuiSystem::DropControls() {
    // Owners made by a test may be gone by now: the controls go quietly.
    for (auto& control : m_controls) control->SetOwner(nullptr);
    // m_controls owns the controls, so clearing it deletes every control made so far.
    m_controls.clear();
}

void FakeGuiSystem::Reset() {
    ResetFocusHandlingForTesting();
    DropControls();
    m_calls.clear();
    m_shown.clear();
    m_answers.clear();
    m_defaultAnswer = MessageResultOk;
    m_failures.clear();
    m_showActions.clear();
    m_helpSections.clear();
    // A fresh progress state, so a window still holding the old state writes where no test looks.
    m_progress = std::make_shared<FakeProgressState>();
    m_printPages.clear();
    m_printFile.reset();
    m_clipboard.clear();
    m_fontsUsable = true;
    m_secondInstance = false;
    m_helpAvailable = true;
    m_screenReaderRunning = false;
    m_highContrast = false;
    m_heldKeys = 0;
    m_displayDepth = 24;
    m_characterWidth = 7;
    m_busyDepth = 0;
    m_calculatorAnswer = 1;
    m_shutDown = false;
    SetMainWindowField(nullptr);
    SetSplashField(nullptr);
    SetEuroCode(0);
    *GetCreationContext() = CCreationContext();
    ResetDisplaySettingsForTesting();
    ResetColourTableForTesting();
    SetKeyModifiers(0);
    SetLastError(GuiErrorNone);
}

CControl* FakeGuiSystem::Make(const std::string& kind, CControlOwner* owner, std::vector<int> args,
                              const std::string& text) {
    ClearLastError();
    // The call is recorded before the failure check, so a creation that fails still shows in the
    // calls.
    Record("Create" + kind);
    auto failure = m_failures.find(kind);
    if (failure != m_failures.end()) {
        // A scripted failure sets its error code, is used up and gives null without making a
        // control.
        SetLastError(failure->second);
        m_failures.erase(failure);
        return nullptr;
    }
    // The context is read at the moment of creation and copied into the record, so later changes
    // to it do not alter what the test sees.
    const CCreationContext& context = *GetCreationContext();
    ClearLastError();
    FakeCreation creation;
    creation.kind = kind;
    creation.owner = owner;
    creation.args = std::move(args);
    creation.text = text;
    creation.parent = context.GetParent();
    creation.x = context.GetX();
    creation.y = context.GetY();
    creation.colourCode = context.GetColourCode();
    creation.colourValue = context.GetColourValue();
    m_controls.push_back(std::make_unique<FakeControl>(std::move(creation)));
    FakeControl* control = m_controls.back().get();
    // A show action set for the kind is copied onto every control of that kind created afterwards.
    auto action = m_showActions.find(kind);
    if (action != m_showActions.end()) control->SetShowAction(action->second);
    // The control is already in m_controls before SetOwner and Realize run, so anything these
    // trigger can find it through Controls.
    control->SetOwner(owner);
    control->Realize();
    return control;
}

void FakeGuiSystem::ShutDown() {
    Record("ShutDown");
    m_shutDown = true;
    if (GetGuiSystem() == this) SetGuiSystem(nullptr);
    // With m_deleteOnShutDown the object deletes itself, so nothing may use it after this call.
    if (m_deleteOnShutDown) delete this;
}

CControl* FakeGuiSystem::CreateSplash() {
    // At a display depth of 8 or less, or in screen reader mode, no splash is made: the call is
    // recorded under the name Make would use and the error is cleared, so the null here is not a
    // failure.
    if (m_displayDepth <= 8 || GetDisplaySettings().IsScreenReaderMode()) {
        ClearLastError();
        Record("CreateSplash");
        return nullptr;
    }
    CControl* splash = Make("Splash", nullptr, {});
    SetSplashField(splash);
    return splash;
}

CControl* FakeGuiSystem::CreateMainWindow(CControlOwner* owner, const std::string& title) {
    CControl* window = Make("MainWindow", owner, {}, title);
    // Only a window that was actually made becomes the main window.
    if (window != nullptr) SetMainWindowField(window);
    return window;
}

CControl* FakeGuiSystem::CreatePopup(CControlOwner* owner, const std::string& title) {
    return Make("Popup", owner, {}, title);
}

CControl* FakeGuiSystem::CreateFileManagerDialog(CControlOwner* owner, const std::string& caption,
                                                 const std::string& path) {
    CControl* dialog = Make("FileManagerDialog", owner, {}, caption);
    // The start path becomes the dialog's label, recorded as "SetLabel:<path>".
    if (dialog != nullptr) dialog->SetLabel(path);
    return dialog;
}

CControl* FakeGuiSystem::CreateProgressDialog(CControlOwner* owner, const std::string& caption) {
    return Make("ProgressDialog", owner, {}, caption);
}

// A progress interface is given only while the latest ProgressDialog exists and is not destroyed,
// and each window handed out writes into the same m_progress.
std::unique_ptr<CProgressWindow> FakeGuiSystem::GetProgressInterface(int helpTopic) {
    Record("GetProgressInterface:" + std::to_string(helpTopic));
    FakeControl* dialog = LastControl("ProgressDialog");
    if (dialog == nullptr || dialog->IsDestroyed()) return nullptr;
    m_progress->helpTopic = helpTopic;
    return std::make_unique<FakeProgressWindow>(m_progress);
}

CControl* FakeGuiSystem::CreateMenu(CControlOwner* owner) {
    return Make("Menu", owner, {});
}

CControl* FakeGuiSystem::CreateContext(CControlOwner* owner) {
    return Make("Context", owner, {});
}

CControl* FakeGuiSystem::CreateContent(CControlOwner* owner) {
    return Make("Content", owner, {});
}

CControl* FakeGuiSystem::CreateCommitBar(CControlOwner* owner) {
    return Make("CommitBar", owner, {});
}

CControl* FakeGuiSystem::CreateToolbar(CControlOwner* owner) {
    return Make("Toolbar", owner, {});
}

CControl* FakeGuiSystem::CreatePanel(CControlOwner* owner) {
    return Make("Panel", owner, {});
}

CControl* FakeGuiSystem::CreateNote(CControlOwner* owner) {
    return Make("Note", owner, {});
}

CControl* FakeGuiSystem::CreateRow(CControlOwner* owner, int rows) {
    return Make("Row", owner, {rows});
}

CControl* FakeGuiSystem::CreateGroup(CControlOwner* owner) {
    return Make("Group", owner, {});
}

CControl* FakeGuiSystem::CreateRadioGroup(CControlOwner* owner) {
    return Make("RadioGroup", owner, {});
}

CControl* FakeGuiSystem::CreateListbox(CControlOwner* owner, int width) {
    return Make("Listbox", owner, {width});
}

CControl* FakeGuiSystem::CreateLabel(CControlOwner* owner, int width, int alignment, int fontKind) {
    return Make("Label", owner, {width, alignment, fontKind});
}

CControl* FakeGuiSystem::CreateTask(CControlOwner* owner) {
    return Make("Task", owner, {});
}

CControl* FakeGuiSystem::CreateSeparator(CControlOwner* owner) {
    return Make("Separator", owner, {});
}

CControl* FakeGuiSystem::CreateButton(CControlOwner* owner, int kind, const std::string& text) {
    // These two button kinds make no control: the call is recorded and null comes back with no
    // error set.
    if (kind == 256 || kind == 32773) {
        ClearLastError();
        Record("CreateButton");
        return nullptr;
    }
    return Make("Button", owner, {kind}, text);
}

CControl* FakeGuiSystem::CreateCheckbox(CControlOwner* owner, int width) {
    return Make("Checkbox", owner, {width});
}

CControl* FakeGuiSystem::CreateRadio(CControlOwner* owner, int width) {
    return Make("Radio", owner, {width});
}

CControl* FakeGuiSystem::CreateListOption(CControlOwner* owner, const std::string& text) {
    return Make("ListOption", owner, {}, text);
}

CControl* FakeGuiSystem::CreateTextEntry(CControlOwner* owner, int maxLength, int width, int charClass) {
    return Make("TextEntry", owner, {maxLength, width, charClass});
}

CControl* FakeGuiSystem::CreateSoFiEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    return Make("SoFiEntry", owner, {minLength, maxLength, width});
}

CControl* FakeGuiSystem::CreateAmountEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) {
    return Make("AmountEntry", owner, {maxLength, width, negativeAllowed ? 1 : 0});
}

CControl* FakeGuiSystem::CreateFactorEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) {
    return Make("FactorEntry", owner, {maxLength, width, negativeAllowed ? 1 : 0});
}

CControl* FakeGuiSystem::CreateMultiLineEntry(CControlOwner* owner, int maxLength, int width, int rows) {
    return Make("MultiLineEntry", owner, {maxLength, width, rows});
}

CControl* FakeGuiSystem::CreatePasswordEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    return Make("PasswordEntry", owner, {minLength, maxLength, width});
}

CControl* FakeGuiSystem::CreatePincodeEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    return Make("PincodeEntry", owner, {minLength, maxLength, width});
}

CControl* FakeGuiSystem::CreateNumberEntry(CControlOwner* owner, int maxLength, int width) {
    return Make("NumberEntry", owner, {maxLength, width});
}

CControl* FakeGuiSystem::CreateDateEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    return Make("DateEntry", owner, {minLength, maxLength, width});
}

CControl* FakeGuiSystem::CreateDayMonthEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    return Make("DayMonthEntry", owner, {minLength, maxLength, width});
}

CControl* FakeGuiSystem::CreatePercentEntry(CControlOwner* owner, int maxLength, int width) {
    return Make("PercentEntry", owner, {maxLength, width});
}

CControl* FakeGuiSystem::CreateBalanceEntry(CControlOwner* owner, int maxLength, int width, bool leftPart) {
    return Make("BalanceEntry", owner, {maxLength, width, leftPart ? 1 : 0});
}

CControl* FakeGuiSystem::CreateLine(CControlOwner* owner, int unused, bool sumLine, int op) {
    return Make("Line", owner, {unused, sumLine ? 1 : 0, op});
}

CControl* FakeGuiSystem::CreateArrow(CControlOwner* owner, int endColumn, int endRow, bool noDrawing) {
    return Make("Arrow", owner, {endColumn, endRow, noDrawing ? 1 : 0});
}

// Message boxes are not kept in m_controls; the caller owns the returned box.
CMessageBox* FakeGuiSystem::CreateMessageBox(CControlOwner* owner, const std::string& text, MessageKind kind,
                                             MessageButtons buttons, const std::string& title, int helpTopic) {
    ClearLastError();
    Record("CreateMessageBox");
    auto* box = new FakeMessageBox(text, kind, buttons, title, helpTopic);
    box->SetOwner(owner);
    return box;
}

CControl* FakeGuiSystem::CreateValueField(CControlOwner* owner, int maxLength, int width) {
    return Make("ValueField", owner, {maxLength, width});
}

CControl* FakeGuiSystem::CreateInstruction(CControlOwner* owner) {
    return Make("Instruction", owner, {});
}

CControl* FakeGuiSystem::CreateBitmap(CControlOwner* owner) {
    return Make("Bitmap", owner, {});
}

CControl* FakeGuiSystem::CreatePrintOutput(CControlOwner* owner, const std::string& fileName, bool preview,
                                           const std::string& printName) {
    // Like the toolkit's output: a file name opens the text file first.
    std::shared_ptr<CPrintTextFile> file;
    const std::string path = PrintFileName(fileName);
    // A scripted PrintOutput failure skips opening the file so that Make reports the failure; an
    // empty file name means output to pages with no file at all.
    if (!fileName.empty() && m_failures.find("PrintOutput") == m_failures.end()) {
        file = std::make_shared<CPrintTextFile>();
        // A file that cannot be opened fails the creation with kGuiErrorFailed, and no control is
        // made.
        if (file->Open(path) != CPrintTextFile::OpenResult::Opened) {
            Record("CreatePrintOutput");
            SetLastError(kGuiErrorFailed);
            return nullptr;
        }
    }
    CControl* made = Make("PrintOutput", owner, {preview ? 1 : 0}, path);
    if (!made) return nullptr;
    // A new output starts with no pages and replaces any earlier print file.
    m_printPages.clear();
    m_printFile = file;
    m_printName = printName;
    if (file) {
        // As the toolkit's output does, the label is the file's full path.
        made->SetLabel(path);
        // The destroy action runs only on the first Destroy, so the file is closed once;
        // m_printFile is cleared only if no later output has replaced it.
        static_cast<FakeControl*>(made)->SetDestroyAction([this, file] {
            // Closing the file queues 2002 when a write failed.
            if (!file->Close()) SetLastError(kGuiErrorFailed);
            if (m_printFile == file) m_printFile.reset();
        });
    }
    return made;
}

CControl* FakeGuiSystem::MakePrintItem(const std::string& kind, CControlOwner* owner, std::vector<int> args,
                                       const std::string& text) {
    CControl* made = Make(kind, owner, std::move(args), text);
    // While a print file is open, items are made but kept out of the pages; otherwise each joins
    // the last page, and a first page is started when there is none yet.
    if (made && !m_printFile) {
        if (m_printPages.empty()) m_printPages.emplace_back();
        m_printPages.back().items.push_back(static_cast<FakeControl*>(made));
    }
    return made;
}

// A page past the end gives an empty list. Only PrintText items are listed, as "row,column:text":
// a text "Naam" at row 3, column 10 gives "3,10:Naam".
std::vector<std::string> FakeGuiSystem::PrintPageTexts(size_t page) const {
    std::vector<std::string> texts;
    if (page >= m_printPages.size()) return texts;
    for (const FakeControl* item : m_printPages[page].items) {
        if (item->Kind() == "PrintText")
            texts.push_back(std::to_string(item->Arg(0)) + "," + std::to_string(item->Arg(1)) + ":" +
                            item->Creation().text);
    }
    return texts;
}

CControl* FakeGuiSystem::CreatePrintLine(CControlOwner* owner, int row, int column, int style, int op, int count,
                                         int width, int penStyle, bool horizontal) {
    return MakePrintItem("PrintLine", owner, {row, column, style, op, count, width, penStyle, horizontal ? 1 : 0});
}

CControl* FakeGuiSystem::CreatePrintArrow(CControlOwner* owner, int row, int column, int style, int endRow,
                                          int endColumn, int arrowStyle) {
    return MakePrintItem("PrintArrow", owner, {row, column, style, endRow, endColumn, arrowStyle});
}

// Spacers never join a page, and the callback passed in is not kept.
CControl* FakeGuiSystem::CreatePrintSpacer(CControlOwner* owner, int row, int column, std::function<void()>) {
    return Make("PrintSpacer", owner, {row, column});
}

CControl* FakeGuiSystem::CreatePrintBitmap(CControlOwner* owner, int row, int column, const std::string& bitmapName) {
    return MakePrintItem("PrintBitmap", owner, {row, column}, bitmapName);
}

CControl* FakeGuiSystem::CreatePrintText(CControlOwner* owner, const std::string& text, int row, int column,
                                         int style) {
    return MakePrintItem("PrintText", owner, {row, column, style}, text);
}

CControl* FakeGuiSystem::CreatePrintFileLine(CControlOwner* owner) {
    CControl* made = Make("PrintFileLine", owner, {});
    if (!made) return nullptr;
    // The line holds the file only weakly, so it does not keep the file open; once the output is
    // destroyed and the file released, every write fails with kGuiErrorFailed.
    std::weak_ptr<CPrintTextFile> target = m_printFile;
    static_cast<FakeControl*>(made)->SetLabelAction([this, target](const std::string& line) {
        ClearLastError();
        std::shared_ptr<CPrintTextFile> file = target.lock();
        // Each label set on the line is written as one line; the error is cleared first, so the
        // error state shows only the latest write's outcome.
        if (!file || !file->WriteLine(line)) SetLastError(kGuiErrorFailed);
    });
    return made;
}

bool FakeGuiSystem::StartUp() {
    Record("StartUp");
    const bool started = CGuiSystemBase::StartUp();
    // The euro code is set only after a successful start.
    if (started) SetEuroCode(0x80);
    return started;
}

void FakeGuiSystem::SetBusy(CControl*, bool on) {
    ClearLastError();
    Record("SetBusy:" + Flag(on));
    // Busy calls nest; an extra "off" at depth zero is ignored, so the depth never goes below
    // zero.
    if (on) {
        ++m_busyDepth;
    } else if (m_busyDepth > 0) {
        --m_busyDepth;
    }
}

void FakeGuiSystem::CloseMainWindow() {
    ClearLastError();
    Record("CloseMainWindow");
    if (CControl* window = GetMainWindow()) window->Destroy();
    // The error is cleared again after Destroy, so an error set by the window's destroy action
    // does not reach the caller.
    ClearLastError();
}

void FakeGuiSystem::NewPrintPage() {
    ClearLastError();
    Record("NewPrintPage");
    // Page 0 is made first when there are no pages, so after the first NewPrintPage new items land
    // on page 1 even when nothing was printed before it.
    if (m_printPages.empty()) m_printPages.emplace_back();
    m_printPages.emplace_back();
}

void FakeGuiSystem::EndPrintPage() {
    ClearLastError();
    Record("EndPrintPage");
}

void FakeGuiSystem::StartPrintDocument() {
    ClearLastError();
    Record("StartPrintDocument");
}

void FakeGuiSystem::EndPrintDocument() {
    ClearLastError();
    Record("EndPrintDocument");
}

bool FakeGuiSystem::SetColour(int slot, int red, int green, int blue) {
    Record("SetColour:" + std::to_string(slot));
    return CGuiSystemBase::SetColour(slot, red, green, blue);
}

std::string FakeGuiSystem::GetVersionText() {
    ClearLastError();
    return m_versionText;
}

bool FakeGuiSystem::OpenUrl(const std::string& url, int) {
    ClearLastError();
    Record("OpenUrl:" + url);
    return true;
}

bool FakeGuiSystem::CopyToClipboard(const std::string& text) {
    ClearLastError();
    m_clipboard.push_back(text);
    return true;
}

// The key asked for is mapped to its bit in m_heldKeys; an unknown key is reported as not held.
bool FakeGuiSystem::IsModifierKeyDown(int key) {
    switch (key) {
        case ModifierKeyShift:
            return (m_heldKeys & ModifierShift) != 0;
        case ModifierKeyControl:
            return (m_heldKeys & ModifierControl) != 0;
        case ModifierKeyAlt:
            return (m_heldKeys & ModifierAlt) != 0;
        default:
            return false;
    }
}

// Both tools are recorded under "RunTool:" with their number, the help tool with its section as
// well.
int FakeGuiSystem::RunCalculator() {
    Record("RunTool:0");
    return m_calculatorAnswer;
}

int FakeGuiSystem::ShowHelpSection(int section) {
    Record("RunTool:1:" + std::to_string(section));
    m_helpSections.push_back(section);
    return 1;
}

// The width is the number of bytes times m_characterWidth: at 7, the value Reset sets, "abc"
// measures 21.
int FakeGuiSystem::MeasureText(const std::string& text) {
    return static_cast<int>(text.size()) * m_characterWidth;
}
