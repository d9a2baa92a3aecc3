/*
 * Routes focus, key, mouse and help events from control windows into one handler object, which
 * decides for each key whether the focused control, its owner, the top-level window or the
 * application acts on it. Key-down and char events pass a gate first, then go to the focused
 * control. Only when the control skips the event is the key routed further, from a context rebuilt
 * after the control ran. g_keyRepeat follows held keys across key-down, key-up and focus events,
 * so function keys learn whether they repeated. A left press opens a message batch that the
 * release closes and flushes.
 */
#include "gui/wx/controls/event_handler.h"

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/window.h>

#include "gui/control_owner.h"
#include "gui/deferred_messages.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/key_repeat.h"
#include "gui/key_routing.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/control_menu.h"
#include "gui/wx/controls/control_note.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/input_event.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/busy_cursor.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// With no GUI system, nothing counts as busy.
bool IsBusy() {
    CGuiSystem* gui = GetGuiSystem();
    return gui && gui->IsBusy();
}

// Null when no control has the focus or the focused control is not a wx control.
WxControlBase* CurrentControl() {
    return dynamic_cast<WxControlBase*>(GetFocusControl());
}

// A snapshot of the state that the routing functions decide on. It is rebuilt for each decision
// because the control's own handling or closing the splash can change the focus, the busy state or
// the splash.
CKeyContext ContextOf(const wxKeyEvent& event, int key) {
    CKeyContext context;
    const CDisplaySettings& settings = GetDisplaySettings();
    WxGuiSystem* gui = WxGuiSystem::Get();
    WxControlBase* current = CurrentControl();
    WxTopLevelControl* top = GetTopLevelControl();
    context.key = key;
    context.modifiers = ModifiersOf(event);
    context.busy = IsBusy();
    context.splashShown = gui && gui->GetSplash();
    context.hasCurrent = current != nullptr;
    context.wantsTab = current && current->WantsTab();
    context.hasOwner = current && current->GetOwner();
    context.screenReader = settings.IsScreenReaderMode();
    context.scalingOn = settings.IsScalingOn();
    context.hasContentArea = top && top->GetContentArea();
    context.hasHelpController = gui && gui->HasHelp();
    return context;
}

// Alt+F1 in screen-reader mode: the control's help text and description
// in a text pop-up at its place.
void ShowHelpPopup(WxControlBase* control) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    if (!gui || !gui->GetHelpController() || !control->GetWindow()) return;
    std::string text = control->GetHelpText();
    const std::string description = control->GetDescription();
    if (!description.empty()) text += "\n" + description;
    gui->GetHelpController()->DisplayTextPopup(ToWxString(text), control->GetWindow()->ClientToScreen(wxPoint(0, 0)));
}

// The keys held down; whether the last key-down repeated a held key.
CKeyRepeat g_keyRepeat;
// Set at every key-down before any routing, and read while the following function key runs.
bool g_keyDownRepeated = false;

// The caller has checked that the control has an owner. The modifiers are visible to the GUI
// system only during the owner's call and are reset to 0 afterwards.
void RunFunctionKey(const wxKeyEvent& event, WxControlBase* current, int code) {
    CControlOwner* owner = current->GetOwner();
    CGuiSystem* gui = GetGuiSystem();
    BusyCursorAround busy(current);
    if (gui) gui->SetKeyModifiers(ModifiersOf(event));
    owner->HandleFunctionKey(code, g_keyDownRepeated);
    if (gui) gui->SetKeyModifiers(0);
}

// Queued rather than processed, so the navigation runs after the current char event is done. The
// direction is 2 for back and 1 for forward.
void PostNavigate(WxControlBase* current, int direction) {
    auto* navigate = new wxCommandEvent(ControlEvent::Navigate, current->GetWindow()->GetId());
    navigate->SetInt(direction);
    navigate->SetEventObject(current->GetWindow());
    current->GetWindow()->GetEventHandler()->QueueEvent(navigate);
}

// The caller has checked that a content area exists; only its window may be missing.
void PostPageScroll(WxTopLevelControl* top, bool down) {
    wxWindow* area = top->GetContentArea()->GetWindow();
    if (!area) return;
    auto* scroll = new wxScrollWinEvent(down ? wxEVT_SCROLLWIN_PAGEDOWN : wxEVT_SCROLLWIN_PAGEUP, 0, wxVERTICAL);
    scroll->SetEventObject(area);
    area->GetEventHandler()->QueueEvent(scroll);
}

