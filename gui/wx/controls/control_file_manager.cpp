/*
 * Shows a modal dialog that picks and opens a document. A folder tree on the left of a splitter
 * drives a document list on the right. Show chooses the starting folder and then reruns ShowModal
 * until the user cancels or OpenSelected succeeds. If opening fails, its queued messages are shown
 * and the dialog comes back. m_entries is kept parallel to the list rows, so a row index always
 * indexes m_entries: ShowEntries refills both in the sorted order, and DeleteSelected erases both
 * at the same index. EnableOpen ties the Open button to there being a selected row.
 */
#include "gui/wx/controls/control_file_manager.h"

#include <algorithm>
#include <cstdio>

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "gui/colour_table.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/window_place.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/busy_cursor.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_path.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "platform/make_folders.h"

namespace {

// Message numbers of the delete.
constexpr int kDeleteQuestion = 2103;
constexpr int kOpenDocumentRefusal = 2104;

const char kFolderNotFound[] = "De map kan niet worden gevonden.";
const char kCannotOpen[] = "Het bestand kan niet worden geopend.";
const char kCannotDelete[] = "Het bestand kan niet worden verwijderd.";

// Display colours of the dialog: background, text and the alternate rows.
constexpr int kBackgroundColour = 9;
constexpr int kAlternateRowColour = 10;
constexpr int kTextColour = 19;

// The modal runs switch a busy cursor off at most this often.
constexpr int kBusyPauseLimit = 10;

constexpr int kIconSize = 16;

void ShowError(const std::string& text) {
    ShowMessageNow(MessageKindError, text);
}

// The folder keeps its trailing slash. "/d/a.doc" and "/d/" both give "/d/", and a path without
// any slash gives an empty string.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsFile(const std::string& path) {
    // A trailing slash is rejected before the file system is asked. Otherwise the path must exist
    // and must not be a folder.
    return !path.empty() && path.back() != '/' && FileExists(path) && !FolderExists(path);
}

bool UsesSystemColours() {
    return GetDisplaySettings().IsSystemColourMode();
}

wxColour DialogColour(int slot, wxSystemColour system) {
    // In system-colour mode the dialog takes the system's colours; otherwise it takes the
    // program's palette slots.
    return UsesSystemColours() ? wxSystemSettings::GetColour(system) : ToWxColour(GetColour(slot));
}

wxBitmap IconOf(NamedPicture picture) {
    wxBitmap bitmap;
    if (CBitmapStore* store = GetBitmapStore()) bitmap = store->GetPicture(picture);
    // If there is no store, no bitmap, or a bitmap narrower than 2 pixels, a blank 16×16 bitmap
    // keeps the image list's slot filled. A 16×16 picture is used as it is, and any other size is
    // rescaled.
    if (!bitmap.IsOk() || bitmap.GetWidth() < 2) return wxBitmap(kIconSize, kIconSize);
    if (bitmap.GetWidth() == kIconSize && bitmap.GetHeight() == kIconSize) return bitmap;
    return wxBitmap(bitmap.ConvertToImage().Rescale(kIconSize, kIconSize, wxIMAGE_QUALITY_HIGH));
}

WxFileManagerDialog* DialogOf(wxWindow* window) {
    // Returns null when the window's top-level parent is not this dialog.
    return dynamic_cast<WxFileManagerDialog*>(wxGetTopLevelParent(window));
}

}  // namespace

// The folder tree: the focus goes on to its tree control.
class WxGenericDirCtrlOnDialog : public wxGenericDirCtrl {
public:
    WxGenericDirCtrlOnDialog(wxWindow* parent, const wxString& folder)
        : wxGenericDirCtrl(parent, wxID_ANY, folder, wxDefaultPosition, wxDefaultSize,
                           wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL, wxEmptyString, 0, "Kies een map") {
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) {
            // The control's own focus is passed on, so keyboard focus lands in the tree that takes
            // the arrow keys.
            if (wxTreeCtrl* tree = GetTreeCtrl()) tree->SetFocus();
        });
        NameRootsInDutch();
    }

