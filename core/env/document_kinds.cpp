/*
 * Maps the environment's document-kind table to enable flags and folders. The enable calls and
 * FindDocumentKind work on the member table. DocumentKindFolder and HasDocumentsInFolder reach the
 * table through the singleton instead, so they need a live environment. A row's folder is the
 * legacy folder or the data folder with two levels replaced, and a four-digit year level is added
 * to either.
 */
#include "core/env/environment.h"

#include <cstdio>

#include "platform/file_search.h"
#include "platform/legacy_folder.h"
#include "platform/make_folders.h"

namespace {

// Drops the last folder level of a folder that ends with the separator.
void DropLastLevel(std::string& folder) {
    if (folder.size() <= 1) return;
    // Searching from size()-2 skips the trailing separator, so the separator before the last level
    // is found. For example, "/a/b/c/" becomes "/a/b/". Without an earlier separator the whole
    // string is erased.
    const size_t slash = folder.rfind(GetPathSeparator(), folder.size() - 2);
    folder.erase(slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

void CProgramEnvironment::EnableDocumentKinds(int32_t mask) {
    // A mask of 0 disables every row, and a row with kind bits 0 stays disabled under any mask.
    for (CDocumentKind& kind : m_documentKinds) kind.enabled = (kind.kindBits & mask) != 0;
}

void CProgramEnvironment::EnableAllDocumentKinds() {
    for (CDocumentKind& kind : m_documentKinds) kind.enabled = true;
}

CDocumentKind* CProgramEnvironment::FindDocumentKind(int32_t kindBits) {
    if (m_documentKinds.empty()) return nullptr;
    for (CDocumentKind& kind : m_documentKinds) {
        // Kind bits 0 never match, so asking for 0 always yields row 0.
        if (kindBits != 0 && kind.kindBits == kindBits) return &kind;
    }
    return &m_documentKinds[0];
}

bool CProgramEnvironment::DocumentKindFolder(int row, std::string& folder) {
    return ::DocumentKindFolder(row, folder);
}

bool DocumentKindFolder(int row, std::string& folder) {
    folder.clear();
    if (!HasEnvironment()) return false;
    const std::vector<CDocumentKind>& kinds = GetEnvironment()->GetDocumentKinds();
    // Out of range, the answer is false and the folder stays empty.
    if (row < 0 || static_cast<size_t>(row) >= kinds.size()) return false;
    const CDocumentKind& kind = kinds[static_cast<size_t>(row)];

    if (kind.folderName.empty()) {
        folder = LegacyFolder();
        if (folder.empty()) return false;
    } else {
        // The data folder is <documents>/Tarvelonkantoor/<product>/<year>/:
        // the row's product and year take the place of the last two levels.
        folder = GetEnvironment()->GetDataFolder();
        DropLastLevel(folder);
        DropLastLevel(folder);
        folder += kind.folderName;
        folder += GetPathSeparator();
    }
    char year[16];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(kind.year));
    folder += year;
    folder += GetPathSeparator();
    // The folder text is filled even when the answer is false.
    return FolderExists(folder);
}

bool HasDocumentsInFolder() {
    if (!HasEnvironment()) return false;
    const std::vector<CDocumentKind>& kinds = GetEnvironment()->GetDocumentKinds();
    // Row 0 is never looked at.
    for (size_t row = 1; row < kinds.size(); ++row) {
        const CDocumentKind& kind = kinds[row];
        if (!kind.enabled || kind.productCodeWord == 0) continue;
        std::string folder;
        if (!DocumentKindFolder(static_cast<int>(row), folder)) continue;
        // Only the first match counts, as with a find-first search.
        CFileSearch search;
        // Only the first hit is tested: if it is a folder, this row counts as empty even when
        // files follow.
        if (search.FindFirst(folder + "*" + kind.extension) && !search.IsFolder()) return true;
    }
    return false;
}
