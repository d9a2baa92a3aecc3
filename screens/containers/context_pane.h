// The pane above a screen that says whose data the screen shows: the
// selected person's name, or both names.
#pragma once

#include <string>

#include "screens/elements/element.h"
#include "screens/elements/view.h"

// Keeps the person mode and the partner answer; its caption is the names.
class CContextView : public CElementView {
public:
    explicit CContextView(CScreenElement* element) : CElementView(element) {}

    void SetPersons(int personMode, bool hasPartner);
    int GetPersonMode() const { return m_personMode; }
    bool HasPartner() const { return m_hasPartner; }
    // The selected person's name when a mode is set or there is no
    // partner, else both names.
    std::string ComposeCaption() const;
    // Sets the control's label from the names.
    void RefreshCaption() override;
    bool CanFocus() override { return false; }

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    int m_personMode = 0;
    bool m_hasPartner = false;
};

class CContextPane : public CScreenElement {
public:
    CContextPane();

    // Whether the pane shows, the person mode (0 none, 1 applicant,
    // 2 partner) and whether the document has a partner.
    void Set(bool shown, int personMode, bool hasPartner);
    // Shows or hides the view by the shown flag.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    bool IsShownFlag() const { return m_shown; }
    CContextView* GetContextView() const;

private:
    bool m_shown = false;
};