private:
    // The tree's top folders carry the toolkit's English names.
    void NameRootsInDutch() {
        wxTreeCtrl* tree = GetTreeCtrl();
        if (!tree) return;
        static const char* const kNames[][2] = {
            {"Home directory", "Persoonlijke map"}, {"Desktop", "Bureaublad"}, {"Sections", "Onderdelen"}};
        wxTreeItemIdValue cookie;
        // Only the root's direct children are visited. Each one is matched against the translated
        // form of the English name, so the rename works with or without a loaded catalogue.
        for (wxTreeItemId item = tree->GetFirstChild(GetRootId(), cookie); item.IsOk();
             item = tree->GetNextChild(GetRootId(), cookie)) {
            for (const auto& name : kNames)
                if (tree->GetItemText(item) == wxGetTranslation(name[0])) tree->SetItemText(item, name[1]);
        }
    }

    wxDECLARE_CLASS(WxGenericDirCtrlOnDialog);
};
wxIMPLEMENT_CLASS(WxGenericDirCtrlOnDialog, wxGenericDirCtrl);

// The document list: single selection, one row per document; the Delete
// key deletes the selected document.
class WxListboxOnDialog : public wxListCtrl {
public:
    explicit WxListboxOnDialog(wxWindow* parent)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                     wxDefaultValidator, "Kies een bestand") {
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            // Every other key is skipped on, so the list keeps its own navigation and search.
            if (event.GetKeyCode() != WXK_DELETE && event.GetKeyCode() != WXK_NUMPAD_DELETE) {
                event.Skip();
                return;
            }
            if (WxFileManagerDialog* dialog = DialogOf(this)) dialog->DeleteSelected();
        });
    }

private:
    wxDECLARE_CLASS(WxListboxOnDialog);
};
wxIMPLEMENT_CLASS(WxListboxOnDialog, wxListCtrl);

namespace {

// Navigation keys that change windows stop at these; TAB goes on through
// the dialog.
void KeepWindowChange(wxNavigationKeyEvent& event) {
    // Window-change events are not skipped, so they stop here. All other navigation events
    // propagate through the dialog.
    if (!event.IsWindowChange()) event.Skip();
}

}  // namespace

class WxPanelOnDialog : public wxPanel {
public:
    explicit WxPanelOnDialog(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
        Bind(wxEVT_NAVIGATION_KEY, KeepWindowChange);
    }

private:
    wxDECLARE_CLASS(WxPanelOnDialog);
};
wxIMPLEMENT_CLASS(WxPanelOnDialog, wxPanel);

class WxButtonOnDialog : public wxButton {
public:
    WxButtonOnDialog(wxWindow* parent, int id, const char* label) : wxButton(parent, id, label) {
        Bind(wxEVT_NAVIGATION_KEY, KeepWindowChange);
    }

private:
    wxDECLARE_CLASS(WxButtonOnDialog);
};
wxIMPLEMENT_CLASS(WxButtonOnDialog, wxButton);

wxIMPLEMENT_CLASS(WxFileManagerDialog, wxDialog);

WxFileManagerDialog::WxFileManagerDialog(const std::string& caption, const std::string& path)
    : WxTopLevelControl(caption, this, false), m_currentPath(path) {}

