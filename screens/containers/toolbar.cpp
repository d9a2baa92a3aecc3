/*
 * Builds the main window's tool bar as a screen element whose six button children are placed left
 * to right by the layout cursor. It keeps pointers to the print and open buttons so they can later
 * be shown, hidden or queried. Presses arrive in OnButton, which runs the calculator tool, asks
 * the view for help or a stop, or opens a screen dialog; the three that open a screen first
 * require the current field's text to pass its check. Focus searches use the wrapping variants in
 * both directions.
 */
#include "screens/containers/toolbar.h"

#include "core/env/environment.h"
#include "gui/gui_system.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_container.h"
#include "screens/elements/view_kinds.h"

namespace {

// The tool bar's view: a group whose leaving never needs a commit.
class CToolbarView : public CGroupFocusView {
public:
    explicit CToolbarView(CScreenElement* element) : CGroupFocusView(element) {}
    bool ConfirmLeave() override { return true; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override { return gui.CreateToolbar(this); }
};

// Opening a screen from the tool bar needs the current value to pass its
// check first; a refusal shows why.
bool CurrentTextPasses() {
    CElementView* current = GetCurrentView();
    // With no current view there is nothing to check, so the screen opens.
    return !current || current->CheckCurrentText(true);
}

}  // namespace

CToolbar::CToolbar() {
    CLayoutCursor* cursor = GetLayoutCursor();
    // The cursor is reset so that the column steps count from the start of the bar.
    cursor->Reset();
    // The cursor advances by the given number of columns before each button is added, so the
    // calls' order is the buttons' order; Settings, for example, sits 14 columns after Stop.
    auto place = [this, cursor](int columns, int32_t code) {
        cursor->AdvanceColumns(columns);
        auto* button = new CButtonElement(code);
        AddChild(button, true);
        return button;
    };
    place(3, ButtonStop);
    place(14, ButtonSettings);
    place(14, ButtonCalculator);
    place(22, ButtonHelp);
    // Only these two are kept, because EnableButton and IsButtonShown deal with print and open
    // alone.
    m_printButton = place(12, ButtonPrint);
    m_openButton = place(14, ButtonOpen);
    SetView(std::make_unique<CToolbarView>(this));
}

bool CToolbar::OnButton(int code) {
    switch (code) {
        case ButtonCalculator:
            if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolCalculator, std::string());
            break;
        case ButtonHelp:
            if (CElementView* view = GetView()) view->ShowHelp();
            break;
        case ButtonStop:
            if (CElementView* view = GetView()) view->Stop();
            break;
        case ButtonPrint:
            if (CurrentTextPasses()) OpenScreenDialog("PRINT", std::string());
            break;
        case ButtonOpen:
            if (CurrentTextPasses()) OpenFileScreen();
            break;
        case ButtonSettings:
            if (CurrentTextPasses()) OpenScreenDialog("SETTINGS", std::string());
            break;
        default:
            break;
    }
    // Every code, known or not, answers true.
    return true;
}

void CToolbar::EnableButton(int code, bool on) {
    if (code == ButtonOpen && m_openButton) m_openButton->SetShownFlag(on);
    if (code == ButtonPrint && m_printButton) m_printButton->SetShownFlag(on);
}

bool CToolbar::IsButtonShown(int code) {
    CButtonElement* button = nullptr;
    if (code == ButtonOpen) button = m_openButton;
    if (code == ButtonPrint) button = m_printButton;
    // A button that has no view yet counts as not shown.
    return button && button->GetOwnView() && button->GetOwnView()->IsShown();
}

CScreenElement* CToolbar::FindNext(CScreenElement* from, ElementTest accept, ElementTest skip) {
    return FindNextWrapping(from, accept, skip);
}

CScreenElement* CToolbar::FindPrevious(CScreenElement* from, ElementTest accept, ElementTest skip) {
    return FindPreviousWrapping(from, accept, skip);
}
