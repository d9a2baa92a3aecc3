/*
 * Event lists hold action items, each tied to an event code and an action code. FireEvent
 * dispatches every item of a code in order and records the running element through the container
 * stack, so a dispatch that deleted its own item or list is noticed by pointer before either is
 * touched again. AddChild keeps screen-opening clicks after other clicks. Dispatch maps each
 * action code to its work. Rules and product actions are wrapped so that fields written through
 * the model are shown again by the top container. The destructors of lists and items clear
 * themselves from every container's running slot.
 */
#include "screens/elements/element_event.h"

#include <cstring>

#include "core/env/environment.h"
#include "core/node/data_node.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "gui/gui_system.h"
#include "screens/containers/action_documents.h"
#include "screens/elements/element_container.h"
#include "screens/elements/field_reference.h"

namespace {

// The information action's text and its limits.
const char kInformationPhrase[] = "@@00";
const char kInformationTitle[] = "Informatie";
// The number of the message appended to the information text when it fits.
constexpr int kInformationAddition = 1820;
// The room given to the expansion; kInformationLimit bounds the combined length.
constexpr size_t kInformationRoom = 1024;
constexpr size_t kInformationLimit = 1022;

// True only for a click item that opens a screen and has a non-empty target name.
bool IsOpeningClick(CScreenElement* element) {
    auto* item = dynamic_cast<CActionItem*>(element);
    return item && item->GetEventCode() == ScreenEventClick && item->GetActionCode() == ActionOpenScreen &&
           !item->GetTarget().empty();
}

bool ShowInformation() {
    std::string text = kInformationPhrase;
    CProgramEnvironment* environment = HasEnvironment() ? GetEnvironment() : nullptr;
    // Without an environment, the phrase is shown as it stands.
    if (environment) environment->ExpandText(text, kInformationRoom, true);
    bool found = false;
    const char* addition = NumberedMessageText(kInformationAddition, &found);
    // Example: 1000 expanded characters plus a 30-character addition makes 1030, which is over
    // 1022, so the addition is dropped. A message that is not found is never appended.
    if (found && addition && text.size() + std::strlen(addition) <= kInformationLimit) text += addition;
    ShowMessageNow(MessageKindInfo, text, nullptr, MessageButtonsDefault, kInformationTitle);
    return true;
}

// A rule or the product writes fields through the model, past the screen's
// references: an action that wrote any leaves the top container showing
// them. The action may have deleted its item, so only the stack is asked.
template <typename Action>
bool ShowingWrites(Action action) {
    // Any change in the write counter across the action, whatever its size, refreshes the top
    // container, which may not be the item's own container.
    const uint64_t writes = CDataNode::FieldWrites();
    const bool answer = action();
    if (CDataNode::FieldWrites() != writes)
        if (CElementContainer* top = GetTopContainer()) top->ShowActionWrites();
    return answer;
}

// An element being deleted may be the running element of a container below
// the top one (a dialog was open while an action replaced the screen).
void ForgetRunningElement(CScreenElement* element) {
    // The whole stack is walked, not only the top, and every matching slot is cleared.
    for (CElementContainer* container = GetTopContainer(); container; container = container->GetPreviousContainer())
        if (container->GetRunningElement() == element) container->SetRunningElement(nullptr);
}

}  // namespace

// ---- CEventList.

CEventList::~CEventList() {
    ForgetRunningElement(this);
}

void CEventList::AddChild(CScreenElement* child, bool append) {
    auto* item = dynamic_cast<CActionItem*>(child);
    // Non-click items, and clicks added while no opening click is present, are added as asked.
    if (item && item->GetEventCode() == ScreenEventClick) {
        // Screen-opening clicks run after every other click.
        if (ElementList* items = GetChildren()) {
            CPointerListIterator<CScreenElement> it(*items);
            while (CScreenElement* existing = it.Next()) {
                if (!IsOpeningClick(existing)) continue;
                // A new click goes just before the first opening click, even when the new click
                // opens a screen itself. Example: adding C to [click A, opening B] gives [A, C,
                // B], and adding opening D also gives [A, D, B].
                if (existing == items->GetFirst()) {
                    CScreenElement::AddChild(child, false);
                } else {
                    CScreenElement::AddChild(child, true);
                    items->Remove(child);
                    items->InsertBefore(child, existing);
                }
                return;
            }
        }
    }
    CScreenElement::AddChild(child, append);
}