bool WxFileManagerDialog::Build(CControlOwner* owner) {
    WxGuiSystem* gui = WxGuiSystem::Get();
    WxControlMain* main = gui ? gui->GetMainWindowControl() : nullptr;
    // Of the main window's client area: the toolkit's idea of its frame
    // may be wrong until the window manager reports it.
    const wxRect frame = ClientAreaOnScreen(main);
    // The dialog takes 90% of the main window's width and 80% of its height. For example, 1000×700
    // gives 900×560, which is then capped to the largest client size.
    wxSize size(frame.width * 9 / 10, frame.height * 8 / 10);
    size.DecTo(LargestClientSize(main));
    StyleBeforeCreation(this, main, GetNormalFont(), DialogColour(kTextColour, wxSYS_COLOUR_BTNTEXT),
                        DialogColour(kBackgroundColour, wxSYS_COLOUR_BTNFACE));
    if (!Create(main, GetId(), ToWxString(WxTopLevelControl::GetTitle()), CentredPosition(main, size), size,
                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"))
        return false;
    // The size given to Create is the outer size; this call makes the client area the computed
    // size.
    SetClientSize(size);
    HideUntilShown();

    // Documents opened through the alternative route have no send state.
    m_showStatus = ShowsDocumentStatus();

    m_splitter =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE, "splitter");
    m_leftPanel = new WxPanelOnDialog(m_splitter);
    m_rightPanel = new WxPanelOnDialog(m_splitter);
    m_leftPanel->SetName("panel");
    m_rightPanel->SetName("panel");

    // The starting folder is the current path's folder. When that is empty, the environment's
    // component folder is used, and failing both it stays empty.
    std::string start = m_currentPath.empty() ? std::string() : FolderOf(m_currentPath);
    if (start.empty() && HasEnvironment()) start = GetEnvironment()->GetComponentFolder();
    m_tree = new WxGenericDirCtrlOnDialog(m_leftPanel, PathToWx(start));
    m_tree->SetForegroundColour(DialogColour(kTextColour, wxSYS_COLOUR_WINDOWTEXT));
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_tree, 1, wxEXPAND);
    m_leftPanel->SetSizer(left);

    m_list = new WxListboxOnDialog(m_rightPanel);
    // Image 0 marks documents of the current year and image 1 all others, chosen by yearOffset in
    // ShowEntries.
    auto* icons = new wxImageList(kIconSize, kIconSize, true, 2);
    icons->Add(IconOf(NamedPicture::ThisYear));
    icons->Add(IconOf(NamedPicture::LastYear));
    m_list->AssignImageList(icons, wxIMAGE_LIST_SMALL);
    // m_columns maps each list column to its document column kind; whether a status column is
    // included follows m_showStatus.
    m_columns = DocumentListColumns(m_showStatus);
    for (size_t column = 0; column < m_columns.size(); ++column)
        m_list->InsertColumn(static_cast<long>(column), ToWxString(DocumentColumnTitle(m_columns[column])));
    m_note = new wxStaticText(m_rightPanel, wxID_ANY, wxEmptyString);
    m_note->Hide();
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_list, 1, wxEXPAND);
    // The note and the list share the panel, and ShowEntries shows only one of the two.
    right->Add(m_note, 1, wxEXPAND | wxALL, 10);
    m_rightPanel->SetSizer(right);
    // The folder tree starts with a third of the dialog's width.
    m_splitter->SplitVertically(m_leftPanel, m_rightPanel, size.x / 3);

    // Dutch captions: the toolkit's own are English without a catalogue.
    m_open = new WxButtonOnDialog(this, kFileManagerOpenId, "OK");
    m_cancel = new WxButtonOnDialog(this, kFileManagerCancelId, "Annuleren");
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->SetAffirmativeButton(m_open);
    buttons->SetCancelButton(m_cancel);
    buttons->Realize();
    // Escape ends the modal run with the Cancel id, and the Open id counts as the affirmative one.
    // OnButton still refuses Open while it is disabled.
    SetAffirmativeId(kFileManagerOpenId);
    SetEscapeId(kFileManagerCancelId);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_splitter, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    Layout();

    const std::string title = DocumentManagerTitle();
    if (!title.empty()) SetTitle(ToWxString(title));

    m_tree->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, &WxFileManagerDialog::OnFolderChosen, this);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &WxFileManagerDialog::OnRowSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &WxFileManagerDialog::OnRowSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &WxFileManagerDialog::OnRowActivated, this);
    m_list->Bind(wxEVT_LIST_COL_CLICK, &WxFileManagerDialog::OnColumnClick, this);
    Bind(wxEVT_CHAR_HOOK, &WxFileManagerDialog::OnCharHook, this);
    Bind(wxEVT_BUTTON, &WxFileManagerDialog::OnButton, this, kFileManagerOpenId);
    Bind(wxEVT_BUTTON, &WxFileManagerDialog::OnButton, this, kFileManagerCancelId);
    EnableOpen();
    SetOwner(owner);
    return true;
}

