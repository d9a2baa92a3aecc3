// The default behaviour of a control that has no window of its own (list
// options, print items, message boxes) and the base of the recording fake:
// owner binding, modified flag, label text and the neutral answers of every
// other operation.
#pragma once

#include <string>

#include "gui/control.h"

class CWindowlessControl : public CControl {
public:
    CWindowlessControl() = default;
    // Tells the owner its control goes and lets the GUI system forget it,
    // unless Destroy already did.
    ~CWindowlessControl() override;
    CWindowlessControl(const CWindowlessControl&) = delete;
    CWindowlessControl& operator=(const CWindowlessControl&) = delete;

    void Realize() override {}
    // Forgets the control in the focus record, tells the owner, lets the GUI
    // system forget it and deletes the object.
    void Destroy() override;
    void Show() override {}
    void Hide() override {}
    void Enable() override {}
    void Disable() override {}
    void SetLabel(const std::string& text) override { m_label = text; }
    std::string GetLabel() override { return m_label; }
    int CountAdjustedCharacters() override { return 0; }
    bool IsModified() override { return m_modified; }
    bool IsOwnerShown() override;
    bool SetModified(bool modified) override;
    void Select() override { SetFocus(); }
    bool SetFocus() override;
    bool CanFocus() override { return false; }
    void Deselect() override {}
    void SetBackground(int, uint32_t) override {}
    int Output() override { return 1; }
    void RefreshAll() override {}
    CControl* Self() override { return this; }
    bool IsOverflow() override { return false; }
    void SetOwner(CControlOwner* owner) override { m_owner = owner; }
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
    long GetWindowStyle() override { return 0; }
    void Paint(CPaintContext*) override {}
    void SyncShown() override {}
    bool GroupHint() override { return false; }
    int GetBorder() override { return 0; }
    bool Expands() override { return false; }
    bool StretchesInLine() override { return false; }
    void EmptyHook() override {}
    std::string GetHint() override { return std::string(); }
    // The owner's element label, else the label.
    std::string GetHelpText() override;
    // The hint, expanded.
    std::string GetDescription() override;
    void NotifyOwner(int a, int b) override;

protected:
    // The owner-and-GUI-system part of tearing down; runs once.
    void Detach();

private:
    CControlOwner* m_owner = nullptr;
    std::string m_label;
    bool m_modified = false;
    bool m_detached = false;
};
