// The documents of one folder as the document manager lists them: one entry
// per readable document of an enabled document kind, with the texts of its
// columns, the sort order and the checks before a delete. Kept apart from
// the dialog so that it works without a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CDocumentEntry {
    // The program year minus the document's year (0 this year).
    int32_t yearOffset = 0;
    // The document's product code word as two characters.
    std::string kind;
    // The applicant's citizen service number as stored.
    std::string number;
    // The applicant's name, and " & " and the partner's when there is one.
    std::string names;
    // The file's modification time (seconds since the epoch).
    int64_t saveTime = 0;
    // The send state; empty when the status column is not shown.
    std::string status;
    std::string path;
};

enum DocumentColumn : int {
    DocumentColumnKind = 0,
    DocumentColumnNumber = 1,
    DocumentColumnNames = 2,
    DocumentColumnSaveTime = 3,
    DocumentColumnStatus = 4,
    // The file's name, so that two documents of one person can be told apart.
    DocumentColumnFile = 5,
};

// Whether the status column shows: not when documents are opened through
// the alternative route (an enabled document-kind row of kind 4).
bool ShowsDocumentStatus();
// The entries of the folder (ending with the separator or not), in name
// order; files whose header cannot be read are left out.
std::vector<CDocumentEntry> ReadDocumentEntries(const std::string& folder, bool withStatus);

// The list's columns from left to right: kind, number, names, save time,
// the status when shown, and the file name last.
std::vector<int> DocumentListColumns(bool withStatus);

// ---- Column texts.
// The column's title; 1 and 2 take messages 1401 and 1402 when they exist.
std::string DocumentColumnTitle(int column);
std::string DocumentColumnText(const CDocumentEntry& entry, int column);
// "1234.56.789"; a number of six characters or fewer as it stands.
std::string CitizenNumberColumnText(const std::string& number);
// "%d-%m-%Y %H:%M" in local time.
std::string SaveTimeText(int64_t time);
// The send state: message 2540 (letter D), 2542 (U) or 2541, the
// applicant's send time and, when there is one, " / " and the partner's;
// "In bewerking" before the first send.
std::string DocumentStatusText(char letter, const std::string& applicantSendTime, const std::string& partnerSendTime);
// The dialog's title: message 2202 when last year's documents are enabled,
// else 2201, without a leading "&"; empty when the message is.
std::string DocumentManagerTitle();
// The note shown instead of an empty list.
std::string EmptyFolderNote(const std::string& folder);

// ---- Sorting: by one column, either way; equal keys keep their order.
class CDocumentSort {
public:
    // The header of the sort column reverses the direction; another column
    // sorts by it ascending.
    void Click(int column);
    void Apply(std::vector<CDocumentEntry>& entries) const;
    int Column() const { return m_column; }
    bool IsAscending() const { return m_ascending; }

private:
    int m_column = DocumentColumnKind;
    bool m_ascending = true;
};

// ---- Deleting.
enum class DeleteVerdict {
    // The path names no file, or the file is gone.
    Missing,
    // The open document's file (message 2104).
    OpenDocument,
    // Ask message 2103 first.
    Ask,
};
// The row's path against the dialog's current path (compared without
// regard to case) and the open document's file (the same device and inode,
// whatever name reaches it).
DeleteVerdict CheckDocumentDelete(const std::string& path, const std::string& currentPath,
                                  const std::string& openDocumentPath);
// Whether both paths reach the same existing file.
bool IsSameFile(const std::string& a, const std::string& b);
// The open document's file; empty without one.
std::string OpenDocumentPath();
