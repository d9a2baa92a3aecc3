#include "screens/containers/action_documents.h"

#include <string>

#include "core/doc/document_base.h"
#include "core/doc/document_kind.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "screens/containers/document_manager.h"
#include "screens/containers/main_container.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_event.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"

namespace {

// "No documents were found there; open the document manager anyway?"
constexpr int kNoDocumentsQuestion = 2109;
// The product's rule that runs when its management screen is accepted.
const char kManagementRule[] = "/beheer.ACTBestandsBeheer()";

// The open screen gives way (its Cancel); true when no container is open.
bool CancelTopContainer() {
    CElementContainer* top = GetTopContainer();
    return !top || top->Cancel();
}

bool AskOpenWithoutFolder() {
    return ShowMessageTextsNow(MessageKindInfo, MessageButtonsOkCancel, std::string(), {kNoDocumentsQuestion}) ==
           MessageResultOk;
}

// The first enabled document kind after this year's whose folder exists
// opens the manager there; a kind whose folder is missing asks whether to
// open the manager without one.
bool ChooseEarlierDocument(CProgramEnvironment& environment) {
    if (!CancelTopContainer()) return false;
    environment.EnableDocumentKinds(DocumentKindPreviousYear);
    if (!HasDocumentsInFolder()) {
        if (AskOpenWithoutFolder()) OpenDocumentManagerAt(std::string());
        return true;
    }
    const int rows = static_cast<int>(environment.GetDocumentKinds().size());
    for (int row = 1; row < rows; ++row) {
        const CDocumentKind& kind = environment.GetDocumentKinds()[row];
        if (!kind.enabled || kind.productCodeWord == 0) continue;
        std::string folder;
        if (DocumentKindFolder(row, folder)) {
            OpenDocumentManagerAt(folder);
            return true;
        }
        if (AskOpenWithoutFolder()) {
            OpenDocumentManagerAt(std::string());
            return true;
        }
    }
    return true;
}

bool OpenDocumentsOfKind(CProgramEnvironment& environment, int32_t kindBits) {
    if (!CancelTopContainer()) return false;
    environment.EnableDocumentKinds(kindBits);
    return OpenDocumentManagerAt(std::string());
}

// Leaves the open document for a new, empty one, whose first screen shows
// what its opening queued.
bool StartNewDocument(CProgramEnvironment& environment) {
    CMainContainer* main = GetMainScreenContainer();
    if (!main) return false;
    CElementContainer* top = GetTopContainer();
    if (top && top != main && !top->Cancel()) return false;
    if (!main->LeaveDocument(nullptr, true)) return false;
    if (CDocumentBase* document = GetCurrentDocument()) document->MarkTakeOverDone();
    environment.AfterDocumentOpened();
    environment.ReloadScreens();
    ShowOpeningMessages();
    return true;
}

}  // namespace

bool RunDocumentManagement() {
    if (!HasEnvironment()) return false;
    CProgramEnvironment& environment = *GetEnvironment();
    switch (environment.GetManagementChoice()) {
        case 'M':
            return ChooseEarlierDocument(environment);
        case 'V':
            return OpenDocumentsOfKind(environment, DocumentKindVia);
        case 'Z':
            return StartNewDocument(environment);
        default:
            return OpenDocumentsOfKind(environment, DocumentKindCurrent);
    }
}

bool AddDocumentManagementHook() {
    CElementContainer* top = GetTopContainer();
    CPageBase* page = top ? top->GetScreenPage() : nullptr;
    CScreenElement* content = page ? page->GetContent() : nullptr;
    if (!content) return true;
    // The rule binds in the registry of the page it belongs to.
    CFieldRegistry* previous = SetCurrentRegistry(&page->GetRegistry());
    auto* hook = new CActionItem();
    hook->SetEventCode(ScreenEventAccept);
    content->GetEventList()->AddChild(hook, true);
    hook->BindValue(kManagementRule);
    SetCurrentRegistry(previous);
    return true;
}
