// Kinds, button sets and answers of the messages shown to the user.
#pragma once

enum MessageKind : int {
    MessageKindNone = 0,  // only as the highest kind of an empty queue
    MessageKindInfo = 1,
    MessageKindWarning = 2,
    MessageKindError = 3,
};

enum MessageButtons : int {
    MessageButtonsDefault = 0,  // the box's own choice for the kind
    MessageButtonsOk = 1,
    MessageButtonsYesNo = 2,
    MessageButtonsOkCancel = 3,
    MessageButtonsYesNoCancel = 4,
};

enum MessageResult : int {
    MessageResultNone = 0,  // nothing was shown
    MessageResultOk = 1,
    MessageResultYes = 2,
    MessageResultNo = 3,
    MessageResultCancel = 4,
};
