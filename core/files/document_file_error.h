// Outcome of reading or writing a document or program-data file. The numbers
// are what the environment turns into messages; keep them.
#pragma once

#include <cstdint>

enum class DocumentFileError : int32_t {
    None = 0,
    InUse = 1,      // the file could not be opened
    BadHeader = 2,  // header text, person block or index digits not accepted
    BadChecksum = 3,
    BadFormat = 5,  // a record could not be read or names nothing storable
    NotFound = 7,
    CreateFailed = 10,
    NotWritable = 11,
    WriteFailed = 12,     // writing or replacing failed for a cause other than these two
    NoRoom = 13,          // the disk, the quota or the file size limit is full
    ReplaceRefused = 14,  // the system refused the user a write or the replacement
    NotAFile = 15,        // a folder, or something else that is no plain file, has the name
};
