/*
 * Shows above a screen whose data it holds. Set stores the shown flag on the pane and the persons
 * on its view, and Validate then shows or hides the view by that flag.
 */
#include "screens/containers/context_pane.h"

#include "core/doc/document_base.h"
#include "gui/control.h"
#include "gui/gui_system.h"

void CContextView::SetPersons(int personMode, bool hasPartner) {
    m_personMode = personMode;
    m_hasPartner = hasPartner;
    // Only marks the caption stale here; the label is not set now.
    MarkCaptionStale();
}

std::string CContextView::ComposeCaption() const {
    // Mode 1 or 2, or no partner, gives one name; both names need mode 0 and a partner.
    if (m_personMode != 0 || !m_hasPartner) return GetSelectedPersonName();
    return GetBothNames();
}

void CContextView::RefreshCaption() {
    if (CControl* control = GetControl()) control->SetLabel(ComposeCaption());
}

CControl* CContextView::CreateControl(CGuiSystem& gui) {
    return gui.CreateContext(this);
}

CContextPane::CContextPane() {
    SetView(std::make_unique<CContextView>(this));
}

CContextView* CContextPane::GetContextView() const {
    return static_cast<CContextView*>(GetOwnView());
}

void CContextPane::Set(bool shown, int personMode, bool hasPartner) {
    m_shown = shown;
    GetContextView()->SetPersons(personMode, hasPartner);
}

bool CContextPane::Validate(bool*, CScreenElement**) {
    if (m_shown)
        GetContextView()->Show();
    else
        GetContextView()->Hide();
    // The answer is the flag itself, so a hidden pane validates as false.
    return m_shown;
}
