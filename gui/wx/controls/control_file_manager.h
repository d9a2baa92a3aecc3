// The document manager's window: a folder tree on the left and, on the
// right, the documents of this program found in the chosen folder with
// their kind, citizen service number, names, save time and send state. The
// user sorts the list, deletes a document with the Delete key and opens
// one; the dialog opens it itself and tells its view through the modified
// state whether a document was opened. Showing the control runs it modally.
#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

#include "core/env/document_list.h"
#include "gui/wx/controls/top_level_control.h"

class wxButton;
class wxGenericDirCtrl;
class wxListCtrl;
class wxListEvent;
class wxSplitterWindow;
class wxStaticText;
class wxTreeEvent;

// Button ids of the dialog's standard row.
constexpr int kFileManagerOpenId = 5100;
constexpr int kFileManagerCancelId = 5101;

class WxFileManagerDialog : public wxDialog, public WxTopLevelControl {
public:
    // path: the folder or document the dialog starts on.
    WxFileManagerDialog(const std::string& caption, const std::string& path);

    // The dialog over the main window with tree, list, note and buttons.
    bool Build(CControlOwner* owner) override;
    // Runs the dialog until it ends; a document chosen with Open is opened.
    void Show() override;
    // The current path (folder or document).
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return m_currentPath; }
    // A document was opened.
    bool IsModified() override { return m_result == kOpened; }
    void Activate() override;
    void Deactivate() override;

    // ---- What the window shows (tests read these).
    // Reads the folder's documents and shows them.
    void ShowFolder(const std::string& folder);
    const std::vector<CDocumentEntry>& GetEntries() const { return m_entries; }
    wxListCtrl* GetList() const { return m_list; }
    wxGenericDirCtrl* GetTree() const { return m_tree; }
    wxStaticText* GetNote() const { return m_note; }
    wxButton* GetOpenButton() const { return m_open; }
    // The selected row, -1 for none.
    long GetSelectedRow() const;
    // A click on a column header.
    void SortByColumn(int column);
    // The Delete key on the list.
    void DeleteSelected();

private:
    static constexpr int kOpened = 2;

    // Fills the list control from the entries in their sorted order.
    void ShowEntries();
    // Every column as wide as its title and texts; "Naam" also takes the
    // room left.
    void SizeColumns();
    // Widens the dialog by up to `extra` pixels, as far as the screen
    // allows; answers by how much.
    int Widen(int extra);
    void EnableOpen();
    // The chosen row's document is opened; false when the dialog should
    // run again.
    bool OpenSelected();

    void OnFolderChosen(wxTreeEvent& event);
    void OnRowSelected(wxListEvent& event);
    void OnRowActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnButton(wxCommandEvent& event);

    std::string m_currentPath;
    int m_result = 0;
    wxSplitterWindow* m_splitter = nullptr;
    wxWindow* m_leftPanel = nullptr;
    wxWindow* m_rightPanel = nullptr;
    wxGenericDirCtrl* m_tree = nullptr;
    wxListCtrl* m_list = nullptr;
    wxStaticText* m_note = nullptr;
    wxButton* m_open = nullptr;
    wxButton* m_cancel = nullptr;
    bool m_showStatus = true;
    bool m_columnsSized = false;
    std::vector<int> m_columns;  // the document column of each list column
    std::vector<CDocumentEntry> m_entries;
    CDocumentSort m_sort;

    wxDECLARE_CLASS(WxFileManagerDialog);
};
