// Pop-up screens over the main window (the settings, the print choice, the
// file screen and every screen an action opens) and the opening and closing
// of containers on top of the stack. A pop-up's screen runs in a journal
// level nested in the main screen's: accepting merges its changes outward,
// cancelling rolls them back.
#pragma once

#include <string>

#include "screens/elements/element_container.h"

class CPopupContainer : public CElementContainer {
public:
    // Pushes itself on the stack with the pop-up window's view.
    CPopupContainer();

    // Commits the pop-up's level (a screen with flag 4096 rolls it back)
    // and closes; false when the page refused.
    bool Accept() override;
    bool Continue() override { return true; }
    // Runs the screen's cancel rule, asks 2402 when something changed,
    // rolls back and closes; false when the pop-up stays.
    bool Cancel() override;
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    // Makes the window, loads the screen for the current person, opens the
    // journal level, shows the window and focuses the first field; false
    // when the screen does not load.
    bool OpenContent(const std::string& name, const std::string& path) override;
    // Deletes the pop-up; when it committed a saved field the screen page
    // beneath is reset, recalculated and validated.
    bool Close() override;

    // Whether the accepted level changed a saved field.
    bool HasChanged() const { return m_changed; }

private:
    bool m_changed = false;
};

// Opens the screen as a pop-up over the top container; false when it did
// not load (its messages stay queued).
bool OpenPopupScreen(const std::string& name, const std::string& path);
// The file screen "BESTAND" as a pop-up.
bool OpenFileScreenDialog();
// Registers the pop-up as the screens' dialog opener.
void RegisterPopupContainers();

// ---- The stack.
// Opens a new top container over the one beneath: that one is disabled,
// the current view is kept to be focused again, and the content opens;
// content that does not open closes the container at once (false).
bool OpenModal(CElementContainer* container, const std::string& name, const std::string& path);
// Closes the container: the one beneath is shown and enabled, becomes the
// creation parent and its registry current, and the kept view takes the
// focus again (else the next field after it).
bool CloseContainer(CElementContainer* container);
// Closes the top container; with refresh the new top's screen page is
// refreshed and the answer is false.
bool CloseTopAndRefresh(bool refresh);
void CloseTopContainer();
