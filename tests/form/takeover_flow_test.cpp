// Taking over last year's application, headless: the earlier document is a
// full application written by the document writer and relabelled as last
// year's (header and build), put in the legacy folder of a fresh home. A new document finds it,
// "J" reads it into the take-over screen's found-data nodes, and the
// screen's action copies what is ticked into the new application.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "core/env/screen_link.h"
#include "core/node/field_access.h"
#include "form_fixture.h"
#include "full_application.h"
#include "support/last_years_document.h"

namespace {

namespace fs = std::filesystem;

// The one-document and several-documents questions on the take-over screen; which one is active
// depends on how many earlier documents were found, and the tests check that exactly one of them
// is.
const char kSingleQuestion[] = "overnemenGeg.enkeleAangifteOvernemenVraag";
const char kSeveralQuestion[] = "overnemenGeg.meerdereAangiftesOvernemenVraag";
// Prefix of the found-data nodes; its trailing dot lets Found append a member path directly.
const char kFound[] = "overTeNemenGegevens.";

// The names FillFullApplication gives the ten children.
const char* const kChildNames[] = {"Anna", "Bram", "Carla", "Daan", "Eva", "Fleur", "Gijs", "Hanna", "Ivo", "Julia"};

std::string Found(const std::string& path) {
    return kFound + path;
}
// Path of found child i, e.g. FoundChild(2, "sVoornaam") gives
// "overTeNemenGegevens.kind(2).sVoornaam".
std::string FoundChild(int i, const std::string& member) {
    return Found("kind(" + std::to_string(i) + ")." + member);
}
// Row in the new application's children table; after a selective copy a row no longer matches the
// found index, so the tests keep the two apart.
std::string ChildRow(int row, const std::string& member) {
    return "aangever.kinderen.regels(" + std::to_string(row) + ")." + member;
}

// Read in binary so the bytes compare exactly with lastYear; a file that cannot be opened reads as
// an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Binary output that replaces any file of that name.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Records where the document manager is asked to open.
class CManagerRecorder : public CScreenLink {
public:
    // Installs itself as the screen link and puts the previous link back when destroyed, so it
    // records only within the scope it was made in.
    CManagerRecorder() : m_previous(SetScreenLink(this)) {}
    ~CManagerRecorder() override { SetScreenLink(m_previous); }

    void EnableToolbarButton(int, bool) override {}
    // Records each folder asked for and reports success, so the action sees the manager as opened.
    bool OpenDocumentManager(const std::string& folder) override {
        folders.push_back(folder);
        return true;
    }
    // The remaining calls do nothing or report failure; only leaving a document is confirmed.
    bool OpenFileScreen() override { return false; }
    bool CreateProgressDialog() override { return false; }
    bool ShowProgressDialog() override { return false; }
    bool CloseProgressDialog() override { return false; }
    bool PrintLayout(const std::string&, bool, const std::string&, bool, const std::string&) override { return false; }
    void RefreshMainPage(bool) override {}
    void RefreshField(int, int) override {}
    void RefreshTaskList(bool) override {}
    bool ConfirmLeaveDocument() override { return true; }

    // Folders in the order the manager was asked to open them.
    std::vector<std::string> folders;

private:
    CScreenLink* m_previous;
};

class TakeOverFlowTest : public FormTest {
protected:
    // Writes last year's document in a first session, then restarts so each test begins on a new,
    // empty document; each test places its copies in the legacy folder before it looks at the
    // take-over screen.
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(Started());
        ASSERT_NO_FATAL_FAILURE(WriteLastYearsApplication());
        Restart();
        ASSERT_TRUE(Started());
        // Keeps the trailing slash so a file name can be appended, and is the exact folder the
        // several-documents test expects the manager to open.
        legacyFolder = HomeFolder() + "/Tarvkan/2007/";
        fs::create_directories(legacyFolder);
    }

