// The document manager's dialog on a real window: a scratch folder of
// documents written by the program's own writer, the list with its columns,
// sorting by a header, the note of an empty folder, Delete refused for the
// open document and done after the question, and Open opening the chosen
// document through the environment.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "core/doc/document_base.h"
#include "core/doc/person_base.h"
#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "gui/display_settings.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_file_manager.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "support/number_owner.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

namespace {

namespace fs = std::filesystem;

// Reads one cell through FromWxString, so tests can compare it with the program's own narrow
// strings.
std::string CellText(wxListCtrl* list, long row, int column) {
    return FromWxString(list->GetItemText(row, column));
}

// Each test gets its own scratch folder with the product environment, its archives and amounts,
// the GUI system started and an empty "aanvragen/" folder for documents. TearDown undoes this,
// last step first.
class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("file-manager");
        // Points the documents-folder variable inside the scratch folder, so any lookup of it
        // never reaches the real user's folders.
        m_variables.Set("XDG_DOCUMENTS_DIR", scratch + "home/Documenten");
        // An empty answer from StartProductEnvironment is taken as failure.
        ASSERT_FALSE(StartProductEnvironment(scratch, m_variables).empty());
        gui = WxGuiSystem::Get();
        folder = scratch + "aanvragen/";
        fs::create_directories(folder);
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(GetEnvironment()->LoadAmountsAndInitialise());
        // The GUI system is started only after the archives are open and the amounts are loaded;
        // on failure its last error is printed.
        ASSERT_TRUE(gui->StartUp()) << gui->GetLastError();
        // Questions and errors are answered here, not in boxes.
        presenter = std::make_unique<CRecordingMessagePresenter>();
    }

    void TearDown() override {
        // The screenshot is taken before anything is destroyed, so it shows the state the test
        // failed in.
        if (HasFailure()) SaveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only the last dialog Make built is destroyed here, so a test that makes a second dialog
        // must destroy the first itself.
        if (dialog) dialog->WxTopLevelControl::Destroy();
        // Pumping lets the events queued by the destruction run while the presenter and GUI system
        // still exist.
        Pump(50);
        presenter.reset();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        // Resetting the environment and display settings keeps a scale or document from one test
        // out of the next.
        ResetEnvironmentForTesting();
        ResetDisplaySettingsForTesting();
    }

    // A document of that applicant written by the document's own writer.
    void SaveDocument(const std::string& name, const std::string& number, const std::string& applicant) {
        // The current document does the writing: it is reset first so no field of an earlier save
        // carries over, and reset again afterwards so the saved document is not left current.
        CDocumentBase* document = GetCurrentDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(ResetCurrentDocument(false));
        Write(document->Applicant()->SoFi(), "sNr", number);
        Write(document->Applicant(), "sNaam", applicant);
        document->SetDocumentPath(folder + name);
        ASSERT_TRUE(document->Save()) << name;
        ASSERT_TRUE(ResetCurrentDocument(false));
    }
    // Finds the member among the saved fields; a negative index means there is none, and the
    // assertion fails. A fatal assertion here returns only from Write, not from the calling test.
    static void Write(CDataNode* node, const char* member, const std::string& text) {
        ASSERT_NE(node, nullptr);
        const int index = node->FindMemberByName(member, MemberKind::SavedField);
        ASSERT_GE(index, 0) << member;
        CValue ignored;
        // The result value is not used; only the new value from the text is passed in.
        AccessNodeMember(ignored, node->Index(), index, CValue::FromText(text), true);
    }

    // The start path may be a file, whose row is then selected, or a folder. A control that is not
    // a WxFileManagerDialog fails the test.
    void Make(const std::string& path) {
        CControl* made = gui->CreateFileManagerDialog(&owner, "Documenten", path);
        dialog = dynamic_cast<WxFileManagerDialog*>(made);
        ASSERT_NE(dialog, nullptr);
    }
    // Runs the dialog; `act` runs inside its modal loop. A watchdog ends a
    // dialog that nothing ended, so the test fails instead of hanging.
    void Run(std::function<void()> act) {
        // Because Show blocks until the modal loop ends, the checks are started by a timer 0.3 s
        // in, from inside that loop.
        wxTimer start;
        start.Bind(wxEVT_TIMER, [act](wxTimerEvent&) { act(); });
        start.StartOnce(300);
        // The watchdog fires at 20 s, well after the checks start, and ends the dialog with Cancel
        // only if it is still modal.
        wxTimer watchdog;
        bool timedOut = false;
        watchdog.Bind(wxEVT_TIMER, [this, &timedOut](wxTimerEvent&) {
            timedOut = true;
            if (dialog->IsModal()) dialog->EndModal(kFileManagerCancelId);
        });
        // Both timers are locals, so one that has not fired when Run returns is destroyed with it
        // and never fires later.
        watchdog.StartOnce(20000);
        dialog->Show();
        // Show returns once the modal loop ends; timedOut is true only if the watchdog ended it.
        EXPECT_FALSE(timedOut) << "the dialog did not end";
    }
    // Column 2 holds the applicant's name, so this gives the names in the list's current order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (long row = 0; row < dialog->GetList()->GetItemCount(); ++row)
            names.push_back(CellText(dialog->GetList(), row, 2));
        return names;
    }
    // Moves the real pointer to the window's centre, for example (140, 215) for an 80x30 window at
    // (100, 200), pumps so the pointer arrives, then clicks and pumps so the click's handlers run.
    void Click(wxWindow* window) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        Pump(50);
        mouse.MouseClick();
        Pump(100);
    }

    WxGuiSystem* gui = nullptr;
    WxFileManagerDialog* dialog = nullptr;
    NumberOwner owner{0, 0};
    std::unique_ptr<CRecordingMessagePresenter> presenter;
    std::string folder;  // ends with "/"

