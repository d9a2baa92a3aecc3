// The main window's explanation window ("Toelichting"): shows the
// explanation text of one instruction toggle beside the screen, with a
// "Meer informatie" button when the text names a help topic of its own.
// The main container owns it; it registers itself while it lives, so that
// toggles, views and the help find it.
#pragma once

#include <string>

#include "screens/elements/element.h"

class CButtonElement;
class CInstructionToggleElement;

class CExplanationPanel : public CScreenElement {
public:
    // Appends the more-information button and registers the window.
    CExplanationPanel();
    ~CExplanationPanel() override;

    // Shows the window for the toggle; a shown window is hidden first, and
    // a second call for the toggle shown ends there (the window closes).
    void ShowFor(CInstructionToggleElement* toggle);
    // Hides the window and forgets the toggle.
    void Close();
    // The window's text; "@@" placeholders are expanded when it shows.
    void SetExplanationText(const std::string& text);

    // The note is made the first time the window shows, not with the
    // container's controls.
    bool CreateControls() override;
    // A shown window is redrawn; the window shows only through ShowFor.
    bool Validate(bool* hasBinding, CScreenElement** labelElement) override;
    // The more-information button opens the help.
    bool OnButton(int code) override;

    CInstructionToggleElement* GetCurrentToggle() const { return m_current; }
    bool IsWindowShown() const { return m_shown; }
    CButtonElement* GetMoreInformationButton() const { return m_moreInformation; }

private:
    void HideWindow();

    CInstructionToggleElement* m_current = nullptr;
    bool m_shown = false;
    CButtonElement* m_moreInformation = nullptr;
};

// The main container's explanation window; null when there is none.
CExplanationPanel* GetExplanationWindow();
// Closes the explanation window, when there is one.
void CloseExplanationWindow();
// Closes the shown window when it explains that element.
void CloseExplanationOf(const CScreenElement* element);
// The help topic of the element the shown window explains, when that lies
// in the top container (or the top is the main container); 0 otherwise.
int ExplainedHelpTopic();

// The text of the explanation item (section "TOP"); for a missing item
// "Toelichting (<key>) bestaat niet!".
std::string LoadExplanation(const std::string& key);
