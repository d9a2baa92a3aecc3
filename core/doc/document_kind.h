// One row of the table of document kinds the program reads: its own
// documents, the previous year's, non-fiscal data files.
#pragma once

#include <cstdint>
#include <string>

// Kind bits of a row.
enum DocumentKindBit : int32_t {
    DocumentKindCurrent = 1,       // this program's documents
    DocumentKindPreviousYear = 2,  // documents of the previous year's program
    DocumentKindVia = 4,           // documents opened through the alternative route
    DocumentKindNonFiscal = 8,     // non-fiscal data files
};

struct CDocumentKind {
    // Exact header text of such files, ending with CR, LF and the character 26.
    std::string headerLine;
    // With its dot (".QVD").
    std::string extension;
    // Product folder the row's documents lie in; empty means the legacy folder.
    std::string folderName;
    // 0 for files that are no documents.
    int32_t productCodeWord = 0;
    int32_t year = 0;
    bool enabled = false;
    int32_t kindBits = 0;
};
