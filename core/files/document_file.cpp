#include "core/files/document_file.h"

#include "core/files/document_tree.h"
#include "core/files/file_io.h"
#include "core/files/text_records.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// First person record: one character below ')' gives the format version
// (its code minus 9). Version 1 adds the send times and type.
constexpr char kVersionMarker = '\n';
constexpr unsigned char kVersionLimit = ')';
constexpr int kVersionBase = 9;
constexpr size_t kMaxSendTime = 35;
constexpr size_t kMaxSendType = 1;
// A reference starts with "%4.4d%4.4d" of node and member index.
constexpr size_t kIndexDigits = 4;
constexpr int kMaxIndexInReference = 9999;

std::string Cut(std::string text, size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One "%4d" group: blanks, an optional sign, then digits to the end.
bool ParseIndexGroup(std::string_view text, size_t start, int& out) {
    size_t i = start;
    const size_t end = start + kIndexDigits;
    while (i < end && text[i] == ' ') ++i;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == end) return false;
    int value = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    out = negative ? -value : value;
    return true;
}

std::string IndexPrefix(int node, int member) {
    if (node > kMaxIndexInReference || member > kMaxIndexInReference)
        return std::string();  // such a record is read by its path
    char digits[32];
    std::snprintf(digits, sizeof digits, "%4.4d%4.4d", node, member);
    return digits;
}

}  // namespace

const char kDocumentInUseText[] = "Bestand is in gebruik: %s\n\nU kunt deze aangifte op dit moment niet benaderen.";

CDocumentFileOwner::~CDocumentFileOwner() = default;

bool CDocumentFileOwner::TakesForeignFile(int32_t, int32_t) {
    return false;
}

void CDocumentFileOwner::ReadForeignRecord(const std::string&, const std::string&) {}

void CDocumentFileOwner::AfterForeignRecords() {}

CDocumentFile::CDocumentFile(CDocumentFileOwner* owner) : m_owner(owner) {}

CDocumentFile::~CDocumentFile() = default;

DocumentFileError CDocumentFile::Finish(DocumentFileError error) {
    m_error = error;
    return error;
}

bool CDocumentFile::Fail(DocumentFileError error) {
    m_error = error;
    return false;
}

DocumentFileError CDocumentFile::Load(bool headerOnly) {
    // The owner may itself read the program-data file to find the path, so
    // ask for it before anything else.
    const std::string path = m_owner->DocumentFilePath();
    m_error = DocumentFileError::None;
    if (!PathExists(path))
        return Finish(path.empty() && !headerOnly ? DocumentFileError::None : DocumentFileError::NotFound);

    const bool exclusive = m_owner->OpensDocumentsExclusively();
    CInputFile file;  // holds the lock until the load is over
    if (!file.Open(path, exclusive)) {
        if (exclusive) m_owner->ShowDocumentInUse(path);
        return Finish(DocumentFileError::InUse);
    }
    std::string bytes;
    if (!file.ReadAll(bytes)) return Finish(DocumentFileError::BadFormat);

    CTextRecordReader in(std::move(bytes));
    DocumentFileError error = ReadKindHeader(in, !headerOnly);
    if (error == DocumentFileError::None) error = ReadPersonRecords(in, headerOnly);
    if (error == DocumentFileError::None) error = ReadDataRecords(in, headerOnly);
    if (!headerOnly) ForgetCachedRules();  // even a failed load may have stored fields
    if (error == DocumentFileError::None && !headerOnly) m_owner->AfterDocumentLoaded();
    return Finish(error);
}

void CDocumentFile::NoteResetDefaults() {
    m_filledByDefault.clear();
    ForEachFilledSavedField([this](int node, int member, const std::string&, const std::string&) {
        m_filledByDefault.emplace_back(node, member);
    });
}

DocumentFileError CDocumentFile::ReadHeader(const std::string& path) {
    if (!PathExists(path)) return Finish(DocumentFileError::NotFound);
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return Finish(DocumentFileError::InUse);
    CTextRecordReader in(std::move(bytes));
    DocumentFileError error = ReadKindHeader(in, true);
    if (error == DocumentFileError::None) error = ReadPersonRecords(in, false);
    return Finish(error);
}