private:
    CTestVariables m_variables;
};

// The documents are saved as b, a, c so the listing order cannot simply follow the save order.
TEST_F(FileManagerTest, ListsSortsAndOpensTheChosenDocument) {
    SaveDocument("b.QVD", "123456782", "Bakker");
    SaveDocument("a.QVD", "111222333", "Aarts");
    SaveDocument("c.QVD", "999888777", "Claes");
    // A file with the document extension whose contents are no document; it must not appear in the
    // list.
    std::FILE* garbage = std::fopen((folder + "kapot.QVD").c_str(), "w");
    ASSERT_NE(garbage, nullptr);
    std::fputs("geen document\r\n\x1a", garbage);
    std::fclose(garbage);
    // Starting on b.QVD's path makes its row the selected one.
    Make(folder + "b.QVD");

    // Stays false if the checks never ran, which the test then reports.
    bool checked = false;
    Run([&] {
        checked = true;
        wxListCtrl* list = dialog->GetList();
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(list->GetColumnCount(), 6) << "the file's name comes last";
        // A fatal assertion in the lambda returns only from it; the dialog then stays modal until
        // the watchdog ends it and Run reports the timeout.
        ASSERT_EQ(list->GetItemCount(), 3) << "the unreadable file is left out";
        EXPECT_FALSE(dialog->GetNote()->IsShown());
        // The current path's row is selected; Open may be pressed.
        const long selected = dialog->GetSelectedRow();
        ASSERT_GE(selected, 0);
        EXPECT_EQ(CellText(list, selected, 2), "Bakker");
        // The number 123456782 is shown grouped 4-2-3 with dots.
        EXPECT_EQ(CellText(list, selected, 1), "1234.56.782");
        EXPECT_EQ(CellText(list, selected, 0), "QV");
        EXPECT_EQ(CellText(list, selected, 4), "In bewerking");
        EXPECT_EQ(CellText(list, selected, 5), "b.QVD");
        EXPECT_TRUE(dialog->GetOpenButton()->IsEnabled());

        // A header click sorts; the same header again reverses.
        wxListEvent header(wxEVT_LIST_COL_CLICK, list->GetId());
        header.SetEventObject(list);
        header.m_col = 2;
        list->GetEventHandler()->ProcessEvent(header);
        EXPECT_EQ(Names(), (std::vector<std::string>{"Aarts", "Bakker", "Claes"}));
        list->GetEventHandler()->ProcessEvent(header);
        // The second click on the same header reverses the order.
        EXPECT_EQ(Names(), (std::vector<std::string>{"Claes", "Bakker", "Aarts"}));
        EXPECT_EQ(CellText(list, dialog->GetSelectedRow(), 2), "Bakker") << "the selection follows its row";

        // Choose Claes and press Open.
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Pump(50);
        Click(dialog->GetOpenButton());
    });
    EXPECT_TRUE(checked);
    // IsModified reports that a document was opened.
    EXPECT_TRUE(dialog->IsModified()) << "a document was opened";
    EXPECT_EQ(GetCurrentDocument()->GetPath(), folder + "c.QVD");
    // Opening a document must not have shown any question or error.
    EXPECT_TRUE(presenter->Shown().empty());
}

