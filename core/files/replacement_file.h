// A file replaced the safe way: the new content goes into a new owner-only
// file of a unique hidden name beside the target, marked as the program's
// own, which is renamed over the target only once it is complete and on
// disk. Whatever was at the target stays as it was until then, and a failed
// replacement leaves nothing behind. A save that was killed half-way leaves
// its new file, which a later start or save removes.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// How a replacement ended; the failures tell the person what to do.
enum class ReplaceOutcome {
    Done,
    CreateFailed,  // the new file could not be created
    NoRoom,        // the disk, the user's quota or the file size limit is full
    Refused,       // the system refused the user a write or the final rename
    WriteFailed,   // writing, flushing or the final rename failed otherwise
};

class CReplacementFile {
public:
    CReplacementFile() = default;
    // Abandons a file that was not committed.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Removes what killed saves of the target left, then creates the new
    // file beside it; false when it cannot be created.
    bool Create(const std::string& target);
    bool IsOpen() const { return m_fd >= 0; }
    // Appends the bytes; false once a write failed.
    bool Write(std::string_view bytes);
    // Flushes the new file, renames it over the target and flushes the
    // folder; false (the new file gone, the target untouched) when any
    // write, the flush or the rename failed.
    bool Commit();
    // Removes the new file; the target stays as it was.
    void Abandon();
    // Why the last Write or Commit failed; Done while none did.
    ReplaceOutcome Failure() const { return m_failure; }

private:
    // Whether a Write or Commit since the last Create failed.
    bool Failed() const { return m_failure != ReplaceOutcome::Done; }

    std::string m_target;
    std::string m_temp;
    int m_fd = -1;
    ReplaceOutcome m_failure = ReplaceOutcome::Done;
};

// Removes the new files that saves in the folder left behind when the
// program was killed during them: hidden files that carry the replacement's
// own mark in their name, whose target name ends in one of the extensions
// (compared without case, dot included: ".QVD"), that are regular files of
// this user and that no running save holds. Answers how many went. A file
// without the mark is never taken, however much its name looks like one.
int RemoveStaleReplacements(const std::string& folder, std::initializer_list<std::string_view> extensions);
