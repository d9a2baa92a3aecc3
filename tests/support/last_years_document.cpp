#include "last_years_document.h"

#include "core/doc/build_date.h"
#include "core/files/text_records.h"

std::string AsLastYearsDocument(const std::string& bytes) {
    CTextRecordReader in(bytes);
    std::string header;
    if (!in.ReadHeaderText(header) || !in.ReadKeyByte()) return std::string();
    CTextRecordWriter out(std::string("Aanvraag QV2007\r\n\x1a"), in.Key());
    std::string key;
    std::string value;
    // A record of this build's date would make the reader take the file as
    // one of its own.
    while (in.ReadRecord(key, value) && key != text_records::kEndKey)
        out.WriteRecord(key, value == BuildDateStamp() ? "Nov 20 2007 10:00:00" : value);
    if (key != text_records::kEndKey) return std::string();
    out.WriteEndRecord();
    return out.Bytes();
}
