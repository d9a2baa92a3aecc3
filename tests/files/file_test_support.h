// Shared pieces of the file tests: a temporary folder, a fake owner of the
// document and non-fiscal files, and an independent encoder of the scrambled
// text-record format that the fixtures are compared with.
#pragma once

#include "core/files/document_file_owner.h"
#include "core/files/non_fiscal_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace filetest {

constexpr char kHeader2008[] = "Aanvraag QV2008\r\n\x1a";
constexpr char kHeader2007[] = "Aanvraag QV2007\r\n\x1a";
constexpr char kProgramDataHeader[] = "Programmadata QV2008\r\n\x1a";
constexpr char kBuildDate[] = "Jan  2 2008 10:11:12";
constexpr int32_t kCodeWord = 0x5156;  // "QV"

// A folder of its own per test, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing "/".
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// Permission bits of the path, -1 when it does not exist.
int ModeOf(const std::string& path);
// The names in a folder, hidden ones included, sorted: a replace leaves
// nothing of its own behind.
std::vector<std::string> NamesIn(const std::string& folder);

// Answers the document-file questions from the tree of file_test_tree.h and
// records every hook it gets.
class CFakeOwner : public CDocumentFileOwner, public CNonFiscalDataOwner {
public:
    std::string path;
    bool fiscalPartner = true;
    std::string sendTime[2];
    std::string sendType;
    std::string buildDate = kBuildDate;
    bool exclusive = false;
    bool takeForeign = false;

    std::vector<std::string> inUseShown;
    std::vector<std::pair<int32_t, int32_t>> foreignAsked;  // (year, code word)
    std::vector<std::pair<std::string, std::string>> foreignRecords;
    int afterForeign = 0;
    int loaded = 0;

    std::string DocumentFilePath() override { return path; }
    std::string DocumentHeaderLine() override { return kHeader2008; }
    bool HasFiscalPartnerForFile() override { return fiscalPartner; }
    std::string PersonNameText(bool partner) override;
    std::string PersonNumberText(bool partner) override;
    std::string PersonSendTimeText(bool partner) override { return sendTime[partner ? 1 : 0]; }
    std::string PersonSendTypeText(bool) override { return sendType; }
    bool TakesForeignFile(int32_t year, int32_t codeWord) override;
    void ReadForeignRecord(const std::string& p, const std::string& value) override;
    void AfterForeignRecords() override { ++afterForeign; }
    void AfterDocumentLoaded() override { ++loaded; }
    std::string BuildDateText() override { return buildDate; }
    bool MatchDocumentKind(const std::string& header, int32_t& year, int32_t& codeWord) override;
    bool OpensDocumentsExclusively() override { return exclusive; }
    void ShowDocumentInUse(const std::string& p) override { inUseShown.push_back(p); }

    // Non-fiscal data.
    bool usesNonFiscal = true;
    std::string personNumber;
    std::string dataFolder;
    std::map<int, std::string> items;

    bool UsesNonFiscalDataFile() override { return usesNonFiscal; }
    std::string CurrentPersonNumberText() override { return personNumber; }
    std::string DataFolder() override { return dataFolder; }
    void SetNonFiscalItem(int item, const std::string& value) override { items[item] = value; }
    std::string GetNonFiscalItem(int item) override;
};

// While it lives, no file of this process can grow beyond `bytes`: a write
// past that fails (SIGXFSZ is ignored meanwhile). Injects a failed write
// into a save part-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    uint64_t m_savedCurrent = 0;
    void (*m_savedHandler)(int) = nullptr;
};

using Records = std::vector<std::pair<std::string, std::string>>;

// Header, key byte, then each record as scrambled key, scrambled TAB,
// scrambled value, scrambled TAB; then the end record "32767" holding the
// CRC-32 (start 0) of the scrambled key and value bytes before it as a
// signed decimal; with rawCrc that CRC once more as 4 little-endian bytes.
std::string EncodeTextFile(const std::string& header, uint8_t key, const Records& records, bool rawCrc);

struct DecodedTextFile {
    std::string header;
    uint8_t key = 0;
    Records records;  // the end record included
    size_t trailingBytes = 0;
};
// Splits a text-record file; false when it does not split cleanly.
bool DecodeTextFile(const std::string& bytes, DecodedTextFile& out);

}  // namespace filetest
