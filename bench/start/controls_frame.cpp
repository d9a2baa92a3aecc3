// The second yardstick of the start-up measurement: the toolkit opening a
// frame that holds plain controls of the kinds and numbers the program's
// first window shows (task rows and question rows as panels holding a
// label, radio buttons, buttons, a text field, lines and pictures), laid out
// by a sizer in three columns so that all fit the frame, without colours or
// fonts of their own. What start-up costs beyond it is the program's own
// work.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A panel of the content holding one control that makeControl places on it.
template <typename MakeControl>
void AddRow(wxWindow* content, wxSizer* rows, MakeControl makeControl) {
    auto* row = new wxPanel(content);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(makeControl(row), 0, wxALL, 2);
    row->SetSizer(sizer);
    rows->Add(row, 0, wxEXPAND);
}

class ControlsFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "qv controls frame", wxDefaultPosition, wxSize(800, 600));
        auto* content = new wxPanel(frame);
        auto* rows = new wxFlexGridSizer(3);
        const wxBitmap picture(16, 16);
        for (int i = 0; i < 10; ++i)  // the task list
            AddRow(content, rows, [&](wxWindow* row) {
                return new wxStaticText(row, wxID_ANY, wxString::Format("Taak nummer %d", i + 1));
            });
        for (int i = 0; i < 9; ++i)  // the questions
            AddRow(content, rows, [&](wxWindow* row) {
                return new wxStaticText(row, wxID_ANY, wxString::Format("Vraag nummer %d van dit scherm", i + 1));
            });
        for (int i = 0; i < 6; ++i)
            AddRow(content, rows, [&](wxWindow* row) { return new wxRadioButton(row, wxID_ANY, "Keuze"); });
        for (int i = 0; i < 9; ++i)
            AddRow(content, rows, [&](wxWindow* row) { return new wxButton(row, wxID_ANY, "Knop"); });
        rows->Add(new wxTextCtrl(content, wxID_ANY, "01-01"));
        for (int i = 0; i < 5; ++i) rows->Add(new wxStaticLine(content), 0, wxEXPAND);
        for (int i = 0; i < 6; ++i) rows->Add(new wxStaticBitmap(content, wxID_ANY, picture));
        content->SetSizer(rows);
        frame->Centre();
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(ControlsFrameApp);