void WxFileManagerDialog::SetLabel(const std::string& text) {
    m_currentPath = text;
}

void WxFileManagerDialog::Activate() {
    SetActiveByte(true);
}

void WxFileManagerDialog::Deactivate() {
    SetActiveByte(false);
}

void WxFileManagerDialog::Show() {
    // The busy cursor stays paused while the dialog runs modally.
    BusyCursorPause pause(kBusyPauseLimit);
    m_result = 0;
    std::string folder;
    // Three cases are handled. For an existing document "/d/a.doc", the folder "/d/" must exist
    // and is shown. For a folder "/d/", that folder must exist and is shown. For a document
    // "/d/gone.doc" that no longer exists, the path is cut back to "/d/" without any existence
    // check.
    if (!m_currentPath.empty()) {
        folder = FolderOf(m_currentPath);
        const bool named = m_currentPath.back() != '/';
        if (!named || IsFile(m_currentPath)) {
            if (!FolderExists(named ? folder : m_currentPath)) {
                // When the folder is missing, the error is shown and the dialog is not shown at
                // all.
                ShowError(kFolderNotFound);
                return;
            }
            if (!named) folder = m_currentPath;
        } else {
            // The document named is gone: only its folder is kept.
            m_currentPath = folder;
        }
    } else if (HasEnvironment()) {
        folder = GetEnvironment()->GetComponentFolder();
    }
    if (!folder.empty()) m_tree->SetPath(PathToWx(folder));
    ShowFolder(folder);

    // Focus goes to Open when a row makes it usable, otherwise to Cancel. Any end other than Open
    // leaves the loop; Open leaves it only when OpenSelected answers true.
    for (;;) {
        if (m_open->IsEnabled())
            m_open->SetFocus();
        else
            m_cancel->SetFocus();
        if (ShowModal() != kFileManagerOpenId || OpenSelected()) break;
    }
}

bool WxFileManagerDialog::OpenSelected() {
    const long row = GetSelectedRow();
    // With no row selected the dialog simply closes, and m_result stays 0 as Show set it.
    if (row < 0) return true;
    const std::string path = m_entries[static_cast<size_t>(row)].path;
    if (!IsFile(path)) {
        ShowError(kCannotOpen);
        return true;
    }
    int result = 0;
    bool takeOver = false;
    if (!OpenDocumentFile(path, result, takeOver)) {
        // A failed open shows its queued messages. Answering false then brings the dialog back for
        // another choice.
        ShowQueuedMessages(false);
        return false;
    }
    // A new document (from a data file) counts as opened, too.
    if (result != 0) m_result = kOpened;
    return true;
}

void WxFileManagerDialog::ShowFolder(const std::string& folder) {
    std::string shown = folder;
    if (!shown.empty() && shown.back() != '/') shown += '/';
    // The folder always ends in a slash before the entries and the empty-folder note are read.
    m_entries = ReadDocumentEntries(shown, m_showStatus);
    m_note->SetLabel(ToWxString(EmptyFolderNote(shown)));
    ShowEntries();
}

