#include "gui/wx/printing/print_run.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include <wx/gtk/print.h>
#include <wx/log.h>
#include <wx/print.h>

#include "core/text/message_queue.h"
#include "gui/print_text_file.h"
#include "gui/wx/look/wx_text.h"
#include "platform/private_folder.h"

namespace {

const char kPrintProblem[] = "Er is een probleem opgetreden bij het printen.";
// The type of the platform's print backend that prints to a file.
const char kFileBackendType[] = "GtkPrintBackendFile";

PrintFileCheckedHook g_checkedHook;

// A file address for the path.
std::string FileUri(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri ? uri : "";
    g_free(uri);
    return text;
}

// The file a file address of this machine names; empty for any other
// address.
std::string PathOfFileUri(const char* uri) {
    if (!uri) return std::string();
    gchar* host = nullptr;
    gchar* path = g_filename_from_uri(uri, &host, nullptr);
    std::string text = path && (!host || std::strcmp(host, "localhost") == 0) ? path : "";
    g_free(path);
    g_free(host);
    return text;
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A print to file through the printer dialog, written by the program
// itself. The file chosen is checked as the text print checks its own once
// the dialog is answered, before any page is made: a name the text print
// refuses (a link, another user's file, a folder, a named pipe, a device)
// is refused with the same message and the print stops. The platform's
// file printer opens the name only after the pages are made and writes
// into whatever stands there by then, through a link and into another
// user's file; so it is given a file in a private folder of the person's
// instead, and Place puts that file in place the way the text print puts
// its own, so that nothing put at the name after the check is written into.
class CPrintToFile {
public:
    CPrintToFile()
        : m_operationClass(g_type_class_ref(GTK_TYPE_PRINT_OPERATION)),
          m_jobClass(g_type_class_ref(GTK_TYPE_PRINT_JOB)) {
        // The signals exist once their classes do, which the program's
        // first print makes only later.
        m_beginPrint = g_signal_lookup("begin-print", GTK_TYPE_PRINT_OPERATION);
        m_statusChanged = g_signal_lookup("status-changed", GTK_TYPE_PRINT_JOB);
        m_beginPrintHook = g_signal_add_emission_hook(m_beginPrint, 0, &CPrintToFile::OnBeginPrint, this, nullptr);
        m_statusHook = g_signal_add_emission_hook(m_statusChanged, 0, &CPrintToFile::OnJobStatus, this, nullptr);
    }
    ~CPrintToFile() {
        g_signal_remove_emission_hook(m_beginPrint, m_beginPrintHook);
        g_signal_remove_emission_hook(m_statusChanged, m_statusHook);
        g_type_class_unref(m_jobClass);
        g_type_class_unref(m_operationClass);
        if (!m_made.empty()) unlink(m_made.c_str());
        if (!m_folder.empty()) rmdir(m_folder.c_str());
    }
    CPrintToFile(const CPrintToFile&) = delete;
    CPrintToFile& operator=(const CPrintToFile&) = delete;

    // The print was stopped at its file; the message saying why is queued.
    bool Refused() const { return m_refused; }
    // Whether the platform's file printer wrote the whole print into the
    // private file.
    bool Written() const { return m_written; }
    // The file chosen in the printer dialog.
    const std::string& Target() const { return m_target; }
    // Puts the print in place of the chosen file; false with the message
    // of the cause queued.
    bool Place() const { return PlacePrintFile(m_made, m_target); }

private:
    static gboolean OnBeginPrint(GSignalInvocationHint*, guint valueCount, const GValue* values, gpointer data) {
        if (valueCount > 0)
            static_cast<CPrintToFile*>(data)->Check(GTK_PRINT_OPERATION(g_value_get_object(&values[0])));
        return TRUE;  // stays for the next print of this run
    }
    static gboolean OnJobStatus(GSignalInvocationHint*, guint valueCount, const GValue* values, gpointer data) {
        if (valueCount > 0) static_cast<CPrintToFile*>(data)->Follow(GTK_PRINT_JOB(g_value_get_object(&values[0])));
        return TRUE;
    }

    void Check(GtkPrintOperation* operation) {
        GtkPrintSettings* settings = gtk_print_operation_get_print_settings(operation);
        // Only printing to a file has a target.
        const std::string path =
            PathOfFileUri(settings ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr);
        if (path.empty()) return;
        m_target = path;
        m_refused = CheckPrintTarget(path) == PrintTarget::Refused;
        if (!m_refused && !MakePrivateFile()) {
            QueueMessage(MessageKindError, PrintProblemText(FromWxString(wxSysErrorMsgStr())));
            m_refused = true;
        }
        if (m_refused) {
            gtk_print_operation_cancel(operation);
            return;
        }
        if (g_checkedHook) g_checkedHook(path);
    }

    // A file of the chosen name in a fresh folder that only this user may
    // enter.
    bool MakePrivateFile() {
        if (m_folder.empty()) m_folder = MakeFreshPrivateFolder(std::string(g_get_tmp_dir()) + "/qv2008-afdruk-");
        if (m_folder.empty()) return false;
        m_made = m_folder + "/" + NameOf(m_target);
        return true;
    }

    // Sends the file printer's job into the private file just before it
    // opens its file, and gives the job back the chosen name once it is
    // done, under which the desktop lists the print as a recent file.
    void Follow(GtkPrintJob* job) {
        GtkPrinter* printer = gtk_print_job_get_printer(job);
        GtkPrintBackend* backend = printer ? gtk_printer_get_backend(printer) : nullptr;
        if (!backend || std::strcmp(G_OBJECT_TYPE_NAME(backend), kFileBackendType) != 0 || m_made.empty()) return;
        GtkPrintSettings* settings = gtk_print_job_get_settings(job);
        switch (gtk_print_job_get_status(job)) {
            case GTK_PRINT_STATUS_SENDING_DATA:
                gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, FileUri(m_made).c_str());
                m_sent = true;
                break;
            case GTK_PRINT_STATUS_FINISHED:
            case GTK_PRINT_STATUS_FINISHED_ABORTED:
                if (!m_sent) break;
                gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, FileUri(m_target).c_str());
                m_written = gtk_print_job_get_status(job) == GTK_PRINT_STATUS_FINISHED;
                break;
            default:
                break;
        }
    }

