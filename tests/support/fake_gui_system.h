// A recording GUI system for tests of the screens, the start sequence and
// anything else that talks to the windowing layer. It registers itself as
// the process's GUI system while it lives (and, through its base, as the
// environment's GUI and display-settings links), records every call, makes
// FakeControls, shows message boxes by answering from a script, and keeps the
// real last-error discipline: every operation clears the code except IsBusy,
// GetLastError and ShortenText; a message box leaves its answer there and
// PrintItemHook leaves 72.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fake_control.h"
#include "gui/gui_system_base.h"
#include "gui/message_box.h"

class CPrintTextFile;

// One page of the fake's print output: its print items (text, line,
// arrow, bitmap), in the order they were made.
struct FakePrintPage {
    std::vector<FakeControl*> items;
};

// One message box as the user saw it.
struct FakeShownMessage {
    std::string text;
    MessageKind kind = MessageKindInfo;
    MessageButtons buttons = MessageButtonsDefault;
    std::string title;  // the title shown (the kind's own when the box had none)
    CMessageBoxStyle style;
    int helpTopic = 0;
    MessageResult answer = MessageResultNone;
};

// What the progress windows handed out by the fake were told, and the
// state they answer from.
struct FakeProgressState {
    // "SetTitle:<text>", "SetMessage:<text>", "SetPercent:<n>", "Poll",
    // "WaitForOk", "RunModal", "SetCancelled:<0|1>", "SetOkPressed:<0|1>",
    // "ShowHelp", "EnableHelp:<topic>", "Done", "HideButtons", "Release".
    std::vector<std::string> calls;
    bool cancelled = false;  // Poll, RunModal and IsCancelled answer it
    bool okPressed = false;
    int helpTopic = 0;  // the topic GetProgressInterface was given
};

class FakeGuiSystem : public CGuiSystemBase {
public:
    FakeGuiSystem();
    ~FakeGuiSystem() override;

    // ---- Inspection.
    // Every call by operation name, in order ("CreateTextEntry", "StartUp",
    // "SetBusy:1", "RunTool:1:815", "ShutDown", ...).
    const std::vector<std::string>& Calls() const { return m_calls; }
    int CallCount(const std::string& call) const;
    bool WasCalled(const std::string& call) const { return CallCount(call) > 0; }
    // The controls made so far, destroyed ones included, oldest first.
    std::vector<FakeControl*> Controls() const;
    std::vector<FakeControl*> ControlsOfKind(const std::string& kind) const;
    // The newest control (of that kind); null when none.
    FakeControl* LastControl(const std::string& kind = std::string()) const;
    // The newest control made for that owner; null when none.
    FakeControl* ControlOf(const CControlOwner* owner) const;
    const std::vector<FakeShownMessage>& ShownMessages() const { return m_shown; }
    std::vector<std::string> ShownMessageTexts() const;
    // Help sections opened through RunTool (0: the contents).
    const std::vector<int>& HelpSections() const { return m_helpSections; }
    const std::vector<std::string>& ClipboardTexts() const { return m_clipboard; }
    int BusyDepth() const { return m_busyDepth; }
    // The progress windows' record and state (scripted by setting it).
    FakeProgressState& Progress() { return *m_progress; }
    bool IsShutDown() const { return m_shutDown; }
    // The pages of the newest print output (printer or preview); the first
    // page is made by the first item.
    const std::vector<FakePrintPage>& PrintPages() const { return m_printPages; }
    // The print name the last print output was made with.
    const std::string& PrintName() const { return m_printName; }
    // A page's text items as "<row>,<column>:<text>", in order.
    std::vector<std::string> PrintPageTexts(size_t page) const;

