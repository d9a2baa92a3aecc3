// The screens' side of the environment's screen link, as far as the element
// model reaches: a field written elsewhere in the model refreshes every
// element of the main container's pages bound to it. The container work
// (dialogs, progress, print jobs, the tool bar, leaving a document) answers
// through the same link once the containers supply it; until then those
// operations do nothing and answer false, as without a link.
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

    void EnableToolbarButton(int, bool) override {}
    bool OpenDocumentManager(const std::string&) override { return false; }
    bool OpenFileScreen() override { return false; }
    bool CreateProgressDialog() override { return false; }
    bool ShowProgressDialog() override { return false; }
    bool CloseProgressDialog() override { return false; }
    bool PrintLayout(const std::string&, bool, const std::string&, bool) override { return false; }
    void RefreshMainPage(bool) override {}
    void RefreshTaskList(bool) override {}
    // Nothing holds the document yet: it may be left.
    bool ConfirmLeaveDocument() override { return true; }

private:
    CScreenLink* m_previous;
};
