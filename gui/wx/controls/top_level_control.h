// The base of the top-level windows (main window, pop-up, document manager,
// progress dialog). Open top-level controls form a chain; the most recently
// made one is the current top-level control.
#pragma once

#include <string>

#include "gui/wx/controls/control_base.h"

class WxTopLevelControl : public WxControlBase {
public:
    // Links itself in front of the chain and keeps the title.
    WxTopLevelControl(const std::string& title, wxWindow* window, bool connect);
    ~WxTopLevelControl() override;

    // Creates the window contents and binds the owner.
    virtual bool Build(CControlOwner* owner) = 0;
    // Each stores a non-null part and answers the old one (null only reads).
    WxControlBase* SetContentArea(WxControlBase* area);
    WxControlBase* SetContextPane(WxControlBase* pane);
    WxControlBase* SetMenuPanel(WxControlBase* panel);
    WxControlBase* SetToolbar(WxControlBase* toolbar);
    WxControlBase* GetContentArea() const { return m_contentArea; }
    WxControlBase* GetContextPane() const { return m_contextPane; }
    WxControlBase* GetMenuPanel() const { return m_menuPanel; }
    WxControlBase* GetToolbar() const { return m_toolbar; }
    // Presses the Cancel button (2048) of the content area's commit bar
    // when its owner is enabled and shown.
    virtual void PressCancelButton();
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    bool IsActive() const { return m_active; }
    // Main window and pop-up show the control's description in their
    // status line.
    virtual void SetStatusText(WxControlBase*) {}

    // The window's title.
    void SetLabel(const std::string& text) override;
    // Leaves the chain, tears down, hands the creation context's parent and
    // the activation back to the previous top-level control.
    void Destroy() override;

    const std::string& GetTitle() const { return m_title; }
    WxTopLevelControl* GetPrevious() const { return m_previous; }
    // A part of the window died: it is no longer known here.
    void ForgetPart(const WxControlBase* part);

protected:
    void SetActiveByte(bool active) { m_active = active; }

private:
    void Unlink();

    WxTopLevelControl* m_previous = nullptr;
    WxControlBase* m_contextPane = nullptr;
    WxControlBase* m_contentArea = nullptr;
    WxControlBase* m_menuPanel = nullptr;
    void* m_reserved = nullptr;
    WxControlBase* m_toolbar = nullptr;
    std::string m_title;
    bool m_active = false;
    bool m_linked = false;
};

// The current top-level control (the chain's head), or null.
WxTopLevelControl* GetTopLevelControl();
// A dying control is forgotten as a part of every top-level control.
void ForgetTopLevelPart(const WxControlBase* part);
// Called after a top-level control joined or left the chain, so that a
// window standing over one of them can follow which one is in front; null
// stops it.
void WatchTopLevelChain(void (*watch)());
// Forgets the chain (tests).
void ResetTopLevelChainForTesting();
