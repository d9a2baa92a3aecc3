// The common base of every control window: the toolkit window it is part
// of, its owner view, an optional linked control shown and labelled with
// it, a modified flag and a unique window id registered in the id map.
// Every control class is a toolkit window class with this as its second
// base.
#pragma once

#include <string>

#include "gui/control.h"

class wxWindow;

class WxControlBase : public CControl {
public:
    // A control with a window gets a new registered id (set on the window)
    // and, with `connect`, the program's event handler; it starts hidden
    // once its window exists. A windowless control (window null) has
    // neither.
    WxControlBase(wxWindow* window, bool connect);
    ~WxControlBase() override;
    WxControlBase(const WxControlBase&) = delete;
    WxControlBase& operator=(const WxControlBase&) = delete;

    void Realize() override {}
    void Destroy() override;
    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override;
    int CountAdjustedCharacters() override { return 0; }
    bool IsModified() override { return m_modified; }
    bool IsOwnerShown() override;
    bool SetModified(bool modified) override;
    void Select() override { SetFocus(); }
    bool SetFocus() override;
    bool CanFocus() override;
    void Deselect() override {}
    void SetBackground(int, uint32_t) override {}
    int Output() override { return 1; }
    void RefreshAll() override;
    CControl* Self() override { return this; }
    bool IsOverflow() override { return false; }
    void SetOwner(CControlOwner* owner) override;
    CControlOwner* GetOwner() const override { return m_owner; }
    bool Commit() override { return true; }
    bool IsComplete() override;
    int GetLabelValue() override { return 0; }
    bool IsValueControl() override { return false; }
    void OnKeyDown(CInputEvent& event) override;
    void OnChar(CInputEvent& event) override;
    void OnCommand(CInputEvent& event) override;
    void OnFocusChanged(bool) override {}
    bool WantsTab() override { return false; }
    bool LayoutChildren() override { return false; }
    void FitToChildren() override {}
    void AddChild(CControl*) override {}
    long GetWindowStyle() override;
    void Paint(CPaintContext*) override {}
    void SyncShown() override;
    bool GroupHint() override { return false; }
    int GetBorder() override { return 0; }
    bool Expands() override { return false; }
    bool StretchesInLine() override { return false; }
    void EmptyHook() override {}
    std::string GetHint() override { return std::string(); }
    std::string GetHelpText() override;
    std::string GetDescription() override;
    void NotifyOwner(int a, int b) override;

    // The button kind of a push button (Cancel 2048, ...); 0 for every
    // other control.
    virtual int GetButtonKind() const { return 0; }

    wxWindow* GetWindow() const { return m_window; }
    void SetLinkedControl(WxControlBase* linked) { m_linked = linked; }
    WxControlBase* GetLinkedControl() const { return m_linked; }
    bool AreEventsConnected() const { return m_eventsConnected; }

    // Refreshes the control's children first, then shows or hides the
    // children by their owners, fits, syncs itself and lays itself out.
    void RefreshTree();
    // The end of the control batch its first hide waited for: hides the
    // window unless the control was shown meanwhile.
    void EndDeferredHide();

protected:
    // Hides the window once the derived class created it: a control becomes
    // visible only through Show. Inside a control batch a child window
    // stays as made until the batch ends.
    void HideUntilShown();
    // The window is going: id, events, focus record, owner and GUI system
    // let go of it. Each step runs once, whichever of Destroy and the
    // destructor comes first.
    void Detach();
    // The linked control is destroyed with this one.
    void DestroyLinked();

private:
    // The deferred hide is off: the window stays shown.
    void KeepShown();

    bool m_eventsConnected = false;
    bool m_detached = false;
    CControlOwner* m_owner = nullptr;
    bool m_modified = false;
    // The first hide waits for the end of a control batch; Hide meanwhile
    // asks for it whatever the owner says.
    bool m_hideDeferred = false;
    bool m_hideAsked = false;
    wxWindow* m_window = nullptr;
    WxControlBase* m_linked = nullptr;
    int m_id = 0;
    // Reserved words; no code reads them.
    unsigned char m_flags[2] = {0, 0};
    int m_reserved[4] = {-1, -1, -1, -1};
};
