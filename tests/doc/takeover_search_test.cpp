/*
 * Tests the search for documents of the previous year's program that a new document can take over.
 * The TakeOverTest fixture points document kind 1 at a folder named Vorig beside the data folder,
 * and its helpers make that folder, save documents into it and turn them into previous-year files.
 * Asking COvernemenGeg whether it is active runs the search: nothing found marks the take-over
 * done, one document offers the single question with its details, several offer the second
 * question. ACTDoOk then acts on the answer, and a recording screen link captures which folder the
 * document manager is asked to open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/doc/takeover_search.h"
#include "core/env/screen_link.h"
#include "core/node/node_path.h"
#include "core/text/message_queue.h"
#include "doc_test_support.h"

namespace {

// The number saved into every earlier document; the node shows it with dots inserted.
const char kNumber[] = "123456782";

// Records where the document manager was asked to open.
class CRecordingScreenLink : public CScreenLink {
public:
    // The constructor installs this link and keeps the one before; the destructor puts that back,
    // so recording lasts only as long as the object.
    CRecordingScreenLink() : m_previous(SetScreenLink(this)) {}
    ~CRecordingScreenLink() override { SetScreenLink(m_previous); }

    void EnableToolbarButton(int, bool) override {}
    bool OpenDocumentManager(const std::string& folder) override {
        // Records the folder and reports success.
        managerFolders.push_back(folder);
        return true;
    }
    // The other screen calls do nothing or report false, except ConfirmLeaveDocument, which lets
    // the document go.
    bool OpenFileScreen() override { return false; }
    bool CreateProgressDialog() override { return false; }
    bool ShowProgressDialog() override { return false; }
    bool CloseProgressDialog() override { return false; }
    bool PrintLayout(const std::string&, bool, const std::string&, bool, const std::string&) override { return false; }
    void RefreshMainPage(bool) override {}
    void RefreshField(int, int) override {}
    void RefreshTaskList(bool) override {}
    bool ConfirmLeaveDocument() override { return true; }

    std::vector<std::string> managerFolders;

private:
    CScreenLink* m_previous;
};

// The previous year's documents lie in a folder beside the data folder, so
// that every test keeps to its own scratch folder.
class TakeOverTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // Kind 1 is the previous year's kind, as the enabled-kind checks below show; its folder
        // name is set before DocumentKindFolder derives the path.
        environment->GetDocumentKinds()[1].folderName = "Vorig";
        DocumentKindFolder(1, previousFolder);
        ASSERT_FALSE(previousFolder.empty());
        // Every test here needs the take-over node to exist.
        node = document->OvernemenGeg();
        ASSERT_NE(node, nullptr);
    }

    void MakePreviousFolder() {
        // previousFolder ends with "/", so searching for "/" from size-2 skips that last slash and
        // finds the one before the folder name: "/tmp/t/Vorig/" gives "/tmp/t".
        const std::string parent = previousFolder.substr(0, previousFolder.rfind('/', previousFolder.size() - 2));
        // The parent may already exist, so its result is not checked; the previous folder itself
        // must be new.
        mkdir(parent.c_str(), 0700);
        ASSERT_EQ(mkdir(previousFolder.c_str(), 0700), 0) << previousFolder;
    }
    // A document of the previous year's program in its folder.
    void PutEarlierDocument(const std::string& fileName, const std::string& name) {
        // Saves a document with the fixture's number and the given name, then turns the file into
        // one of the previous year's program.
        SaveDocumentAs(previousFolder + fileName, kNumber, name);
        MakePreviousYear(previousFolder + fileName);
    }
    void Answer(COvernemenVraag* question, char answer) { Set(question, "cAntwoord", CValue::FromChar(answer)); }
    // ACTDoOk is read as a rule; its truth is the result.
    bool DoOk() { return ValueIsTrue(Get(node, "ACTDoOk")); }

    std::string previousFolder;  // ends with "/"
    COvernemenGeg* node = nullptr;
};

TEST_F(TakeOverTest, NodeFollowsTheSharedChildrenAndIsReachedByPath) {
    EXPECT_LT(document->Settings()->Index(), document->Beheer()->Index());
    EXPECT_LT(document->Beheer()->Index(), document->Txt()->Index());
    EXPECT_LT(document->Txt()->Index(), node->Index());
    EXPECT_LT(node->Index(), node->SingleQuestion()->Index());
    EXPECT_LT(node->SingleQuestion()->Index(), node->SeveralQuestion()->Index());

    int index = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath("/overnemenGeg.meerdereAangiftesOvernemenVraag.cAntwoord", index, member, -1, kind);
    EXPECT_EQ(index, node->SeveralQuestion()->Index());
    EXPECT_EQ(kind, PathKind::UnsavedField);
    LookUpPath("/overnemenGeg.enkeleAangifteOvernemenVraag.cAntwoord", index, member, -1, kind);
    EXPECT_EQ(index, node->SingleQuestion()->Index());
    LookUpPath("/overnemenGeg.sOverneemSoFiNr", index, member, -1, kind);
    EXPECT_EQ(kind, PathKind::SavedField);
    LookUpPath("/overnemenGeg.ACTDoOk()", index, member, -1, kind);
    EXPECT_EQ(index, node->Index());
    EXPECT_EQ(kind, PathKind::Rule);
}

// ---- Nothing to take over.

struct EmptyCase {
    const char* label;
    // A null prepare means the folder is not made at all; otherwise the folder is made and prepare
    // fills it.
    void (*prepare)(const std::string& folder);
};

// Lets the test output show a case by its label.
void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.label;
}

void WriteGarbage(const std::string& path) {
    // Bytes that are not a readable document header.
    WriteBytes(path, "geen document\r\n\x1a");
}

// Five ways the search finds nothing: no folder, an empty one, folders with the document extension
// in either case, a file with another extension, and a document-named file whose header cannot be
// read.
const EmptyCase kEmptyCases[] =
    {
        {"NoFolder", nullptr},
        {"EmptyFolder",
         [](const std::string&) {
         }},
        {"OnlyFoldersNamedLikeDocuments",
         [](const std::string& folder) {
    mkdir((folder + "a.QVD").c_str(), 0700);
    mkdir((folder + "b.qvd").c_str(), 0700);
         }},
        {"OtherExtension",
         [](const std::string& folder) {
    WriteGarbage(folder + "a.QVB");
         }},
                {"UnreadableHeader",
                 [](const std::string& folder) {
    WriteGarbage(folder + "kapot.QVD");
                 }},
    };

class TakeOverNothingFoundTest : public TakeOverTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(TakeOverNothingFoundTest, NodeIsInactiveAndTheTakeOverIsMarkedDone) {
    // Cases with a prepare function get the folder made first.
    if (GetParam().prepare) {
        MakePreviousFolder();
        GetParam().prepare(previousFolder);
    }
    // The flag is not J before the node is asked, so the J seen below comes from the search.
    ASSERT_NE(document->GetTakeOverFlag(), 'J');

    EXPECT_FALSE(node->IsActive());
    EXPECT_FALSE(node->IsFound());
    EXPECT_EQ(document->GetTakeOverFlag(), 'J');
    EXPECT_FALSE(node->SingleQuestion()->IsActive());
    EXPECT_FALSE(node->SeveralQuestion()->IsActive());

    // Once done, a document appearing later is not looked for.
    if (!GetParam().prepare) MakePreviousFolder();
    PutEarlierDocument("later.QVD", "Later");
    EXPECT_FALSE(node->IsActive());
    EXPECT_FALSE(node->IsFound());
}

// The case label becomes the name of each test.
INSTANTIATE_TEST_SUITE_P(Folders, TakeOverNothingFoundTest, ::testing::ValuesIn(kEmptyCases),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) { return info.param.label; });

// ---- Found documents.

TEST_F(TakeOverTest, OneDocumentOffersTheSingleQuestionWithItsDetails) {
    MakePreviousFolder();
    PutEarlierDocument("jansen.qvd", "Jansen");
    // A folder named like a document is not counted, so exactly one document is found.
    mkdir((previousFolder + "map.QVD").c_str(), 0700);

    ASSERT_TRUE(node->IsActive());
    EXPECT_TRUE(node->IsFound());
    EXPECT_EQ(node->FoundPath(), previousFolder + "jansen.qvd");
    EXPECT_EQ(Get(node, "sOverneemNaam").ToText(), "Jansen");
    // The number is shown with dots inserted.
    EXPECT_EQ(Get(node, "sOverneemSoFiNr").ToText(), "1234.56.782");
    EXPECT_EQ(Get(node, "sOverneemJaar").ToText(), "2007");
    EXPECT_EQ(Get(node, "sOverneemType").ToText(), "aanvraag");
    EXPECT_TRUE(node->SingleQuestion()->IsActive());
    EXPECT_FALSE(node->SeveralQuestion()->IsActive());
    // One document found leaves the take-over open until the question is answered.
    EXPECT_NE(document->GetTakeOverFlag(), 'J');

    // DocumentTypeWord maps the environment's product code to aanvraag, and gives an empty text
    // for an unknown code or zero.
    EXPECT_EQ(COvernemenGeg::DocumentTypeWord(environment->GetProductCodeWord()), "aanvraag");
    EXPECT_EQ(COvernemenGeg::DocumentTypeWord(('Z' << 8) | 'Z'), "");
    EXPECT_EQ(COvernemenGeg::DocumentTypeWord(0), "");
}

TEST_F(TakeOverTest, MessagesWaitingBeforeTheSearchAreStillThereAfterIt) {
    MakePreviousFolder();
    PutEarlierDocument("jansen.QVD", "Jansen");
    QueueMessage(MessageKindError, "fout");
    QueueMessage(MessageKindWarning, "waarschuwing");

    // The search reads a header each time activity is asked.
    ASSERT_TRUE(node->IsActive());
    ASSERT_TRUE(node->SingleQuestion()->IsActive());
    EXPECT_EQ(HighestMessageKind(), MessageKindError);
    // The queue gives the warning before the error, and error stays the highest kind.
    EXPECT_EQ(TakeQueuedTexts(), (std::vector<std::string>{"waarschuwing", "fout"}));
}

TEST_F(TakeOverTest, SeveralDocumentsOfferTheSecondQuestionAndOpenTheDocumentManager) {
    MakePreviousFolder();
    PutEarlierDocument("a.QVD", "Eerste");
    ASSERT_TRUE(node->IsActive());
    ASSERT_FALSE(Get(node, "sOverneemNaam").IsEmpty());

    // A second document empties what the first search found.
    PutEarlierDocument("b.qvd", "Tweede");
    ASSERT_TRUE(node->IsActive());
    for (const char* field : {"sOverneemNaam", "sOverneemSoFiNr", "sOverneemJaar", "sOverneemType"}) {
        EXPECT_TRUE(Get(node, field).IsEmpty()) << field;
    }
    EXPECT_FALSE(node->SingleQuestion()->IsActive());
    EXPECT_TRUE(node->SeveralQuestion()->IsActive());

    // Installed only now, so only the request made by DoOk is recorded.
    CRecordingScreenLink screens;
    Answer(node->SeveralQuestion(), 'J');
    EXPECT_TRUE(DoOk());
    // The manager opens on the previous folder.
    EXPECT_EQ(screens.managerFolders, std::vector<std::string>{previousFolder});
    EXPECT_TRUE(document->IsDocumentTakenOver());
    // Only the previous year's documents are offered there.
    EXPECT_FALSE(environment->GetDocumentKinds()[0].enabled);
    EXPECT_TRUE(environment->GetDocumentKinds()[1].enabled);
    EXPECT_FALSE(environment->GetDocumentKinds()[2].enabled);
    // The document manager decides; until then the question stays.
    EXPECT_NE(document->GetTakeOverFlag(), 'J');
}

TEST_F(TakeOverTest, DocumentManagerOpensWithoutAFolderWhenThereIsNone) {
    {
        CRecordingScreenLink screens;
        // With no previous folder made, TakeOver still asks for the manager, with an empty folder.
        EXPECT_TRUE(node->TakeOver());
        EXPECT_EQ(screens.managerFolders, std::vector<std::string>{""});
    }
    // Without the screens nothing opens, and nothing fails.
    EXPECT_TRUE(node->TakeOver());
}

TEST_F(TakeOverTest, YesToTheSingleQuestionOpensTheFoundDocument) {
    MakePreviousFolder();
    PutEarlierDocument("jansen.QVD", "Jansen");
    // The earlier file is read first to show that the take-over leaves it unchanged byte for byte.
    const std::string original = ReadBytes(previousFolder + "jansen.QVD");
    ASSERT_TRUE(node->IsActive());

    CRecordingScreenLink screens;
    Answer(node->SingleQuestion(), 'J');
    EXPECT_TRUE(DoOk());

    // Opened without a second question, converted under this year's name.
    EXPECT_TRUE(presenter->Shown().empty());
    // The new document goes to the data folder under the first eight characters of kNumber.
    EXPECT_EQ(document->GetPath(), dataFolder + "12345678.QVD");
    EXPECT_EQ(Get(document->Applicant(), "sNaam").ToText(), "Jansen");
    EXPECT_TRUE(PathIsThere(dataFolder + "12345678.QVD"));
    EXPECT_EQ(ReadBytes(previousFolder + "jansen.QVD"), original);
    EXPECT_TRUE(document->IsDocumentTakenOver());
    EXPECT_EQ(document->GetTakeOverFlag(), 'J');
    // No manager request: the single document opens directly.
    EXPECT_TRUE(screens.managerFolders.empty());
    // Once taken over, the node no longer takes part.
    EXPECT_FALSE(node->IsActive());
}

// ---- Declining.

struct DeclineCase {
    const char* label;
    // The number of earlier documents put in the folder.
    int documents;
    bool several;  // which question is answered
    char answer;   // 0: none
};

void PrintTo(const DeclineCase& c, std::ostream* os) {
    *os << c.label;
}

const DeclineCase kDeclineCases[] = {
    {"SingleNo", 1, false, 'N'},
    {"SeveralNo", 2, true, 'N'},
    {"SeveralUnanswered", 2, true, 0},
    // An answer to the question that does not apply counts for nothing.
    {"YesToTheInactiveQuestion", 2, false, 'J'},
};

class TakeOverDeclineTest : public TakeOverTest, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(TakeOverDeclineTest, MarksTheTakeOverDoneAndOpensNothing) {
    const DeclineCase& c = GetParam();
    MakePreviousFolder();
    // Each earlier document gets its own file name but the same person name.
    for (int i = 0; i < c.documents; ++i) PutEarlierDocument("doc" + std::to_string(i) + ".QVD", "Jansen");
    ASSERT_TRUE(node->IsActive());

    CRecordingScreenLink screens;
    // Both questions are cast to their common COvernemenVraag so Answer can take either.
    COvernemenVraag* question = c.several ? static_cast<COvernemenVraag*>(node->SeveralQuestion())
                                          : static_cast<COvernemenVraag*>(node->SingleQuestion());
    // Zero leaves the question unanswered.
    if (c.answer) Answer(question, c.answer);
    EXPECT_TRUE(DoOk());

    EXPECT_TRUE(document->IsDocumentTakenOver());
    EXPECT_EQ(document->GetTakeOverFlag(), 'J');
    // No document is opened, so the path stays empty.
    EXPECT_TRUE(document->GetPath().empty());
    EXPECT_TRUE(screens.managerFolders.empty());
    EXPECT_FALSE(node->IsActive());
    EXPECT_FALSE(node->SingleQuestion()->IsActive());
    EXPECT_FALSE(node->SeveralQuestion()->IsActive());
}

// The case label becomes the name of each test.
INSTANTIATE_TEST_SUITE_P(Answers, TakeOverDeclineTest, ::testing::ValuesIn(kDeclineCases),
                         [](const ::testing::TestParamInfo<DeclineCase>& info) { return info.param.label; });

}  // namespace