    // Last year's application: the full application with initials written
    // with dots and a household abroad, saved by the program and relabelled
    // as a document of last year's program.
    void WriteLastYearsApplication() {
        // FillFullApplication returns the paths it could not write; the first one is printed on
        // failure.
        const std::vector<std::string> unwritten = FillFullApplication();
        ASSERT_TRUE(unwritten.empty()) << unwritten.front();
        // Initials written with dots, through Edit so the node is told as a screen would, let the
        // copy show them stripped while the name keeps them.
        ASSERT_TRUE(Edit("aangever.sVoorletters", "J.P."));
        ASSERT_TRUE(Edit("partner.sVoorletters", "K.L."));
        ASSERT_TRUE(SetText(ChildRow(0, "sVoorletters"), "A.B."));
        // A household abroad and a child's care institution abroad with a house-number suffix
        // differ from what a new document holds, so copying them is visible.
        ASSERT_TRUE(Answer("aangever.persoon.woontMetGezinInNederland", 'N'));
        ASSERT_TRUE(SetChar("aangever.persoon.land.cAntwoord", 'D'));
        ASSERT_TRUE(Answer(ChildRow(2, "opvang.opvanginstelling.gevestigdInBuitenland"), 'J'));
        ASSERT_TRUE(SetText(ChildRow(2, "opvang.opvanginstelling.sHuisnummertoevoeging"), "bis"));
        // Saved so the file can be read back and relabelled; an empty result stops the setup.
        ASSERT_TRUE(SaveDocument());
        lastYear = AsLastYearsDocument(ReadFile(Document().GetPath()));
        ASSERT_FALSE(lastYear.empty());
    }

    // Writes a text as a screen does, which also tells the node.
    bool Edit(const std::string& path, const std::string& text) {
        // Both stay -1 unless Resolve finds the field; an unresolved path or a failed write
        // returns false before the node is told of any change.
        int node = -1;
        int member = -1;
        if (!Resolve(path, node, member) || !SetText(path, text)) return false;
        EndMemberChange(node, member);
        return true;
    }

    void PutLastYearsApplication(const std::string& name) { WriteFile(legacyFolder + name, lastYear); }

    // A field's stored value, whether or not its node takes part.
    std::string Stored(const std::string& path) { return Get(path, true).ToText(); }
    bool DoOk(const std::string& node) { return Truth(node + ".ACTDoOk()"); }

    // Answers "J" to the one-document question and reads the document.
    void TakeOverTheFoundDocument() {
        // Needs the single-document question, answers it 'J' and accepts; the found-data screen
        // must then be shown.
        ASSERT_TRUE(IsActive(kSingleQuestion));
        ASSERT_TRUE(SetChar(std::string(kSingleQuestion) + ".cAntwoord", 'J'));
        ASSERT_TRUE(DoOk("overnemenGeg"));
        ASSERT_TRUE(Truth("bToonOverTeNemenGegevens"));
    }

    // The relabelled bytes of last year's document; every copy placed in the legacy folder has
    // this same content.
    std::string lastYear;
    std::string legacyFolder;  // ends with "/"
};

