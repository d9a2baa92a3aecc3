// Where the program's key handler sends a key: the pure decision of the
// key-down and character handlers, given what the handler knows about the
// moment. The handler carries the decision out on the toolkit.
#pragma once

// What the handler knows when a key arrives.
struct CKeyContext {
    int key = 0;        // GuiKey code or character code
    int modifiers = 0;  // ModifierFlag bits
    bool busy = false;  // the busy cursor is shown
    bool splashShown = false;
    bool hasCurrent = false;  // there is a current control
    bool wantsTab = false;    // the current control keeps TAB
    bool hasOwner = false;    // the current control has an owner view
    bool screenReader = false;
    bool scalingOn = false;
    bool hasContentArea = false;  // the current top-level control has one
    bool hasHelpController = false;
};

enum class KeyRoute {
    PassOn,            // the key goes on to the toolkit
    Swallow,           // the key stops here
    CloseSplash,       // close the splash; the key stops
    AskControl,        // key-down: the control's OnKeyDown decides first
    NextField,         // TAB: the owner's TabMove (backward)
    NextArea,          // Control+TAB, F6: the owner's SwitchPane (backward)
    RaiseHelp,         // F1 on key-down: the help request, raised once
    HelpPopup,         // Alt+F1 in screen-reader mode: the help text pop-up, then
                       // the key stops when the control has an owner view
    PressCancel,       // Escape: the top-level control's Cancel button
    NavigateBack,      // Alt+Left: ask the owner, then post Navigate (2)
    NavigateForward,   // Alt+Right: ask the owner, then post Navigate (1)
    FunctionKey,       // F2, F3, F5, F6, F7 (and Control+P as F7)
    ToggleFullScreen,  // F11 while scaling is off
    ToggleMenu,        // F12 in screen-reader mode
    PageUp,            // scroll the content area a page up
    PageDown,
    AppCommand,  // Control+I, Control+H: the application's command
};

// The application's commands that keys send: the information box and the
// help of the current place.
enum ApplicationCommand : int {
    CommandInfoBox = 5014,
    CommandMainHelp = 5015,
};

struct CKeyDecision {
    KeyRoute route = KeyRoute::PassOn;
    bool backward = false;  // NextField, NextArea
    int functionKey = 0;    // FunctionKey: 2, 3, 5, 6 or 7
    int command = 0;        // AppCommand: an ApplicationCommand
};

// Key-down before the control's own hook: swallowed while busy, the splash
// closed by any key, swallowed without a current control, else AskControl.
CKeyDecision RouteKeyDownGate(const CKeyContext& context);
// Key-down after the control let the key go on: TAB, Control+TAB, F6, F1,
// and Control+I and Control+H for the information box and the help.
CKeyDecision RouteKeyDown(const CKeyContext& context);
// Character before the control's own hook: swallowed while busy or without
// a current control, else AskControl.
CKeyDecision RouteCharGate(const CKeyContext& context);
// Character after the control let it go on: Escape, Alt+arrows, F1 pop-up,
// function keys, F11, F12, Page Up and Page Down.
CKeyDecision RouteChar(const CKeyContext& context);