DocumentFileError CDocumentFile::ReadKindHeader(CTextRecordReader& in, bool keep) {
    std::string header;
    int32_t year = 0;
    int32_t codeWord = 0;
    if (!in.ReadHeaderText(header) || !m_owner->MatchDocumentKind(header, year, codeWord))
        return DocumentFileError::BadHeader;
    if (keep) {
        m_year = year;
        m_productCodeWord = codeWord;
    }
    return DocumentFileError::None;
}

DocumentFileError CDocumentFile::ReadPersonRecords(CTextRecordReader& in, bool headerOnly) {
    if (!in.ReadKeyByte()) return DocumentFileError::BadHeader;
    std::string key;
    auto next = [&](std::string& value) {
        if (!in.ReadRecord(key, value)) return false;
        in.CountRecord();
        return true;
    };

    std::string name;
    if (!next(name)) return DocumentFileError::BadHeader;
    int version = 0;
    if (name.size() == 1 && static_cast<unsigned char>(name[0]) < kVersionLimit) {
        version = static_cast<unsigned char>(name[0]) - kVersionBase;
        if (!next(name)) return DocumentFileError::BadHeader;
    }
    std::string number, partnerName, partnerNumber, sendTime, partnerSendTime, sendType;
    if (!next(number) || !next(partnerName) || !next(partnerNumber)) return DocumentFileError::BadHeader;
    if (version >= 1 && (!next(sendTime) || !next(partnerSendTime) || !next(sendType)))
        return DocumentFileError::BadHeader;

    if (name.size() > kMaxName || partnerName.size() > kMaxName || number.size() > kMaxNumber ||
        partnerNumber.size() > kMaxNumber || sendTime.size() > kMaxSendTime || partnerSendTime.size() > kMaxSendTime)
        return DocumentFileError::BadHeader;

    if (!headerOnly) {
        m_applicantName = std::move(name);
        m_applicantNumber = std::move(number);
        m_partnerName = std::move(partnerName);
        m_partnerNumber = std::move(partnerNumber);
        m_applicantSendTime = std::move(sendTime);
        m_partnerSendTime = std::move(partnerSendTime);
        m_applicantSendType = sendType.empty() ? 0 : sendType[0];  // the type is its first character
    }
    return DocumentFileError::None;
}

DocumentFileError CDocumentFile::ReadDataRecords(CTextRecordReader& in, bool headerOnly) {
    const std::string buildDate = m_owner->BuildDateText();
    bool buildRecordDue = true;
    bool sameBuild = false;
    bool hookAsked = false;
    bool toHook = false;

    // A file of another build may be the product's to read (one question
    // per file, in full loads only).
    auto askForeignHook = [&]() {
        if (!hookAsked && !headerOnly && !sameBuild) {
            toHook = m_owner->TakesForeignFile(m_year, m_productCodeWord);
            hookAsked = true;
        }
    };

    std::string_view key, value;
    CFieldStoreScratch scratch;
    for (;;) {
        if (!in.ReadRecord(key, value)) return DocumentFileError::BadFormat;
        const size_t equals = value.find('=');
        if (equals == std::string::npos) {
            if (buildRecordDue && key != text_records::kEndKey) {
                sameBuild = value == buildDate;
                buildRecordDue = false;
                in.CountRecord();
                askForeignHook();
                continue;
            }
            // The end record; its key is not counted, so check it here.
            if (key != text_records::kEndKey) return DocumentFileError::BadFormat;
            if (!CrcTextMatches(value, in.Crc())) return DocumentFileError::BadChecksum;
            break;
        }
        buildRecordDue = false;
        in.CountRecord();
        if (headerOnly) continue;

        // Views into the record: a load of this build copies no text but
        // the value it stores.
        const std::string_view reference = value.substr(0, equals);
        const std::string_view text = value.substr(equals + 1);
        int node = -1;
        int member = -1;
        std::string_view path = reference;
        const bool indexed = !reference.empty() && IsDigit(reference[0]);
        if (indexed) {
            if (reference.size() < 2 * kIndexDigits || !ParseIndexGroup(reference, 0, node) ||
                !ParseIndexGroup(reference, kIndexDigits, member))
                return DocumentFileError::BadHeader;
            path = reference.substr(2 * kIndexDigits);
        }

        askForeignHook();
        DocumentFileError error = DocumentFileError::None;
        if (sameBuild && indexed)
            error = StoreSavedField(node, member, text, false, scratch);
        else if (toHook)
            m_owner->ReadForeignRecord(std::string(path), std::string(text));
        else
            error = StoreByPath(std::string(path), text, scratch);
        if (error != DocumentFileError::None) return error;
    }
    if (toHook) m_owner->AfterForeignRecords();
    return DocumentFileError::None;
}