    // ---- Scripting.
    // Message-box answers in order; afterwards the default answer (Ok).
    void ScriptAnswers(std::initializer_list<MessageResult> answers);
    void SetDefaultAnswer(MessageResult answer) { m_defaultAnswer = answer; }
    // The next creation of that kind ("PrintOutput", "MainWindow", ...)
    // answers null and leaves the code.
    void FailNextCreation(const std::string& kind, int errorCode);
    // Controls of that kind made from now on run the action inside Show,
    // as a modal dialog runs inside its Show.
    void SetShowAction(const std::string& kind, std::function<void(FakeControl&)> action);
    // Start-up: fonts usable, another instance running, help available,
    // screen reader running, high contrast on.
    void SetFontsUsable(bool usable) { m_fontsUsable = usable; }
    void SetSecondInstance(bool running) { m_secondInstance = running; }
    void SetHelpAvailable(bool available) { m_helpAvailable = available; }
    void SetScreenReaderRunning(bool running) { m_screenReaderRunning = running; }
    void SetHighContrast(bool on) { m_highContrast = on; }
    // ModifierFlag bits held now (IsModifierKeyDown).
    void HoldKeys(int modifiers) { m_heldKeys = modifiers; }
    // Bits per pixel of the display (the splash needs more than 8).
    void SetDisplayDepth(int bits) { m_displayDepth = bits; }
    // ShortenText measures every character this wide.
    void SetCharacterWidth(int pixels) { m_characterWidth = pixels; }
    void SetVersionText(const std::string& text) { m_versionText = text; }
    void SetCalculatorAnswer(int answer) { m_calculatorAnswer = answer; }
    // ShutDown deletes the fake, as the real one deletes itself.
    void SetDeleteOnShutDown(bool on) { m_deleteOnShutDown = on; }

    // Forgets calls, controls, boxes and scripts; back to the state of a new
    // fake (display settings, colours and focus handling included).
    void Reset();

    // ---- CGuiSystem.
    void ShutDown() override;
    CControl* CreateSplash() override;
    CControl* CreateMainWindow(CControlOwner* owner, const std::string& title) override;
    CControl* CreatePopup(CControlOwner* owner, const std::string& title) override;
    CControl* CreateFileManagerDialog(CControlOwner* owner, const std::string& caption,
                                      const std::string& path) override;
    CControl* CreateProgressDialog(CControlOwner* owner, const std::string& caption) override;
    // A recording window while the newest progress dialog lives; else null.
    std::unique_ptr<CProgressWindow> GetProgressInterface(int helpTopic) override;
    CControl* CreateMenu(CControlOwner* owner) override;
    CControl* CreateContext(CControlOwner* owner) override;
    CControl* CreateContent(CControlOwner* owner) override;
    CControl* CreateCommitBar(CControlOwner* owner) override;
    CControl* CreateToolbar(CControlOwner* owner) override;
    CControl* CreatePanel(CControlOwner* owner) override;
    CControl* CreateNote(CControlOwner* owner) override;
    CControl* CreateRow(CControlOwner* owner, int rows) override;
    CControl* CreateGroup(CControlOwner* owner) override;
    CControl* CreateRadioGroup(CControlOwner* owner) override;
    CControl* CreateListbox(CControlOwner* owner, int width) override;
    CControl* CreateLabel(CControlOwner* owner, int width, int alignment, int fontKind) override;
    CControl* CreateTask(CControlOwner* owner) override;
    CControl* CreateSeparator(CControlOwner* owner) override;
    CControl* CreateButton(CControlOwner* owner, int kind, const std::string& text) override;
    CControl* CreateCheckbox(CControlOwner* owner, int width) override;
    CControl* CreateRadio(CControlOwner* owner, int width) override;
    CControl* CreateListOption(CControlOwner* owner, const std::string& text) override;
    CControl* CreateTextEntry(CControlOwner* owner, int maxLength, int width, int charClass) override;
    CControl* CreateSoFiEntry(CControlOwner* owner, int minLength, int maxLength, int width) override;
    CControl* CreateAmountEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) override;
    CControl* CreateFactorEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) override;
    CControl* CreateMultiLineEntry(CControlOwner* owner, int maxLength, int width, int rows) override;
    CControl* CreatePasswordEntry(CControlOwner* owner, int minLength, int maxLength, int width) override;
    CControl* CreatePincodeEntry(CControlOwner* owner, int minLength, int maxLength, int width) override;
    CControl* CreateNumberEntry(CControlOwner* owner, int maxLength, int width) override;
    CControl* CreateDateEntry(CControlOwner* owner, int minLength, int maxLength, int width) override;
    CControl* CreateDayMonthEntry(CControlOwner* owner, int minLength, int maxLength, int width) override;
    CControl* CreatePercentEntry(CControlOwner* owner, int maxLength, int width) override;
    CControl* CreateBalanceEntry(CControlOwner* owner, int maxLength, int width, bool leftPart) override;
    CControl* CreateLine(CControlOwner* owner, int unused, bool sumLine, int op) override;
    CControl* CreateArrow(CControlOwner* owner, int endColumn, int endRow, bool noDrawing) override;
    CMessageBox* CreateMessageBox(CControlOwner* owner, const std::string& text, MessageKind kind,
                                  MessageButtons buttons, const std::string& title, int helpTopic) override;
    CControl* CreateValueField(CControlOwner* owner, int maxLength, int width) override;
    CControl* CreateInstruction(CControlOwner* owner) override;
    CControl* CreateBitmap(CControlOwner* owner) override;
    CControl* CreatePrintOutput(CControlOwner* owner, const std::string& fileName, bool preview,
                                const std::string& printName) override;
    CControl* CreatePrintLine(CControlOwner* owner, int row, int column, int style, int op, int count, int width,
                              int penStyle, bool horizontal) override;
    CControl* CreatePrintArrow(CControlOwner* owner, int row, int column, int style, int endRow, int endColumn,
                               int arrowStyle) override;
    CControl* CreatePrintSpacer(CControlOwner* owner, int row, int column, std::function<void()> callback) override;
    CControl* CreatePrintBitmap(CControlOwner* owner, int row, int column, const std::string& bitmapName) override;
    CControl* CreatePrintText(CControlOwner* owner, const std::string& text, int row, int column, int style) override;
    CControl* CreatePrintFileLine(CControlOwner* owner) override;
    bool StartUp() override;
    void SetBusy(CControl* control, bool on) override;
    bool IsBusy() override { return m_busyDepth > 0; }
    void CloseMainWindow() override;
    // Each recorded; NewPrintPage also starts a page of the output.
    void NewPrintPage() override;
    void EndPrintPage() override;
    void StartPrintDocument() override;
    void EndPrintDocument() override;
    bool SetColour(int slot, int red, int green, int blue) override;
    std::string GetVersionText() override;
    bool OpenUrl(const std::string& url, int flags) override;
    bool CopyToClipboard(const std::string& text) override;
    bool IsModifierKeyDown(int key) override;

    // Called by the fake's message boxes.
    MessageResult AnswerMessage(const FakeShownMessage& shown);

