// The GUI system on wxWidgets: the creation operations, start-up and
// shut-down, help, busy cursor, display changes and the toolkit's services.
// It owns the font set and the bitmap store and knows the main window, the
// splash and the help controller.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "gui/gui_system_base.h"

class CBitmapStore;
class CFontSet;
class WxControlMain;
class WxControlSplash;
class wxHtmlHelpController;
class wxWindow;

class WxGuiSystem : public CGuiSystemBase {
public:
    WxGuiSystem();
    ~WxGuiSystem() override;

    // The process's GUI system when it is this kind, else null.
    static WxGuiSystem* Get();

    void ShutDown() override;

    CControl* CreateSplash() override;
    CControl* CreateMainWindow(CControlOwner* owner, const std::string& title) override;
    CControl* CreatePopup(CControlOwner* owner, const std::string& title) override;
    CControl* CreateFileManagerDialog(CControlOwner* owner, const std::string& caption,
                                      const std::string& path) override;
    CControl* CreateProgressDialog(CControlOwner* owner, const std::string& caption) override;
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

    void ForgetControl(CControl* control) override;
    void BeginControlBatch(CControl* holder) override;
    void EndControlBatch() override;
    void SetBusy(CControl* control, bool on) override;
    bool IsBusy() override;
    void CloseMainWindow() override;
    void NewPrintPage() override;
    std::string GetVersionText() override;
    bool OpenUrl(const std::string& url, int flags) override;
    bool CopyToClipboard(const std::string& text) override;
    bool IsModifierKeyDown(int key) override;

    // ---- Toolkit side.
    // The caption of a task entry: a self-painting label made in the
    // creation context's parent (the entry), in its text colour slot.
    CControl* CreateTaskLabel(CControlOwner* taskView, int fontKind, int foregroundSlot);
    // The splash while it is open (clears the last-error code).
    WxControlSplash* GetSplash();
    // Closes the splash when it is open.
    void CloseSplash();
    // The help controller, with the help book opened on first use; null
    // when the program has no help.
    wxHtmlHelpController* GetHelpController();
    // Whether help can be shown, without opening the book.
    bool HasHelp() const { return m_helpController || m_helpBookFound; }
    WxControlMain* GetMainWindowControl() const { return m_mainWindow; }
    CFontSet& GetFonts() { return *m_fonts; }
    CBitmapStore& GetBitmaps() { return *m_bitmaps; }
    // Fonts made anew at the current scale, then LookChanged everywhere.
    void ApplyDisplaySettings();
    // Pictures, fonts and the open screen's layout at a scale that changed.
    void ApplyNewScale();
    // LookChanged to every top-level window and, depth first, every child
    // window, then to the given window.
    void BroadcastLookChanged(wxWindow* window);
    // One system-colours-changed event to the main window.
    void SendColoursChanged();
    // F11: the main window in or out of full-screen mode.
    void ToggleFullScreen();
    // The client size the window of this title (a pop-up, the help) had
    // when it last closed in this session, at the present scale;
    // wxDefaultSize before its first closing or when the scale changed since.
    wxSize GetPopupSize(const std::string& title) const;
    // Keeps the client size for the next opening, at the present scale.
    void KeepPopupSize(const std::string& title, const wxSize& clientSize);

protected:
    bool StartFonts() override;
    bool IsSecondInstance() override;
    bool StartHelp() override;
    void ConfigureToolkit() override;
    bool DetectScreenReader() override;
    bool DetectHighContrast() override;
    int RunCalculator() override;
    int ShowHelpSection(int section) override;
    int MeasureText(const std::string& text) override;
    void OnScalingChanged() override;
    void OnSystemColourModeChanged() override;
    void OnToolTipsChanged() override;

private:
    // Creation operations of control kinds this build does not make yet.
    CControl* NotMade();
    void EndHelpController();

    std::unique_ptr<CFontSet> m_fonts;
    std::unique_ptr<CBitmapStore> m_bitmaps;
    WxControlMain* m_mainWindow = nullptr;
    WxControlSplash* m_splash = nullptr;
    wxHtmlHelpController* m_helpController = nullptr;
    // The start found the help book; it is opened when first asked for.
    bool m_helpBookFound = false;
    // A kept client size and the scale (ScaleLength (100)) it was kept at.
    struct KeptSize {
        wxSize clientSize;
        int scale = 0;
    };
    std::map<std::string, KeptSize> m_popupSizes;
};

// Creates the GUI system and sets the global pointer.
void CreateGuiSystem();
