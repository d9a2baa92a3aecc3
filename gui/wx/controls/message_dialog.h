// The program's own modal message dialog: the button sets, default button,
// icon and help button of a platform message box, with the same answers.
#pragma once

#include <functional>
#include <vector>

#include <wx/dialog.h>

class wxButton;

// Style bits beside the toolkit's wxOK, wxCANCEL, wxYES_NO, wxHELP and icon
// flags: the second button is the default one.
constexpr long kMessageSecondDefault = wxNO_DEFAULT;

class WxMessageDialog : public wxDialog {
public:
    WxMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption, long style);

    // Runs the dialog; answers wxID_OK (5100), wxID_CANCEL (5101), wxID_YES
    // (5103) or wxID_NO (5104).
    int ShowModal() override;

    // Runs on the Help button and on F1; the dialog stays open.
    void SetHelpHandler(std::function<void()> handler) { m_helpHandler = std::move(handler); }

    // The answer buttons in their order, and the one Enter presses first.
    std::vector<int> GetAnswerIds() const { return m_answerIds; }
    int GetDefaultAnswerId() const { return m_defaultId; }
    bool HasHelpButton() const { return m_helpButton != nullptr; }
    // The answer of Escape and of closing the window, the one that changes
    // nothing: Cancel where it is offered, else No, else OK.
    int GetEscapeAnswerId() const;

private:
    void BuildContents(const wxString& message, long style);
    wxButton* AddAnswerButton(wxSizer* row, int id);
    void OnCharHook(wxKeyEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void Answer(int id);
    void RunHelp();

    std::vector<int> m_answerIds;
    int m_defaultId = wxID_OK;
    wxButton* m_helpButton = nullptr;
    std::function<void()> m_helpHandler;
};
