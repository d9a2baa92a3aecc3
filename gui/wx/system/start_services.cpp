/*
 * Starts the process-wide services the GUI needs: a per-user single-instance lock, the HTML help
 * book with the image and archive handlers it uses, and a reading of the modifier keys held now.
 * CheckSingleInstance builds its lock name with SingleInstanceName from the environment's program
 * file and the user id. It keeps the checker in a file-level pointer until ReleaseSingleInstance
 * resets it. InitHelpSystem registers handlers and only checks that the book can be read;
 * OpenHelpBook later loads the book into a WxHelpController the caller owns. Both read
 * HelpBookPath, which is empty when there is no environment.
 */
#include "gui/wx/system/start_services.h"

#include <memory>

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagxpm.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/sysopt.h>
#include <wx/utils.h>

#include "core/env/environment.h"
#include "gui/wx/look/wx_path.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/help_controller.h"

namespace {

// Holds the checker, and so the lock, for the life of the process; a second CheckSingleInstance
// call replaces it and drops the previous checker.
std::unique_ptr<wxSingleInstanceChecker> g_instanceChecker;

// Handlers are looked up by name, so repeated calls add each format once; the duplicate is deleted
// here because it was never handed to wxImage.
void AddImageHandler(wxImageHandler* handler) {
    if (wxImage::FindHandler(handler->GetName())) {
        delete handler;
        return;
    }
    wxImage::AddHandler(handler);
}

}  // namespace

// For program file "prog" and user id "user1" the name is ".prog-user1".
std::string SingleInstanceName(const std::string& programFileName, const std::string& userId) {
    return "." + programFileName + "-" + userId;
}

bool CheckSingleInstance() {
    std::string fileName;
    // Without an environment the file name stays empty, and the name becomes ".-user1".
    if (HasEnvironment()) fileName = GetEnvironment()->GetProgramFile().GetFileName();
    const std::string name = SingleInstanceName(fileName, FromWxString(wxGetUserId()));
    // wxLogNull silences toolkit log messages while the checker is created and queried.
    wxLogNull quiet;
    g_instanceChecker = std::make_unique<wxSingleInstanceChecker>();
    // A lock that cannot be created answers false, so the program goes on as if it were the only
    // instance.
    if (!g_instanceChecker->Create(ToWxString(name))) return false;
    return g_instanceChecker->IsAnotherRunning();
}

void ReleaseSingleInstance() {
    g_instanceChecker.reset();
}

std::string HelpBookPath() {
    if (!HasEnvironment()) return std::string();
    return GetEnvironment()->GetHelpFile().GetFullPath();
}

bool InitHelpSystem() {
    AddImageHandler(new wxXPMHandler);
    AddImageHandler(new wxJPEGHandler);
    // The static flag keeps repeated InitHelpSystem calls from registering the archive handler a
    // second time.
    static bool archiveHandlerAdded = false;
    if (!archiveHandlerAdded) {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        archiveHandlerAdded = true;
    }
    // A page's type comes from its extension: the machine's MIME database
    // may map ".htm" to nothing (the page then shows as source text), and
    // reading it costs more than the whole help book.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    const std::string book = HelpBookPath();
    return !book.empty() && wxFileName::IsFileReadable(PathToWx(book));
}

wxHtmlHelpController* OpenHelpBook() {
    const std::string book = HelpBookPath();
    if (book.empty()) return nullptr;
    auto controller = std::make_unique<WxHelpController>(wxHF_DEFAULT_STYLE);
    wxLogNull quiet;
    // The unique_ptr frees the controller on each failed path; release hands ownership to the
    // caller only once the book was added.
    if (!controller->AddBook(wxFileName(PathToWx(book)))) return nullptr;
    const wxHtmlBookRecArray& books = controller->GetHelpData()->GetBookRecArray();
    wxString title = books.empty() ? wxString() : books[0].GetTitle();
    if (!title.empty()) {
        // Percent signs in the book's title are doubled, so the format keeps a single %s, which is
        // filled with the page's title.
        title.Replace("%", "%%");
        controller->SetTitleFormat(title + " - %s");
    }
    return controller.release();
}

// 1, 2 and 3 select Shift, Control and Alt, read from the live keyboard state rather than from an
// event.
bool IsModifierKeyDown(int which) {
    switch (which) {
        case 1:
            return wxGetKeyState(WXK_SHIFT);
        case 2:
            return wxGetKeyState(WXK_CONTROL);
        case 3:
            return wxGetKeyState(WXK_ALT);
        default:
            return false;
    }
}