// The events reach the one handler through plain functions, not as methods
// of the handler object: for those the toolkit keeps a record per window in
// the handler and looks through all records whenever a window goes, which
// made closing a screen of many controls slow.
template <typename Event, void (WxControlEventHandler::*Handle)(Event&)>
void Forward(Event& event) {
    (WxControlEventHandler::Get().*Handle)(event);
}

// Unbind finds the binding only because it passes the same instantiated function that Bind was
// given.
template <typename Event, void (WxControlEventHandler::*Handle)(Event&)>
void Link(wxWindow* window, const wxEventTypeTag<Event>& type, bool on) {
    if (on) {
        window->Bind(type, &Forward<Event, Handle>);
    } else {
        window->Unbind(type, &Forward<Event, Handle>);
    }
}

// The nine events the handling needs and the key release that tells a held
// key.
void LinkEvents(wxWindow* window, bool on) {
    using H = WxControlEventHandler;
    Link<wxNavigationKeyEvent, &H::OnNavigationKey>(window, wxEVT_NAVIGATION_KEY, on);
    Link<wxFocusEvent, &H::OnSetFocus>(window, wxEVT_SET_FOCUS, on);
    Link<wxFocusEvent, &H::OnKillFocus>(window, wxEVT_KILL_FOCUS, on);
    Link<wxKeyEvent, &H::OnKeyDown>(window, wxEVT_KEY_DOWN, on);
    Link<wxKeyEvent, &H::OnChar>(window, wxEVT_CHAR, on);
    Link<wxKeyEvent, &H::OnKeyUp>(window, wxEVT_KEY_UP, on);
    Link<wxMouseEvent, &H::OnLeftDown>(window, wxEVT_LEFT_DOWN, on);
    Link<wxMouseEvent, &H::OnLeftUp>(window, wxEVT_LEFT_UP, on);
    Link<wxMouseEvent, &H::OnRightDown>(window, wxEVT_RIGHT_DOWN, on);
    Link<wxHelpEvent, &H::OnHelp>(window, wxEVT_HELP, on);
}

}  // namespace

// Created at the first call and never deleted, so the returned reference stays valid for the whole
// run.
WxControlEventHandler& WxControlEventHandler::Get() {
    static WxControlEventHandler* handler = new WxControlEventHandler;
    return *handler;
}

WxControlBase* ControlOfEvent(const wxEvent& event) {
    return ControlFromWindow(wxDynamicCast(event.GetEventObject(), wxWindow));
}

void WxControlEventHandler::Connect(wxWindow* window) {
    if (window) LinkEvents(window, true);
}

void WxControlEventHandler::Disconnect(wxWindow* window) {
    if (window) LinkEvents(window, false);
}

// While busy, the event is neither handled nor skipped, so the navigation is dropped.
void WxControlEventHandler::OnNavigationKey(wxNavigationKeyEvent& event) {
    if (IsBusy()) return;
    WxControlBase* current = CurrentControl();
    if (!current || !current->GetWindow()) return;
    WxControlBase* target = ControlOfEvent(event);
    // For example, a target that wants TAB and a current control that does not. The synthetic key
    // takes its modifiers from the live keyboard state, and the event is skipped.
    if (target && target->WantsTab() != current->WantsTab()) {
        // The two disagree about TAB: the current control gets it as a key.
        auto* key = new wxKeyEvent(wxEVT_KEY_DOWN);
        key->m_keyCode = WXK_TAB;
        key->SetControlDown(wxGetKeyState(WXK_CONTROL));
        key->SetShiftDown(wxGetKeyState(WXK_SHIFT));
        key->SetEventObject(current->GetWindow());
        current->GetWindow()->GetEventHandler()->QueueEvent(key);
        event.Skip();
        return;
    }
    // Otherwise the focused control handles the navigation as a command.
    WxNavigationInputEvent input(event);
    BusyCursorAround busy(current);
    current->OnCommand(input);
}

