// Reader and writer of document files and of the program-data file.
//
// A document file is a header text, a key byte and scrambled text records:
// the person block, the build record, one record per filled saved field and
// the end record with the CRC. The program-data file uses the same records,
// keyed by record number. Every call opens and closes its file itself.
#pragma once

#include "core/files/document_file_error.h"
#include "core/files/document_file_owner.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTextRecordReader;
struct CFieldStoreScratch;

class CDocumentFile {
public:
    // The owner is the document root and outlives the file object.
    explicit CDocumentFile(CDocumentFileOwner* owner);
    ~CDocumentFile();
    CDocumentFile(const CDocumentFile&) = delete;
    CDocumentFile& operator=(const CDocumentFile&) = delete;

    // Reads the owner's document file. Header only: every record is read and
    // the CRC checked, but nothing is stored. A full load of an empty path
    // loads nothing and answers None.
    DocumentFileError Load(bool headerOnly);
    // Writes the whole document to a new file and renames it over the old
    // one; on any failure the old file stays as it was.
    DocumentFileError Save();

    // Notes the saved fields that hold a value just after the tree was reset
    // with its defaults. A save writes an empty record for such a field when
    // it is empty, so that the field comes back empty instead of as its
    // default; no other empty field writes one.
    void NoteResetDefaults();

    // Reads only the header text and the person block of a file and keeps
    // them (the accessors below, year and product code word included).
    DocumentFileError ReadHeader(const std::string& path);

    // Program-data records. ReadNumberedRecord answers true for a valid file
    // whether or not it holds the record; out gets at most size characters.
    bool ReadNumberedRecord(const std::string& path, const std::string& header, int number, std::string& out,
                            size_t size);
    // Replaces record `number` (moved to the end) and keeps the others. A
    // missing file is created; an existing file that is not a valid file of
    // that header is left alone and the answer is false.
    bool WriteNumberedRecord(const std::string& path, const std::string& header, int number, const std::string& value);

    DocumentFileError LastError() const { return m_error; }

    // Person block of the last header read.
    const std::string& ApplicantName() const { return m_applicantName; }
    const std::string& ApplicantNumber() const { return m_applicantNumber; }
    const std::string& ApplicantSendTime() const { return m_applicantSendTime; }
    const std::string& PartnerName() const { return m_partnerName; }
    const std::string& PartnerNumber() const { return m_partnerNumber; }
    const std::string& PartnerSendTime() const { return m_partnerSendTime; }
    // 0 when the file holds none.
    char ApplicantSendType() const { return m_applicantSendType; }
    int32_t Year() const { return m_year; }
    int32_t ProductCodeWord() const { return m_productCodeWord; }

    // Reader limits of the person block.
    static constexpr size_t kMaxName = 35;
    static constexpr size_t kMaxNumber = 9;

private:
    DocumentFileError ReadKindHeader(CTextRecordReader& in, bool keep);
    DocumentFileError ReadPersonRecords(CTextRecordReader& in, bool headerOnly);
    DocumentFileError ReadDataRecords(CTextRecordReader& in, bool headerOnly);
    DocumentFileError StoreSavedField(int node, int member, std::string_view text, bool byPath,
                                      CFieldStoreScratch& scratch);
    DocumentFileError StoreByPath(const std::string& path, std::string_view text, CFieldStoreScratch& scratch);
    std::string BuildFileBytes();
    DocumentFileError Finish(DocumentFileError error);
    bool Fail(DocumentFileError error);

    CDocumentFileOwner* m_owner;
    std::string m_applicantName;
    std::string m_applicantNumber;
    std::string m_applicantSendTime;
    std::string m_partnerName;
    std::string m_partnerNumber;
    std::string m_partnerSendTime;
    char m_applicantSendType = 0;
    int32_t m_year = 0;
    int32_t m_productCodeWord = 0;
    DocumentFileError m_error = DocumentFileError::None;
    // (node, member) of the fields filled by the defaults, in order.
    std::vector<std::pair<int, int>> m_filledByDefault;
};