TEST_F(TakeOverFlowTest, OneEarlierDocumentIsOfferedReadIntoTheFoundDataAndCopiedAsTicked) {
    // A lower-case extension here and upper-case in the other tests; both are found.
    PutLastYearsApplication("jansen.qvd");

    // The new document asks about the one document found.
    ASSERT_TRUE(IsActive("overnemenGeg"));
    EXPECT_TRUE(IsActive(kSingleQuestion));
    EXPECT_FALSE(IsActive(kSeveralQuestion));
    // The question names the found document: the applicant's name with dotted initials, the SoFi
    // number with dots, its year and its type.
    EXPECT_EQ(Text("overnemenGeg.sOverneemNaam"), "J.P. Jansen");
    EXPECT_EQ(Text("overnemenGeg.sOverneemSoFiNr"), "1234.56.782");
    EXPECT_EQ(Text("overnemenGeg.sOverneemJaar"), "2007");
    EXPECT_EQ(Text("overnemenGeg.sOverneemType"), "aanvraag");

    ASSERT_NO_FATAL_FAILURE(TakeOverTheFoundDocument());
    EXPECT_TRUE(Messages().Shown().empty());
    // Taking over saves the new document under the data folder and leaves it on disk.
    EXPECT_EQ(Document().GetPath(), DataFolder() + "12345678.QVD");
    EXPECT_TRUE(fs::exists(Document().GetPath()));
    // The earlier file's bytes still match lastYear, so reading it did not write to it.
    EXPECT_EQ(ReadFile(legacyFolder + "jansen.qvd"), lastYear) << "the earlier document is left as it was";
    EXPECT_FALSE(IsActive("overnemenGeg")) << "asked once per document";

    // Read into the found data, not into the application.
    EXPECT_EQ(Text(Found("sVoorlettersAangever")), "J.P.");
    // Everything read so far sits in the found-data nodes; the application's own fields checked
    // below are still empty.
    EXPECT_EQ(Text(Found("sAchternaamAangever")), "Jansen");
    EXPECT_EQ(Text(Found("adres.sStraat")), "Dorpsstraat");
    // The stored country answer is shown as its name through TXTLand().
    EXPECT_EQ(Text(Found("adres.TXTLand()")), "Zwitserland");
    EXPECT_EQ(Text(Found("partner.sVoorletters")), "K.L.");
    EXPECT_EQ(Text(Found("rekeningnummer.sNr")), "123456789");
    EXPECT_EQ(Text(Found("tussenpersoon.sNaam")), "Administratiekantoor Ede");
    // All ten children are found, each in its own found node carrying its name.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(IsActive(Found("kind(" + std::to_string(i) + ")"))) << i;
        EXPECT_EQ(Text(FoundChild(i, "sVoornaam")), kChildNames[i]);
    }
    EXPECT_EQ(Text(FoundChild(2, "opvang.TXTInBuitenland()")), "Ja");
    EXPECT_EQ(Text("aangever.sAchternaam"), "");
    EXPECT_EQ(Text("aangever.persoon.sStraat"), "");
    EXPECT_EQ(Text(ChildRow(0, "sVoornaam")), "");

    // Children 0, 2 and 5 kept, the others not.
    for (int i : {1, 3, 4, 6, 7, 8, 9}) ASSERT_TRUE(SetBool(FoundChild(i, "bOvernemen"), false)) << i;
    // Only children 0, 2 and 5 keep their tick; the other sections stay ticked as read, which is
    // why they are copied below.
    ASSERT_TRUE(DoOk("overTeNemenGegevens"));

    EXPECT_FALSE(Truth("bToonOverTeNemenGegevens")) << "the screen is hidden";
    // On copying the initials lose their dots, J.P. becoming JP, while sNaam still shows them with
    // dots.
    EXPECT_EQ(Text("aangever.sVoorletters"), "JP");
    EXPECT_EQ(Text("aangever.sAchternaam"), "Jansen");
    EXPECT_EQ(Text("aangever.sNaam"), "J.P. Jansen") << "the name keeps the initials as written";
    EXPECT_EQ(Text("aangever.geboorte.dGeboorte"), Text(Found("dGeboorteAangever")));
    // The number the question showed as 1234.56.782 is stored as digits only.
    EXPECT_EQ(Text("aangever.soFi.sNr"), "123456782");

    EXPECT_EQ(Text("aangever.persoon.sStraat"), "Dorpsstraat");
    EXPECT_EQ(Text("aangever.persoon.sHuisnummer"), "1");
    EXPECT_EQ(Text("aangever.persoon.sPostcode"), "1234 AB");
    EXPECT_EQ(Text("aangever.persoon.sWoonplaats"), "Ede");
    EXPECT_EQ(Text("aangever.persoon.sTelefoon"), "0318123456");
    // Read with Stored because these answers may lie on nodes that take no part.
    EXPECT_EQ(Stored("aangever.persoon.woontMetGezinInNederland.cAntwoord"), "N");
    EXPECT_EQ(Stored("aangever.persoon.land.cAntwoord"), "D");

    EXPECT_EQ(Stored("partner.sVoorletters"), "KL");
    EXPECT_EQ(Stored("partner.sAchternaam"), "Jansen-de Vries");
    EXPECT_EQ(Stored("partner.soFi.sNr"), "111222333");
    EXPECT_EQ(Stored("partner.geboorte.dGeboorte"), Text(Found("partner.dGeboorte")));

    // The kept children in consecutive rows.
    EXPECT_EQ(Get("aangever.kinderen.iAantalZichtbareRegels", true).number, 3);
    // Row r holds found child kept[r]: row 1 takes child 2 and row 2 takes child 5.
    const int kept[] = {0, 2, 5};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const int i = kept[row];
        EXPECT_EQ(Stored(ChildRow(row, "sVoornaam")), kChildNames[i]);
        EXPECT_EQ(Stored(ChildRow(row, "sAchternaam")), "Jansen");
        EXPECT_EQ(Stored(ChildRow(row, "dGeboortedatum")), Text(FoundChild(i, "dGeboorte")));
        // Each child's number ends in its found index, e.g. child 5 gives 100000005.
        EXPECT_EQ(Stored(ChildRow(row, "soFi.sNr")), "10000000" + std::to_string(i));
        EXPECT_EQ(Stored(ChildRow(row, "opvang.opvanginstelling.sNaam")), "Kinderdagverblijf De Vlinder");
        EXPECT_EQ(Stored(ChildRow(row, "opvang.opvanginstelling.sHuisnummer")), "12");
        EXPECT_EQ(Stored(ChildRow(row, "opvang.opvanginstelling.sPostcode")), "1234 AB");
        // Children below 6 carry B and the rest D, so the kept children 0, 2 and 5 all show B.
        EXPECT_EQ(Stored(ChildRow(row, "opvang.soortKinderopvang.cAntwoord")), i < 6 ? "B" : "D");
    }
    // Row 0 is child 0 with its initials stored without dots; row 1 is child 2, whose institution
    // lies abroad with suffix bis.
    EXPECT_EQ(Stored(ChildRow(0, "sVoorletters")), "AB");
    EXPECT_EQ(Stored(ChildRow(0, "opvang.opvanginstelling.gevestigdInBuitenland.cAntwoord")), "N");
    EXPECT_EQ(Stored(ChildRow(1, "opvang.opvanginstelling.gevestigdInBuitenland.cAntwoord")), "J");
    EXPECT_EQ(Stored(ChildRow(1, "opvang.opvanginstelling.sHuisnummertoevoeging")), "bis");
    // Nothing after the kept children is filled.
    EXPECT_EQ(Stored(ChildRow(3, "sVoornaam")), "");

    // The account and the intermediary's details are copied in full because their sections stay
    // ticked.
    EXPECT_EQ(Stored("aangever.rekening.sNr"), "123456789");
    const std::string intermediary = "aangever.tussenpersoon.tussenpersoonGegevens.";
    EXPECT_EQ(Stored("aangever.tussenpersoon.maaktGebruikVan.cAntwoord"), "J");
    EXPECT_EQ(Stored(intermediary + "sNaam"), "Administratiekantoor Ede");
    EXPECT_EQ(Stored(intermediary + "postbusnummerVraag.cAntwoord"), "N");
    EXPECT_EQ(Stored(intermediary + "adresGegevens.sStraat"), "Markt");
    EXPECT_EQ(Stored(intermediary + "adresGegevens.sHuisnummer"), "3");
    EXPECT_EQ(Stored(intermediary + "sPostcode"), "6711 AA");
    EXPECT_EQ(Stored(intermediary + "sWoonplaats"), "Ede");
    EXPECT_EQ(Stored(intermediary + "sTel"), "0318654321");
}

