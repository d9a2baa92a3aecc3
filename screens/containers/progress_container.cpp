/*
 * Runs the progress dialog as a container on the stack. OpenProgressContainer hands a new
 * container to OpenModal, whose OpenContent makes the dialog's control, shows it and makes it the
 * creation parent, so controls made while the operation runs go inside it. Show and
 * CloseProgressContainer act only when the top container is a progress container. Accept and
 * Cancel close whatever container is on top.
 */
#include "screens/containers/progress_container.h"

#include <memory>

#include "gui/control.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/view.h"

namespace {

// The dialog's view; the dialog handles its own buttons, keys and close box.
class CProgressView : public CContainerView {
public:
    explicit CProgressView(CScreenElement* element) : CContainerView(element, false) {}

protected:
    CControl* CreateControl(CGuiSystem& gui) override { return gui.CreateProgressDialog(this, KeptCaptionText()); }
};

CProgressContainer* TopProgressContainer() {
    return dynamic_cast<CProgressContainer*>(GetTopContainer());
}

}  // namespace

CProgressContainer::CProgressContainer() {
    SetView(std::make_unique<CProgressView>(this));
}

bool CProgressContainer::Accept() {
    CloseTopContainer();
    return true;
}

bool CProgressContainer::Cancel() {
    CloseTopContainer();
    return true;
}

bool CProgressContainer::OpenContent(const std::string&, const std::string&) {
    // Both a failed CreateControls and a view left without a control count as failure, and
    // OpenModal then closes the container at once.
    if (!CreateControls() || !GetOwnView()->GetControl()) return false;
    GetOwnView()->Show();
    if (CGuiSystem* gui = GetGuiSystem())
        if (CCreationContext* context = gui->GetCreationContext()) context->SetParent(GetOwnView()->GetControl());
    return true;
}

bool CProgressContainer::Close() {
    GetOwnView()->DestroyControl();
    // The object deletes itself, so Close must be the last call made on it; the base destructor
    // unlinks it from the stack.
    delete this;
    return true;
}

bool CProgressContainer::Show() {
    GetOwnView()->Show();
    return true;
}

bool OpenProgressContainer() {
    return OpenModal(new CProgressContainer(), std::string(), std::string());
}

bool ShowProgressContainer() {
    CProgressContainer* top = TopProgressContainer();
    return top && top->Show();
}

bool CloseProgressContainer() {
    CProgressContainer* top = TopProgressContainer();
    if (!top) return false;
    // The answer of the close is where the focus went, not whether it closed.
    CloseContainer(top);
    return true;
}
