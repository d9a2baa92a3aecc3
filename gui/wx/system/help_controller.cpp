#include "gui/wx/system/help_controller.h"

#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/keyboard_handover.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// The help window's size is kept under this name, beside the pop-ups'.
const char kSizeKey[] = "help";
// The toolkit's own first size of its help window, frame included.
const wxSize kOwnSize(700, 480);
// The room a list of the help window takes until the window's first layout:
// more than its own scroll bars need.
constexpr int kListRoom = 120;

// Gives every list under the window the room of its scroll bars. The help
// window's lists stand at their toolkit's default size (42 x 63 for the
// index) until the window's first layout, but the toolkit places them once
// before it, as the window shows, and complains of scroll bars without
// room.
void GiveListsRoom(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        const bool list = dynamic_cast<wxListBox*>(child) || dynamic_cast<wxTreeCtrl*>(child) ||
                          dynamic_cast<wxScrollHelperBase*>(child);
        if (list) {
            wxSize size = child->GetSize();
            size.IncTo(wxSize(kListRoom, kListRoom));
            child->SetSize(size);
        }
        GiveListsRoom(child);
    }
}

// The name of the line that says a search found nothing.
const char kSearchNoteName[] = "zoekresultaat";

// The search page's line under its button, made once; null when the help
// window has no search page.
wxStaticText* SearchNote(wxHtmlHelpWindow& window) {
    if (auto* note = dynamic_cast<wxStaticText*>(window.FindWindow(kSearchNoteName))) return note;
    wxWindow* list = window.FindWindow(wxID_HTML_SEARCHLIST);
    wxSizer* sizer = list ? list->GetContainingSizer() : nullptr;
    if (!sizer) return nullptr;
    auto* note =
        new wxStaticText(list->GetParent(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, kSearchNoteName);
    note->Hide();
    const wxSizerItemList& items = sizer->GetChildren();
    size_t at = 0;
    while (at < items.size() && items[at]->GetWindow() != list) ++at;
    sizer->Insert(at, note, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    return note;
}

// Searches the help for the word in the search entry, as the toolkit's own
// search does, and then says when nothing was found. The keys stay in the
// entry: the toolkit's search shows a progress window that takes the
// keyboard with it when it goes, and typing and Escape did nothing until
// Tab.
void Search(wxHtmlHelpFrame& frame) {
    wxHtmlHelpWindow* window = frame.GetHelpWindow();
    auto* entry = window ? dynamic_cast<wxTextCtrl*>(window->FindWindow(wxID_HTML_SEARCHTEXT)) : nullptr;
    if (!entry) return;
    const wxString word = entry->GetLineText(0);
    if (word.empty()) return;
    const bool found = window->KeywordSearch(word, wxHELP_SEARCH_ALL);
    if (wxStaticText* note = SearchNote(*window)) {
        note->SetLabel(found ? wxString() : "Er is niets gevonden voor \"" + word + "\".");
        note->Show(!found);
        note->GetParent()->Layout();
    }
    frame.Raise();
    entry->SetFocus();
    entry->SelectAll();
}

}  // namespace

wxHtmlHelpFrame* WxHelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    WxGuiSystem* gui = WxGuiSystem::Get();
    if (frame) GiveListsRoom(frame);
    if (!frame || !gui) return frame;
    WxControlMain* main = gui->GetMainWindowControl();
    // The toolkit opens its help window where it last closed, or where the
    // window manager puts a new window: on the main window instead, as the
    // program's other windows, and at the client size the person left.
    wxSize size = gui->GetPopupSize(kSizeKey);
    if (size == wxDefaultSize) size = kOwnSize - FrameAllowance(main);
    size.DecTo(LargestClientSize(main));
    frame->SetClientSize(size);
    frame->Move(CentredPosition(main, size));
    // Owned by the main window, as the program's other windows are: the
    // window manager keeps it with the program, over the main window.
    KeepOver(frame, main);
    SetProgramIcon(frame);
    // Escape closes it, as it closes the program's other windows.
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            frame->Close();
        else
            event.Skip();
    });
    // The search button and Enter in the search entry, before the toolkit's
    // own handlers of the help window see them.
    if (wxHtmlHelpWindow* window = frame->GetHelpWindow()) {
        window->Bind(
            wxEVT_BUTTON, [frame](wxCommandEvent&) { Search(*frame); }, wxID_HTML_SEARCHBUTTON);
        window->Bind(
            wxEVT_TEXT_ENTER, [frame](wxCommandEvent&) { Search(*frame); }, wxID_HTML_SEARCHTEXT);
    }
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& event) {
        WxGuiSystem* system = WxGuiSystem::Get();
        if (system) system->KeepPopupSize(kSizeKey, frame->GetClientSize());
        // The keys go on in the main window at once.
        if (system && frame->IsActive()) HandKeyboardTo(system->GetMainWindowControl());
        event.Skip();
    });
    return frame;
}
