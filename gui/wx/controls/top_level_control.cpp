/*
 * Keeps every live top-level control on one singly linked chain through m_previous, headed by
 * g_head. Each constructor pushes itself in front, and Unlink takes a control out from any place,
 * so the head is the newest control still linked. One function pointer is called after each join
 * or leave. Destroy leaves the chain first, then hands the creation context's parent and the
 * activation to the control that was behind it, with the base teardown between those steps.
 * ForgetTopLevelPart walks the whole chain to clear a dying part from every slot that holds it.
 */
#include "gui/wx/controls/top_level_control.h"

#include <wx/toplevel.h>

#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/look/busy_cursor.h"
#include "gui/wx/look/wx_text.h"

namespace {

WxTopLevelControl* g_head = nullptr;
void (*g_chainWatch)() = nullptr;

void TellChainWatch() {
    if (g_chainWatch) g_chainWatch();
}

constexpr int kCancelButtonKind = 2048;

// The Cancel push button among the window's descendants, or null.
WxControlBase* FindCancelButton(wxWindow* window) {
    // Depth first in child order: a child that is itself the Cancel button wins over anything
    // beneath it, and the first match found is returned.
    for (wxWindow* child : window->GetChildren()) {
        WxControlBase* control = ControlFromWindow(child);
        if (control && control->GetButtonKind() == kCancelButtonKind) return control;
        if (WxControlBase* found = FindCancelButton(child)) return found;
    }
    return nullptr;
}

}  // namespace

WxTopLevelControl* GetTopLevelControl() {
    return g_head;
}

void ForgetTopLevelPart(const WxControlBase* part) {
    for (WxTopLevelControl* node = g_head; node; node = node->GetPrevious()) node->ForgetPart(part);
}

void WatchTopLevelChain(void (*watch)()) {
    g_chainWatch = watch;
}

void ResetTopLevelChainForTesting() {
    g_head = nullptr;
}

WxTopLevelControl::WxTopLevelControl(const std::string& title, wxWindow* window, bool connect)
    : WxControlBase(window, connect), m_previous(g_head), m_title(title) {
    (void)m_reserved;
    g_head = this;
    m_linked = true;
    TellChainWatch();
}

WxTopLevelControl::~WxTopLevelControl() {
    Unlink();
}

void WxTopLevelControl::Unlink() {
    // Destroy and then the destructor both call this; m_linked turns the second call into a no-op,
    // so the watch is told only once.
    if (!m_linked) return;
    m_linked = false;
    if (g_head == this) {
        g_head = m_previous;
    } else {
        // Not the head: find the node whose m_previous is this one and splice past it; if no such
        // node is found, the chain is left as it is.
        for (WxTopLevelControl* node = g_head; node; node = node->m_previous) {
            if (node->m_previous == this) {
                node->m_previous = m_previous;
                break;
            }
        }
    }
    TellChainWatch();
}

namespace {

// The old value is answered either way: with slot holding A, Store(slot, B) answers A and leaves
// B, while Store(slot, nullptr) answers A and leaves A.
WxControlBase* Store(WxControlBase*& slot, WxControlBase* value) {
    WxControlBase* old = slot;
    if (value) slot = value;
    return old;
}

}  // namespace

WxControlBase* WxTopLevelControl::SetContentArea(WxControlBase* area) {
    return Store(m_contentArea, area);
}

WxControlBase* WxTopLevelControl::SetContextPane(WxControlBase* pane) {
    return Store(m_contextPane, pane);
}

WxControlBase* WxTopLevelControl::SetMenuPanel(WxControlBase* panel) {
    return Store(m_menuPanel, panel);
}

WxControlBase* WxTopLevelControl::SetToolbar(WxControlBase* toolbar) {
    return Store(m_toolbar, toolbar);
}

void WxTopLevelControl::ForgetPart(const WxControlBase* part) {
    for (WxControlBase** slot : {&m_contextPane, &m_contentArea, &m_menuPanel, &m_toolbar}) {
        if (*slot == part) *slot = nullptr;
    }
}

void WxTopLevelControl::PressCancelButton() {
    if (!m_contentArea || !m_contentArea->GetWindow()) return;
    WxControlBase* button = FindCancelButton(m_contentArea->GetWindow());
    if (!button || !button->GetOwner() || !button->GetOwner()->IsShownAndEnabled()) return;
    // The busy cursor lasts for the owner's click handler.
    BusyCursorAround busy(button);
    button->GetOwner()->OnClickedFocus();
}

void WxTopLevelControl::SetLabel(const std::string& text) {
    m_title = text;
    // The title is kept even when the window is not a wxTopLevelWindow, so GetTitle still answers
    // it.
    if (auto* window = dynamic_cast<wxTopLevelWindow*>(GetWindow())) window->SetTitle(ToWxString(text));
}

void WxTopLevelControl::Destroy() {
    // Read before leaving the chain, so the context and the activation go to the control that was
    // behind this one.
    WxTopLevelControl* previous = m_previous;
    Unlink();
    if (CGuiSystem* gui = GetGuiSystem()) {
        CCreationContext* context = gui->GetCreationContext();
        // The parent is moved back only while the context builds into this control, so later
        // creations are not parented to it.
        if (context && context->GetParent() == this) context->SetParent(previous);
    }
    WxControlBase::Destroy();
    // Activation comes after teardown; with no control behind, nothing is activated.
    if (previous) previous->Activate();
}
