/*
 * Builds the document manager's list of one folder. ReadDocumentEntries searches the folder once
 * per enabled kind row's extension and reads each file's header through the environment. It keeps
 * only files whose year and product code word match an enabled row, and turns each into a
 * CDocumentEntry. The column functions turn entries into titles and cell texts, and CDocumentSort
 * orders them by one column. CheckDocumentDelete classifies a row's file before deletion. Several
 * texts come from numbered messages, some with fixed fallbacks when the message is absent.
 */
#include "core/env/document_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <set>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/text/text_services.h"
#include "core/util/path_text.h"
#include "platform/file_search.h"

namespace {

// Column titles and their replacing messages.
constexpr int kNumberTitleMessage = 1401;
constexpr int kNamesTitleMessage = 1402;
// Status texts by send letter.
constexpr int kStatusOnDisk = 2540;
constexpr int kStatusSent = 2541;
constexpr int kStatusPrinted = 2542;
// Dialog titles.
constexpr int kTitleOpen = 2201;
constexpr int kTitlePreviousYear = 2202;

const char kNotSentYet[] = "In bewerking";

// The message's text; empty when the number is not there.
std::string MessageOrEmpty(int number) {
    bool found = false;
    const char* text = NumberedMessageText(number, &found);
    // A null text counts as not found too.
    return found && text ? std::string(text) : std::string();
}

std::string KindText(int32_t codeWord) {
    std::string text;
    // Only the low 16 bits count, high byte first: 0x4142 gives "AB".
    text += static_cast<char>((codeWord >> 8) & 0xFF);
    text += static_cast<char>(codeWord & 0xFF);
    return text;
}

const CDocumentKind* MatchingKind(const std::vector<CDocumentKind>& kinds, int32_t year, int32_t codeWord) {
    // Any enabled row may match, not only the row whose extension found the file.
    for (const CDocumentKind& kind : kinds)
        if (kind.enabled && kind.year == year && kind.productCodeWord == codeWord) return &kind;
    return nullptr;
}

int CompareText(const std::string& a, const std::string& b) {
    // A byte-wise, case-sensitive three-way comparison built from std::string's operator<.
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::string FileNameOf(const std::string& path) {
    // Without a separator, rfind gives npos and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.rfind(GetPathSeparator()) + 1);
}

int CompareEntries(const CDocumentEntry& a, const CDocumentEntry& b, int column) {
    switch (column) {
        case DocumentColumnFile:
            return CompareText(FileNameOf(a.path), FileNameOf(b.path));
        case DocumentColumnNumber:
            return CompareText(a.number, b.number);
        case DocumentColumnNames:
            return CompareText(a.names, b.names);
        case DocumentColumnSaveTime:
            return a.saveTime < b.saveTime ? -1 : (b.saveTime < a.saveTime ? 1 : 0);
        case DocumentColumnStatus:
            return CompareText(a.status, b.status);
        default:
            // The kind column and any unknown column number compare by kind.
            return CompareText(a.kind, b.kind);
    }
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size test comes first, so the one-range form of std::equal stays inside b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsRegularFile(const std::string& path, struct stat* info) {
    // The caller reuses info (its modification time); folders and other non-regular entries give
    // false.
    return !path.empty() && stat(path.c_str(), info) == 0 && S_ISREG(info->st_mode);
}

}  // namespace

bool ShowsDocumentStatus() {
    if (!HasEnvironment()) return true;
    for (const CDocumentKind& kind : GetEnvironment()->GetDocumentKinds())
        if (kind.kindBits == DocumentKindVia && kind.enabled) return false;
    return true;
}

std::vector<CDocumentEntry> ReadDocumentEntries(const std::string& folder, bool withStatus) {
    std::vector<CDocumentEntry> entries;
    if (!HasEnvironment()) return entries;
    CProgramEnvironment* environment = GetEnvironment();
    const std::vector<CDocumentKind>& kinds = environment->GetDocumentKinds();
    std::string base = folder;
    // The separator is added so that the pattern base + "*" + extension searches inside the
    // folder.
    if (!base.empty() && base.back() != GetPathSeparator()) base += GetPathSeparator();

    // Rows may share an extension: each file is read once.
    std::set<std::string> seen;
    std::string applicantName, applicantNumber, partnerName, applicantSent, partnerSent;
    int32_t year = 0;
    int32_t codeWord = 0;
    char letter = 0;
    // The header holds pointers to these locals, so ReadDocumentHeader writes straight into them
    // for every file.
    CDocumentHeaderOutputs header;
    header.applicantName = &applicantName;
    header.applicantNumber = &applicantNumber;
    header.partnerName = &partnerName;
    header.year = &year;
    header.productCodeWord = &codeWord;
    header.applicantSendTime = &applicantSent;
    header.partnerSendTime = &partnerSent;
    header.applicantSendType = &letter;

    for (const CDocumentKind& row : kinds) {
        if (!row.enabled || row.extension.empty()) continue;
        CFileSearch search;
        for (bool more = search.FindFirst(base + "*" + row.extension); more; more = search.FindNext()) {
            if (search.IsFolder()) continue;
            const std::string path = search.FullPath();
            // A path found again, through a second row with the same or an overlapping extension,
            // is skipped.
            if (!seen.insert(path).second) continue;
            // Cleared per file so nothing from the previous file remains in an output this read
            // leaves untouched.
            applicantName.clear();
            applicantNumber.clear();
            partnerName.clear();
            applicantSent.clear();
            partnerSent.clear();
            letter = 0;
            if (!environment->ReadDocumentHeader(path, header)) continue;
            if (!MatchingKind(kinds, year, codeWord)) continue;
            struct stat info;
            // Checked after the header; a file that is gone or not regular is skipped, and info
            // supplies the save time.
            if (!IsRegularFile(path, &info)) continue;

            CDocumentEntry entry;
            // For example, program year 2024 and document year 2023 give 1.
            entry.yearOffset = environment->ProgramYear() - year;
            entry.kind = KindText(codeWord);
            entry.number = applicantNumber;
            entry.names = partnerName.empty() ? applicantName : applicantName + " & " + partnerName;
            entry.saveTime = static_cast<int64_t>(info.st_mtime);
            if (withStatus) entry.status = DocumentStatusText(letter, applicantSent, partnerSent);
            entry.path = path;
            entries.push_back(std::move(entry));
        }
        // Each row's search is closed before the next row starts its own.
        search.Close();
    }
    return entries;
}

std::vector<int> DocumentListColumns(bool withStatus) {
    std::vector<int> columns{DocumentColumnKind, DocumentColumnNumber, DocumentColumnNames, DocumentColumnSaveTime};
    if (withStatus) columns.push_back(DocumentColumnStatus);
    columns.push_back(DocumentColumnFile);
    return columns;
}

std::string DocumentColumnTitle(int column) {
    switch (column) {
        case DocumentColumnKind:
            return "Soort";
        case DocumentColumnNumber: {
            const std::string text = MessageOrEmpty(kNumberTitleMessage);
            // The fixed text stands in when message 1401 is missing or empty; 1402 below works the
            // same way.
            return text.empty() ? "Sofinummer" : text;
        }
        case DocumentColumnNames: {
            const std::string text = MessageOrEmpty(kNamesTitleMessage);
            return text.empty() ? "Naam" : text;
        }
        case DocumentColumnSaveTime:
            return "Laatst bewaard";
        case DocumentColumnStatus:
            return "Status";
        case DocumentColumnFile:
            return "Bestand";
        default:
            return std::string();
    }
}

std::string DocumentColumnText(const CDocumentEntry& entry, int column) {
    switch (column) {
        case DocumentColumnKind:
            return entry.kind;
        case DocumentColumnNumber:
            return CitizenNumberColumnText(entry.number);
        case DocumentColumnNames:
            return entry.names;
        case DocumentColumnSaveTime:
            return SaveTimeText(entry.saveTime);
        case DocumentColumnStatus:
            return entry.status;
        case DocumentColumnFile:
            return TextFromPath(FileNameOf(entry.path));
        default:
            return std::string();
    }
}

std::string CitizenNumberColumnText(const std::string& number) {
    // For example, "123456789" gives "1234.56.789", and seven characters give "1234.56.7".
    if (number.size() <= 6) return number;
    return number.substr(0, 4) + "." + number.substr(4, 2) + "." + number.substr(6);
}

std::string SaveTimeText(int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    // A time that localtime_r cannot convert gives an empty text.
    if (!localtime_r(&seconds, &local)) return std::string();
    char text[32];
    // strftime answers 0 when the text does not fit, and that gives an empty string.
    const size_t length = std::strftime(text, sizeof text, "%d-%m-%Y %H:%M", &local);
    return std::string(text, length);
}

std::string DocumentStatusText(char letter, const std::string& applicantSendTime, const std::string& partnerSendTime) {
    // An empty applicant send time means the document was never sent, whatever the letter.
    if (applicantSendTime.empty()) return kNotSentYet;
    // 'D' and 'U' pick their own message; every other letter, including 0, picks the sent text.
    const int number = letter == 'D' ? kStatusOnDisk : (letter == 'U' ? kStatusPrinted : kStatusSent);
    // The message is placed directly before the time; without it only the time remains.
    std::string text = MessageOrEmpty(number) + applicantSendTime;
    if (!partnerSendTime.empty()) text += " / " + partnerSendTime;
    return text;
}

std::string DocumentManagerTitle() {
    bool previousYear = false;
    if (HasEnvironment()) {
        const std::vector<CDocumentKind>& kinds = GetEnvironment()->GetDocumentKinds();
        // A table with a single row always takes the open title.
        previousYear = kinds.size() > 1 && kinds[1].enabled;
    }
    std::string title = MessageOrEmpty(previousYear ? kTitlePreviousYear : kTitleOpen);
    // Only one leading '&' is removed.
    if (!title.empty() && title[0] == '&') title.erase(0, 1);
    return title;
}

std::string EmptyFolderNote(const std::string& folder) {
    return TextFromPath(folder) + " bevat geen bestanden die met dit programma geopend kunnen worden";
}

void CDocumentSort::Click(int column) {
    if (column == m_column) {
        // A second click on the same column flips the direction; another column always starts
        // ascending.
        m_ascending = !m_ascending;
    } else {
        m_column = column;
        m_ascending = true;
    }
}

void CDocumentSort::Apply(std::vector<CDocumentEntry>& entries) const {
    const int column = m_column;
    const bool ascending = m_ascending;
    // Because the sort is stable, the order left by an earlier sort on another column survives
    // among equal keys.
    std::stable_sort(entries.begin(), entries.end(),
                     [column, ascending](const CDocumentEntry& a, const CDocumentEntry& b) {
        const int order = CompareEntries(a, b, column);
        // Descending uses order > 0 rather than negating the less-than result, so equal keys stay
        // non-ordered and the comparator stays strict.
        return ascending ? order < 0 : order > 0;
    });
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat first;
    struct stat second;
    // An empty path or a stat failure on either side gives false, so an empty open-document path
    // never matches.
    if (a.empty() || b.empty() || stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0) return false;
    // Device and inode decide, so two different names for one file still match.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string OpenDocumentPath() {
    CDocumentBase* document = GetCurrentDocument();
    return document ? document->GetPath() : std::string();
}

DeleteVerdict CheckDocumentDelete(const std::string& path, const std::string& currentPath,
                                  const std::string& openDocumentPath) {
    struct stat info;
    // A path ending in the separator names a folder and counts as Missing.
    const bool hasName = !path.empty() && path.back() != GetPathSeparator();
    if (!hasName || !IsRegularFile(path, &info)) return DeleteVerdict::Missing;
    // The name test catches the dialog's current path spelled in other case; the inode test
    // catches the open document under any other name.
    if (EqualsIgnoringCase(path, currentPath) || IsSameFile(path, openDocumentPath)) return DeleteVerdict::OpenDocument;
    return DeleteVerdict::Ask;
}
