// The document manager's list on a scratch folder of documents written by
// the document's own writer: which files become entries, their column
// texts, sorting, and the checks before a delete.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/doc/person_base.h"
#include "core/env/document_list.h"
#include "core/env/environment.h"
#include "doc_test_support.h"

namespace {

// Adds a "lijst/" folder inside the scratch folder, plus the three status prefixes that
// DocumentStatusText puts in front of a send time.
class DocumentListTest : public DocumentTest {
protected:
    void SetUp() override {
        // The base SetUp runs first so that scratch and texts exist. A failed mkdir ends SetUp
        // through ASSERT.
        DocumentTest::SetUp();
        folder = scratch + "lijst/";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        // With these texts, status 'D' at "05-03-2008" reads "Op diskette gezet op 05-03-2008".
        texts->SetMessage(2540, "Op diskette gezet op ");
        texts->SetMessage(2541, "Verzonden op ");
        texts->SetMessage(2542, "Afgedrukt op ");
    }

    // A document written by the document's writer, with a partner and a send
    // state when given.
    void Save(const std::string& name, const std::string& number, const std::string& applicant,
              const std::string& partner = std::string(), const std::string& sent = std::string(), char letter = 0) {
        // The document's partner and done flags are set only for this save and reset afterwards,
        // so the next Save starts from a plain document.
        ResetCurrentDocument(false);
        document->hasPartner = !partner.empty();
        // The send part takes part once the application is done.
        document->done = !sent.empty();
        SetNumber(document->Applicant(), number);
        Set(document->Applicant(), "sNaam", CValue::FromText(applicant));
        if (!partner.empty()) Set(document->Partner(), "sNaam", CValue::FromText(partner));
        // A send time or send letter is stored only when one is given; otherwise the entry reads
        // "In bewerking".
        if (!sent.empty()) document->SetSendTime(sent);
        if (letter) document->SetSendType(letter);
        document->SetDocumentPath(folder + name);
        ASSERT_TRUE(document->Save()) << name;
        ResetCurrentDocument(false);
        document->hasPartner = false;
        document->done = false;
    }
    void SetModificationTime(const std::string& name, time_t time) {
        // Access and modification times are both set to whole seconds, which gives the save-time
        // column a known order.
        struct timespec times[2] = {{time, 0}, {time, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder + name).c_str(), times, 0), 0);
    }
    // Returns one column's text for each entry, in the entries' current order.
    static std::vector<std::string> Column(const std::vector<CDocumentEntry>& entries, int column) {
        std::vector<std::string> texts;
        for (const CDocumentEntry& entry : entries) texts.push_back(DocumentColumnText(entry, column));
        return texts;
    }

    std::string folder;  // ends with "/"
};

TEST_F(DocumentListTest, ReadableDocumentsOfEnabledKindsBecomeEntries) {
    // Only a.QVD, b.qvd and c.QVD are readable documents. kapot.QVD is not a document, kopie.QVD
    // is cut to 40 bytes, map.QVD is a folder and ander.txt has another extension.
    Save("a.QVD", "123456782", "Jansen", "De Vries", "05-03-2008 om 14:07:09", 'D');
    Save("b.qvd", "111222333", "Pietersen");
    Save("c.QVD", "999888777", "Ouder");
    MakePreviousYear(folder + "c.QVD");
    WriteBytes(folder + "kapot.QVD", "geen document\r\n\x1a");
    Save("kopie.QVD", "123456782", "Kort");
    WriteBytes(folder + "kopie.QVD", ReadBytes(folder + "kopie.QVD").substr(0, 40));  // cut short
    ASSERT_EQ(mkdir((folder + "map.QVD").c_str(), 0700), 0);
    WriteBytes(folder + "ander.txt", "tekst");

    std::vector<CDocumentEntry> entries = ReadDocumentEntries(folder, true);
    ASSERT_EQ(entries.size(), 3u);
    const CDocumentEntry& a = entries[0];
    EXPECT_EQ(a.path, folder + "a.QVD");
    EXPECT_EQ(a.yearOffset, 0);
    EXPECT_EQ(a.kind, "QV");
    // "123456782" is split as 4, 2 and 3 digits with dots between them.
    EXPECT_EQ(DocumentColumnText(a, DocumentColumnNumber), "1234.56.782");
    // The applicant's and partner's names are joined with " & ".
    EXPECT_EQ(a.names, "Jansen & De Vries");
    EXPECT_EQ(a.status, "Op diskette gezet op 05-03-2008 om 14:07:09");
    EXPECT_EQ(entries[1].path, folder + "b.qvd") << "the extension matches without regard to case";
    EXPECT_EQ(entries[1].names, "Pietersen");
    EXPECT_EQ(entries[1].status, "In bewerking");
    // c.QVD was rewritten as last year's document by MakePreviousYear.
    EXPECT_EQ(entries[2].yearOffset, 1) << "last year's document";

    // A kind switched off leaves its documents out; without a status column
    // no status text is made.
    environment->EnableDocumentKinds(DocumentKindCurrent);
    // The folder is given without its trailing "/" and is still read.
    entries = ReadDocumentEntries(folder.substr(0, folder.size() - 1), false);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].status.empty());
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(ReadDocumentEntries(scratch + "geen/", true).empty());
}

