// The document's file: its default name, the last document of the program
// data, and a save that comes back unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/doc/document_base.h"
#include "core/files/document_tree.h"
#include "core/text/message_queue.h"
#include "form_fixture.h"

namespace {

namespace fs = std::filesystem;

class FormDocumentFileTest : public FormTest {
protected:
    // The last document as the program-data file records it.
    void RecordLastDocument(const std::string& path) {
        Document().SetDocumentPath(path);
        ASSERT_TRUE(Document().WriteLastDocument());
        Document().SetDocumentPath("");
    }

    std::map<std::string, std::string> SavedFields() {
        std::map<std::string, std::string> fields;
        ForEachFilledSavedField(
            [&fields](int, int, const std::string& reference, const std::string& text) { fields[reference] = text; });
        return fields;
    }

    int FilesInDataFolder() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.substr(name.size() - 4) == ".QVD") ++count;
        }
        return count;
    }
};

TEST_F(FormDocumentFileTest, DefaultNameComesFromADigitCitizenNumberOnly) {
    ASSERT_TRUE(Started());
    SetText("aangever.soFi.sNr", "123456782");
    EXPECT_EQ(Document().GetFileName(), DataFolder() + "12345678.QVD");

    // A number that is not all digits (as a file or a take-over may bring)
    // names no file at all.
    for (const char* number : {"../../x", "1234/678", "12345678A"}) {
        Restart();
        SetText("aangever.soFi.sNr", number);
        EXPECT_EQ(Document().GetFileName(), "") << number;
        EXPECT_FALSE(SaveDocument()) << number;
        EXPECT_EQ(FilesInDataFolder(), 0) << number;
    }
}

TEST_F(FormDocumentFileTest, WithoutNumberTheLastDocumentPathIsTakenWhenNoSuchFileExists) {
    ASSERT_TRUE(Started());
    const std::string gone = DataFolder() + "87654321.QVD";
    RecordLastDocument(gone);
    EXPECT_EQ(Document().GetFileName(), gone);
}

TEST_F(FormDocumentFileTest, AnExistingLastDocumentThatWasNotReopenedIsNeverOverwritten) {
    ASSERT_TRUE(Started());
    // The last document exists but could not be read at start-up.
    const std::string damaged = DataFolder() + "87654321.QVD";
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "not a document";
    }
    RecordLastDocument(damaged);
    EXPECT_EQ(Document().GetFileName(), "");
    SetBool("aangever.gaatDoen.bDone", true);
    EXPECT_FALSE(SaveDocument());
    std::ifstream in(damaged, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a document");
}

TEST_F(FormDocumentFileTest, SavingWithoutAPathRefusesAndWritesNothing) {
    ASSERT_TRUE(Started());
    Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    EXPECT_EQ(Document().GetFileName(), "");
    EXPECT_FALSE(SaveDocument());
    ShowQueuedMessages(false);
    EXPECT_TRUE(Messages().Shown().empty()) << "a refusal, not an error";
    EXPECT_EQ(FilesInDataFolder(), 0);
    EXPECT_TRUE(fs::is_empty(DataFolder()) || !fs::exists(DataFolder() + ".QVD"));
}

TEST_F(FormDocumentFileTest, AFilledDocumentComesBackFromItsFile) {
    ASSERT_TRUE(Started());
    SetText("aangever.soFi.sNr", "123456782");
    SetText("aangever.sVoorletters", "JP");
    SetText("aangever.sAchternaam", "Jansen");
    Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    Answer("aangever.gaatDoen.aanvragen", 'J');
    SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 3);
    Answer("aangever.werkInkomen.uitkeringBetaald", 'N');
    Answer("aangever.werkInkomen.dienstbetrekking", 'J');
    Answer("aangever.inkomen.jaarlijksAangifte", 'J');
    SetNumber("aangever.inkomen.inkomstenbelasting.invoer.wBedrag", 31500);
    Answer("aangever.huishouden.heeftEchtgenoot", 'J');
    SetText("partner.sAchternaam", "Pietersen");
    SetDate("partner.geboorte.dGeboorte", 2, 3, 1970);
    SetText("aangever.kinderen.regels(0).sVoornaam", "Anna", true);
    SetChar("printerInst.aangifte", 'A');
    SetBool("aangever.gaatDoen.bDone", true);
    const std::map<std::string, std::string> before = SavedFields();
    ASSERT_TRUE(SaveDocument());
    const std::string path = Document().GetFileName();
    EXPECT_EQ(path, DataFolder() + "12345678.QVD");

    ASSERT_TRUE(Document().NewDocument());
    EXPECT_EQ(Get("aangever.sAchternaam").ToText(), "");
    DocumentFileError error = DocumentFileError::None;
    ASSERT_TRUE(Document().Load(path, error)) << static_cast<int>(error);
    EXPECT_EQ(SavedFields(), before);
    EXPECT_EQ(Text("aangever.sAchternaam"), "Jansen");
    EXPECT_TRUE(IsActive("partner"));
    EXPECT_EQ(Text("partner.sAchternaam"), "Pietersen");
    // Print choices are never saved.
    EXPECT_EQ(Get("printerInst.aangifte").ToText(), " ");
    EXPECT_EQ(before.count("aangever.gaatDoen.bDone"), 1u);
}

}  // namespace
