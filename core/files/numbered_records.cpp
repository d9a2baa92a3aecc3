// The program-data file: the document file's records keyed by a decimal
// record number, the end record, and the CRC once more as 4 raw bytes.
#include "core/files/document_file.h"

#include "core/files/file_io.h"
#include "core/files/text_records.h"

#include <utility>
#include <vector>

namespace {

using NumberedRecords = std::vector<std::pair<std::string, std::string>>;

// Reads every record before the end record and checks the CRC. A file with
// key byte 0, or none, holds no records.
DocumentFileError ReadNumberedFile(const std::string& bytes, const std::string& header, NumberedRecords& records) {
    CTextRecordReader in(bytes);
    std::string stored;
    if (!in.ReadHeaderText(stored) || stored != header) return DocumentFileError::BadFormat;
    if (!in.ReadKeyByte() || in.Key() == 0) return DocumentFileError::None;
    std::string key, value;
    for (;;) {
        if (!in.ReadRecord(key, value)) return DocumentFileError::BadFormat;
        if (key == text_records::kEndKey)
            return CrcTextMatches(value, in.Crc()) ? DocumentFileError::None : DocumentFileError::BadChecksum;
        in.CountRecord();
        records.emplace_back(std::move(key), std::move(value));
    }
}

}  // namespace

bool CDocumentFile::ReadNumberedRecord(const std::string& path, const std::string& header, int number, std::string& out,
                                       size_t size) {
    out.clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return Fail(DocumentFileError::InUse);
    NumberedRecords records;
    if (Finish(ReadNumberedFile(bytes, header, records)) != DocumentFileError::None) return false;
    const std::string wanted = std::to_string(number);
    for (const auto& record : records) {
        if (record.first == wanted) out = record.second.substr(0, size);
    }
    return true;
}

bool CDocumentFile::WriteNumberedRecord(const std::string& path, const std::string& header, int number,
                                        const std::string& value) {
    const std::string key = std::to_string(number);
    if (key == text_records::kEndKey) return Fail(DocumentFileError::WriteFailed);

    NumberedRecords records;
    if (PathExists(path)) {
        std::string bytes;
        if (!ReadWholeFile(path, bytes)) return Fail(DocumentFileError::InUse);
        // A file we cannot read back is kept as it is rather than lost.
        if (Finish(ReadNumberedFile(bytes, header, records)) != DocumentFileError::None) return false;
    }

    CTextRecordWriter out(header, NewFileKey());
    for (const auto& record : records) {
        if (record.first != key) out.WriteRecord(record.first, record.second);
    }
    out.WriteRecord(key, value);
    out.WriteEndRecord();
    out.WriteRawCrc();

    const DocumentFileError error = SaveErrorOf(ReplaceFileWith(path, out.Bytes()));
    if (error != DocumentFileError::None) return Fail(error);
    m_error = DocumentFileError::None;
    return true;
}