void WxFileManagerDialog::ShowEntries() {
    // Both views are hidden while the rows are rebuilt; only the one that fits is shown again
    // afterwards.
    m_list->Hide();
    m_note->Hide();
    // The entries are sorted in place before the rows are inserted, so row i is entry i.
    m_sort.Apply(m_entries);
    m_list->DeleteAllItems();
    const int columns = m_list->GetColumnCount();
    const wxColour even = DialogColour(kBackgroundColour, wxSYS_COLOUR_WINDOW);
    const wxColour odd = DialogColour(kAlternateRowColour, wxSYS_COLOUR_WINDOW);
    long selected = -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CDocumentEntry& entry = m_entries[i];
        const long row =
            m_list->InsertItem(static_cast<long>(i), ToWxString(entry.kind), entry.yearOffset == 0 ? 0 : 1);
        for (int column = 1; column < columns; ++column)
            m_list->SetItem(row, column, ToWxString(DocumentColumnText(entry, m_columns[column])));
        // Rows alternate colours: even rows take the background slot, odd rows the alternate one.
        m_list->SetItemBackgroundColour(row, i % 2 == 0 ? even : odd);
        // The row whose path equals m_currentPath is selected. When no row matches, the first row
        // is.
        if (entry.path == m_currentPath) selected = row;
    }
    // Columns are sized only on the first fill, so later folders keep those widths.
    if (!m_columnsSized) SizeColumns();
    if (m_entries.empty()) {
        m_note->Show();
    } else {
        if (selected < 0) selected = 0;
        m_list->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_list->EnsureVisible(selected);
        m_list->Show();
    }
    m_rightPanel->Layout();
    EnableOpen();
}

namespace {

// The width that shows both the column's title and every row's text.
int FittingColumnWidth(wxListCtrl* list, int column) {
    // The width is measured once with the header and once with the contents, and the larger is
    // kept. For example, a header of 80 and contents of 60 give 80.
    list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    const int title = list->GetColumnWidth(column);
    list->SetColumnWidth(column, wxLIST_AUTOSIZE);
    return std::max(title, list->GetColumnWidth(column));
}

}  // namespace

void WxFileManagerDialog::SizeColumns() {
    m_columnsSized = true;
    const int columns = m_list->GetColumnCount();
    int widths = 0;
    for (int column = 0; column < columns; ++column) {
        const int width = FittingColumnWidth(m_list, column);
        m_list->SetColumnWidth(column, width);
        widths += width;
    }
    // Columns wider than the list widen the dialog as far as the screen
    // allows, so that every column shows; "Naam" takes what room is left.
    const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
    // For example, a panel of 600 with a 15-pixel scroll bar leaves room 585. Columns totalling
    // 700 ask Widen for 115. If all of it is granted, room becomes 700 and "Naam" keeps its width;
    // with columns totalling 500, "Naam" instead grows by 85.
    int room = m_rightPanel->GetClientSize().x - scrollBar;
    if (widths > room) room += Widen(widths - room);
    const int names = m_list->GetColumnWidth(DocumentColumnNames);
    // The max keeps "Naam" from shrinking when the dialog could not widen enough.
    m_list->SetColumnWidth(DocumentColumnNames, std::max(names, names + room - widths));
}

int WxFileManagerDialog::Widen(int extra) {
    const wxSize client = GetClientSize();
    // The new width is capped at the largest client size the parent allows. The return value is
    // the gain actually made, which is 0 when already at the cap.
    const int width = std::min(client.x + extra, LargestClientSize(GetParent()).x);
    if (width <= client.x) return 0;
    SetClientSize(width, client.y);
    Layout();
    // The dialog is re-centred only before it is first shown, so it does not jump while the user
    // is looking at it.
    if (!IsShown()) CentreOn(this, GetParent());
    return width - client.x;
}

long WxFileManagerDialog::GetSelectedRow() const {
    // Returns -1 when no row is selected.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void WxFileManagerDialog::EnableOpen() {
    const bool selected = !m_entries.empty() && GetSelectedRow() >= 0;
    m_open->Enable(selected);
    // Focus moves to Cancel only while the dialog is shown, so it does not stay on a disabled
    // Open.
    if (!selected && IsShown()) m_cancel->SetFocus();
}

