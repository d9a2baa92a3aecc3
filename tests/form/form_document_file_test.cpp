// The document's file: its default name, the last document of the program
// data, and a save that comes back unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "core/files/document_tree.h"
#include "core/files/text_records.h"
#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"
#include "core/text/message_queue.h"
#include "form_fixture.h"
#include "full_application.h"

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

// One way of emptying a saved field, as a screen would write it.
struct Emptying {
    int node;
    int member;
    CValue empty;
};

// Every saved field of the tree emptied: by its kind's empty value when it
// is filled, and every Char field also by a NUL, which shows as no text.
// The two stamps a load writes anew are left out.
std::vector<Emptying> WaysToEmptyEverySavedField() {
    std::vector<Emptying> cases;
    for (int node = 0; node < GetNodeCount(); ++node) {
        CDataNode* data = GetNode(node);
        if (!data) continue;
        const CClassDescriptor& descriptor = data->GetDescriptor();
        for (int member = 0; member < descriptor.MemberCount(); ++member) {
            const CMemberEntry* entry = descriptor.Member(member);
            if (entry->kind != MemberKind::SavedField) continue;
            const std::string name = entry->name;
            if (name == "leveranciersCode" || name == "versieNummer") continue;
            CValue value;
            GetValue(value, node, member, true);
            if (!value.IsEmpty()) cases.push_back({node, member, CValue::OfKind(value.kind)});
            if (value.kind == ValueKind::Char) cases.push_back({node, member, CValue::FromChar('\0')});
        }
    }
    return cases;
}

// The saved fields that differ between two snapshots, described.
std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after) {
    std::vector<std::string> differences;
    auto describe = [](const std::map<std::string, std::string>& fields, const std::string& reference) {
        const auto found = fields.find(reference);
        return found == fields.end() ? std::string("(empty)") : "\"" + found->second + "\"";
    };
    std::map<std::string, std::string> all = before;
    all.insert(after.begin(), after.end());
    for (const auto& field : all) {
        const std::string was = describe(before, field.first);
        const std::string is = describe(after, field.first);
        if (was != is) differences.push_back(field.first + ": " + was + " came back as " + is);
    }
    return differences;
}

// A load-save-load round trip of a full application with each saved field
// emptied in turn: after a load into a fresh tree every saved field reads
// as it did when saved. An emptied field whose default is filled (a yes/no
// answer, the payslip months, the visible rows) must not come back as its
// default, nor may a NUL Char that counted as filled come back empty.
TEST_F(FormDocumentFileTest, EverySavedFieldComesBackAsSavedEvenWhenEmptied) {
    ASSERT_TRUE(Started());
    EXPECT_EQ(FillFullApplication(), std::vector<std::string>{});
    ASSERT_TRUE(SaveDocument());
    const std::string path = Document().GetFileName();
    std::ifstream in(path, std::ios::binary);
    const std::string full((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto loadIntoFreshTree = [&]() {
        ResetCurrentDocument(true);
        DocumentFileError error = DocumentFileError::None;
        EXPECT_TRUE(Document().Load(path, error)) << static_cast<int>(error);
    };
    auto restoreFull = [&]() {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << full;
    };

    loadIntoFreshTree();
    const std::vector<Emptying> cases = WaysToEmptyEverySavedField();
    EXPECT_GT(cases.size(), 100u);
    const std::map<std::string, std::string> loaded = SavedFields();
    loadIntoFreshTree();
    std::vector<std::string> faults = Differences(loaded, SavedFields());
    for (const Emptying& c : cases) {
        restoreFull();
        loadIntoFreshTree();
        CValue ignored;
        AccessValue(ignored, c.node, c.member, c.empty, true);
        const std::map<std::string, std::string> before = SavedFields();
        ASSERT_TRUE(Document().Save());
        loadIntoFreshTree();
        const std::string emptied =
            NodePath(c.node, c.member) + (c.empty.kind == ValueKind::Char && c.empty.character == '\0' ? " (NUL)" : "");
        for (const std::string& difference : Differences(before, SavedFields()))
            faults.push_back("emptied " + emptied + ": " + difference);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The records of a saved document with one more behind them that names no
// field of this tree: the CRC holds, so only storing the records fails.
std::string WithARecordOfNoField(const std::string& saved) {
    CTextRecordReader in(saved);
    std::string header, key, value;
    EXPECT_TRUE(in.ReadHeaderText(header) && in.ReadKeyByte());
    CTextRecordWriter out(header, in.Key());
    while (in.ReadRecord(key, value) && key != text_records::kEndKey) {
        in.CountRecord();
        out.WriteRecord(key, value);
    }
    out.WriteRecord("", "99999999geen.veld=1");
    out.WriteEndRecord();
    return out.Bytes();
}

// A document whose load fails after many fields were stored leaves nothing
// of it behind: the document is as new, takes input and saves.
TEST_F(FormDocumentFileTest, AFailedLoadLeavesAnEmptyUsableDocument) {
    ASSERT_TRUE(Started());
    const std::map<std::string, std::string> asNew = SavedFields();
    EXPECT_EQ(FillFullApplication(), std::vector<std::string>{});
    ASSERT_TRUE(SaveDocument());
    const std::string damaged = Document().GetFileName();
    std::string bytes;
    {
        std::ifstream in(damaged, std::ios::binary);
        bytes = WithARecordOfNoField(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_TRUE(Document().NewDocument());

    EXPECT_FALSE(Environment().OpenDocument(damaged, false));
    EXPECT_EQ(Differences(asNew, SavedFields()), std::vector<std::string>{});
    EXPECT_EQ(Document().GetFileName(), "");

    SetText("aangever.soFi.sNr", "111222333");
    SetText("aangever.sAchternaam", "Pietersen");
    SetBool("aangever.gaatDoen.bDone", true);
    SetBool("aangever.scherm.bDone", true);
    ASSERT_TRUE(SaveDocument());
    const std::string saved = Document().GetFileName();
    EXPECT_EQ(saved, DataFolder() + "11122233.QVD");
    ASSERT_TRUE(Document().NewDocument());
    DocumentFileError error = DocumentFileError::None;
    ASSERT_TRUE(Document().Load(saved, error)) << static_cast<int>(error);
    EXPECT_EQ(Text("aangever.sAchternaam"), "Pietersen");
    std::ifstream in(damaged, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
}

}  // namespace
