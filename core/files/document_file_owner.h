// What a document file asks of the document it belongs to and of the running
// program. The document root implements it; tests use a small fake.
#pragma once

#include <cstdint>
#include <string>

class CDocumentFileOwner {
public:
    virtual ~CDocumentFileOwner();

    // --- the document ---

    // Full path of the document file; empty for a document without a name.
    virtual std::string DocumentFilePath() = 0;
    // Header text of this program's documents, ending with CR, LF and 26.
    virtual std::string DocumentHeaderLine() = 0;

    // Person block of a save, as default texts. The file cuts names to 35
    // and numbers to 9 characters.
    virtual bool HasFiscalPartnerForFile() = 0;
    virtual std::string PersonNameText(bool partner) = 0;
    virtual std::string PersonNumberText(bool partner) = 0;
    // Send time and send type with that person as the current person; the
    // owner restores the selection.
    virtual std::string PersonSendTimeText(bool partner) = 0;
    virtual std::string PersonSendTypeText(bool partner) = 0;

    // Files of another build: when TakesForeignFile answers true, every data
    // record goes to ReadForeignRecord instead of the tree, and
    // AfterForeignRecords runs after a complete load.
    virtual bool TakesForeignFile(int32_t year, int32_t productCodeWord);
    virtual void ReadForeignRecord(const std::string& path, const std::string& value);
    virtual void AfterForeignRecords();

    // After every complete (not header-only) load: stamp the supplier code
    // and the document version.
    virtual void AfterDocumentLoaded() = 0;

    // --- the running program ---

    // The build record: equal text means the file's indices can be trusted.
    virtual std::string BuildDateText() = 0;
    // Whether the header text is that of a readable document kind (one with
    // a product code word); answers that kind's year and product code word.
    virtual bool MatchDocumentKind(const std::string& header, int32_t& year, int32_t& productCodeWord) = 0;
    // Variants where a document is opened for exclusive use.
    virtual bool OpensDocumentsExclusively() = 0;
    // Shows kDocumentInUseText at once as an Error, the path in place of
    // its "%s" (replaced literally: the text is no format).
    virtual void ShowDocumentInUse(const std::string& path) = 0;
};

extern const char kDocumentInUseText[];