// With every section and child unticked, the applicant is still taken over and the unticked
// sections stay as a new document has them.
TEST_F(TakeOverFlowTest, NothingTickedStillTakesTheApplicantAndHidesTheScreen) {
    PutLastYearsApplication("jansen.QVD");
    ASSERT_NO_FATAL_FAILURE(TakeOverTheFoundDocument());
    for (const char* tick :
         {"adres.bOvernemen", "partner.bOvernemen", "rekeningnummer.bOvernemen", "tussenpersoon.bOvernemen"})
        ASSERT_TRUE(SetBool(Found(tick), false)) << tick;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(SetBool(FoundChild(i, "bOvernemen"), false)) << i;
    ASSERT_TRUE(DoOk("overTeNemenGegevens"));

    EXPECT_FALSE(Truth("bToonOverTeNemenGegevens"));
    EXPECT_EQ(Text("aangever.sVoorletters"), "JP");
    EXPECT_EQ(Text("aangever.sNaam"), "J.P. Jansen");
    EXPECT_FALSE(Get("aangever.geboorte.dGeboorte").IsEmpty());
    EXPECT_EQ(Stored("aangever.persoon.sStraat"), "");
    // The address section that held N was not taken, so the new document's own J stays.
    EXPECT_EQ(Stored("aangever.persoon.woontMetGezinInNederland.cAntwoord"), "J") << "the new document's default";
    EXPECT_EQ(Stored("partner.sAchternaam"), "");
    EXPECT_EQ(Stored(ChildRow(0, "sVoornaam")), "");
    EXPECT_EQ(Stored("aangever.rekening.sNr"), "");
    EXPECT_EQ(Stored("aangever.tussenpersoon.tussenpersoonGegevens.sNaam"), "");
}

