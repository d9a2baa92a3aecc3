// The yardstick of the start-up measurement: the toolkit opening one empty
// frame of the main window's size, and nothing else.
#include <wx/app.h>
#include <wx/frame.h>

class BareFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "qv bare frame", wxDefaultPosition, wxSize(800, 600));
        frame->Centre();
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareFrameApp);
