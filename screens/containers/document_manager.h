// The document manager as a container on top of the stack: its view shows
// the file manager dialog, which runs modally and opens the chosen document
// itself; the container then closes as accepted (the screens reload for the
// new document) or not (the main screen goes on in a journal level).
#pragma once

#include <string>

#include "screens/elements/element_container.h"

class CDocumentManagerContainer : public CElementContainer {
public:
    CDocumentManagerContainer();

    bool Accept() override;
    bool Continue() override { return true; }
    bool Cancel() override;
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    // The folder, else the document's own folder, else the data folder;
    // shows the dialog there. The container is closed when this returns
    // true.
    bool OpenContent(const std::string& folder, const std::string& path) override;
    bool Close() override;

    // Where the dialog opens.
    const std::string& GetFolder() const { return m_folder; }

private:
    std::string m_folder;
};

// Keeps the document's state byte and opens the document manager on the
// folder; false when its dialog could not be made. A document opened in it
// brings what its first screen's opening queued once the dialog is gone.
bool OpenDocumentManagerDialog(const std::string& folder);
// Commits the current view first: when it cannot, the queued messages are
// asked with Ok and Cancel, and a Cancel opens nothing.
bool OpenDocumentManagerAt(const std::string& folder);
// Closes the document manager: accepted, the screens reload; otherwise a
// journal level opens when none is. Every document kind is enabled again,
// and a document of another kind opened meanwhile clears the forced change.
void CloseDocumentManager(bool accepted);
