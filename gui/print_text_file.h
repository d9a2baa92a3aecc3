// The print-to-file side of a print output: the name of the text file, the
// question before an existing file is overwritten, and the file itself,
// written line by line. Both the toolkit's print output and the test fake
// write their text files through here.
#pragma once

#include <string>

#include "core/files/replacement_file.h"

// The path of the text file a print goes to, from the name typed (a text of
// the program). Empty stays empty (printer or preview); a name without an
// absolute folder goes into the documents folder, a name without an
// extension gets ".txt" behind.
std::string PrintFileName(const std::string& typed, const std::string& documentsFolder);
// The same with the user's documents folder.
std::string PrintFileName(const std::string& typed);

// What lies at the name a print is to be written to: nothing, a plain file
// of this user, or something a print must never be written into or
// through: a link or another user's file (message 2920 is queued), or what
// is no plain file at all, such as a folder, a named pipe or a device (2921).
enum class PrintTarget { Absent, OwnFile, Refused };
PrintTarget CheckPrintTarget(const std::string& path);

// Puts a finished print file, made where nobody else can reach it, in
// place of the file at the path the way a text print is put in place: what
// stands at the path is checked again (a link or another user's file put
// there meanwhile is refused as CheckPrintTarget refuses it, and never
// written into), and the content goes into a new owner-only file beside it
// that is renamed over it. False when the file is not in place; the message
// of the cause is queued (2001 when no new file can be made, else as Close).
bool PlacePrintFile(const std::string& made, const std::string& path);

class CPrintTextFile {
public:
    enum class OpenResult {
        Opened,
        Declined,  // the user would not overwrite the existing file; nothing queued
        Failed,    // message 2001 (2920 for a file that is not ours, 2921 for no plain file) is queued
    };

    // Longest line written, in characters; longer texts are cut.
    static constexpr size_t kMaxLineLength = 80;

    CPrintTextFile() = default;
    // Closes an open file as Close does.
    ~CPrintTextFile();
    CPrintTextFile(const CPrintTextFile&) = delete;
    CPrintTextFile& operator=(const CPrintTextFile&) = delete;

    // Starts the named file (PrintFileName) as a new owner-only file that
    // replaces it when closed, after asking message 2918 when it exists. A
    // name with two ":" or a file that cannot be made fails with message
    // 2001; a link or another user's file is refused with message 2920,
    // anything that is no plain file (a folder, a named pipe) with 2921;
    // neither is ever written through.
    OpenResult Open(const std::string& path);
    bool IsOpen() const { return m_file.IsOpen(); }
    const std::string& GetPath() const { return m_path; }
    // Writes the text (Windows-1252) as one line in UTF-8 ended by "\n";
    // false once writing failed.
    bool WriteLine(const std::string& text);
    // Whether a write, the flush or the close failed.
    bool HasFailed() const { return m_failed; }
    // Flushes the file and puts it in place of the named one. When anything
    // failed, the named file stays as it was, the message of the cause is
    // queued unless a message is queued already (2002 no room, 2041 a name
    // the user may not replace, 2042 anything else), and the answer is
    // false.
    bool Close();

private:
    bool Flush();

    std::string m_path;
    std::string m_buffer;  // lines not yet written
    CReplacementFile m_file;
    bool m_failed = false;
};
