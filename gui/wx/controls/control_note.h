// The explanation window "Toelichting": the explanation text of the
// element in focus in a small frame beside the screen, with a close button
// and, when the explanation has one, the "Meer informatie" button. It is
// closed only through its owner view.
#pragma once

#include <string>

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "gui/wx/controls/control_base.h"

class wxBitmapButton;
class wxBoxSizer;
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
    // Lays out, fits, places beside the explained control and shows.
    void Realize() override;
    void Show() override { Realize(); }
    bool LayoutChildren() override;
    // The label with a 10-pixel border; any other child at the bottom,
    // remembered as the more-information button.
    void AddChild(CControl* child) override;

    WxControlBase* GetTextLabel() const { return m_label; }
    WxControlBase* GetMoreInformation() const { return m_more; }
    wxBitmapButton* GetCloseButton() const { return m_close; }

private:
    void ApplyLook();
    void FitTextLabel();
    void Place();
    void AskOwnerToClose();
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    WxControlBase* m_label = nullptr;
    wxWeakRef<wxWindow> m_labelWindow;
    WxNoteLabelHandler* m_labelHandler = nullptr;
    wxStaticText* m_heading = nullptr;
    wxBitmapButton* m_close = nullptr;
    WxControlBase* m_more = nullptr;
    wxBoxSizer* m_column = nullptr;
    bool m_labelAdded = false;

    wxDECLARE_CLASS(WxControlNote);
};

// The explanation window while it lives, or null.
WxControlNote* GetNoteWindow();