TEST_F(DocumentListTest, ColumnTexts) {
    const struct {
        std::string number;
        std::string shown;
    } numbers[] = {{"123456782", "1234.56.782"}, {"1234567", "1234.56.7"}, {"123456", "123456"}, {"", ""}};
    for (const auto& c : numbers) EXPECT_EQ(CitizenNumberColumnText(c.number), c.shown) << c.number;

    const struct {
        char letter;
        const char* applicant;
        const char* partner;
        const char* status;
    } states[] = {
        {'D', "05-03-2008 om 14:07:09", "", "Op diskette gezet op 05-03-2008 om 14:07:09"},
        {'U', "05-03-2008", "06-03-2008", "Afgedrukt op 05-03-2008 / 06-03-2008"},
        {'I', "05-03-2008", "", "Verzonden op 05-03-2008"},
        {0, "05-03-2008", "", "Verzonden op 05-03-2008"},
        {'D', "", "06-03-2008", "In bewerking"},
    };
    for (const auto& c : states)
        EXPECT_EQ(DocumentStatusText(c.letter, c.applicant, c.partner), c.status) << c.letter << c.applicant;

    struct tm local {};
    // 108 years after 1900 is 2008, and month 2 counting from zero is March. tm_isdst -1 lets
    // mktime work out summer time, and the text shows no seconds.
    local.tm_year = 108;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_isdst = -1;
    EXPECT_EQ(SaveTimeText(mktime(&local)), "05-03-2008 14:07");

    EXPECT_EQ(DocumentColumnTitle(DocumentColumnNumber), "Sofinummer");
    // Setting message 1401 replaces the number column's fixed title.
    texts->SetMessage(1401, "Burgerservicenummer");
    EXPECT_EQ(DocumentColumnTitle(DocumentColumnNumber), "Burgerservicenummer");
    EXPECT_EQ(EmptyFolderNote("/map/"), "/map/ bevat geen bestanden die met dit programma geopend kunnen worden");
    // Folders are named in the file system's UTF-8; the note is a text of
    // the program's.
    EXPECT_EQ(EmptyFolderNote("/home/zo\u00EB/\u0141\u00F3d\u017A/"),
              "/home/zo\xEB/?\xF3"
              "d?/ bevat geen bestanden die met dit programma geopend kunnen worden");
    CDocumentEntry renamed;
    renamed.path = "/home/zo\u00EB/Ren\u00E9.QVD";
    // The file column shows only the last part of the path, converted the same way.
    EXPECT_EQ(DocumentColumnText(renamed, DocumentColumnFile), "Ren\xE9.QVD");
}

TEST_F(DocumentListTest, TitleAndStatusColumnFollowTheEnabledKinds) {
    texts->SetMessage(2201, "&Aanvraag openen");
    texts->SetMessage(2202, "Gegevens overnemen");
    // With every kind enabled the title is message 2202. With only the current kind it is message
    // 2201 without its "&".
    EXPECT_EQ(DocumentManagerTitle(), "Gegevens overnemen");
    environment->EnableDocumentKinds(DocumentKindCurrent);
    EXPECT_EQ(DocumentManagerTitle(), "Aanvraag openen");
    EXPECT_TRUE(ShowsDocumentStatus());
    // Adding a kind of type DocumentKindVia turns the status column off.
    environment->GetDocumentKinds().push_back({"Via\r\n\x1a", ".QVV", "", 1, 2008, true, DocumentKindVia});
    EXPECT_FALSE(ShowsDocumentStatus());
}

