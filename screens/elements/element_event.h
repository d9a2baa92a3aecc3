// Event actions of a screen script: an element's event list runs its
// action items in order when the element fires an event.
#pragma once

#include <string>

#include "screens/elements/element.h"

class CActionItem;

// Action codes with a meaning of their own in the engine.
enum ActionCode : int {
    ActionRunRule = -1,
    ActionInformation = 0,
    ActionSelectApplicant = 1,
    ActionSelectPartner = 2,
    ActionOpenScreen = 3,
    ActionCloseProgram = 9,
    ActionContinue = 11,
    ActionHelp = 12,
    ActionManageDocuments = 600,
    ActionAddManagementHook = 601,
};

class CEventList : public CScreenElement {
public:
    CEventList() = default;
    // Stops being the running element of any open container.
    ~CEventList() override;

    // A Click item goes before the first Click item that opens a screen;
    // everything else is appended.
    void AddChild(CScreenElement* child, bool append) override;
    // Runs the items of that event code in order; stops at the first false
    // and when an action replaced the screen.
    bool FireEvent(int code) override;
    // Runs only the first item of that code; false when there is none.
    bool RunEvent(int code);
    // A click opens a screen (a pop-up).
    bool HasOpeningClick();
};

class CActionItem : public CScreenElement {
public:
    CActionItem() = default;
    // Stops being the running element of any open container, so that a
    // dispatch that ran it notices its end even after a dialog closed.
    ~CActionItem() override;

    void SetEventCode(int code) { m_eventCode = code; }
    int GetEventCode() const { return m_eventCode; }
    void SetActionCode(int code) { m_actionCode = code; }
    int GetActionCode() const { return m_actionCode; }
    void SetTarget(const std::string& name) { m_targetName = name; }
    const std::string& GetTarget() const { return m_targetName; }
    // Kept as is when it starts with "/" or no record is current, else
    // joined to the current record's path with ".".
    void SetPath(const std::string& path);
    const std::string& GetPath() const { return m_targetPath; }

    // Runs the action when code is the item's event code; false otherwise.
    // Codes the engine does not know go to the product.
    virtual bool Dispatch(int code);

private:
    std::string m_targetPath;
    int m_eventCode = 0;
    int m_actionCode = ActionRunRule;
    std::string m_targetName;
};
