#include "gui/wx/controls/message_dialog.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "gui/label_text.h"
#include "gui/wx/controls/accessible_name.h"

namespace {

// Room around the icon and the text.
constexpr int kMargin = 10;
// The widest a message's lines run, where the screen allows.
constexpr int kTextWidth = 480;
// The narrowest, however small the window.
constexpr int kMinimumTextWidth = 120;

// How wide the text may be: no box is wider than the main window, nor than
// the screen when that is smaller.
int TextWidth(wxWindow* parent, int iconRoom) {
    int room = (parent ? wxDisplay(parent) : wxDisplay()).GetClientArea().width;
    if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; main && main->IsShown())
        room = std::min(room, main->GetSize().x);
    // The dialog's own frame and the text's margins.
    const int chrome = iconRoom + 2 * kMargin + 2 * kMargin;
    return std::max(kMinimumTextWidth, std::min(kTextWidth, room - chrome));
}

// The message wrapped to the width in the label's font; a word too wide (a
// path has no blanks) is broken, never cut.
wxString WrappedMessage(const wxString& message, wxWindow* label, int width) {
    wxClientDC dc(label);
    dc.SetFont(label->GetFont());
    const WideTextMeasure measure = [&dc](const std::wstring& piece) {
        return dc.GetTextExtent(wxString(piece)).x;
    };
    return wxString(WrapEveryWord(message.ToStdWstring(), width, measure));
}

// The icon the style names first: exclamation, error, information, question.
wxArtID IconOf(long style) {
    if (style & wxICON_EXCLAMATION) return wxART_WARNING;
    if (style & wxICON_HAND) return wxART_ERROR;
    if (style & wxICON_INFORMATION) return wxART_INFORMATION;
    if (style & wxICON_QUESTION) return wxART_QUESTION;
    return wxArtID();
}

wxString CaptionOf(int id) {
    switch (id) {
        case wxID_OK:
            return "OK";
        case wxID_CANCEL:
            return "Annuleren";
        case wxID_YES:
            return "&Ja";
        case wxID_NO:
            return "&Nee";
        default:
            return "Help";
    }
}

}  // namespace

WxMessageDialog::WxMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption, long style)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | ((style & wxHELP) ? wxSTAY_ON_TOP : 0)) {
    // Escape and closing are answered here, not by the toolkit's default.
    SetEscapeId(wxID_NONE);
    BuildContents(message, style);
    AnnounceAsAlert(this, caption, message);
    Bind(wxEVT_CHAR_HOOK, &WxMessageDialog::OnCharHook, this);
    Bind(wxEVT_BUTTON, &WxMessageDialog::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &WxMessageDialog::OnClose, this);
}

void WxMessageDialog::BuildContents(const wxString& message, long style) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID icon = IconOf(style);
    if (!icon.empty()) {
        body->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)), 0,
                  wxALL | wxALIGN_TOP, kMargin);
    }
    auto* text = new wxStaticText(this, wxID_ANY, wxEmptyString);
    const int iconRoom = icon.empty() ? 0 : wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX).x + 2 * kMargin;
    // The text is the message as it is: an "&" in it (a name, a path) is
    // no mnemonic.
    text->SetLabelText(WrappedMessage(message, text, TextWidth(GetParent(), iconRoom)));
    body->Add(text, 1, wxALL | wxALIGN_CENTER_VERTICAL, kMargin);
    top->Add(body, 1, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const bool cancel = (style & wxCANCEL) != 0;
    if (style & wxYES_NO) {
        AddAnswerButton(row, wxID_YES);
        AddAnswerButton(row, wxID_NO);
    } else {
        AddAnswerButton(row, wxID_OK);
    }
    if (cancel) AddAnswerButton(row, wxID_CANCEL);
    if (style & wxHELP) {
        m_helpButton = new wxButton(this, wxID_HELP, CaptionOf(wxID_HELP));
        row->Add(m_helpButton, 0, wxALL, 5);
    }
    top->Add(row, 0, wxALIGN_CENTER | wxBOTTOM, 5);

    const bool second = (style & kMessageSecondDefault) && m_answerIds.size() > 1;
    m_defaultId = m_answerIds[second ? 1 : 0];
    if (auto* button = wxDynamicCast(FindWindow(m_defaultId), wxButton)) {
        button->SetDefault();
        button->SetFocus();
    }
    SetSizerAndFit(top);
    Centre();
}

wxButton* WxMessageDialog::AddAnswerButton(wxSizer* row, int id) {
    auto* button = new wxButton(this, id, CaptionOf(id));
    row->Add(button, 0, wxALL, 5);
    m_answerIds.push_back(id);
    return button;
}

int WxMessageDialog::GetEscapeAnswerId() const {
    // The answer that changes nothing: Cancel where it is offered, No to a
    // question, OK to a notice.
    for (const int id : {wxID_CANCEL, wxID_NO}) {
        if (std::find(m_answerIds.begin(), m_answerIds.end(), id) != m_answerIds.end()) return id;
    }
    return wxID_OK;
}

int WxMessageDialog::ShowModal() {
    // An inactive application first catches up with what is pending, so
    // that the dialog appears over an up-to-date window.
    if (wxTheApp && !wxTheApp->IsActive()) wxTheApp->ProcessPendingEvents();
    if (auto* button = FindWindow(m_defaultId)) button->SetFocus();
    return wxDialog::ShowModal();
}

void WxMessageDialog::OnCharHook(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            Answer(GetEscapeAnswerId());
            return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: {
            // Enter presses the answer button that has the focus, else the
            // default one; on the Help button it asks for help.
            wxWindow* focus = FindFocus();
            const int id = focus && focus->GetParent() == this ? focus->GetId() : m_defaultId;
            if (id == wxID_HELP) {
                RunHelp();
                return;
            }
            for (const int answer : m_answerIds) {
                if (answer == id) {
                    Answer(id);
                    return;
                }
            }
            Answer(m_defaultId);
            return;
        }
        case WXK_F1:
            RunHelp();
            return;
        default:
            event.Skip();
    }
}

void WxMessageDialog::OnButton(wxCommandEvent& event) {
    if (event.GetId() == wxID_HELP) {
        RunHelp();
        return;
    }
    Answer(event.GetId());
}

void WxMessageDialog::OnClose(wxCloseEvent&) {
    Answer(GetEscapeAnswerId());
}

void WxMessageDialog::Answer(int id) {
    if (IsModal()) EndModal(id);
}

void WxMessageDialog::RunHelp() {
    if (m_helpHandler) m_helpHandler();
}