void WxFileManagerDialog::SortByColumn(int column) {
    // A column index outside m_columns is ignored.
    if (column < 0 || static_cast<size_t>(column) >= m_columns.size()) return;
    m_sort.Click(m_columns[static_cast<size_t>(column)]);
    // The selected document stays selected in its new place.
    const long row = GetSelectedRow();
    const std::string kept = m_currentPath;
    // m_currentPath temporarily names the selected document so that ShowEntries selects it again
    // after the sort. It is restored afterwards, because it also stands for the current folder.
    if (row >= 0) m_currentPath = m_entries[static_cast<size_t>(row)].path;
    ShowEntries();
    m_currentPath = kept;
}

void WxFileManagerDialog::DeleteSelected() {
    // Deleting is refused while the program is busy.
    if (wxIsBusy()) return;
    const long row = GetSelectedRow();
    if (row < 0) return;
    const std::string path = m_entries[static_cast<size_t>(row)].path;
    // A missing file gives an error. The document that is open is refused with an information
    // message. Only Ask goes on to the confirmation.
    switch (CheckDocumentDelete(path, m_currentPath, OpenDocumentPath())) {
        case DeleteVerdict::Missing:
            ShowError(kCannotDelete);
            return;
        case DeleteVerdict::OpenDocument:
            ShowMessageNow(MessageKindInfo, NumberedMessageText(kOpenDocumentRefusal));
            return;
        case DeleteVerdict::Ask:
            break;
    }
    if (ShowMessageNow(MessageKindWarning, NumberedMessageText(kDeleteQuestion), nullptr, MessageButtonsOkCancel) !=
        MessageResultOk)
        return;
    // If the removal fails, the error is shown and the list and entries stay as they were.
    if (std::remove(path.c_str()) != 0) {
        ShowError(kCannotDelete);
        return;
    }
    // The entry and the row are erased at the same index, which keeps them parallel. Once the list
    // is empty, ShowEntries swaps in the empty-folder note.
    m_entries.erase(m_entries.begin() + row);
    m_list->DeleteItem(row);
    if (m_entries.empty()) ShowEntries();
    EnableOpen();
}

void WxFileManagerDialog::OnFolderChosen(wxTreeEvent& event) {
    // The event is skipped first, so the folder control's own handling still runs whatever happens
    // below.
    event.Skip();
    std::string folder = PathFromWx(m_tree->GetPath());
    if (folder.empty()) return;
    if (folder.back() != '/') folder += '/';
    // Choosing the shown folder again does not reread it. After a change, m_currentPath names the
    // folder, so ShowEntries selects the first row.
    if (folder == m_currentPath) return;
    m_currentPath = folder;
    ShowFolder(folder);
}

void WxFileManagerDialog::OnRowSelected(wxListEvent& event) {
    event.Skip();
    EnableOpen();
}

void WxFileManagerDialog::OnRowActivated(wxListEvent&) {
    // Activating a row ends the modal run with the Open id. Show's loop then opens the selected
    // document just as the Open button would.
    if (IsModal()) EndModal(kFileManagerOpenId);
}

void WxFileManagerDialog::OnColumnClick(wxListEvent& event) {
    SortByColumn(event.GetColumn());
}

void WxFileManagerDialog::OnCharHook(wxKeyEvent& event) {
    // Only F1 is handled here; every other key goes on to the focused control.
    if (event.GetKeyCode() != WXK_F1) {
        event.Skip();
        return;
    }
    if (wxIsBusy() || !HasEnvironment()) return;
    if (CGuiSystem* gui = GetGuiSystem())
        gui->RunTool(GuiToolHelp, std::to_string(GetEnvironment()->GetFileManagerHelpTopic()));
}

void WxFileManagerDialog::OnButton(wxCommandEvent& event) {
    // A disabled Open, for example one reached through the affirmative id, does not end the
    // dialog.
    if (event.GetId() == kFileManagerOpenId && !m_open->IsEnabled()) return;
    if (IsModal()) EndModal(event.GetId());
}
