// The kinds of push buttons of the commit bar, the tool bar and the
// screens: the colour slot of each kind's caption, its tool tip and the
// layout of the face that shows its picture and caption.
#pragma once

#include <string>

enum ButtonKind : int {
    ButtonKindCalculator = 1,
    ButtonKindHelp = 2,
    ButtonKindStop = 4,
    ButtonKindPrint = 8,
    ButtonKindConfirm = 16,
    ButtonKindCommitStop = 32,
    ButtonKindNextUnconfirmed = 64,
    ButtonKindSend = 128,
    ButtonKindNoControl = 256,
    ButtonKindOpen = 512,
    ButtonKindOpenNamed = 1024,
    ButtonKindCancel = 2048,
    ButtonKindNext = 0x4000,
    ButtonKindPrevious = 0x4001,
    ButtonKindSettings = 0x4002,
    ButtonKindAddField = 0x8001,
    ButtonKindToggle = 0x8005,
    ButtonKindHelpPopup = 0x8006,
    ButtonKindInformation = 0x8007,
};

// Kinds 256 and 32773 get no control.
bool ButtonKindHasControl(int kind);
// The colour slot of the kind's caption (19 for kinds without an entry).
int ButtonCaptionSlot(int kind);
// The kind's tool tip: while the numbered messages are loaded the text of
// its message number (empty when the number is not defined), otherwise its
// fixed text; kinds without a number always give the fixed text, kinds
// without a tool tip the empty text.
std::string ButtonKindToolTip(int kind);
// The same with the message lookup given (number -> text, false when not
// defined), or without one (null: the messages are not loaded).
std::string ButtonKindToolTip(int kind, bool (*lookup)(int number, std::string& text));

// Where picture and caption lie on a face, in pixels.
struct CButtonFaceLayout {
    int width = 0;
    int height = 0;
    int pictureX = 0;
    int pictureY = 0;
    int textX = 0;
    int textY = 0;
};

struct CFaceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CFaceRect& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// The face of a kind for a caption of text size (0 x 0 without caption)
// and a picture of that size.
CButtonFaceLayout LayoutButtonFace(int kind, int textWidth, int textHeight, int pictureWidth, int pictureHeight);

// Face states.
enum ButtonFaceState : int {
    ButtonFaceNormal = 0,
    ButtonFaceFocus = 1,
    ButtonFacePressed = 2,
    ButtonFaceHover = 3,
    ButtonFaceHoverFocus = 4,
};

// The dotted focus rectangle of a state around the caption (around the
// picture without caption); width 0 for states without one.
CFaceRect FaceFocusRectangle(const CButtonFaceLayout& layout, int state, int textWidth, int textHeight,
                             int pictureWidth, int pictureHeight);
