// The one interface through which the screens, the environment and the
// product reach the windowing toolkit: one creation operation per control
// kind, start-up and shut-down, calculator and help, busy cursor, display
// settings, text shortening, version text, clipboard and a last-error code.
//
// Every operation first clears the last-error code, except IsBusy,
// GetLastError and ShortenText; a failing operation sets it. Creation
// operations answer the new control, or null. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/text/message_types.h"
#include "gui/keys.h"
#include "gui/progress_window.h"

class CControl;
class CControlOwner;
class CCreationContext;
class CMessageBox;

enum GuiError : int {
    GuiErrorNone = 0,
    GuiErrorNoFont = 1,          // no usable font
    GuiErrorSecondInstance = 2,  // another instance runs for this user
    GuiErrorNoHelp = 3,          // the help system is not available
    GuiErrorPrintItem = 72,      // left by PrintItemHook for the page composer
};

// Also "failed" for operations that report a plain failure (print output,
// deferred message box).
constexpr int kGuiErrorFailed = 1;

enum GuiTool : int {
    GuiToolCalculator = 0,
    GuiToolHelp = 1,
};

class CGuiSystem {
public:
    // Deletes the bitmap store, the creation context, the fonts and the
    // colour table.
    virtual ~CGuiSystem() = default;
    // Clears the global pointer, deletes this object, then lets the toolkit
    // finish its pending events.
    virtual void ShutDown() = 0;

