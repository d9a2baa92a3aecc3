// The context pane above the content area: one line of context text,
// centred or to one side by the owner's alignment.
#pragma once

#include <string>

#include <wx/panel.h>
#include <wx/sizer.h>

#include "gui/wx/controls/control_base.h"

class WxControlContext : public wxPanel, public WxControlBase {
public:
    WxControlContext();

    // A hidden panel "Context" in the creation context's parent, registered
    // as the current top-level window's context pane, with its label.
    bool Create(CControlOwner* owner);
    // A new text is stored with three spaces in front and shown wrapped.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return m_text; }
    bool LayoutChildren() override;
    // Shows the spacers by the owner's alignment.
    void FitToChildren() override;
    void AddChild(CControl* child) override;
    // The label's own text.
    std::string GetHint() override { return m_text; }

    WxControlBase* GetLabelControl() const { return m_label; }

private:
    void ApplyColours();
    // The stored text on the label, wrapped to the pane (half of it when
    // the owner aligns left or right).
    void ShowText();
    void OnSize(wxSizeEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    std::string m_text;
    WxControlBase* m_label = nullptr;
    wxBoxSizer* m_row = nullptr;

    wxDECLARE_CLASS(WxControlContext);
};
