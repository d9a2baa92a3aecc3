// The screens' side of the environment's screen link: a field written
// elsewhere in the model refreshes every element of the main container's
// pages bound to it; the tool bar's buttons, the page refresh, the task
// list after a document change and the question before a document is left
// go to the main container; the document manager and the file screen open
// as containers on top, as does the progress dialog; print layouts run as
// print jobs.
#pragma once

#include "core/env/screen_link.h"

class CElementScreenLink : public CScreenLink {
public:
    // Registers itself; the previous link comes back on destruction.
    CElementScreenLink();
    ~CElementScreenLink() override;
    CElementScreenLink(const CElementScreenLink&) = delete;
    CElementScreenLink& operator=(const CElementScreenLink&) = delete;

    // Every element of the main container's task list and screen page bound
    // to the field is marked to re-read it.
    void RefreshField(int node, int member) override;

    void EnableToolbarButton(int buttonCode, bool enable) override;
    // The document manager on the folder, after the current view commits.
    bool OpenDocumentManager(const std::string& folder) override;
    // The file screen as a pop-up.
    bool OpenFileScreen() override;
    // The progress container: opened on top, shown, closed.
    bool CreateProgressDialog() override;
    bool ShowProgressDialog() override;
    bool CloseProgressDialog() override;
    // A print job on the layout, from the top container.
    bool PrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                     const std::string& printName) override;
    void RefreshMainPage(bool store) override;
    void RemakeMainPage() override;
    void RefreshTaskList(bool toFirst) override;
    // The main container leaves the shown screen (asking when it changed);
    // true without one.
    bool ConfirmLeaveDocument() override;

private:
    CScreenLink* m_previous;
};
