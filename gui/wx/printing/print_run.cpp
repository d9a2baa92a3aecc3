#include "gui/wx/printing/print_run.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include <wx/gtk/print.h>
#include <wx/log.h>
#include <wx/print.h>

#include "core/text/message_queue.h"
#include "gui/print_text_file.h"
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

// The platform's object system and print operation, found in the running
// toolkit like its print settings above.
using EmissionHook = int (*)(void* hint, unsigned valueCount, const void* values, void* data);
using SignalLookup = unsigned (*)(const char* name, unsigned long type);
using AddEmissionHook = unsigned long (*)(unsigned signal, unsigned detail, EmissionHook hook, void* data,
                                          void (*destroy)(void*));
using RemoveEmissionHook = void (*)(unsigned signal, unsigned long hook);
using ValueObject = void* (*)(const void* value);
using TypeOf = unsigned long (*)();
using ClassRef = void* (*)(unsigned long type);
using ClassUnref = void (*)(void* typeClass);
using OperationSettings = GtkPrintSettings* (*)(GtkPrintOperation* operation);
using OperationCancel = void (*)(GtkPrintOperation* operation);

// Makes the file readable by its owner only, without following a link or
// waiting at a named pipe; false with the reason when it cannot be.
bool MakeOwnerOnly(const std::string& path, std::string& reason) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    bool done = fd >= 0;
    struct stat info {};
    if (done) done = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
    if (done && (info.st_mode & 0777) != 0600) done = fchmod(fd, 0600) == 0;
    if (!done) reason = FromWxString(wxSysErrorMsgStr());
    if (fd >= 0) close(fd);
    return done;
}

// Checks the file the printer dialog chose to print into while it lives:
// once the dialog is answered, before any page is made and before the
// platform touches the file. A name the text print refuses (a link,
// another user's file, a folder, a named pipe, a device) is refused here
// with the same message and the print stops. An existing file of the
// person's own is made owner-only first: the platform replaces it with a
// copy that takes the old file's mode while it is written.
class CPrintTargetCheck {
public:
    CPrintTargetCheck() {
        const auto lookup = PlatformFunction<SignalLookup>("g_signal_lookup");
        const auto add = PlatformFunction<AddEmissionHook>("g_signal_add_emission_hook");
        const auto operationType = PlatformFunction<TypeOf>("gtk_print_operation_get_type");
        m_value = PlatformFunction<ValueObject>("g_value_get_object");
        m_settings = PlatformFunction<OperationSettings>("gtk_print_operation_get_print_settings");
        m_cancel = PlatformFunction<OperationCancel>("gtk_print_operation_cancel");
        m_get = PlatformFunction<SettingsGet>("gtk_print_settings_get");
        const auto classRef = PlatformFunction<ClassRef>("g_type_class_ref");
        if (!lookup || !add || !operationType || !classRef || !m_value || !m_settings || !m_cancel || !m_get) return;
        // The operation's signals exist once its class does, which the
        // program's first print makes only later.
        m_class = classRef(operationType());
        m_signal = lookup("begin-print", operationType());
        if (m_signal) m_hook = add(m_signal, 0, &CPrintTargetCheck::OnBeginPrint, this, nullptr);
    }
    ~CPrintTargetCheck() {
        const auto remove = PlatformFunction<RemoveEmissionHook>("g_signal_remove_emission_hook");
        const auto classUnref = PlatformFunction<ClassUnref>("g_type_class_unref");
        if (m_hook && remove) remove(m_signal, m_hook);
        if (m_class && classUnref) classUnref(m_class);
    }
    CPrintTargetCheck(const CPrintTargetCheck&) = delete;
    CPrintTargetCheck& operator=(const CPrintTargetCheck&) = delete;

    // The print was stopped at its file; the message saying why is queued.
    bool Refused() const { return m_refused; }

private:
    static int OnBeginPrint(void*, unsigned valueCount, const void* values, void* data) {
        auto* check = static_cast<CPrintTargetCheck*>(data);
        if (valueCount > 0) check->Check(static_cast<GtkPrintOperation*>(check->m_value(values)));
        return 1;  // stays for the next print of this run
    }

    void Check(GtkPrintOperation* operation) {
        GtkPrintSettings* settings = operation ? m_settings(operation) : nullptr;
        const char* uri = settings ? m_get(settings, kOutputUri) : nullptr;
        // Only printing to a file has a target.
        const std::string path = uri ? PathOfFileUri(uri) : std::string();
        if (path.empty()) return;
        std::string reason;
        switch (CheckPrintTarget(path)) {
            case PrintTarget::Refused:
                m_refused = true;
                break;
            case PrintTarget::OwnFile:
                if (!MakeOwnerOnly(path, reason)) {
                    QueueMessage(MessageKindError, PrintProblemText(reason));
                    m_refused = true;
                }
                break;
            case PrintTarget::Absent:
                break;
        }
        if (m_refused) m_cancel(operation);
    }

    ValueObject m_value = nullptr;
    OperationSettings m_settings = nullptr;
    OperationCancel m_cancel = nullptr;
    SettingsGet m_get = nullptr;
    void* m_class = nullptr;
    unsigned m_signal = 0;
    unsigned long m_hook = 0;
    bool m_refused = false;
};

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
    CPrintTargetCheck targetCheck;
    {
        COwnerOnlyFiles ownerOnly;
        outcome.printed = printer.Print(parent, printout, prompt);
    }
    outcome.refused = !outcome.printed && targetCheck.Refused();
    outcome.cancelled = !outcome.printed && !outcome.refused && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
    outcome.problem = log.Errors();
    return outcome;
}

std::string PrintProblemText(const std::string& problem) {
    return problem.empty() ? kPrintProblem : std::string(kPrintProblem) + "\n\n" + problem;
}