TEST_F(DocumentListTest, SortingByEachColumnAndReversingOnTheSameColumn) {
    Save("a.QVD", "300000000", "Bakker", "", "01-03-2008", 'I');
    Save("b.QVD", "100000000", "Claes", "", "02-03-2008", 'U');
    Save("c.QVD", "200000000", "Aarts");
    MakePreviousYear(folder + "c.QVD");
    // The save-time order becomes b (1100000000), then a (1200000000), then c (1300000000).
    SetModificationTime("a.QVD", 1200000000);
    SetModificationTime("b.QVD", 1100000000);
    SetModificationTime("c.QVD", 1300000000);
    std::vector<CDocumentEntry> entries = ReadDocumentEntries(folder, true);
    ASSERT_EQ(entries.size(), 3u);

    const struct {
        int column;
        std::vector<std::string> names;  // ascending
    } cases[] = {
        {DocumentColumnNumber, {"Claes", "Aarts", "Bakker"}},
        {DocumentColumnNames, {"Aarts", "Bakker", "Claes"}},
        {DocumentColumnSaveTime, {"Claes", "Bakker", "Aarts"}},
        {DocumentColumnStatus, {"Claes", "Aarts", "Bakker"}},  // "Afgedrukt", "In bewerking", "Verzonden"
        {DocumentColumnKind, {"Bakker", "Aarts", "Claes"}},    // equal kinds keep the order they had
    };
    // A first click on a column sorts ascending and a second click on the same column reverses it.
    // Clicking a new column in the next round is ascending again.
    CDocumentSort sort;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        sort.Click(c.column);
        EXPECT_TRUE(sort.IsAscending());
        sort.Apply(entries);
        EXPECT_EQ(Column(entries, DocumentColumnNames), c.names);
        sort.Click(c.column);
        EXPECT_FALSE(sort.IsAscending());
        sort.Apply(entries);
        // The kind column's ascending order is the same as the previous descending status order,
        // so its reverse is not checked.
        if (c.column != DocumentColumnKind) {
            EXPECT_EQ(Column(entries, DocumentColumnNames), std::vector<std::string>(c.names.rbegin(), c.names.rend()));
        }
    }
}

// Two documents of one person differ only in their file, which the last
// column names; the status column, when shown, stays before it.
TEST_F(DocumentListTest, TwoDocumentsOfOnePersonAreToldApartByTheirFile) {
    Save("jansen-2.QVD", "123456782", "Jansen");
    Save("jansen.QVD", "123456782", "Jansen");
    std::vector<CDocumentEntry> entries = ReadDocumentEntries(folder, true);
    ASSERT_EQ(entries.size(), 2u);
    // With status shown, the status column comes just before the file column; without it, the file
    // column is still last.
    EXPECT_EQ(DocumentListColumns(true),
              (std::vector<int>{DocumentColumnKind, DocumentColumnNumber, DocumentColumnNames, DocumentColumnSaveTime,
                                DocumentColumnStatus, DocumentColumnFile}));
    EXPECT_EQ(DocumentListColumns(false).back(), DocumentColumnFile);
    EXPECT_EQ(DocumentColumnTitle(DocumentColumnFile), "Bestand");

    CDocumentSort sort;
    sort.Click(DocumentColumnFile);
    sort.Apply(entries);
    // '-' sorts before '.', so "jansen-2.QVD" comes first in ascending order.
    EXPECT_EQ(Column(entries, DocumentColumnFile), (std::vector<std::string>{"jansen-2.QVD", "jansen.QVD"}));
    sort.Click(DocumentColumnFile);
    sort.Apply(entries);
    EXPECT_EQ(Column(entries, DocumentColumnFile), (std::vector<std::string>{"jansen.QVD", "jansen-2.QVD"}));
}

TEST_F(DocumentListTest, DeleteIsRefusedForTheOpenDocumentHoweverItIsReached) {
    Save("open.QVD", "123456782", "Jansen");
    Save("ander.QVD", "111222333", "Pietersen");
    // link.QVD is a symbolic link to the document that is opened later.
    ASSERT_EQ(symlink((folder + "open.QVD").c_str(), (folder + "link.QVD").c_str()), 0);
    const std::string open = folder + "open.QVD";
    // The open document reached through another folder spelling.
    const std::string openElsewhere = scratch + "lijst/../lijst/open.QVD";

    const struct {
        const char* label;
        std::string path;
        std::string current;  // the dialog's current path
        DeleteVerdict verdict;
    } cases[] = {
        {"another document", folder + "ander.QVD", folder, DeleteVerdict::Ask},
        {"the current path, other case", folder + "ander.QVD", folder + "ANDER.qvd", DeleteVerdict::OpenDocument},
        {"the open document, folder as current path", open, folder, DeleteVerdict::OpenDocument},
        {"a link to the open document", folder + "link.QVD", folder, DeleteVerdict::OpenDocument},
        {"a vanished file", folder + "weg.QVD", folder, DeleteVerdict::Missing},
        {"a folder", folder, folder, DeleteVerdict::Missing},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckDocumentDelete(c.path, c.current, openElsewhere), c.verdict) << c.label;

    bool created = false;
    // The last argument false opens the document without the conversion question.
    ASSERT_TRUE(document->OpenDocument(open, created, false));
    EXPECT_EQ(OpenDocumentPath(), open);
    // IsSameFile matches the two spellings of one file, and is false for another file or a missing
    // one.
    EXPECT_TRUE(IsSameFile(open, openElsewhere));
    EXPECT_FALSE(IsSameFile(open, folder + "ander.QVD"));
    EXPECT_FALSE(IsSameFile(open, folder + "weg.QVD"));
}

}  // namespace