// In a folder named with letters of any script, as a home folder can be:
// its documents are listed and opened, and the note of an empty folder
// shows its name as well as the program's characters can.
TEST_F(FileManagerTest, AFolderNamedWithAnyLetterIsListedOpenedAndNamed) {
    // Strips the 10 characters of "aanvragen/" to get the scratch folder back.
    const std::string scratch = folder.substr(0, folder.size() - std::string("aanvragen/").size());
    // SaveDocument and Make use the member folder, so changing it sends both into the new folder.
    folder = scratch + "zo\u00EB \u0141\u00F3d\u017A/";
    // Creates the new folder as well as its empty subfolder "leeg".
    fs::create_directories(folder + "leeg");
    SaveDocument("123456782.QVD", "123456782", "Jans\xE9n");
    Make(folder);
    Run([&] {
        wxListCtrl* list = dialog->GetList();
        ASSERT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(CellText(list, 0, 2), "Jans\xE9n");
        EXPECT_EQ(CellText(list, 0, 5), "123456782.QVD");
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Pump(50);
        Click(dialog->GetOpenButton());
    });
    EXPECT_TRUE(dialog->IsModified()) << "the document was not opened";
    EXPECT_EQ(GetCurrentDocument()->GetPath(), folder + "123456782.QVD");
    EXPECT_TRUE(presenter->Shown().empty());
    // Destroyed here because Make overwrites the pointer and TearDown destroys only the last
    // dialog.
    dialog->WxTopLevelControl::Destroy();
    Pump(50);

    Make(folder + "leeg/");
    Run([&] {
        EXPECT_TRUE(dialog->GetNote()->IsShown());
        // The note is the folder's full path followed by the Dutch sentence. The literal is split
        // after \xF3 because 'd' is a hex digit and would otherwise become part of that escape.
        EXPECT_EQ(FromWxString(dialog->GetNote()->GetLabel()),
                  scratch +
                      "zo\xEB ?\xF3"
                      "d?/leeg/ bevat geen bestanden die met dit programma geopend kunnen worden");
        dialog->EndModal(kFileManagerCancelId);
    });
}

// Over the program's main window the dialog is narrower than the screen;
// still every column shows beside the others, the file's name too.
TEST_F(FileManagerTest, EveryColumnShowsOverTheMainWindow) {
    // A long applicant name makes the name column wide.
    SaveDocument("123456782.QVD", "123456782", "Van den Bergh-Schoonhoven");
    NumberOwner mainOwner{0, 0};
    // The main window gets its own owner, and its layout is done and pumped so it has its size
    // before the dialog is made over it.
    auto* main = dynamic_cast<WxControlBase*>(gui->CreateMainWindow(&mainOwner, "Kroostvergoeding"));
    ASSERT_NE(main, nullptr);
    main->LayoutChildren();
    Pump(200);
    Make(folder);
    Run([&] {
        wxListCtrl* list = dialog->GetList();
        ASSERT_EQ(list->GetItemCount(), 1);
        // Each cell must be at least as wide as its text, and the rightmost cell edge must lie
        // within the list; with cells ending at 120, 300 and 560, right is 560 and must not exceed
        // the client width.
        int right = 0;
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxRect cell;
            ASSERT_TRUE(list->GetSubItemRect(0, column, cell));
            EXPECT_GE(cell.width, list->GetTextExtent(list->GetItemText(0, column)).x) << "column " << column;
            right = std::max(right, cell.GetRight());
        }
        EXPECT_LE(right, list->GetClientSize().x) << "the last column lies outside the list";
        dialog->EndModal(kFileManagerCancelId);
    });
    // TearDown does not know about this window, so the test destroys it.
    main->Destroy();
}