    // ---- Creation operations, one per control kind.
    // The splash, only on displays deeper than 8 bits outside screen-reader mode.
    virtual CControl* CreateSplash() = 0;
    virtual CControl* CreateMainWindow(CControlOwner* owner, const std::string& title) = 0;
    virtual CControl* CreatePopup(CControlOwner* owner, const std::string& title) = 0;
    // The document manager on a folder or document path.
    virtual CControl* CreateFileManagerDialog(CControlOwner* owner, const std::string& caption,
                                              const std::string& path) = 0;
    virtual CControl* CreateProgressDialog(CControlOwner* owner, const std::string& caption) = 0;
    // Gives the open progress dialog the help topic and answers a handle on
    // it; null when no progress dialog is open.
    virtual std::unique_ptr<CProgressWindow> GetProgressInterface(int /*helpTopic*/) { return nullptr; }
    virtual CControl* CreateMenu(CControlOwner* owner) = 0;
    virtual CControl* CreateContext(CControlOwner* owner) = 0;
    virtual CControl* CreateContent(CControlOwner* owner) = 0;
    virtual CControl* CreateCommitBar(CControlOwner* owner) = 0;
    virtual CControl* CreateToolbar(CControlOwner* owner) = 0;
    virtual CControl* CreatePanel(CControlOwner* owner) = 0;
    // The explanation window.
    virtual CControl* CreateNote(CControlOwner* owner) = 0;
    virtual CControl* CreateRow(CControlOwner* owner, int rows) = 0;
    virtual CControl* CreateGroup(CControlOwner* owner) = 0;
    virtual CControl* CreateRadioGroup(CControlOwner* owner) = 0;
    virtual CControl* CreateListbox(CControlOwner* owner, int width) = 0;
    // Alignment 1 is right-aligned; font kind picks one of the five fonts.
    virtual CControl* CreateLabel(CControlOwner* owner, int width, int alignment, int fontKind) = 0;
    virtual CControl* CreateTask(CControlOwner* owner) = 0;
    virtual CControl* CreateSeparator(CControlOwner* owner) = 0;
    // Button kinds 256 and 32773 get no control (null).
    virtual CControl* CreateButton(CControlOwner* owner, int kind, const std::string& text) = 0;
    // For element kinds without a window: null.
    virtual CControl* CreateNullControl() = 0;
    virtual CControl* CreateCheckbox(CControlOwner* owner, int width) = 0;
    virtual CControl* CreateRadio(CControlOwner* owner, int width) = 0;
    // An option of the list box that is the creation context's parent.
    virtual CControl* CreateListOption(CControlOwner* owner, const std::string& text) = 0;
    // Character class: TextCharClass (0 none, 1 ASCII, 2 letters, 3 letters
    // and digits, 4 digits).
    virtual CControl* CreateTextEntry(CControlOwner* owner, int maxLength, int width, int charClass) = 0;
    virtual CControl* CreateSoFiEntry(CControlOwner* owner, int minLength, int maxLength, int width) = 0;
    virtual CControl* CreateAmountEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) = 0;
    virtual CControl* CreateFactorEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) = 0;
    virtual CControl* CreateMultiLineEntry(CControlOwner* owner, int maxLength, int width, int rows) = 0;
    virtual CControl* CreatePasswordEntry(CControlOwner* owner, int minLength, int maxLength, int width) = 0;
    virtual CControl* CreatePincodeEntry(CControlOwner* owner, int minLength, int maxLength, int width) = 0;
    // Width 0 becomes the maximum length.
    virtual CControl* CreateNumberEntry(CControlOwner* owner, int maxLength, int width) = 0;
    virtual CControl* CreateDateEntry(CControlOwner* owner, int minLength, int maxLength, int width) = 0;
    virtual CControl* CreateDayMonthEntry(CControlOwner* owner, int minLength, int maxLength, int width) = 0;
    virtual CControl* CreatePercentEntry(CControlOwner* owner, int maxLength, int width) = 0;
    virtual CControl* CreateBalanceEntry(CControlOwner* owner, int maxLength, int width, bool leftPart) = 0;
    // `unused` plays no part; operator 1 to 4 is "-", "+", "/", "x".
    virtual CControl* CreateLine(CControlOwner* owner, int unused, bool sumLine, int op) = 0;
    virtual CControl* CreateArrow(CControlOwner* owner, int endColumn, int endRow, bool noDrawing) = 0;
    // The message box (no window); help topic 0 means no Help button.
    virtual CMessageBox* CreateMessageBox(CControlOwner* owner, const std::string& text, MessageKind kind,
                                          MessageButtons buttons, const std::string& title, int helpTopic) = 0;
    virtual CControl* CreateValueField(CControlOwner* owner, int maxLength, int width) = 0;
    // The explanation toggle.
    virtual CControl* CreateInstruction(CControlOwner* owner) = 0;
    // The picture named by the owner's caption.
    virtual CControl* CreateBitmap(CControlOwner* owner) = 0;
    // Printer or preview with an empty file name; null with the output's
    // error code kept when it cannot be realised. The printer dialog offers
    // a print to file named after the print name (no folder, no extension;
    // empty gives the printout's generic title).
    virtual CControl* CreatePrintOutput(CControlOwner* owner, const std::string& fileName, bool preview,
                                        const std::string& printName) = 0;
    virtual CControl* CreatePrintLine(CControlOwner* owner, int row, int column, int style, int op, int count,
                                      int width, int penStyle, bool horizontal) = 0;
    virtual CControl* CreatePrintArrow(CControlOwner* owner, int row, int column, int style, int endRow, int endColumn,
                                       int arrowStyle) = 0;
    virtual CControl* CreatePrintSpacer(CControlOwner* owner, int row, int column, std::function<void()> callback) = 0;
    virtual CControl* CreatePrintBitmap(CControlOwner* owner, int row, int column, const std::string& bitmapName) = 0;
    virtual CControl* CreatePrintText(CControlOwner* owner, const std::string& text, int row, int column,
                                      int style) = 0;
    // A line of the print-to-file text, written by setting its label.
    virtual CControl* CreatePrintFileLine(CControlOwner* owner) = 0;

    // ---- Everything else.
    // Called by a dying control: clears the main-window or splash field.
    virtual void ForgetControl(CControl* control) = 0;
    // Tool 0 the calculator, 1 help (text: the topic number; "0" or "" the
    // contents); any other tool answers tool - 1.
    virtual int RunTool(int tool, const std::string& text) = 0;
    // The one-character euro sign of the display font; "e" when none.
    virtual std::string GetEuroSign() = 0;
    virtual CCreationContext* GetCreationContext() = 0;
    // Many controls are made in the holder between these calls (pairs
    // nest). The holder is kept off the screen meanwhile, and the controls
    // that are to stay hidden are hidden together at the end: the toolkit
    // restyles a window's children each time one is made or changes between
    // shown and hidden, which one by one costs time in the square of their
    // number.
    virtual void BeginControlBatch(CControl* /*holder*/) {}
    virtual void EndControlBatch() {}
    virtual CControl* GetMainWindow() = 0;
    // Null; no caller.
    virtual CControl* GetNullObject() = 0;
    // Fonts, single instance, help; false with the last error and a queued
    // message on failure.
    virtual bool StartUp() = 0;
    // Only clears the last-error code.
    virtual void ClearErrorOnly() = 0;
    // The busy cursor on or off; the control is not used.
    virtual void SetBusy(CControl* control, bool on) = 0;
    // Does not touch the last-error code.
    virtual bool IsBusy() = 0;
    // Ends the help controller and closes the main window by force.
    virtual void CloseMainWindow() = 0;
    // Called by the page composer per print item; leaves 72.
    virtual void PrintItemHook() = 0;
    virtual void EndPrintPage() = 0;
    // The current print output starts a new page.
    virtual void NewPrintPage() = 0;
    virtual void StartPrintDocument() = 0;
    virtual void EndPrintDocument() = 0;
    // Does not clear the code.
    virtual int GetLastError() = 0;
    virtual void SetLastError(int code) = 0;
    // ModifierFlag word of the key being handled.
    virtual int GetKeyModifiers() = 0;
    virtual void SetKeyModifiers(int modifiers) = 0;
    // A colour slot (alpha 255); false outside 0..29.
    virtual bool SetColour(int slot, int red, int green, int blue) = 0;
    virtual bool IsScalingOn() = 0;
    // Each setter answers the setting as it is afterwards.
    virtual bool SetScalingOn(bool on) = 0;
    virtual bool IsSystemColourMode() = 0;
    virtual bool SetSystemColourMode(bool on) = 0;
    virtual bool IsScreenReaderMode() = 0;
    virtual bool SetScreenReaderMode(bool on) = 0;
    virtual bool AreToolTipsOn() = 0;
    virtual bool SetToolTipsOn(bool on) = 0;
    // Shortens the text in place to `columns` grid columns, ending in
    // "..."; does not touch the last-error code.
    virtual void ShortenText(std::string& text, int columns) = 0;
    // Called for every stored text of an input element; answers the number
    // of characters replaced in `text` or left out of it. A multi-line
    // entry's text may hold line breaks.
    virtual int FilterCharacters(std::string& text, bool multiLine) = 0;
    // Answer their argument (the short one cut to 16 bits); no caller.
    virtual long EchoValue(long value) = 0;
    virtual int16_t EchoShortValue(long value) = 0;
    // "<system>.\n<toolkit>." for the environment's version line.
    virtual std::string GetVersionText() = 0;
    // Hands "a: b: c" to a trace that does nothing; answers c.
    virtual std::string TraceMessage(const std::string& a, const std::string& b, const std::string& c) = 0;
    // Opens the address in the default browser; no caller.
    virtual bool OpenUrl(const std::string& url, int flags) = 0;
    // False when the clipboard could not be opened; no caller.
    virtual bool CopyToClipboard(const std::string& text) = 0;
};

// The one GUI system of the process, or null.
CGuiSystem* GetGuiSystem();
// Sets the global pointer; answers the previous one.
CGuiSystem* SetGuiSystem(CGuiSystem* system);

// A control batch of the GUI system for the lifetime of the object.
class CControlBatch {
public:
    explicit CControlBatch(CControl* holder) {
        if (CGuiSystem* gui = GetGuiSystem()) gui->BeginControlBatch(holder);
    }
    ~CControlBatch() {
        if (CGuiSystem* gui = GetGuiSystem()) gui->EndControlBatch();
    }
    CControlBatch(const CControlBatch&) = delete;
    CControlBatch& operator=(const CControlBatch&) = delete;
};