DocumentFileError CDocumentFile::StoreSavedField(int node, int member, std::string_view text, bool byPath,
                                                 CFieldStoreScratch& scratch) {
    switch (MemberKindAt(node, member)) {
        case MemberKindFound::SavedField:
            // The failed load leaves the document to be reset by its caller.
            return StoreFieldText(node, member, text, scratch) ? DocumentFileError::None : DocumentFileError::BadFormat;
        case MemberKindFound::Other:
            // Only what a save writes may come back: a file must not set a PIN
            // or a done mark, nor run a rule. This build never writes such a
            // record by index, so one there means a damaged or crafted file; a
            // record of another build, by path, may name a field that is no
            // longer saved, and is passed over.
            return byPath ? DocumentFileError::None : DocumentFileError::BadFormat;
        default:
            // Indices outside the tree: no save of this build wrote them.
            return DocumentFileError::BadFormat;
    }
}

DocumentFileError CDocumentFile::StoreByPath(const std::string& path, std::string_view text,
                                             CFieldStoreScratch& scratch) {
    int node = -1;
    int member = -1;
    MemberKindFound kind = MemberKindFound::Nothing;
    ResolveFilePath(path, node, member, kind);
    switch (kind) {
        case MemberKindFound::Nothing:
            return DocumentFileError::None;  // no longer in this program: skipped
        case MemberKindFound::Node:
            return DocumentFileError::BadFormat;  // names no member
        default:
            return StoreSavedField(node, member, text, true, scratch);
    }
}

DocumentFileError CDocumentFile::Save() {
    const std::string path = m_owner->DocumentFilePath();
    if (path.empty()) return Finish(DocumentFileError::CreateFailed);
    if (PathExists(path) && !IsPlainFile(path)) return Finish(DocumentFileError::NotAFile);
    if (PathExists(path) && !IsWritableFile(path)) return Finish(DocumentFileError::NotWritable);

    return Finish(SaveErrorOf(ReplaceFileWith(path, BuildFileBytes())));
}

std::string CDocumentFile::BuildFileBytes() {
    CTextRecordWriter out(m_owner->DocumentHeaderLine(), NewFileKey());

    out.WriteRecord("", std::string(1, kVersionMarker));
    out.WriteRecord("", Cut(m_owner->PersonNameText(false), kMaxName));
    out.WriteRecord("", Cut(m_owner->PersonNumberText(false), kMaxNumber));
    if (m_owner->HasFiscalPartnerForFile()) {
        out.WriteRecord("", Cut(m_owner->PersonNameText(true), kMaxName));
        out.WriteRecord("", Cut(m_owner->PersonNumberText(true), kMaxNumber));
    } else {
        out.WriteRecord("", "");
        out.WriteRecord("", "");
    }
    out.WriteRecord("", Cut(m_owner->PersonSendTimeText(false), kMaxSendTime));
    out.WriteRecord("", Cut(m_owner->PersonSendTimeText(true), kMaxSendTime));
    out.WriteRecord("", Cut(m_owner->PersonSendTypeText(false), kMaxSendType));

    out.WriteRecord("", m_owner->BuildDateText());

    auto writeField = [&out](int node, int member, const std::string& reference, const std::string& text) {
        out.WriteRecord("", IndexPrefix(node, member) + reference + "=" + text);
    };
    auto filledByDefault = [this](int node, int member) {
        return std::binary_search(m_filledByDefault.begin(), m_filledByDefault.end(), std::make_pair(node, member));
    };
    ForEachFilledSavedField(writeField, filledByDefault);

    out.WriteEndRecord();
    return out.Bytes();
}
