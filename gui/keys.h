// Key codes and modifier bits as the windowing layer passes them around.
// The codes are the toolkit's own key codes, so that the toolkit layer can
// hand its events on unchanged (it checks the values once at compile time).
#pragma once

enum GuiKey : int {
    GuiKeyBack = 8,
    GuiKeyTab = 9,
    GuiKeyReturn = 13,
    GuiKeyControlP = 16,  // the character code of Control+P
    GuiKeyEscape = 27,
    GuiKeySpace = 32,
    GuiKeyDelete = 127,
    GuiKeyLeft = 314,
    GuiKeyUp = 315,
    GuiKeyRight = 316,
    GuiKeyDown = 317,
    GuiKeyF1 = 340,
    GuiKeyF2 = 341,
    GuiKeyF3 = 342,
    GuiKeyF4 = 343,
    GuiKeyF5 = 344,
    GuiKeyF6 = 345,
    GuiKeyF7 = 346,
    GuiKeyF8 = 347,
    GuiKeyF9 = 348,
    GuiKeyF10 = 349,
    GuiKeyF11 = 350,
    GuiKeyF12 = 351,
    GuiKeyPageUp = 366,
    GuiKeyPageDown = 367,
};

// Key-modifier word: kept by the GUI system while a function key is
// handled, 0 outside.
enum ModifierFlag : int {
    ModifierNone = 0,
    ModifierShift = 1,
    ModifierControl = 2,
    ModifierAlt = 4,
};

// Keys asked about by IsModifierKeyDown.
enum ModifierKey : int {
    ModifierKeyShift = 1,
    ModifierKeyControl = 2,
    ModifierKeyAlt = 3,
};