    gpointer m_operationClass;
    gpointer m_jobClass;
    guint m_beginPrint = 0;
    guint m_statusChanged = 0;
    gulong m_beginPrintHook = 0;
    gulong m_statusHook = 0;
    std::string m_target;
    std::string m_folder;
    std::string m_made;
    bool m_refused = false;
    bool m_sent = false;  // the file printer was given the private file
    bool m_written = false;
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
    GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
    if (!settings || path.empty()) return;
    if (gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI)) return;
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, FileUri(path).c_str());
}

PrintRunOutcome RunPrinter(wxPrinter& printer, wxWindow* parent, wxPrintout* printout, bool prompt) {
    PrintRunOutcome outcome;
    CHeldLog log;
    CPrintToFile toFile;
    {
        COwnerOnlyFiles ownerOnly;
        outcome.printed = printer.Print(parent, printout, prompt);
    }
    outcome.refused = !outcome.printed && toFile.Refused();
    if (outcome.printed && toFile.Written()) {
        if (toFile.Place()) {
            outcome.file = toFile.Target();
        } else {
            outcome.printed = false;
            outcome.refused = true;
        }
    }
    outcome.cancelled = !outcome.printed && !outcome.refused && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
    outcome.problem = log.Errors();
    return outcome;
}

void SetPrintFileCheckedHookForTesting(PrintFileCheckedHook hook) {
    g_checkedHook = std::move(hook);
}

std::string PrintProblemText(const std::string& problem) {
    return problem.empty() ? kPrintProblem : std::string(kPrintProblem) + "\n\n" + problem;
}