protected:
    int RunCalculator() override;
    int ShowHelpSection(int section) override;
    int MeasureText(const std::string& text) override;
    bool StartFonts() override { return m_fontsUsable; }
    bool IsSecondInstance() override { return m_secondInstance; }
    bool StartHelp() override { return m_helpAvailable; }
    bool DetectScreenReader() override { return m_screenReaderRunning; }
    bool DetectHighContrast() override { return m_highContrast; }

private:
    CControl* Make(const std::string& kind, CControlOwner* owner, std::vector<int> args,
                   const std::string& text = std::string());
    void Record(const std::string& call) { m_calls.push_back(call); }
    void DropControls();
    // A print item of a page: kept on the current page.
    CControl* MakePrintItem(const std::string& kind, CControlOwner* owner, std::vector<int> args,
                            const std::string& text = std::string());

    CGuiSystem* m_previous;
    std::vector<std::string> m_calls;
    std::vector<std::unique_ptr<FakeControl>> m_controls;
    std::vector<FakeShownMessage> m_shown;
    std::deque<MessageResult> m_answers;
    MessageResult m_defaultAnswer = MessageResultOk;
    std::map<std::string, int> m_failures;
    std::map<std::string, std::function<void(FakeControl&)>> m_showActions;
    std::vector<int> m_helpSections;
    std::shared_ptr<FakeProgressState> m_progress = std::make_shared<FakeProgressState>();
    std::vector<std::string> m_clipboard;
    bool m_fontsUsable = true;
    bool m_secondInstance = false;
    bool m_helpAvailable = true;
    bool m_screenReaderRunning = false;
    bool m_highContrast = false;
    int m_heldKeys = 0;
    int m_displayDepth = 24;
    int m_characterWidth = 7;
    int m_busyDepth = 0;
    int m_calculatorAnswer = 1;
    std::string m_versionText = "Linux.\nwxWidgets 3.2.";
    bool m_deleteOnShutDown = false;
    bool m_shutDown = false;
    std::vector<FakePrintPage> m_printPages;
    // The open text file of a print to a file, written through the
    // program's own print text file.
    std::shared_ptr<CPrintTextFile> m_printFile;
    std::string m_printName;
};
