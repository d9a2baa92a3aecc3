/*
 * Builds the button row under a screen as child button elements and routes their presses to the
 * top container. Build empties and refills the children from the flags and the container's
 * history, and makes their controls at once when the bar already has one. BindSendCondition ties
 * the Send button's visibility to a condition and only reaches a Send button that Build has
 * already made.
 */
#include "screens/containers/commit_bar.h"

#include "gui/gui_system.h"
#include "screens/elements/element_button.h"
#include "screens/elements/element_container.h"
#include "screens/elements/view.h"

namespace {

// The bar's view: leaving it never needs a commit.
class CCommitBarView : public CElementView {
public:
    explicit CCommitBarView(CScreenElement* element) : CElementView(element) {}
    bool ConfirmLeave() override { return true; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override { return gui.CreateCommitBar(this); }
};

// The text of the Send button: the template phrase 05.
const char kSendText[] = "@@05";

}  // namespace

CCommitBar::CCommitBar(CScreenElement* content) : m_content(content) {
    SetView(std::make_unique<CCommitBarView>(this));
}

void CCommitBar::Build(int32_t flags) {
    m_flags = flags;
    // Old buttons are deleted first, so calling Build again does not double the row.
    if (ElementList* buttons = GetChildren())
        while (CScreenElement* button = buttons->GetFirst()) delete button;

    // The row follows insertion order: Cancel, then Previous and Next as the top container's
    // history allows, then exactly one main button.
    if (flags & ButtonCancel) AddChild(new CButtonElement(ButtonCancel), true);
    if (CElementContainer* top = GetTopContainer()) {
        if (top->HasPrevious()) AddChild(new CButtonElement(ButtonPrevious), true);
        if (top->HasNext()) AddChild(new CButtonElement(ButtonNext), true);
    }
    // Continue, Quit and Send exclude one another in that order.
    if (flags & ButtonContinue) {
        AddChild(new CButtonElement(ButtonContinue), true);
    } else if (flags & ButtonQuit) {
        AddChild(new CButtonElement(ButtonQuit), true);
    } else if (flags & ButtonSend) {
        auto* send = new CButtonElement(ButtonSend);
        AddChild(send, true);
        send->SetText(kSendText);
        // The content given to the constructor is recorded on the button as its declaring screen.
        send->SetDeclaringScreen(m_content);
    } else {
        AddChild(new CButtonElement(ButtonAccept), true);
    }
    // A bar on screen gets its new buttons' controls now; one not yet made
    // makes them with its own.
    if (GetOwnView() && GetOwnView()->GetControl()) CreateControls();
}

// Binds the condition only to children with the Send code. Without children, as before Build,
// nothing is bound, and a later Build makes a new Send button without it.
void CCommitBar::BindSendCondition(const std::string& condition) {
    ElementList* buttons = GetChildren();
    if (!buttons) return;
    CPointerListIterator<CScreenElement> it(*buttons);
    while (CScreenElement* button = it.Next())
        if (auto* send = dynamic_cast<CButtonElement*>(button); send && send->GetCode() == ButtonSend)
            send->BindVisibility(condition);
}

// Quit stops the bar's own view and does not go to the container. Continue and Send both continue.
// An unknown code does nothing but is still reported as handled.
bool CCommitBar::OnButton(int code) {
    CElementContainer* top = GetTopContainer();
    switch (code) {
        case ButtonAccept:
            if (top) top->Accept();
            break;
        case ButtonQuit:
            if (CElementView* view = GetView()) view->Stop();
            break;
        case ButtonContinue:
        case ButtonSend:
            if (top) top->Continue();
            break;
        case ButtonCancel:
            if (top) top->Cancel();
            break;
        case ButtonNext:
            if (top) top->Next();
            break;
        case ButtonPrevious:
            if (top) top->Previous();
            break;
        default:
            break;
    }
    return true;
}
