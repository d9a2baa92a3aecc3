/*
 * Keeps one registered explanation window and shows it beside an instruction toggle. The first
 * panel built stores itself in a file-level pointer, and only its own destructor clears it.
 * ShowFor toggles the window: a call for the shown toggle hides it, while another toggle closes
 * the old toggle's picture and marks the caption stale. The note control is made lazily on the
 * first showing. The free functions reach the window through that pointer, and
 * GetExplanationWindow answers it only while the main container is its parent. ExplainedHelpTopic
 * prefers the toggle's own topic over that of the element it explains.
 */
#include "screens/elements/explanation_panel.h"

#include "core/env/environment.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_simple.h"

namespace {

// The first panel constructed; a later panel never replaces it, and only the registered panel's
// destructor resets it.
CExplanationPanel* g_explanationWindow = nullptr;

// The archive section of the explanation texts.
const char kExplanationSection[] = "TOP";
const char kMissingExplanation[] = "Toelichting (%s) bestaat niet!";

// The window's view: the note is made when the window first shows; a
// click on the window closes it, activation opens the help.
class CExplanationView : public CCaptionedView {
public:
    explicit CExplanationView(CExplanationPanel* panel) : CCaptionedView(panel), m_panel(panel) {}

    bool OnActivate() override {
        ShowHelp();
        return true;
    }
    bool OnClickedFocus() override {
        m_panel->Close();
        return true;
    }
    bool CanFocus() override { return false; }
    // The window stands beside the question whose toggle was clicked, not
    // beside the field that holds the focus.
    CControl* GetAnchorControl() override {
        // Without a toggle or a view there is no anchor; a view with no control yet falls back to
        // its own anchor.
        CInstructionToggleElement* toggle = m_panel->GetCurrentToggle();
        CElementView* view = toggle ? toggle->GetOwnView() : nullptr;
        if (!view) return nullptr;
        CControl* own = view->GetControl();
        return own ? own : view->GetAnchorControl();
    }

protected:
    CControl* CreateControl(CGuiSystem& gui) override { return gui.CreateNote(this); }

private:
    CExplanationPanel* m_panel;
};

// Switches the toggle's picture between open and closed.
void ShowToggleOpen(CInstructionToggleElement* toggle, bool open) {
    // A null toggle or a view without a control does nothing, so it may be called while m_current
    // is still null.
    CElementView* view = toggle ? toggle->GetOwnView() : nullptr;
    CControl* control = view ? view->GetControl() : nullptr;
    if (!control) return;
    if (open)
        control->Select();
    else
        control->Deselect();
}

}  // namespace

CExplanationPanel::CExplanationPanel() {
    SetView(std::make_unique<CExplanationView>(this));
    m_moreInformation = new CButtonElement(ButtonMoreInformation);
    AddChild(m_moreInformation, true);
    // Only the first panel registers, which matches the destructor's check that clears the pointer
    // only for this one.
    if (!g_explanationWindow) g_explanationWindow = this;
}

CExplanationPanel::~CExplanationPanel() {
    if (g_explanationWindow == this) g_explanationWindow = nullptr;
}

void CExplanationPanel::SetExplanationText(const std::string& text) {
    // The window outlives every screen: it keeps its placeholders in its
    // view instead of registering with a screen's RECALC node.
    CElementView* view = GetOwnView();
    // Without an environment the text is set as a plain caption, with placeholders left as
    // written.
    if (HasEnvironment() && GetEnvironment()->HasPlaceholders(text))
        view->SetTemplateCaption(text);
    else
        view->SetCaption(text);
}

bool CExplanationPanel::CreateControls() {
    // Returning true lets the container's control pass go on without making the note.
    return true;
}

void CExplanationPanel::ShowFor(CInstructionToggleElement* toggle) {
    // A shown window is always hidden first; for the same toggle that is the whole effect, so a
    // second click closes it, and for a different toggle the window is shown again below.
    if (m_shown) {
        HideWindow();
        if (toggle == m_current) return;
    }
    CElementView* view = GetOwnView();
    // Switching toggles closes the old toggle's picture and marks the caption stale, so the
    // previous toggle's text is not kept.
    if (toggle != m_current) {
        ShowToggleOpen(m_current, false);
        view->MarkCaptionStale();
    }
    m_current = toggle;

    // The note and its button are made on the first showing.
    if (!view->GetControl() && !CScreenElement::CreateControls()) return;
    if (CElementView* button = m_moreInformation->GetOwnView()) {
        // An own index of -1 means the text names no help topic, so the button is hidden.
        if (toggle && toggle->GetExplanationIndex(false) != -1)
            button->Show();
        else
            button->Hide();
    }
    view->Show();
    m_shown = true;
    ShowToggleOpen(toggle, true);
}

void CExplanationPanel::HideWindow() {
    m_shown = false;
    GetOwnView()->Hide();
    ShowToggleOpen(m_current, false);
}

void CExplanationPanel::Close() {
    HideWindow();
    m_current = nullptr;
}

bool CExplanationPanel::Validate(bool*, CScreenElement**) {
    if (!m_shown) return false;
    CElementView* view = GetOwnView();
    // The Disable and Enable pair is what redraws the shown view; while hidden it reports false.
    view->Disable();
    view->Enable();
    return true;
}

bool CExplanationPanel::OnButton(int) {
    // Every button code opens the help; the more-information button is the only child added.
    GetOwnView()->ShowHelp();
    return true;
}

// ---- Lookups.

CExplanationPanel* GetExplanationWindow() {
    CExplanationPanel* window = g_explanationWindow;
    if (!window) return nullptr;
    CScreenElement* main = GetMainContainer();
    // A panel whose parent is not the main container is not answered, even when it is the
    // registered one.
    return main && window->GetParent() == main ? window : nullptr;
}

void CloseExplanationWindow() {
    if (CExplanationPanel* window = GetExplanationWindow()) window->Close();
}

void CloseExplanationOf(const CScreenElement* element) {
    // Uses the registered pointer directly, without the main-container check of
    // GetExplanationWindow; a hidden window is left alone.
    CExplanationPanel* window = g_explanationWindow;
    if (!window || !window->IsWindowShown()) return;
    CInstructionToggleElement* toggle = window->GetCurrentToggle();
    if (toggle && toggle->GetExplainedElement() == element) window->Close();
}

int ExplainedHelpTopic() {
    CExplanationPanel* window = GetExplanationWindow();
    if (!window || !window->IsWindowShown()) return 0;
    CInstructionToggleElement* toggle = window->GetCurrentToggle();
    CScreenElement* explained = toggle ? toggle->GetExplainedElement() : nullptr;
    if (!explained) return 0;
    CElementContainer* top = GetTopContainer();
    // When another container is on top, the explained element must lie inside it.
    if (top != GetMainContainer() && !(top && top->Contains(explained))) return 0;
    // The topic the explanation text named comes first.
    const int own = toggle->GetExplanationIndex(false);
    // Example: an own index of 0 or -1 falls through to the element's topic, and an element index
    // of -1 gives 0.
    if (own > 0) return own;
    const int topic = explained->GetExplanationIndex(true);
    return topic > 0 ? topic : 0;
}

std::string LoadExplanation(const std::string& key) {
    std::string text;
    CTextServices* services = GetTextServices();
    // An empty key, no text services or a failed load all give the missing-item text with the key
    // filled in.
    if (!key.empty() && services && services->LoadItemText(key.c_str(), kExplanationSection, text)) return text;
    return ReplacePlaceholder(kMissingExplanation, key);
}
