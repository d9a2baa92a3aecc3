/*
 * Describes each push-button kind by one table row holding its caption colour slot, its message
 * number and its fixed tool tip, found by a linear search over the table. The tool tip prefers the
 * numbered message when the environment has a message list; the lookup arrives as a function
 * pointer, so a caller can supply its own or none. LayoutButtonFace places picture and caption on
 * a face from their sizes, and FaceFocusRectangle derives the focus rectangle from that layout.
 */
#include "gui/button_kind.h"

#include <algorithm>

#include "core/env/environment.h"
#include "core/text/text_services.h"

namespace {

struct KindRow {
    int kind;
    int captionSlot;
    // The message number; 0 leaves the kind with its fixed tool tip only.
    int message;  // 0: none
    const char* toolTip;
};

// Kinds without a row, such as the no-control and toggle kinds, get caption slot 19 and an empty
// tool tip; if a kind appeared twice, the first row would win.
const KindRow kKinds[] = {
    {ButtonKindCalculator, 17, 2503, "Rekenmachine gebruiken"},
    {ButtonKindHelp, 17, 2504, "Aanvullende informatie (F1)"},
    {ButtonKindStop, 17, 2506, "Programma stoppen"},
    {ButtonKindPrint, 17, 2502, "Afdruk maken voor eigen gebruik"},
    {ButtonKindConfirm, 8, 2501, "Uw gegevens bevestigen"},
    {ButtonKindCommitStop, 8, 2506, "Programma stoppen"},
    {ButtonKindNextUnconfirmed, 8, 0, "Naar het eerstvolgende, nog niet bevestigde, scherm (F3)"},
    {ButtonKindSend, 8, 0, ""},
    {ButtonKindOpen, 17, 2505, "Nieuwe of bestaande aangifte openen (F5)"},
    {ButtonKindOpenNamed, 19, 0, ""},
    {ButtonKindCancel, 6, 0, ""},
    {ButtonKindNext, 6, 0, "Volgend scherm"},
    {ButtonKindPrevious, 6, 0, "Vorig scherm"},
    {ButtonKindSettings, 17, 2509, "Instellingen en (versie-)informatie (F2)"},
    {ButtonKindAddField, 19, 0, ""},
    {ButtonKindHelpPopup, 14, 2504, "Aanvullende informatie (F1)"},
    {ButtonKindInformation, 19, 0, ""},
};

const KindRow* FindKind(int kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

bool LookUpMessage(int number, std::string& text) {
    bool found = false;
    const char* message = NumberedMessageText(number, &found);
    // Both the found flag and a text are needed; otherwise false, and the caller gives the empty
    // tool tip.
    if (!found || !message) return false;
    text = message;
    return true;
}

bool CentresBoth(int kind) {
    // These four kinds centre picture and caption over each other; all others place them side by
    // side.
    return kind == ButtonKindConfirm || kind == ButtonKindCommitStop || kind == ButtonKindNextUnconfirmed ||
           kind == ButtonKindSend;
}

}  // namespace

bool ButtonKindHasControl(int kind) {
    return kind != ButtonKindNoControl && kind != ButtonKindToggle;
}

int ButtonCaptionSlot(int kind) {
    const KindRow* row = FindKind(kind);
    return row ? row->captionSlot : 19;
}

std::string ButtonKindToolTip(int kind) {
    const bool loaded = HasEnvironment() && GetEnvironment()->HasMessageList();
    // Without an environment or a loaded message list the lookup is null, which selects the fixed
    // text.
    return ButtonKindToolTip(kind, loaded ? LookUpMessage : nullptr);
}

std::string ButtonKindToolTip(int kind, bool (*lookup)(int number, std::string& text)) {
    const KindRow* row = FindKind(kind);
    if (!row) return std::string();
    if (row->message == 0 || !lookup) return row->toolTip;
    // A number the messages do not define gives no tool tip, never the
    // message list's stand-in text.
    std::string text;
    return lookup(row->message, text) ? text : std::string();
}

CButtonFaceLayout LayoutButtonFace(int kind, int textWidth, int textHeight, int pictureWidth, int pictureHeight) {
    CButtonFaceLayout face;
    // A 2-pixel margin above and below the taller of caption and picture.
    face.height = std::max(textHeight, pictureHeight) + 4;
    if (CentresBoth(kind)) {
        // Example: caption 40 by 12, picture 16 by 16 gives width 44, height 20, pictureX 14,
        // textX 2, pictureY 2, textY 4.
        face.width = std::max(textWidth, pictureWidth) + 4;
        face.pictureX = (face.width - pictureWidth) / 2;
        face.textX = (face.width - textWidth) / 2;
    } else {
        face.width = textWidth + pictureWidth + 8;
        // The next-screen kind puts its picture after the caption (4-pixel left margin, 2-pixel
        // gap); others put the picture first (2-pixel margin, 4-pixel gap); both end 2 pixels from
        // the right.
        if (kind == ButtonKindNext) {
            face.textX = 4;
            face.pictureX = textWidth + 6;
        } else {
            face.pictureX = 2;
            face.textX = pictureWidth + 6;
        }
    }
    // Integer division rounds down, so an odd leftover pixel falls below.
    face.pictureY = (face.height - pictureHeight) / 2;
    face.textY = (face.height - textHeight) / 2;
    return face;
}

CFaceRect FaceFocusRectangle(const CButtonFaceLayout& layout, int state, int textWidth, int textHeight,
                             int pictureWidth, int pictureHeight) {
    const bool focus = state == ButtonFaceFocus || state == ButtonFaceHoverFocus;
    const bool pressed = state == ButtonFacePressed;
    // Normal and hover give the all-zero rectangle.
    if (!focus && !pressed) return CFaceRect{};
    if (textWidth <= 0) return CFaceRect{layout.pictureX, layout.pictureY, pictureWidth, pictureHeight};
    // Pressed: one pixel further right and one pixel narrower and shorter than the focus
    // rectangle.
    if (pressed) return CFaceRect{layout.textX - 2, layout.textY + 1, textWidth + 3, textHeight - 1};
    return CFaceRect{layout.textX - 3, layout.textY + 1, textWidth + 4, textHeight};
}
