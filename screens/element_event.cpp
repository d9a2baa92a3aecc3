/*
 * Runs a screen element's event actions. An event list holds action items, each bound to an event
 * code and an action code, and firing an event dispatches every matching item in order until one
 * fails. The running element is set to each item while it runs, so an action that replaces the
 * screen can be detected afterwards. Dispatch maps the action code to a rule check, a message, a
 * selection, a screen opened through the registered opener, or a GUI call.
 */
#include "screens/element_event.h"

#include "core/env/environment.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "gui/gui_system.h"
#include "screens/element_container.h"
#include "screens/field_reference.h"

namespace {

// The information action's text and its limits.
const char kInformationPhrase[] = "@@00";
const char kInformationTitle[] = "Informatie";
constexpr int kInformationAddition = 1820;
constexpr size_t kInformationRoom = 1024;
constexpr size_t kInformationLimit = 1022;

// Only a click item whose action opens a screen and whose target is not empty counts.
bool IsOpeningClick(CScreenElement* element) {
    auto* item = dynamic_cast<CActionItem*>(element);
    return item && item->GetEventCode() == ScreenEventClick && item->GetActionCode() == ActionOpenScreen &&
           !item->GetTarget().empty();
}

bool ShowInformation() {
    std::string text = kInformationPhrase;
    CProgramEnvironment* environment = HasEnvironment() ? GetEnvironment() : nullptr;
    if (environment) {
        // The phrase is expanded within kInformationRoom characters; without an environment it is
        // shown unexpanded.
        environment->ExpandText(text, kInformationRoom, true);
        const char* addition = environment->MessageText(kInformationAddition);
        // The addition is taken only when the total stays within kInformationLimit; an expanded
        // text of 1000 characters takes an addition of at most 22.
        if (addition && text.size() + std::string(addition).size() <= kInformationLimit) text += addition;
    }
    // The answer is always true, so later items of the same event still run.
    ShowMessageNow(MessageKindInfo, text, nullptr, MessageButtonsDefault, kInformationTitle);
    return true;
}

}  // namespace

// ---- CEventList.

void CEventList::AddChild(CScreenElement* child, bool append) {
    auto* item = dynamic_cast<CActionItem*>(child);
    if (item && item->GetEventCode() == ScreenEventClick) {
        // Screen-opening clicks run after every other click.
        if (ElementList* items = GetChildren()) {
            CPointerListIterator<CScreenElement> it(*items);
            while (CScreenElement* existing = it.Next()) {
                // The new click goes in front of the first opening click found; an opening click
                // added later therefore runs before those added earlier.
                if (!IsOpeningClick(existing)) continue;
                // At the head of the list the child can be prepended directly; elsewhere it is
                // appended and then moved in front of the item found.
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
    // When the list has no opening click, the child is added as asked.
    CScreenElement::AddChild(child, append);
}

bool CEventList::FireEvent(int code) {
    ElementList* items = GetChildren();
    if (!items) return true;
    // The previous running element is restored only when the loop ends normally.
    CScreenElement* previous = GetRunningElement();
    bool answer = true;
    for (int i = 0;; ++i) {
        // Every child is taken to be an action item, and the loop ends at the first index that
        // holds no item.
        auto* item = static_cast<CActionItem*>(items->GetAt(i));
        if (!item) break;
        if (item->GetEventCode() != code) continue;
        SetRunningElement(item);
        const bool passed = item->Dispatch(code);
        // An action that replaced the screen took the item (and maybe this
        // list) with it: stop without touching either.
        if (GetRunningElement() != item) return answer && passed;
        // A failing item stops the event: later items with the same code do not run and the answer
        // is false.
        if (!passed) {
            answer = false;
            break;
        }
    }
    SetRunningElement(previous);
    return answer;
}

// Unlike FireEvent, only the first item with the code runs, the running element is not changed,
// and a list with no such item answers false.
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

void CActionItem::SetPath(const std::string& path) {
    // A path starting with '/' is kept as given; anything else, including an empty path, is joined
    // to the current record path with a dot, so "x" under the record "/a" becomes "/a.x".
    if (!path.empty() && path.front() == '/')
        m_targetPath = path;
    else
        m_targetPath = CurrentRecordPath() + "." + path;
}

bool CActionItem::Dispatch(int code) {
    // An item asked to handle another event's code answers false without acting.
    if (code != m_eventCode) return false;
    switch (m_actionCode) {
        case ActionRunRule:
            // A rule item with no value reference passes.
            return GetValueReference() ? GetValueReference()->IsTrue() : true;
        case ActionInformation:
            return ShowInformation();
        case ActionSelectApplicant:
            SelectApplicant();
            return true;
        case ActionSelectPartner:
            SelectPartner();
            return true;
        case ActionOpenScreen:
            // The opener's answer is not passed on: the item passes even when the screen did not
            // open.
            OpenScreenDialog(m_targetName, m_targetPath);
            return true;
        case ActionCloseProgram:
            if (CGuiSystem* gui = GetGuiSystem()) gui->CloseMainWindow();
            return true;
        case ActionContinue:
            // Continue runs on whichever container is on top, not necessarily the item's own.
            if (CElementContainer* top = GetTopContainer()) top->Continue();
            return true;
        case ActionHelp:
            // The help tool receives the explanation index as decimal text.
            if (CGuiSystem* gui = GetGuiSystem()) gui->RunTool(GuiToolHelp, std::to_string(GetExplanationIndex(true)));
            return true;
        default:
            // Document management (600, 601) and the product's own actions
            // arrive with the containers and the product link.
            return false;
    }
}
