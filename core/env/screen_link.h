// What the environment's facade forwards to the screens: the container
// stack, the main container's page and tool bar, print jobs. The screens
// subsystem registers its implementation when the main container exists;
// without it each operation does nothing and answers false.
#pragma once

#include <string>

class CScreenLink {
public:
    virtual ~CScreenLink() = default;

    // Shows or hides the enabled state of the main tool bar's button with
    // that button code (8 Print, 512 Open).
    virtual void EnableToolbarButton(int buttonCode, bool enable) = 0;
    // The document manager dialog on a folder, in the top container.
    virtual bool OpenDocumentManager(const std::string& folder) = 0;
    // The screen "BESTAND" as a dialog in the top container.
    virtual bool OpenFileScreen() = 0;
    // Progress container: push one (which creates its dialog), show the top
    // container's view, close the top container.
    virtual bool CreateProgressDialog() = 0;
    virtual bool ShowProgressDialog() = 0;
    virtual bool CloseProgressDialog() = 0;
    // Runs a print layout in the top container; an empty file name prints
    // to the printer or preview. The print name says what is printed (no
    // folder, no extension): the printer dialog offers a print to file
    // under it; empty offers the printout's generic title.
    virtual bool PrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                             const std::string& printName) = 0;
    // The main container's page refresh, storing the page's values first
    // when asked.
    virtual void RefreshMainPage(bool store) = 0;
    // The main page's controls made anew at the scale in use, its values
    // and open changes kept.
    virtual void RemakeMainPage() {}
    // Every element of the main page bound to the field re-reads it.
    virtual void RefreshField(int node, int member) = 0;
    // The task list after a document change: back to the first task (or the
    // active one) with its screen shown anew.
    virtual void RefreshTaskList(bool toFirst) = 0;
    // The main container's question before the open document is left;
    // true when it may be left.
    virtual bool ConfirmLeaveDocument() = 0;
};

// Registers the link (null to remove it); answers the previous one.
CScreenLink* SetScreenLink(CScreenLink* link);
CScreenLink* GetScreenLink();
