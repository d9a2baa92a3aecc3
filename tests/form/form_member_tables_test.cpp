// The member tables of the root, the answer-path nodes, the request and
// change screens, the persons, the send and signature nodes and the
// take-over screen. Screens, print layouts and the message template address
// members by name, so names, kinds and the chained base table are fixed; so
// are the value kinds and length limits of the fields. The document file
// gives back every saved field it was given.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "core/doc/person_base.h"
#include "core/doc/printer_choice.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/files/document_tree.h"
#include "core/node/data_node.h"
#include "core/node/node_tree.h"
#include "form/answer_path.h"
#include "form/bank_address.h"
#include "form/form_document.h"
#include "form/form_printer_choice.h"
#include "form/persons.h"
#include "form/request.h"
#include "form/signing.h"
#include "form/takeover_screen.h"
#include "member_table_checks.h"

namespace {

TEST(FormMemberTables, OwnNamesKindsAndChainedBase) {
    // Each entry gives a class name, its own descriptor, the descriptor it must chain to as its
    // base, and its own members as space-separated "name:letter" items. An empty string means the
    // class adds no members of its own, as for CPathNode and CFormSignature.
    ExpectMemberTables({
        {"CFormDocument", CFormDocument::StaticDescriptor(), CDocumentBase::StaticDescriptor(),
         "bToonOverTeNemenGegevens:S HeeftFiscalePartner:R VInvoerDone:R VDone:R VISEinde:R ACTDoAfdrukken:R"},
        {"CFormPrinterChoice", CFormPrinterChoice::StaticDescriptor(), CPrinterInst::StaticDescriptor(),
         "VISAfdrukVoorEigenGebruik:R"},
        {"CPathNode", CPathNode::StaticDescriptor(), CDataNode::StaticDescriptor(), ""},
        {"CPathQuestion", CPathQuestion::StaticDescriptor(), CPathNode::StaticDescriptor(), ""},
        {"CScherm", CScherm::StaticDescriptor(), CPathNode::StaticDescriptor(), "bDone:S"},
        {"CDdmm", CDdmm::StaticDescriptor(), CDataNode::StaticDescriptor(), "dmDagMnd:S Datum:R"},
        {"CGaatDoen", CGaatDoen::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bDone:S txtIngangsdatum:R IsAanvraag:R IsWijziging:R IsStopzetting:R IsNiets:R Ingangsdatum:R "
         "ACTResetVerzendscherm:R VISIetsMetHuur:R"},
        {"CWijzig", CWijzig::StaticDescriptor(), CScherm::StaticDescriptor(), "ERRGeenWijzigingen:R"},
        {"CAangever", CAangever::StaticDescriptor(), CPersonBase::StaticDescriptor(),
         "sVoorletters:S sAchternaam:S IsOuderVolgensDeRvw:R HeeftToeslagpartner:R HeeftRechtZonderPartner:R "
         "HeeftRechtMetPartner:R HeeftGeenRechtOpToeslagRvw:R HeeftRechtOpToeslagRvw:R txtNaamZelfdeSoFiNr:R "
         "ERRTeJong:R GeboortedatumInDeToekomst:R WRNZeerJong:R WRNZeerOud:R WRNGeenPartner:R EDIVoorletters:R "
         "EDIStoppen:R EDIHeeftToeslagpartnerJ:R EDIHeeftToeslagpartnerN:R XMLIngangsdatumAanvraag:R "
         "XMLIngangsdatumWijziging:R XMLOperatingSystem:R XMLDatumTijdAanmaak:R XMLLeveranciersCode:R "
         "XMLBerichtmodel:R XMLGDLnummer:R XMLNIAD:R XMLProgramExeVer:R GeenRechtOpRVWVerzenden:R "
         "GeenRechtOpRVWStoppen:R VISMagNietVerzenden:R ACTAccepteerDNMWijzigingen:R"},
        {"CFormSend", CFormSend::StaticDescriptor(), CVerzend::StaticDescriptor(),
         "bVerzondenEnGewijzigd:S ACTDoVerzend:R XMLSofiNummer:R XMLPinCode:R XMLCustIdType:R XMLPinProvider:R "
         "XMLPinType:R TXTAnderenStemmenIn:R TXTHeeftAlEerder:R TXTVerklaring:R TXTTekenen:R VISPin:R "
         "ERRTeVroegVerzenden:R LaatstVerzondenMinderDan1DagGeleden:R ERRVerzendenNaAprilJaarPlus2:R"},
        {"CFormSignature", CFormSignature::StaticDescriptor(), CHandtekening::StaticDescriptor(), ""},
        {"CMedebewoners", CMedebewoners::StaticDescriptor(), CDataNode::StaticDescriptor(), "VISOndertekenen:R"},
        {"CMedebewonerHandtekening", CMedebewonerHandtekening::StaticDescriptor(), CHandtekening::StaticDescriptor(),
         "TXTNaam:R Sofinummer:R"},
        {"CVerzondenOpnieuwWijzigen", CVerzondenOpnieuwWijzigen::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "cWijzigen:U ACTNieuweWijziging:R"},
        {"COverTeNemenGegevens", COverTeNemenGegevens::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bDone:S sVoorlettersAangever:S sAchternaamAangever:S soFiNrAangever:S dGeboorteAangever:S "
         "bAdresGevonden:S bPartnerGevonden:S bRekeningnummerGevonden:S bTussenpersoonGevonden:S ACTDoOk:R"},
        {"CGevondenAdres", CGevondenAdres::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bOvernemen:S sStraat:S sHuisnummer:S sPostcode:S sPlaats:S sTelefoon:S cLand:S TXTLand:R VISLand:R"},
        {"CGevondenPersoon", CGevondenPersoon::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bOvernemen:S sVoorletters:S sAchternaam:S soFiNr:S dGeboorte:S"},
        {"CGevondenKind", CGevondenKind::StaticDescriptor(), CGevondenPersoon::StaticDescriptor(), "sVoornaam:S"},
        {"CGevondenOpvang", CGevondenOpvang::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "sNaam:S sPostcode:S sHuisnummer:S sHuisnummerToevoeging:S bInBuitenland:S cSoortOpvang:S "
         "TXTSoortOpvang:R TXTInBuitenland:R"},
        {"CGevondenRekeningnummer", CGevondenRekeningnummer::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bOvernemen:S sNr:S"},
        {"CGevondenTussenpersoon", CGevondenTussenpersoon::StaticDescriptor(),
         CTussenpersoonGegevens::StaticDescriptor(), "bOvernemen:S"},
    });
}

using FormFieldKindsTest = MemberTablesTest;

// The partner, the start date and the first question share a table with
// their base; each field has its value kind and length limit.
TEST_F(FormFieldKindsTest, NodesUseTheirTablesAndFieldsTheirKinds) {
    // Every check below needs the started environment and document; if SetUp failed, the assertion
    // stops the test here instead of reaching missing nodes.
    ASSERT_TRUE(Started());
    // Each path must resolve to a node using the given descriptor. For example, "partner" uses the
    // applicant's CAangever table, and the start date is a plain CPathNode while the first
    // question is a CPathQuestion.
    ExpectNodeTables({
        {"partner", CAangever::StaticDescriptor()},
        {"aangever.gaatDoen.ingangsdatum", CPathNode::StaticDescriptor()},
        {"aangever.gaatDoen.eerderAangevraagd", CPathQuestion::StaticDescriptor()},
        {"partner.scherm", CScherm::StaticDescriptor()},
    });
    // Each entry gives a path, a value kind and a length limit. Kinds without text use 0, which
    // FilledValue below treats as no limit. "kind(9)" addresses one entry of an indexed node.
    ExpectFieldKinds({
        {"bToonOverTeNemenGegevens", ValueKind::Boolean, 0},
        {"aangever.sVoorletters", ValueKind::String, 4},
        {"partner.sAchternaam", ValueKind::String, 35},
        {"aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", ValueKind::DayMonth, 0},
        {"aangever.wijzig.bDone", ValueKind::Boolean, 0},
        {"aangever.verzend.bVerzondenEnGewijzigd", ValueKind::Boolean, 0},
        {"aangever.verzondenOpnieuwWijzigen.cWijzigen", ValueKind::Char, 0},
        {"overTeNemenGegevens.sVoorlettersAangever", ValueKind::String, 35},
        {"overTeNemenGegevens.soFiNrAangever", ValueKind::String, 9},
        {"overTeNemenGegevens.dGeboorteAangever", ValueKind::Date, 0},
        {"overTeNemenGegevens.adres.sHuisnummer", ValueKind::String, 6},
        {"overTeNemenGegevens.adres.sPostcode", ValueKind::String, 9},
        {"overTeNemenGegevens.adres.sTelefoon", ValueKind::String, 25},
        {"overTeNemenGegevens.adres.cLand", ValueKind::Char, 0},
        {"overTeNemenGegevens.partner.sVoorletters", ValueKind::String, 10},
        {"overTeNemenGegevens.kind(9).sVoornaam", ValueKind::String, 35},
        {"overTeNemenGegevens.kind(9).opvang.sPostcode", ValueKind::String, 7},
        {"overTeNemenGegevens.kind(9).opvang.sHuisnummerToevoeging", ValueKind::String, 8},
        {"overTeNemenGegevens.kind(9).opvang.bInBuitenland", ValueKind::Boolean, 0},
        {"overTeNemenGegevens.rekeningnummer.sNr", ValueKind::String, 9},
        {"overTeNemenGegevens.tussenpersoon.bOvernemen", ValueKind::Boolean, 0},
    });
    // Birth dates found in an earlier document may lack day and month.
    EXPECT_TRUE(Get("overTeNemenGegevens.dGeboorteAangever", true).allowPartial);
    // Read with evenIfInactive so the check holds whether or not the take-over nodes take part at
    // this point.
    EXPECT_TRUE(Get("overTeNemenGegevens.partner.dGeboorte", true).allowPartial);
}

using FormSavedFieldsTest = MemberTablesTest;

// A filled value of the field's kind, different from its current one;
// Undefined for a kind no document field has.
CValue FilledValue(const CValue& current, int seed) {
    // Derives from the seed a value of the same kind as current. The Number, Char and Boolean
    // branches are written to differ from what the field held.
    switch (current.kind) {
        case ValueKind::Number:
            // A Number moves off its current value: with seed 3, an empty field or one holding 7
            // gets 3, while a field holding 3 gets 4.
            return CValue::FromDouble(current.IsEmpty() || current.number != seed ? seed : seed + 1);
        case ValueKind::Date:
            // Day 1..28 is valid in every month, month is 1..12 and year is 1970..1999. For
            // example, seed 30 gives day 3, month 7, year 1970.
            return CValue::FromDate(1 + seed % 28, 1 + seed % 12, 1970 + seed % 30);
        case ValueKind::DayMonth: {
            CValue value = CValue::OfKind(ValueKind::DayMonth);
            value.day = 1 + seed % 28;
            value.month = 1 + seed % 12;
            return value;
        }
        case ValueKind::String: {
            // Copies current so the kind and maxLength carry over. The text is then cut from the
            // front so its last characters stay: "V123" with a limit of 3 becomes "123".
            CValue value = current;
            value.text = "V" + std::to_string(seed);
            if (value.maxLength > 0 && static_cast<int>(value.text.size()) > value.maxLength)
                value.text = value.text.substr(value.text.size() - static_cast<size_t>(value.maxLength));
            return value;
        }
        case ValueKind::Char:
            // Alternates between 'J' and 'N' so the value differs from the current one; an empty
            // field gets 'J'.
            return CValue::FromChar(current.IsEmpty() || ValueToChar(current) != 'J' ? 'J' : 'N');
        case ValueKind::Boolean:
            return CValue::FromBool(true);
        default:
            return CValue();
    }
}

// Every saved field of every node, filled and saved, comes back from the
// file with the same value.
TEST_F(FormSavedFieldsTest, EverySavedFieldComesBackFromTheFile) {
    ASSERT_TRUE(Started());
    struct Field {
        int node;
        int member;
    };
    std::vector<Field> fields;
    // Walks every node index and every member of its descriptor, skipping null nodes, and keeps
    // only SavedField members.
    for (int node = 0; node < GetNodeCount(); ++node) {
        CDataNode* data = GetNode(node);
        if (!data) continue;
        const CClassDescriptor& descriptor = data->GetDescriptor();
        for (int member = 0; member < descriptor.MemberCount(); ++member) {
            if (descriptor.Member(member)->kind == MemberKind::SavedField) fields.push_back({node, member});
        }
    }
    // More than 100 fields are required, so a walk that found few or none cannot make the round
    // trip below pass by having nothing to check.
    ASSERT_GT(fields.size(), 100u);
    // Every load stamps the document with the program's own supplier code
    // and version, whatever the file held.
    const std::string supplierCode = Text("leveranciersCode");
    const std::string version = Text("versieNummer");
    ASSERT_FALSE(supplierCode.empty());
    ASSERT_FALSE(version.empty());

    int seed = 0;
    for (const Field& field : fields) {
        CDataNode* data = GetNode(field.node);
        CValue current;
        // The same call with an empty value serves as a read here and in the check below. The last
        // argument true reaches fields of nodes that do not take part.
        data->AccessMember(current, field.member, CValue(), true);
        CValue stored;
        // ++seed gives each field its own seed, starting at 1, so neighbouring fields get
        // different values.
        data->AccessMember(stored, field.member, FilledValue(current, ++seed), true);
    }
    // The file is named by the citizen number.
    SetText("aangever.soFi.sNr", "123456782", true);
    std::map<std::string, std::string> before;
    // Maps each filled saved field's reference to its text. Equal sizes at the end show that every
    // field was filled and that no two fields share a reference.
    ForEachFilledSavedField(
        [&before](int, int, const std::string& reference, const std::string& text) { before[reference] = text; });
    for (const Field& field : fields) {
        CDataNode* data = GetNode(field.node);
        CValue value;
        data->AccessMember(value, field.member, CValue(), true);
        EXPECT_FALSE(value.IsEmpty()) << data->Name() << "." << data->GetDescriptor().Member(field.member)->name;
    }
    EXPECT_EQ(before.size(), fields.size());

    before["leveranciersCode"] = supplierCode;
    before["versieNummer"] = version;
    ASSERT_TRUE(SaveDocument());
    const std::string path = Document().GetFileName();
    // NewDocument clears the form, so any value present after Load can only have come from the
    // saved file.
    ASSERT_TRUE(Document().NewDocument());
    DocumentFileError error = DocumentFileError::None;
    ASSERT_TRUE(Document().Load(path, error)) << static_cast<int>(error);
    std::map<std::string, std::string> after;
    ForEachFilledSavedField(
        [&after](int, int, const std::string& reference, const std::string& text) { after[reference] = text; });
    // Checks both directions: each reference from before must come back with the same text, and no
    // reference may appear only after loading.
    for (const auto& [reference, text] : before) {
        const auto found = after.find(reference);
        if (found == after.end())
            ADD_FAILURE() << reference << " lost, was \"" << text << '"';
        else
            EXPECT_EQ(found->second, text) << reference;
    }
    for (const auto& [reference, text] : after) {
        if (before.count(reference) == 0) ADD_FAILURE() << reference << " appeared as \"" << text << '"';
    }
}

}  // namespace
