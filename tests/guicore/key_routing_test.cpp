/*
 * Tests the key routing rules as pure functions of a key context. The gates run first and decide
 * whether the control is asked at all; RouteKeyDown and RouteChar then turn a key and its
 * modifiers, together with the state flags in the context, into a route, plus a direction or a
 * function key number where one applies.
 */
#include <gtest/gtest.h>

#include "gui/key_routing.h"
#include "gui/keys.h"

namespace {

// Every flag that permits a route is set, so each test clears only the one it is about.
CKeyContext Context(int key, int modifiers = ModifierNone) {
    CKeyContext context;
    context.key = key;
    context.modifiers = modifiers;
    context.hasCurrent = true;
    context.hasOwner = true;
    context.hasContentArea = true;
    context.hasHelpController = true;
    return context;
}

TEST(KeyRouting, GatesBeforeTheControl) {
    CKeyContext context = Context(GuiKeyTab);
    EXPECT_EQ(KeyRoute::AskControl, RouteKeyDownGate(context).route);
    EXPECT_EQ(KeyRoute::AskControl, RouteCharGate(context).route);

    context.splashShown = true;
    EXPECT_EQ(KeyRoute::CloseSplash, RouteKeyDownGate(context).route);
    context.busy = true;  // busy wins over the splash
    EXPECT_EQ(KeyRoute::Swallow, RouteKeyDownGate(context).route);
    EXPECT_EQ(KeyRoute::Swallow, RouteCharGate(context).route);

    // Without a current control every key is swallowed at both gates.
    context = Context('a');
    context.hasCurrent = false;
    EXPECT_EQ(KeyRoute::Swallow, RouteKeyDownGate(context).route);
    EXPECT_EQ(KeyRoute::Swallow, RouteCharGate(context).route);
}

TEST(KeyRouting, KeyDown) {
    struct Case {
        int key;
        int modifiers;
        bool wantsTab;
        bool hasOwner;
        KeyRoute route;
        bool backward;
    };
    // Control+Tab moves to the next area even when the entry wants Tab, while Alt+Tab and a
    // missing owner pass Tab on. F1 raises help whatever the modifiers and even without an owner.
    const Case cases[] = {
        {GuiKeyTab, ModifierNone, false, true, KeyRoute::NextField, false},
        {GuiKeyTab, ModifierShift, false, true, KeyRoute::NextField, true},
        {GuiKeyTab, ModifierNone, true, true, KeyRoute::PassOn, false},  // the entry keeps TAB
        {GuiKeyTab, ModifierControl, true, true, KeyRoute::NextArea, false},
        {GuiKeyTab, ModifierControl | ModifierShift, false, true, KeyRoute::NextArea, true},
        {GuiKeyTab, ModifierAlt, false, true, KeyRoute::PassOn, false},
        {GuiKeyTab, ModifierNone, false, false, KeyRoute::PassOn, false},
        {GuiKeyF6, ModifierNone, false, true, KeyRoute::NextArea, false},
        {GuiKeyF6, ModifierShift, false, true, KeyRoute::PassOn, false},
        {GuiKeyF6, ModifierNone, false, false, KeyRoute::PassOn, false},
        {GuiKeyF1, ModifierNone, false, true, KeyRoute::RaiseHelp, false},
        {GuiKeyF1, ModifierShift, false, false, KeyRoute::RaiseHelp, false},
        {GuiKeyF4, ModifierNone, false, true, KeyRoute::PassOn, false},
        {'a', ModifierNone, false, true, KeyRoute::PassOn, false},
    };
    for (const Case& c : cases) {
        CKeyContext context = Context(c.key, c.modifiers);
        context.wantsTab = c.wantsTab;
        context.hasOwner = c.hasOwner;
        const CKeyDecision decision = RouteKeyDown(context);
        EXPECT_EQ(c.route, decision.route) << c.key << " mod " << c.modifiers;
        EXPECT_EQ(c.backward, decision.backward) << c.key << " mod " << c.modifiers;
    }
}

TEST(KeyRouting, AltF1InScreenReaderModeIsLeftToTheCharacterHandler) {
    CKeyContext context = Context(GuiKeyF1, ModifierAlt);
    // At key down Alt+F1 raises help; in screen reader mode it is passed on, so the character
    // stage turns it into the help popup.
    EXPECT_EQ(KeyRoute::RaiseHelp, RouteKeyDown(context).route);
    context.screenReader = true;
    EXPECT_EQ(KeyRoute::PassOn, RouteKeyDown(context).route);
    EXPECT_EQ(KeyRoute::HelpPopup, RouteChar(context).route);
}

TEST(KeyRouting, Characters) {
    struct Case {
        int key;
        int modifiers;
        KeyRoute route;
        int functionKey;
    };
    // Only FunctionKey routes carry a function key number, and 0 stands for none. F1 is swallowed
    // at this stage, and Control+P counts as F7.
    const Case cases[] = {
        {GuiKeyEscape, ModifierNone, KeyRoute::PressCancel, 0},
        {GuiKeyLeft, ModifierAlt, KeyRoute::NavigateBack, 0},
        {GuiKeyRight, ModifierAlt, KeyRoute::NavigateForward, 0},
        {GuiKeyLeft, ModifierNone, KeyRoute::PassOn, 0},
        {GuiKeyF1, ModifierNone, KeyRoute::Swallow, 0},
        {GuiKeyF2, ModifierNone, KeyRoute::FunctionKey, 2},
        {GuiKeyF3, ModifierShift, KeyRoute::FunctionKey, 3},
        {GuiKeyF4, ModifierNone, KeyRoute::PassOn, 0},
        {GuiKeyF5, ModifierNone, KeyRoute::FunctionKey, 5},
        {GuiKeyF6, ModifierShift, KeyRoute::FunctionKey, 6},
        {GuiKeyF7, ModifierNone, KeyRoute::FunctionKey, 7},
        {GuiKeyControlP, ModifierControl, KeyRoute::FunctionKey, 7},  // Control+P is F7
        {GuiKeyF8, ModifierNone, KeyRoute::PassOn, 0},
        {GuiKeyF11, ModifierNone, KeyRoute::ToggleFullScreen, 0},
        {GuiKeyF12, ModifierNone, KeyRoute::PassOn, 0},
        {GuiKeyPageUp, ModifierNone, KeyRoute::PageUp, 0},
        {GuiKeyPageDown, ModifierNone, KeyRoute::PageDown, 0},
        {'x', ModifierNone, KeyRoute::PassOn, 0},
    };
    for (const Case& c : cases) {
        const CKeyDecision decision = RouteChar(Context(c.key, c.modifiers));
        EXPECT_EQ(c.route, decision.route) << c.key;
        EXPECT_EQ(c.functionKey, decision.functionKey) << c.key;
    }
}

TEST(KeyRouting, CharactersDependingOnTheSituation) {
    // F11 toggles full screen only while scaling is off.
    CKeyContext context = Context(GuiKeyF11);
    context.scalingOn = true;
    EXPECT_EQ(KeyRoute::PassOn, RouteChar(context).route);

    context = Context(GuiKeyF12);
    context.screenReader = true;
    EXPECT_EQ(KeyRoute::ToggleMenu, RouteChar(context).route);

    context = Context(GuiKeyPageDown);
    context.hasContentArea = false;
    EXPECT_EQ(KeyRoute::PassOn, RouteChar(context).route);

    // Unlike key down, the character stage passes F1 on when there is no owner.
    context = Context(GuiKeyF1);
    context.hasOwner = false;
    EXPECT_EQ(KeyRoute::PassOn, RouteChar(context).route);
}

}  // namespace