// The copy follows whether a child's node takes part, not its stored tick.
TEST_F(TakeOverFlowTest, AChildThatWasNotFoundIsNotTakenOverWhateverItsTick) {
    PutLastYearsApplication("jansen.QVD");
    ASSERT_NO_FATAL_FAILURE(TakeOverTheFoundDocument());
    // Child 0 counts as not found: its node takes no part, so its saved tick
    // reads as not set.
    ASSERT_TRUE(SetBool(Found("kindGevonden(0).bGeselecteerd"), false));
    // Unselecting kindGevonden(0) makes kind(0) take no part, yet its stored bOvernemen still
    // reads true.
    ASSERT_FALSE(IsActive(Found("kind(0)")));
    ASSERT_TRUE(ValueIsTrue(Get(FoundChild(0, "bOvernemen"), true)));
    ASSERT_TRUE(DoOk("overTeNemenGegevens"));

    // Child 0 is skipped, so row 0 holds Bram, child 1, and the nine other children fill nine
    // rows.
    EXPECT_EQ(Stored(ChildRow(0, "sVoornaam")), "Bram");
    EXPECT_EQ(Get("aangever.kinderen.iAantalZichtbareRegels", true).number, 9);
}

// Two files in the legacy folder switch the screen to the several-documents question.
TEST_F(TakeOverFlowTest, TwoEarlierDocumentsOpenTheDocumentManagerOnTheLegacyFolder) {
    PutLastYearsApplication("jansen.QVD");
    PutLastYearsApplication("kopie.QVD");
    ASSERT_TRUE(IsActive("overnemenGeg"));
    EXPECT_FALSE(IsActive(kSingleQuestion));
    ASSERT_TRUE(IsActive(kSeveralQuestion));

    // Declared inside the test so the recorder replaces the screen link only for this test.
    CManagerRecorder screens;
    ASSERT_TRUE(SetChar(std::string(kSeveralQuestion) + ".cAntwoord", 'J'));
    EXPECT_TRUE(DoOk("overnemenGeg"));
    // The manager is asked exactly once, on the legacy folder with its trailing slash.
    EXPECT_EQ(screens.folders, std::vector<std::string>{legacyFolder});
    // Opening the manager reads nothing, so the found-data screen stays hidden.
    EXPECT_FALSE(Truth("bToonOverTeNemenGegevens")) << "nothing is read yet";
}

}  // namespace