void WxControlEventHandler::OnSetFocus(wxFocusEvent& event) {
    // A key released while another window had the focus was not seen.
    g_keyRepeat.Forget();
    WxControlBase* control = ControlOfEvent(event);
    // Native focus is recorded only for the window of the control the record already calls
    // current.
    if (control && control == GetFocusControl()) GetFocusRecord().SetNativeFocus(true);
    if (WxTopLevelControl* top = GetTopLevelControl()) top->SetStatusText(control);
    event.Skip();
}

void WxControlEventHandler::OnKillFocus(wxFocusEvent& event) {
    WxControlBase* control = ControlOfEvent(event);
    if (control && control == GetFocusControl()) GetFocusRecord().SetNativeFocus(false);
    event.Skip();
}

// Held keys are counted before the gate, so keys the gate drops still update the repeat state.
void WxControlEventHandler::OnKeyDown(wxKeyEvent& event) {
    g_keyDownRepeated = g_keyRepeat.Pressed(event.GetKeyCode());
    CKeyDecision gate = RouteKeyDownGate(ContextOf(event, event.GetKeyCode()));
    if (gate.route == KeyRoute::CloseSplash) {
        // The key closes the splash and then does what it does without one.
        if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->CloseSplash();
        // Routed again because the context now shows no splash.
        gate = RouteKeyDownGate(ContextOf(event, event.GetKeyCode()));
    }
    // Any other gate decision leaves the key unskipped, so it goes no further.
    if (gate.route != KeyRoute::AskControl) return;

    WxControlBase* current = CurrentControl();
    {
        WxKeyInputEvent input(event);
        // Cleared before the control runs. The control skips the event to pass the key on, and
        // GetSkipped reads that choice.
        event.Skip(false);
        BusyCursorAround busy(current);
        current->OnKeyDown(input);
        if (!event.GetSkipped()) return;
    }
    // The control may have gone in its own hook.
    current = CurrentControl();
    const CKeyDecision decision = RouteKeyDown(ContextOf(event, event.GetKeyCode()));
    // With no owner, NextField and NextArea return with the event still skipped, so the toolkit
    // handles the key as usual.
    CControlOwner* owner = current ? current->GetOwner() : nullptr;
    switch (decision.route) {
        case KeyRoute::NextField:
            if (owner) {
                event.Skip(false);
                BusyCursorAround busy(current);
                owner->TabMove(decision.backward);
            }
            return;
        case KeyRoute::NextArea:
            if (owner) {
                event.Skip(false);
                BusyCursorAround busy(current);
                owner->SwitchPane(decision.backward);
            }
            return;
        case KeyRoute::AppCommand:
            // Queued: the application's answer may open a dialog.
            event.Skip(false);
            // The command id comes from the routing decision and arrives as a menu event at the
            // application.
            if (wxTheApp) wxTheApp->QueueEvent(new wxCommandEvent(wxEVT_MENU, decision.command));
            return;
        case KeyRoute::RaiseHelp: {
            event.Skip(false);
            // The key's own modifiers: Shift may be up by the time the
            // key is handled.
            if (current && current->GetWindow()) ShowHelpOf(current, event.ShiftDown(), event.ControlDown());
            return;
        }
        default:
            event.Skip();
    }
}

void WxControlEventHandler::OnKeyUp(wxKeyEvent& event) {
    g_keyRepeat.Released(event.GetKeyCode());
    event.Skip();
}

