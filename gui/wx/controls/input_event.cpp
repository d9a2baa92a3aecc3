/*
 * Gives the windowing layer's key hooks a view of toolkit key and navigation events. The assertion
 * holds the shared key codes equal, so a key code is handed on with no mapping table. Only the
 * modifier word has to be built.
 */
#include "gui/wx/controls/input_event.h"

#include <wx/defs.h>

#include "gui/keys.h"

// The key codes travel unchanged between the toolkit and the key routing.
static_assert(int(GuiKeyTab) == int(WXK_TAB) && int(GuiKeyReturn) == int(WXK_RETURN) &&
                  int(GuiKeyEscape) == int(WXK_ESCAPE) && int(GuiKeyLeft) == int(WXK_LEFT) &&
                  int(GuiKeyRight) == int(WXK_RIGHT) && int(GuiKeyUp) == int(WXK_UP) &&
                  int(GuiKeyDown) == int(WXK_DOWN) && int(GuiKeyF1) == int(WXK_F1) && int(GuiKeyF12) == int(WXK_F12) &&
                  int(GuiKeyPageUp) == int(WXK_PAGEUP) && int(GuiKeyPageDown) == int(WXK_PAGEDOWN) &&
                  int(GuiKeyDelete) == int(WXK_DELETE) && int(GuiKeyBack) == int(WXK_BACK) &&
                  int(GuiKeySpace) == int(WXK_SPACE),
              "the windowing layer's key codes are the toolkit's");

// Only Shift, Control and Alt count; other modifier keys add no bit, and a key with none of the
// three gives ModifierNone.
int ModifiersOf(const wxKeyEvent& event) {
    int word = ModifierNone;
    if (event.ShiftDown()) word |= ModifierShift;
    if (event.ControlDown()) word |= ModifierControl;
    if (event.AltDown()) word |= ModifierAlt;
    return word;
}

// A navigation event carries no key state, so it is read as the Tab press that makes its move: a
// backward move as Shift+Tab and a move between windows as Control+Tab. Both together give
// Shift|Control.
int WxNavigationInputEvent::GetModifiers() const {
    int word = ModifierNone;
    if (!m_event.GetDirection()) word |= ModifierShift;
    if (m_event.IsWindowChange()) word |= ModifierControl;
    return word;
}
