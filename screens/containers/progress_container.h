// The progress dialog as a container on top of the stack while a long
// operation (a print, a submission) runs: the windows beneath stay disabled
// and the operation's events run inside the dialog.
#pragma once

#include <string>

#include "screens/elements/element_container.h"

class CProgressContainer : public CElementContainer {
public:
    // Pushes itself on the stack with the progress dialog's view.
    CProgressContainer();

    // Accept and Cancel close the top container.
    bool Accept() override;
    bool Continue() override { return true; }
    bool Cancel() override;
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    // Makes and shows the dialog, which becomes the creation parent; false
    // when it cannot be made.
    bool OpenContent(const std::string& name, const std::string& path) override;
    // Destroys the dialog and leaves the stack.
    bool Close() override;
    // Shows the dialog.
    bool Show();
};

// Opens a progress container over the top container; false when its dialog
// could not be made (nothing stays on the stack).
bool OpenProgressContainer();
// Shows the top container's dialog; false when the top is no progress
// container.
bool ShowProgressContainer();
// Closes the top container when it is a progress container; a progress
// dialog that never opened closes nothing beneath it.
bool CloseProgressContainer();
