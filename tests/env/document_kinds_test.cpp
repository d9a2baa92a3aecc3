/*
 * Checks the environment's document kinds: finding a row by its kind bit, enabling rows by a bit
 * mask, the folder each row points to, and whether earlier documents exist in the legacy folder.
 * Each test starts a real environment from a messages archive built in SetUp.
 */
#include "env_test_support.h"

namespace {

class DocumentKindsTest : public EnvironmentTest {
protected:
    void SetUp() override {
        EnvironmentTest::SetUp();
        BuildMessagesArchive(programFolder, {{1500, "QVQV"}});
        ASSERT_TRUE(StartEnvironment(programFolder));
        environment = GetEnvironment();
    }

    CProgramEnvironment* environment = nullptr;
};

// Bits 1, 2 and 8 find rows 0, 1 and 2; a bit with no row (4) and 0 both fall back to row 0
// instead of giving null.
TEST_F(DocumentKindsTest, FindAndEnableByKindBits) {
    std::vector<CDocumentKind>& kinds = environment->GetDocumentKinds();
    EXPECT_EQ(&kinds[0], environment->FindDocumentKind(1));
    EXPECT_EQ(&kinds[1], environment->FindDocumentKind(2));
    EXPECT_EQ(&kinds[2], environment->FindDocumentKind(8));
    EXPECT_EQ(&kinds[0], environment->FindDocumentKind(4));  // no such row
    EXPECT_EQ(&kinds[0], environment->FindDocumentKind(0));

    // The mask 2 | 8 = 10 enables rows 1 and 2 and switches row 0 off, so EnableDocumentKinds sets
    // every row rather than only adding to those already on.
    environment->EnableDocumentKinds(2 | 8);
    EXPECT_FALSE(kinds[0].enabled);
    EXPECT_TRUE(kinds[1].enabled);
    EXPECT_TRUE(kinds[2].enabled);
    environment->EnableAllDocumentKinds();
    EXPECT_TRUE(kinds[0].enabled);
}

// DocumentKindFolder fills the folder even when it returns false; it returns true only when that
// folder exists. Row 0 is the data folder, rows 1 and 2 lie under home/Tarvkan, and rows outside
// the table (3, -1) give false.
TEST_F(DocumentKindsTest, RowFoldersAreTheDataFolderOrTheLegacyFolder) {
    std::string folder;
    EXPECT_TRUE(DocumentKindFolder(0, folder));
    EXPECT_EQ(environment->GetDataFolder(), folder);

    EXPECT_FALSE(DocumentKindFolder(1, folder));
    EXPECT_EQ(home + "/Tarvkan/2007/", folder);
    EXPECT_FALSE(DocumentKindFolder(2, folder));
    EXPECT_EQ(home + "/Tarvkan/0000/", folder);

    MakeFolder(home + "/Tarvkan");
    MakeFolder(home + "/Tarvkan/2007");
    EXPECT_TRUE(DocumentKindFolder(1, folder));

    EXPECT_FALSE(DocumentKindFolder(3, folder));
    EXPECT_FALSE(DocumentKindFolder(-1, folder));
}

TEST_F(DocumentKindsTest, EarlierDocumentsAreFoundInTheLegacyFolderWhateverTheirCase) {
    EXPECT_FALSE(HasDocumentsInFolder());  // no legacy folder
    MakeFolder(home + "/Tarvkan");
    MakeFolder(home + "/Tarvkan/2007");
    EXPECT_FALSE(HasDocumentsInFolder());

    // The extension is in lower case here and still counts as a document.
    WriteTextFile(home + "/Tarvkan/2007/123456782.qvd", "");
    EXPECT_TRUE(HasDocumentsInFolder());

    environment->EnableDocumentKinds(1);  // the previous year's row is off
    EXPECT_FALSE(HasDocumentsInFolder());
}

TEST_F(DocumentKindsTest, FolderThatLooksLikeADocumentIsNone) {
    MakeFolder(home + "/Tarvkan");
    MakeFolder(home + "/Tarvkan/2007");
    MakeFolder(home + "/Tarvkan/2007/A.QVD");
    WriteTextFile(home + "/Tarvkan/2007/B.QVD", "");

    // Only the first match counts, and it is a folder.
    EXPECT_FALSE(HasDocumentsInFolder());
}

}  // namespace
