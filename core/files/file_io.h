// POSIX file handling shared by the file formats: whole-file reads under an
// optional exclusive lock, and replacement of a file by a complete new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/files/document_file_error.h"
#include "core/files/replacement_file.h"

// Whether anything exists at the path.
bool PathExists(const std::string& path);

// Whether what exists at the path is a plain file (a link to one counts).
bool IsPlainFile(const std::string& path);

// An existing file that may be replaced: it can be written and carries a
// write permission bit. The bit check makes a read-only file count as such
// even for a user whom the system lets write anyway.
bool IsWritableFile(const std::string& path);

// The new key byte of a scrambled file: random, never 0.
uint8_t NewFileKey();
// Tests fix the key of every file written from now on; 0 restores the
// random key.
void SetFileKeyForTesting(uint8_t key);

// A file opened for reading, optionally under a non-blocking exclusive lock
// that lasts until the object goes.
class CInputFile {
public:
    CInputFile() = default;
    ~CInputFile();
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    // False when the file cannot be opened or, with exclusive, is locked.
    bool Open(const std::string& path, bool exclusive);
    // The whole content; false on a read error or when it is larger than
    // maxSize (no file of ours comes near it).
    bool ReadAll(std::string& out, size_t maxSize = kMaxFileSize);
    void Close();

    static constexpr size_t kMaxFileSize = 64u << 20;

private:
    int m_fd = -1;
};

// Reads a whole file without locking; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

// The header text of file bytes from pos up to and including the byte 26
// that ends it, at most limit bytes; pos moves past what was read. False
// without a 26 within the limit.
bool ReadHeaderTextAt(const std::string& bytes, size_t& pos, size_t limit, std::string& header);

// Writes the bytes to a new owner-only file of a unique name in the path's
// folder, flushes it to disk, renames it over the path and flushes the
// folder. On any failure the new file is removed and whatever was at the
// path stays as it was. Every file of ours is replaced this way
// (CReplacementFile).
ReplaceOutcome ReplaceFileWith(const std::string& path, const std::string& bytes);

// The document-file error of a replacement's outcome.
DocumentFileError SaveErrorOf(ReplaceOutcome outcome);