// Every word the dialog shows is Dutch: its buttons and the folder tree's
// top folders, which the toolkit names in English.
TEST_F(FileManagerTest, TheDialogSpeaksDutch) {
    Make(folder);
    std::vector<std::string> words;
    // Walks every window below the dialog, recursively, collecting button labels.
    std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
        if (auto* button = dynamic_cast<wxButton*>(window)) words.push_back(FromWxString(button->GetLabelText()));
        for (wxWindow* child : window->GetChildren()) collect(child);
    };
    collect(dialog);
    wxTreeCtrl* tree = dialog->GetTree()->GetTreeCtrl();
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = dialog->GetTree()->GetRootId();
    // Collects the names of the folder tree's top items, directly below its root.
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk(); item = tree->GetNextChild(root, cookie))
        words.push_back(FromWxString(tree->GetItemText(item)));
    // None of the toolkit's English names for these may appear.
    for (const char* english : {"Cancel", "Home directory", "Desktop"})
        EXPECT_EQ(std::find(words.begin(), words.end(), english), words.end()) << english;
    EXPECT_NE(std::find(words.begin(), words.end(), "Annuleren"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "Persoonlijke map"), words.end());
}

TEST_F(FileManagerTest, DeleteIsRefusedForTheOpenDocumentAndDoneAfterTheQuestion) {
    // open.QVD is then made the current document, so deleting it must be refused.
    SaveDocument("open.QVD", "123456782", "Open");
    SaveDocument("weg.QVD", "111222333", "Weg");
    bool created = false;
    ASSERT_TRUE(GetCurrentDocument()->OpenDocument(folder + "open.QVD", created, false));
    // The dialog's current path is the folder only.
    Make(folder);

    Run([&] {
        wxListCtrl* list = dialog->GetList();
        ASSERT_EQ(list->GetItemCount(), 2);
        // The listing order is not fixed, so the row is found by its name.
        const long open = CellText(list, 0, 2) == "Open" ? 0 : 1;
        list->SetItemState(open, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // The list gets focus so the simulated Delete key goes to it.
        list->SetFocus();
        Pump(50);
        wxUIActionSimulator keys;
        keys.Char(WXK_DELETE);
        Pump(100);
        // Only message 2104 is shown, and the file stays.
        EXPECT_EQ(presenter->ShownTexts(), std::vector<std::string>{NumberedMessageText(2104)});
        EXPECT_TRUE(fs::exists(folder + "open.QVD"));

        // Clears what was recorded; the scripted answers are used in order, Cancel for the first
        // question and Ok for the second.
        presenter->Forget();
        presenter->ScriptAnswers({MessageResultCancel, MessageResultOk});
        // With two rows, 1 - open is the other document's row.
        list->SetItemState(1 - open, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        dialog->DeleteSelected();
        EXPECT_TRUE(fs::exists(folder + "weg.QVD")) << "Cancel keeps the file";
        dialog->DeleteSelected();
        // The question 2103 is asked at each delete; only the Ok answer removes the file and its
        // row.
        EXPECT_EQ(presenter->ShownTexts(),
                  (std::vector<std::string>{NumberedMessageText(2103), NumberedMessageText(2103)}));
        EXPECT_FALSE(fs::exists(folder + "weg.QVD"));
        EXPECT_EQ(list->GetItemCount(), 1);

        // An empty folder shows the note in place of the list.
        fs::create_directories(folder + "leeg");
        // Switches the dialog to another folder without closing it.
        dialog->ShowFolder(folder + "leeg/");
        EXPECT_TRUE(dialog->GetNote()->IsShown());
        EXPECT_FALSE(list->IsShown());
        EXPECT_EQ(FromWxString(dialog->GetNote()->GetLabel()),
                  folder + "leeg/ bevat geen bestanden die met dit programma geopend kunnen worden");
        // With no file listed, Open cannot be pressed.
        EXPECT_FALSE(dialog->GetOpenButton()->IsEnabled());
        dialog->EndModal(kFileManagerCancelId);
    });
    // Cancel leaves the current document as it was.
    EXPECT_FALSE(dialog->IsModified());
}

TEST_F(FileManagerTest, AVanishedDocumentCannotBeOpened) {
    SaveDocument("weg.QVD", "111222333", "Weg");
    Make(folder);
    Run([&] {
        ASSERT_EQ(dialog->GetList()->GetItemCount(), 1);
        // The file disappears after it was listed; ending with the Open id then must show the
        // error and open nothing.
        fs::remove(folder + "weg.QVD");
        dialog->EndModal(kFileManagerOpenId);
    });
    EXPECT_EQ(presenter->ShownTexts(), std::vector<std::string>{"Het bestand kan niet worden geopend."});
    EXPECT_FALSE(dialog->IsModified());
}

}  // namespace