// Follows the same gate, control and route order as OnKeyDown, without the splash step. If the
// control is gone after its hook, the char stays skipped.
void WxControlEventHandler::OnChar(wxKeyEvent& event) {
    const CKeyDecision gate = RouteCharGate(ContextOf(event, event.GetKeyCode()));
    if (gate.route != KeyRoute::AskControl) return;

    WxControlBase* current = CurrentControl();
    {
        WxKeyInputEvent input(event);
        event.Skip(false);
        BusyCursorAround busy(current);
        current->OnChar(input);
        if (!event.GetSkipped()) return;
    }
    current = CurrentControl();
    if (!current) return;
    const CKeyDecision decision = RouteChar(ContextOf(event, event.GetKeyCode()));
    CControlOwner* owner = current->GetOwner();
    WxTopLevelControl* top = GetTopLevelControl();
    switch (decision.route) {
        case KeyRoute::PressCancel:
            event.Skip(false);
            // The explanation the person opened beside the screen closes
            // first; it takes no keys of its own.
            if (WxControlNote* note = GetNoteWindow(); note && note->IsShown())
                note->AskOwnerToClose();
            else if (top)
                top->PressCancelButton();
            return;
        case KeyRoute::NavigateBack:
        case KeyRoute::NavigateForward: {
            // The key is used only when the owner's NotifyParent accepts the direction; otherwise
            // it passes on to the toolkit.
            const int direction = decision.route == KeyRoute::NavigateBack ? 2 : 1;
            if (owner && current->GetWindow() && owner->NotifyParent(direction)) {
                event.Skip(false);
                PostNavigate(current, direction);
            } else {
                event.Skip();
            }
            return;
        }
        case KeyRoute::HelpPopup:
            ShowHelpPopup(current);
            // The key still reaches the toolkit only when the control has no owner.
            event.Skip(owner == nullptr);
            return;
        case KeyRoute::Swallow:
            event.Skip(false);
            return;
        case KeyRoute::FunctionKey:
            // A function key the owner does not allow passes on unhandled.
            if (owner && owner->AllowsCommand(decision.functionKey)) {
                event.Skip(false);
                RunFunctionKey(event, current, decision.functionKey);
            } else {
                event.Skip();
            }
            return;
        case KeyRoute::ToggleFullScreen:
            event.Skip(false);
            if (WxGuiSystem* gui = WxGuiSystem::Get()) gui->ToggleFullScreen();
            return;
        case KeyRoute::ToggleMenu:
            event.Skip(false);
            if (top) {
                if (auto* menu = dynamic_cast<WxControlMenu*>(top->GetMenuPanel())) menu->ToggleShown();
            }
            return;
        case KeyRoute::PageUp:
        case KeyRoute::PageDown:
            event.Skip(false);
            if (top && top->GetContentArea()) PostPageScroll(top, decision.route == KeyRoute::PageDown);
            return;
        default:
            event.Skip();
    }
}

// While busy, the click is not skipped, so the toolkit never sees it.
void WxControlEventHandler::OnLeftDown(wxMouseEvent& event) {
    if (IsBusy()) return;
    SetMessageBatch(true);
    WxControlBase* control = ControlOfEvent(event);
    // A complete control commits on the press. Otherwise the current control takes the focus
    // again, forced past the record's settled check.
    if (control && control->IsComplete()) {
        BusyCursorAround busy(control);
        control->Commit();
    } else if (WxControlBase* current = CurrentControl()) {
        SetFocusControl(current, true);
    }
    event.Skip();
}

// Closes the batch and flushes it even when the press was dropped as busy.
void WxControlEventHandler::OnLeftUp(wxMouseEvent& event) {
    SetMessageBatch(false);
    FlushDeferredMessages();
    event.Skip();
}

void WxControlEventHandler::OnRightDown(wxMouseEvent& event) {
    WxControlBase* control = ControlOfEvent(event);
    // A right press reaches the toolkit only on the focused control; on any other window it is
    // swallowed.
    if (control && control == GetFocusControl()) event.Skip();
}

void WxControlEventHandler::OnHelp(wxHelpEvent& event) {
    if (IsBusy()) return;
    // The live key state stands in for modifiers, which the help event does not carry.
    ShowHelpOf(ControlOfEvent(event), wxGetKeyState(WXK_SHIFT), wxGetKeyState(WXK_CONTROL));
}

void WxControlEventHandler::ShowHelpOf(WxControlBase* control, bool shift, bool controlKey) {
    CControlOwner* owner = control ? control->GetOwner() : nullptr;
    if (!owner) return;
    BusyCursorAround busy(control);
    // F1 or Ctrl+Shift+F1 opens the help. Only Shift without Control opens the instruction.
    if (!shift || controlKey) {
        owner->ShowHelp();
        return;
    }
    owner->ShowInstruction();
    if (GetDisplaySettings().IsScreenReaderMode()) return;
    WxTopLevelControl* top = GetTopLevelControl();
    // Outside screen-reader mode, the top-level window is activated if it is not active; otherwise
    // the focus goes back to the current control.
    if (top && !top->IsActive()) {
        top->Activate();
    } else if (WxControlBase* current = CurrentControl()) {
        current->SetFocus();
    }
}
