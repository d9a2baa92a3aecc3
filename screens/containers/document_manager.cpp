#include "screens/containers/document_manager.h"

#include <memory>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/util/path_text.h"
#include "gui/control.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "screens/containers/main_container.h"
#include "screens/containers/popup_container.h"
#include "screens/elements/view.h"

namespace {

// The longest folder the dialog is given.
constexpr size_t kMaxFolderLength = 259;

// The document's state byte when the dialog opened.
uint8_t g_stateByteAtOpening = 0;
// Whether the dialog opened a document.
bool g_documentOpened = false;

// The dialog's view: showing it runs the dialog; a document opened in it
// accepts the container, anything else cancels it.
class CDocumentManagerView : public CContainerView {
public:
    explicit CDocumentManagerView(CDocumentManagerContainer* container)
        : CContainerView(container, false), m_container(container) {}

    void Show() override {
        CElementView::Show();
        // The dialog has ended; its control tells whether a document opened.
        CControl* control = GetControl();
        if (control && control->IsModified())
            OnActivate();
        else
            Stop();
    }
    bool OnActivate() override {
        if (CElementContainer* top = GetTopContainer()) top->Accept();
        return true;
    }
    bool Stop() override {
        if (CElementContainer* top = GetTopContainer()) top->Cancel();
        return true;
    }
    bool PageMove(int) override { return false; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override {
        return gui.CreateFileManagerDialog(this, KeptCaptionText(), m_container->GetFolder());
    }

private:
    CDocumentManagerContainer* m_container;
};

// Shows the queued messages with Ok and Cancel; false once one is answered
// Cancel (the rest is dropped).
bool PassQueuedMessages() {
    CMessageQueue& queue = GetMessageQueue();
    for (;;) {
        std::unique_ptr<CQueuedMessage> owner;
        CQueuedMessage* message = queue.Take(owner);
        if (!message) return true;
        if (ShowMessage(message, MessageButtonsOkCancel) == MessageResultCancel) {
            queue.DropAll();
            return false;
        }
    }
}

}  // namespace

CDocumentManagerContainer::CDocumentManagerContainer() {
    SetView(std::make_unique<CDocumentManagerView>(this));
}

bool CDocumentManagerContainer::Accept() {
    CloseDocumentManager(true);
    return true;
}

bool CDocumentManagerContainer::Cancel() {
    CloseDocumentManager(false);
    return true;
}

bool CDocumentManagerContainer::OpenContent(const std::string& folder, const std::string&) {
    m_folder = folder;
    if (m_folder.empty())
        if (CDocumentBase* document = GetCurrentDocument()) m_folder = document->GetDocumentFolder();
    if (m_folder.empty() && HasEnvironment()) m_folder = GetEnvironment()->GetDataFolder();
    if (m_folder.size() > kMaxFolderLength) m_folder.resize(kMaxFolderLength);
    GetOwnView()->SetCaption(TextFromPath(m_folder));
    if (!CreateControls() || !GetOwnView()->GetControl()) return false;
    if (CGuiSystem* gui = GetGuiSystem())
        if (CCreationContext* context = gui->GetCreationContext()) context->SetParent(GetOwnView()->GetControl());
    // Runs the dialog; the container is closed when it returns.
    GetOwnView()->Show();
    return true;
}

bool CDocumentManagerContainer::Close() {
    delete this;
    return true;
}

bool OpenDocumentManagerDialog(const std::string& folder) {
    g_stateByteAtOpening = GetDocumentStateByte();
    g_documentOpened = false;
    const bool ran = OpenModal(new CDocumentManagerContainer(), folder, std::string());
    // The opened document's first screen stands once the dialog and the busy
    // cursor around it are gone.
    if (g_documentOpened) ShowOpeningMessages();
    return ran;
}

bool OpenDocumentManagerAt(const std::string& folder) {
    CElementView* current = GetCurrentView();
    if (current && !current->CommitValue() && !PassQueuedMessages()) return false;
    return OpenDocumentManagerDialog(folder);
}

void CloseDocumentManager(bool accepted) {
    CloseTopContainer();
    if (!HasEnvironment()) return;
    CProgramEnvironment* environment = GetEnvironment();
    if (accepted)
        environment->ReloadScreens();
    else if (!environment->InTransaction())
        environment->BeginTransaction();
    environment->EnableAllDocumentKinds();
    if (GetDocumentStateByte() != g_stateByteAtOpening) environment->SetForceChanged(false);
    g_documentOpened = accepted;
}
