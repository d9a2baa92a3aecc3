// The explanation window "Toelichting": the explanation text of a question
// in a small frame on the screen, just below or above the question whose
// control its owner names as anchor (the toggle that was clicked), so the
// question and its field stay in sight; with a close button and,
// when the explanation has one, the "Meer informatie" button. It follows
// the window of that question when it moves or changes size, and stands
// aside while another top-level window is in front of it. It is closed
// only through its owner view.
#pragma once

#include <string>

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "gui/wx/controls/control_base.h"

class wxBitmapButton;
class wxBoxSizer;
class wxPanel;
class wxStaticText;

// Shift+F1 on the explanation text closes the window.
class WxNoteLabelHandler : public wxEvtHandler {
public:
    explicit WxNoteLabelHandler(wxWindow* target) : m_target(target) {}

private:
    void OnChar(wxKeyEvent& event);

    wxWindow* m_target;

    wxDECLARE_CLASS(WxNoteLabelHandler);
    wxDECLARE_EVENT_TABLE();
};

class WxControlNote : public wxFrame, public WxControlBase {
public:
    // Id of the close button.
    static constexpr int kCloseId = 5001;
    static constexpr const char* kMoreInformationSentence = "\n\nKies 'Help' of toets <F1> voor meer informatie.";

    WxControlNote();
    ~WxControlNote() override;

    // The hidden frame over the main window with heading, close button and
    // the explanation label.
    bool Build(CControlOwner* owner);
    // The text, followed in screen-reader mode by the help sentence while
    // the more-information button shows.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override;
    // Lays out, fits, places beside the explained control and shows while
    // the window of that control is in front.
    void Realize() override;
    void Show() override { Realize(); }
    void Hide() override;
    bool LayoutChildren() override;
    // The label with a 10-pixel border; any other child at the bottom,
    // remembered as the more-information button.
    void AddChild(CControl* child) override;

    WxControlBase* GetTextLabel() const { return m_label; }
    WxControlBase* GetMoreInformation() const { return m_more; }
    wxBitmapButton* GetCloseButton() const { return m_close; }
    // The top-level window of the explained control, which the note follows.
    wxWindow* GetExplainedWindow() const { return m_explained.get(); }
    // Shows the note while its owner wants it and the explained window is
    // the top-level window in front; hides it otherwise.
    void ShowWhileInFront();
    // Asks the owner view to close the window, as the close button does.
    void AskOwnerToClose();

private:
    void ApplyLook();
    void FitTextLabel();
    void Place();
    void Follow(wxWindow* top);
    bool IsExplainedInFront() const;
    // The handlers a followed window keeps for as long as it lives; they
    // pass its events on to the note while the note follows it.
    static void ForwardMovedOrSized(wxEvent& event);
    static void ForwardActivated(wxActivateEvent& event);
    void OnExplainedMovedOrSized(wxEvent& event);
    void OnExplainedActivated(wxActivateEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    WxControlBase* m_label = nullptr;
    wxWeakRef<wxWindow> m_labelWindow;
    WxNoteLabelHandler* m_labelHandler = nullptr;
    wxPanel* m_headingBand = nullptr;
    wxStaticText* m_heading = nullptr;
    wxBitmapButton* m_close = nullptr;
    WxControlBase* m_more = nullptr;
    wxBoxSizer* m_column = nullptr;
    bool m_labelAdded = false;
    // Shown by the owner (a pop-up in front may keep it out of sight).
    bool m_wanted = false;
    bool m_placePending = false;
    wxWeakRef<wxWindow> m_explained;

    wxDECLARE_CLASS(WxControlNote);
};

// The explanation window while it lives, or null.
WxControlNote* GetNoteWindow();
