#include "gui/wx/printing/print_run.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <vector>

#include <wx/gtk/print.h>
#include <wx/log.h>
#include <wx/print.h>

#include "gui/wx/look/wx_text.h"

namespace {

const char kPrintProblem[] = "Er is een probleem opgetreden bij het printen.";
// The platform's settings key of the print-to-file target.
const char kOutputUri[] = "output-uri";

// The platform's print settings accessors, found in the running toolkit:
// the toolkit offers no way to the print-to-file target.
using SettingsGet = const char* (*)(GtkPrintSettings*, const char*);
using SettingsSet = void (*)(GtkPrintSettings*, const char*, const char*);

template <typename Function>
Function PlatformFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// A file address for the path: every byte but the unreserved ones and "/"
// written as %XX.
std::string FileUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char byte : path) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '_' || byte == '.' ||
                           byte == '~';
        if (plain) {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

// The file a file address names; empty for any other address.
std::string PathOfFileUri(const std::string& uri) {
    static const std::string kScheme = "file://";
    if (uri.compare(0, kScheme.size(), kScheme) != 0 || uri.size() == kScheme.size() || uri[kScheme.size()] != '/')
        return std::string();
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string path;
    for (size_t i = kScheme.size(); i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
            path += static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2]));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

// The print-to-file target of the print data; empty when there is none.
std::string PrintFileTarget(const wxPrintData& data) {
    auto* native = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
    const auto get = PlatformFunction<SettingsGet>("gtk_print_settings_get");
    if (!native || !native->GetPrintConfig() || !get) return std::string();
    const char* uri = get(native->GetPrintConfig(), kOutputUri);
    return uri ? PathOfFileUri(uri) : std::string();
}

// The clock the system stamps files with.
timespec FileClockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

bool NotBefore(const timespec& time, const timespec& start) {
    return time.tv_sec > start.tv_sec || (time.tv_sec == start.tv_sec && time.tv_nsec >= start.tv_nsec);
}

// The platform replaces an existing print file with one of the old file's
// mode, which the umask does not cover. A plain file of this user at the
// target that this print wrote is made owner-only; a symbolic link is not
// followed, and a file the print did not touch (the print went to a
// printer) keeps its mode.
void KeepPrintFileOwnerOnly(const std::string& path, const timespec& printStart) {
    if (path.empty()) return;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
        NotBefore(info.st_mtim, printStart) && (info.st_mode & 0777) != 0600)
        fchmod(fd, 0600);
    close(fd);
}

// Holds the toolkit's error texts while it lives instead of showing them.
class CHeldLog : public wxLog {
public:
    CHeldLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~CHeldLog() override { wxLog::SetActiveTarget(m_previous); }
    CHeldLog(const CHeldLog&) = delete;
    CHeldLog& operator=(const CHeldLog&) = delete;

    // The error texts, one a line, without the toolkit's own lead-in.
    std::string Errors() const {
        const wxString leadIn = wxGetTranslation("Error while printing: ");
        std::string errors;
        for (wxString text : m_errors) {
            wxString rest;
            if (text.StartsWith(leadIn, &rest)) text = rest;
            if (text.empty()) continue;
            if (!errors.empty()) errors += '\n';
            errors += FromWxString(text);
        }
        return errors;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) m_errors.push_back(text);
    }

private:
    wxLog* m_previous;
    std::vector<wxString> m_errors;
};

// Files created while it lives are readable by their owner only: the
// platform's print backends create the print file themselves.
class COwnerOnlyFiles {
public:
    COwnerOnlyFiles() : m_previous(umask(077)) {}
    ~COwnerOnlyFiles() { umask(m_previous); }
    COwnerOnlyFiles(const COwnerOnlyFiles&) = delete;
    COwnerOnlyFiles& operator=(const COwnerOnlyFiles&) = delete;

private:
    mode_t m_previous;
};

}  // namespace

void OfferPrintFile(wxPrintData& data, const std::string& path) {
    auto* native = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
    const auto get = PlatformFunction<SettingsGet>("gtk_print_settings_get");
    const auto set = PlatformFunction<SettingsSet>("gtk_print_settings_set");
    if (!native || !native->GetPrintConfig() || !get || !set || path.empty()) return;
    if (get(native->GetPrintConfig(), kOutputUri)) return;
    set(native->GetPrintConfig(), kOutputUri, FileUri(path).c_str());
}

PrintRunOutcome RunPrinter(wxPrinter& printer, wxWindow* parent, wxPrintout* printout, bool prompt) {
    PrintRunOutcome outcome;
    CHeldLog log;
    const timespec start = FileClockNow();
    {
        COwnerOnlyFiles ownerOnly;
        outcome.printed = printer.Print(parent, printout, prompt);
    }
    if (outcome.printed) KeepPrintFileOwnerOnly(PrintFileTarget(printer.GetPrintDialogData().GetPrintData()), start);
    outcome.cancelled = !outcome.printed && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
    outcome.problem = log.Errors();
    return outcome;
}

std::string PrintProblemText(const std::string& problem) {
    return problem.empty() ? kPrintProblem : std::string(kPrintProblem) + "\n\n" + problem;
}