bool CEventList::HasOpeningClick() {
    ElementList* items = GetChildren();
    for (int i = 0; items && i < items->GetCount(); ++i)
        if (IsOpeningClick(items->GetAt(i))) return true;
    return false;
}

bool CEventList::FireEvent(int code) {
    // An empty list passes without touching the running element.
    if (GetChildCount() == 0) return true;
    CScreenElement* previous = GetRunningElement();
    SetRunningElement(this);
    for (int i = 0;; ++i) {
        // Every child is taken to be an action item. The loop ends when GetAt returns null past
        // the end, and the children are looked up anew on each pass.
        auto* item = static_cast<CActionItem*>(GetChildren()->GetAt(i));
        if (!item) break;
        if (item->GetEventCode() != code) continue;
        SetRunningElement(item);
        const bool passed = item->Dispatch(code);
        // An action that replaced the screen deleted the item, maybe this
        // list and its owner too: the running element tells by pointer
        // before anything of the list is touched again.
        if (GetRunningElement() != item) return passed;
        // An action that emptied the list stops the loop.
        if (GetChildCount() == 0) return passed;
        // A refusing item stops the remaining items and restores the previous running element.
        if (!passed) {
            SetRunningElement(previous);
            return false;
        }
    }
    SetRunningElement(previous);
    return true;
}

// Only the first item with the code runs, and the running element is not set. The call returns
// false without children or without a matching item.
bool CEventList::RunEvent(int code) {
    ElementList* items = GetChildren();
    if (!items) return false;
    CPointerListIterator<CScreenElement> it(*items);
    while (CScreenElement* child = it.Next()) {
        auto* item = static_cast<CActionItem*>(child);
        if (item->GetEventCode() == code) return item->Dispatch(code);
    }
    return false;
}

// ---- CActionItem.

CActionItem::~CActionItem() {
    ForgetRunningElement(this);
}

void CActionItem::SetPath(const std::string& path) {
    // Empty and absolute paths (starting with '/') are kept as given. Any other path is prefixed
    // with the current record path: record "R" and path "x" give "R.x". With an empty record path,
    // the path is kept unchanged.
    const std::string record = path.empty() || path.front() == '/' ? std::string() : CurrentRecordPath();
    m_targetPath = record.empty() ? path : record + "." + path;
}

bool CActionItem::Dispatch(int code) {
    // An item answers only its own event code; any other code is refused.
    if (code != m_eventCode) return false;
    switch (m_actionCode) {
        case ActionRunRule:
            // An item without a rule reference passes.
            if (CFieldReference* rule = GetValueReference()) return ShowingWrites([rule] { return rule->IsTrue(); });
            return true;
        case ActionInformation:
            return ShowInformation();
        case ActionSelectApplicant:
            SelectApplicant();
            return true;
        case ActionSelectPartner:
            SelectPartner();
            return true;
        case ActionOpenScreen:
            // Whether the dialog opened is ignored; the item always passes.
            OpenScreenDialog(m_targetName, m_targetPath);
            return true;
        case ActionCloseProgram:
            if (CGuiSystem* gui = GetGuiSystem()) gui->CloseMainWindow();
            return true;
        case ActionContinue:
            if (CElementContainer* top = GetTopContainer()) top->Continue();
            return true;
        case ActionHelp:
            // The help tool receives the explanation index as decimal text.
            if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolHelp, std::to_string(GetExplanationIndex(true)));
            return true;
        case ActionManageDocuments:
            return RunDocumentManagement();
        case ActionAddManagementHook:
            return AddDocumentManagementHook();
        default:
            // Codes not listed go to the product through the environment; without an environment
            // they pass.
            if (!HasEnvironment()) return true;
            return ShowingWrites([code = m_actionCode] { return GetEnvironment()->HandleProductAction(code); });
    }
}
