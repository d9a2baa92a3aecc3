/*
 * Pure functions that turn a CKeyContext into a CKeyDecision. A gate runs before the control's own
 * hook, and a full router runs after the control lets the key go on, once for key-down and once
 * for characters. No state is kept; the caller carries out the route.
 */
#include "gui/key_routing.h"

#include "gui/keys.h"

namespace {

bool Held(const CKeyContext& context, int flag) {
    return (context.modifiers & flag) != 0;
}

CKeyDecision Route(KeyRoute route) {
    // Plain routes carry no direction, function key or command.
    return CKeyDecision{route, false, 0};
}

CKeyDecision Command(ApplicationCommand command) {
    return CKeyDecision{KeyRoute::AppCommand, false, 0, command};
}

}  // namespace

CKeyDecision RouteKeyDownGate(const CKeyContext& context) {
    // Busy is checked before the splash, so while busy even the splash stays open.
    if (context.busy) return Route(KeyRoute::Swallow);
    if (context.splashShown) return Route(KeyRoute::CloseSplash);
    if (!context.hasCurrent) return Route(KeyRoute::Swallow);
    return Route(KeyRoute::AskControl);
}

CKeyDecision RouteKeyDown(const CKeyContext& context) {
    const bool shift = Held(context, ModifierShift);
    const bool control = Held(context, ModifierControl);
    const bool alt = Held(context, ModifierAlt);
    switch (context.key) {
        case GuiKeyTab:
            // TAB stays with a control that wants it unless Control is held; Shift makes the move
            // backward, so Control+Shift+TAB with an owner gives NextArea backward.
            if ((context.wantsTab && !control) || !context.hasOwner || alt) return Route(KeyRoute::PassOn);
            return CKeyDecision{control ? KeyRoute::NextArea : KeyRoute::NextField, shift, 0};
        case GuiKeyF6:
            if (shift || control || alt || !context.hasOwner) return Route(KeyRoute::PassOn);
            return CKeyDecision{KeyRoute::NextArea, false, 0};
        case GuiKeyF1:
            // The toolkit sends no help event for F1 here: the key raises it,
            // and stops so that it is not raised a second time. Alt+F1 in
            // screen-reader mode is the character handler's help pop-up.
            if (alt && context.screenReader) return Route(KeyRoute::PassOn);
            return Route(KeyRoute::RaiseHelp);
        case 'I':
        case 'H':
            if (!control || shift || alt) return Route(KeyRoute::PassOn);
            return Command(context.key == 'I' ? CommandInfoBox : CommandMainHelp);
        default:
            return Route(KeyRoute::PassOn);
    }
}

CKeyDecision RouteCharGate(const CKeyContext& context) {
    if (context.busy || !context.hasCurrent) return Route(KeyRoute::Swallow);
    return Route(KeyRoute::AskControl);
}

CKeyDecision RouteChar(const CKeyContext& context) {
    const bool alt = Held(context, ModifierAlt);
    // The character code of Control+P is handled as F7, so it yields function key 7.
    const int key = context.key == GuiKeyControlP ? GuiKeyF7 : context.key;
    switch (key) {
        case GuiKeyEscape:
            return Route(KeyRoute::PressCancel);
        case GuiKeyLeft:
            return Route(alt ? KeyRoute::NavigateBack : KeyRoute::PassOn);
        case GuiKeyRight:
            return Route(alt ? KeyRoute::NavigateForward : KeyRoute::PassOn);
        case GuiKeyF1:
            if (context.screenReader && alt && context.hasHelpController) return Route(KeyRoute::HelpPopup);
            // Without the pop-up, F1 stops here when the control has an owner view and goes on
            // otherwise.
            return Route(context.hasOwner ? KeyRoute::Swallow : KeyRoute::PassOn);
        case GuiKeyF2:
        case GuiKeyF3:
        case GuiKeyF5:
        case GuiKeyF6:
        case GuiKeyF7:
            // The number is counted from F1: F5 gives 344 - 340 + 1 = 5.
            return CKeyDecision{KeyRoute::FunctionKey, false, key - GuiKeyF1 + 1};
        case GuiKeyF11:
            // F11 is left to the toolkit while scaling is on.
            return Route(context.scalingOn ? KeyRoute::PassOn : KeyRoute::ToggleFullScreen);
        case GuiKeyF12:
            return Route(context.screenReader ? KeyRoute::ToggleMenu : KeyRoute::PassOn);
        case GuiKeyPageUp:
            return Route(context.hasContentArea ? KeyRoute::PageUp : KeyRoute::PassOn);
        case GuiKeyPageDown:
            return Route(context.hasContentArea ? KeyRoute::PageDown : KeyRoute::PassOn);
        default:
            return Route(KeyRoute::PassOn);
    }
}
