// The print-to-file side of a print output: the name of the text file, the
// question before an existing file is overwritten, and the file itself,
// written line by line. Both the toolkit's print output and the test fake
// write their text files through here.
#pragma once

#include <string>

// The text file a print goes to. Empty stays empty (printer or preview); a
// name without a folder gets the component folder in front, a name without
// an extension gets ".txt" behind.
std::string PrintFileName(const std::string& name, const std::string& componentFolder);
// The same with the environment's component folder (none without one).
std::string PrintFileName(const std::string& name);

class CPrintTextFile {
public:
    enum class OpenResult {
        Opened,
        Declined,  // the user would not overwrite the existing file; nothing queued
        Failed,    // message 2001 is queued
    };

    // Longest line written; longer texts are cut.
    static constexpr size_t kMaxLineLength = 80;

    CPrintTextFile() = default;
    // Closes an open file as Close does.
    ~CPrintTextFile();
    CPrintTextFile(const CPrintTextFile&) = delete;
    CPrintTextFile& operator=(const CPrintTextFile&) = delete;

    // Opens the named file (PrintFileName) for writing, owner-only, after
    // asking message 2918 when it exists. A name with two ":" or a file that
    // cannot be opened fails with message 2001.
    OpenResult Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& GetPath() const { return m_path; }
    // Writes the text as one line ended by "\n"; false once writing failed.
    bool WriteLine(const std::string& text);
    // Whether a write, the flush or the close failed.
    bool HasFailed() const { return m_failed; }
    // Flushes and closes the file. When anything failed, message 2002 is
    // queued unless a message is queued already, and the answer is false.
    bool Close();

private:
    bool Flush();

    std::string m_path;
    std::string m_buffer;  // lines not yet written
    int m_fd = -1;
    bool m_failed = false;
};
