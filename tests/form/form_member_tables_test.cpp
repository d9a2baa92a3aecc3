// The member tables of the root, the answer-path nodes, the request and
// change screens, the persons, the send and signature nodes and the
// take-over screen. Screens, print layouts and the message template address
// members by name and the document file stores saved fields by member
// index, so names, kinds, order and the chained base table are fixed; so
// are the value kinds and length limits of the fields.
#include <gtest/gtest.h>

#include "core/doc/document_base.h"
#include "core/doc/handtekening.h"
#include "core/doc/person_base.h"
#include "core/doc/printer_inst.h"
#include "core/doc/verzend.h"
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

TEST(FormMemberTables, OwnRowsAndChainedBase) {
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
    ASSERT_TRUE(Started());
    ExpectNodeTables({
        {"partner", CAangever::StaticDescriptor()},
        {"aangever.gaatDoen.ingangsdatum", CPathNode::StaticDescriptor()},
        {"aangever.gaatDoen.eerderAangevraagd", CPathQuestion::StaticDescriptor()},
        {"partner.scherm", CScherm::StaticDescriptor()},
    });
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
        {"overTeNemenGegevens.kind(9).opvang.sPostcode", ValueKind::String, 6},
        {"overTeNemenGegevens.kind(9).opvang.sHuisnummerToevoeging", ValueKind::String, 8},
        {"overTeNemenGegevens.kind(9).opvang.bInBuitenland", ValueKind::Boolean, 0},
        {"overTeNemenGegevens.rekeningnummer.sNr", ValueKind::String, 9},
        {"overTeNemenGegevens.tussenpersoon.bOvernemen", ValueKind::Boolean, 0},
    });
    // Birth dates found in an earlier document may lack day and month.
    EXPECT_TRUE(Get("overTeNemenGegevens.dGeboorteAangever", true).allowPartial);
    EXPECT_TRUE(Get("overTeNemenGegevens.partner.dGeboorte", true).allowPartial);
}

}  // namespace
