/*
 * An interim main container for when the screens have none of their own: it makes the main window,
 * then the menu inside it, each owned by a view that answers every owner question neutrally. The
 * task list step succeeds without loading anything, help opens the GUI's help tool, and shutdown
 * detaches the menu before the main window is destroyed.
 */
#include "app/interim_main_container.h"

#include <string>

#include "core/env/environment.h"
#include "gui/control.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"

namespace {

// A view that owns one control and answers every question neutrally: it is
// shown and enabled, lets the focus go, and lets the window close.
class CInterimView : public CControlOwner {
public:
    // The control this view owns; cleared by ForgetControl and by Release.
    CControl* control = nullptr;

    bool IsShown() override { return true; }
    bool IsShownAndEnabled() override { return true; }
    void Enable() override {}
    void Disable() override {}
    std::string GetElementLabel() override { return std::string(); }
    std::string GetCaption() override { return std::string(); }
    void MarkCaptionStale() override {}
    void RefreshCaption() override {}
    bool OnClickedFocus() override { return true; }
    bool OnActivate() override { return true; }
    bool ConfirmLeave() override { return true; }
    bool CommitValue() override { return true; }
    bool CheckText(const std::string&, bool) override { return true; }
    void ShowFormatted(std::string&) override {}
    void ToStoredText(std::string&) override {}
    void ForgetControl() override { control = nullptr; }
    bool TabMove(bool) override { return false; }
    bool SwitchPane(bool) override { return false; }
    bool ArrowMove(int) override { return false; }
    bool AllowsCommand(int) override { return false; }
    bool HandleFunctionKey(int, bool) override { return true; }
    bool PageMove(int) override { return false; }
    bool NotifyParent(int) override { return true; }
    bool NotifyParentKey(int) override { return false; }
    // Without screens there is no place: the help's contents.
    void ShowHelp() override {
        if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolHelp, "0");
    }
    void ShowInstruction() override {}
    bool CanClose() override { return true; }
    bool Stop() override { return true; }

    // The control forgets this view, then goes.
    void Release() {
        if (CControl* going = control) {
            // Cleared before the control is destroyed, so a second Release, as from the destructor
            // after Shutdown, does nothing.
            control = nullptr;
            going->SetOwner(nullptr);
            going->Destroy();
        }
    }
};

class CInterimMainContainer : public CStartMainContainer {
public:
    bool CreateControls() override {
        CGuiSystem* gui = GetGuiSystem();
        if (!gui) return false;
        // Without an environment the window has an empty title.
        const std::string title = HasEnvironment() ? GetEnvironment()->GetTitle() : std::string();
        m_main.control = gui->CreateMainWindow(&m_main, title);
        if (!m_main.control) return false;
        // The main window becomes the parent of what is created next, so the menu must come after
        // it.
        gui->GetCreationContext()->SetParent(m_main.control);
        m_menu.control = gui->CreateMenu(&m_menu);
        // A failure here leaves the main window, which Shutdown later releases.
        if (!m_menu.control) return false;
        m_menu.control->LayoutChildren();
        m_main.control->LayoutChildren();
        m_menu.control->Show();
        m_main.control->Show();
        return true;
    }

    // Succeeds so the start goes on with no screens.
    bool ShowTaskList() override { return true; }

    void ShowHelp() override { m_main.ShowHelp(); }

    void Shutdown() override {
        // The menu goes with the main window; it must not call back.
        if (m_menu.control) m_menu.control->SetOwner(nullptr);
        m_menu.control = nullptr;
        m_main.Release();
    }

    // A second Shutdown finds both controls null and does nothing.
    ~CInterimMainContainer() override { Shutdown(); }

private:
    CInterimView m_main;
    CInterimView m_menu;
};

}  // namespace

std::unique_ptr<CStartMainContainer> CreateInterimMainContainer() {
    return std::make_unique<CInterimMainContainer>();
}
