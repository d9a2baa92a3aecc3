// The member tables of the household, income, work, overview, account,
// address, intermediary and text nodes. Screens, print layouts and the
// message template address members by name, so names, kinds and the
// chained base table are fixed.
#include <gtest/gtest.h>

#include "core/doc/amount_field.h"
#include "core/doc/check_item.h"
#include "core/doc/row_list.h"
#include "core/doc/shared_texts.h"
#include "core/doc/yes_no_question.h"
#include "form/answer_path.h"
#include "form/bank_address.h"
#include "form/form_texts.h"
#include "form/household.h"
#include "form/income.h"
#include "form/overview.h"
#include "form/work.h"
#include "member_table_checks.h"

namespace {

// Each entry lists a label, the class's own descriptor, the base descriptor its table chains to,
// and its own rows as name:letter pairs. Stored fields, named with a lower-case first letter such
// as b, s, w or c, carry S; the computed members carry R. An empty string, as for the yes/no
// question classes, means no rows of their own. CLand chains to CLandVraag, and CFormTexts to
// CTxt.
TEST(ScreenMemberTables, OwnRowsAndChainedBase) {
    // Renaming a member, changing its letter or changing the base breaks this check. Screens,
    // print layouts and the message template address these members by name.
    ExpectMemberTables({
        {"CHuishouden", CHuishouden::StaticDescriptor(), CScherm::StaticDescriptor(),
         "VISGeenToeslagpartner:R VISEchtgenootToeslagpartner:R VISHuisgenootToeslagpartner:R "
         "EDIHeeftEchtgenootPartner:R WRNGeenPartner:R"},
        {"CInkomen", CInkomen::StaticDescriptor(), CPathNode::StaticDescriptor(),
         "Totaal:R WRNMeerDan1RekenhulpGevuld:R TXTVoorAftrek:R"},
        {"CInkomstenbelasting", CInkomstenbelasting::StaticDescriptor(), CDataNode::StaticDescriptor(), "Totaal:R"},
        {"CInkomstenbelastingBlok", CInkomstenbelastingBlok::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "wVerzamelinkomen:S wVerandering:S wBuitenland:S Totaal:R"},
        {"aid input", CAidInput::StaticDescriptor(), CDataNode::StaticDescriptor(), "wBedrag:S"},
        {"CJaaropgave", CJaaropgave::StaticDescriptor(), CDataNode::StaticDescriptor(), "Totaal:R"},
        {"CJaaropgaveBlok", CJaaropgaveBlok::StaticDescriptor(), CRowList::StaticDescriptor(),
         "wVerandering:S Totaal:R"},
        {"CJaaropgaveRegel", CJaaropgaveRegel::StaticDescriptor(), CRow::StaticDescriptor(), "wBedrag:S"},
        {"CLoonstrook", CLoonstrook::StaticDescriptor(), CDataNode::StaticDescriptor(), "Totaal:R"},
        {"CLoonstrookBlok", CLoonstrookBlok::StaticDescriptor(), CRowList::StaticDescriptor(), "Totaal:R"},
        {"CLoonstrookRegel", CLoonstrookRegel::StaticDescriptor(), CRow::StaticDescriptor(),
         "wLoon:S wVerandering:S cMaanden:S wVakantiegeld:S wOverig:S MaandInkomen:R MaandInkomens:R Totaal:R "
         "ERRMaandenNietGevuld:R"},
        {"CToetsingsinkomen", CToetsingsinkomen::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "Totaal:R ERRToetsingsinkomenNietGevuld:R ERRTeVeelOfTeWeinig:R"},
        {"CDrempel", CDrempel::StaticDescriptor(), CDataNode::StaticDescriptor(), "Bedrag:R"},
        {"CWerkInkomen", CWerkInkomen::StaticDescriptor(), CPathNode::StaticDescriptor(),
         "Werkt:R BehoortTotDoelgroep:R WerktOfBehoortTotDoelgroep:R EDIDienstbetrekkingJ:R "
         "EDIDoelgroepDienstbetrekkingJ:R EDIWinstOfRowJ:R EDIDoelgroepWinstOfRowJ:R EDIWerktMeeJ:R "
         "EDIWerktMeeN:R EDIDoelgroepWerktMeeJ:R EDIDoelgroepWerktMeeN:R TXTIndienVanToepassing:R "
         "ERRInconsistentieWerk:R"},
        {"CSituatie", CSituatie::StaticDescriptor(), CPathNode::StaticDescriptor(), "ERRNietBeantwoord:R"},
        {"COverzicht", COverzicht::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bDone:S Toeslag:R Toetsingsinkomen:R VISToetsingsinkomen:R VISBerekening:R"},
        {"CRekening", CRekening::StaticDescriptor(), CDataNode::StaticDescriptor(), "bDone:S sNr:S EDIRekNr:R"},
        {"CPersoon", CPersoon::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "bDone:S sStraat:S sHuisnummer:S sPostcode:S sWoonplaats:S sTelefoon:S ERROngeldigePostcode:R "
         "ERRBuitenlandsePostcodeMaxZes:R EDIPostcode:R EDITelefoon:R"},
        {"CIsRekeningGewijzigd", CIsRekeningGewijzigd::StaticDescriptor(), CYesNoQuestion::StaticDescriptor(), ""},
        {"CWoontMetGezinInNederland", CWoontMetGezinInNederland::StaticDescriptor(), CYesNoQuestion::StaticDescriptor(),
         ""},
        {"CLandVraag", CLandVraag::StaticDescriptor(), CDataNode::StaticDescriptor(), "cAntwoord:S EDIland:R"},
        {"CLand", CLand::StaticDescriptor(), CLandVraag::StaticDescriptor(), ""},
        {"CTussenpersoon", CTussenpersoon::StaticDescriptor(), CDataNode::StaticDescriptor(), "bDone:S"},
        {"CMaaktGebruikVan", CMaaktGebruikVan::StaticDescriptor(), CYesNoQuestion::StaticDescriptor(), ""},
        {"CTussenpersoonGegevens", CTussenpersoonGegevens::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "sNaam:S sPostcode:S sWoonplaats:S sTel:S ERROngeldigePostcode:R EDIpostbusOfHuisNummer:R EDIPostcode:R "
         "EDITel:R EDIStraat:R"},
        {"CPostbusGegevens", CPostbusGegevens::StaticDescriptor(), CDataNode::StaticDescriptor(), "sPostbusnummer:S"},
        {"CAdresGegevens", CAdresGegevens::StaticDescriptor(), CDataNode::StaticDescriptor(),
         "sStraat:S sHuisnummer:S"},
        {"CFormTexts", CFormTexts::StaticDescriptor(), CTxt::StaticDescriptor(),
         "NaamPartner:R UNaamFiPa:R UNaamFiPaHoofdletter:R UwNaamFiPaMetS:R UenFiPaGezamenlijk:R BentIs:R "
         "HeeftHebbenHoofdletter:R BelJaarPlus2:R BelJaarPlus5:R OpvangSituatie:R OpvangSituatieFoutRegel:R "
         "AlleKinderen:R VerzendDatum:R HuidigeSituatie:R MedebewonerOfHuisgenoot:R MedebewonersOfHuisgenoten:R "
         "Ingangsdatum:R OpIngangsdatum:R HeeftIsToeslagpartner:R ProgrammaTitel:R Minimum:R Maximum:R "
         "MagNietVerzenden:R Aanvraag_Wijziging:R HfdLtr_Aanvraag_Wijziging:R"},
    });
}

using ScreenFieldKindsTest = MemberTablesTest;

// Nodes without a table of their own use their base's; each field has its
// value kind and length limit (a String input is cut to it).
TEST_F(ScreenFieldKindsTest, NodesUseTheirTablesAndFieldsTheirKinds) {
    // The document must have started before paths can be resolved to nodes.
    ASSERT_TRUE(Started());
    // Each path resolves to a node whose table is the listed descriptor. For example, the
    // foreign-income field uses CAmountField's table, and both calculation-aid inputs, under the
    // applicant's tax return and the partner's pay slip, use CAidInput's. The situation checkbox
    // uses CCheckItem's table.
    ExpectNodeTables({
        {"aangever.inkomen.buitenland", CAmountField::StaticDescriptor()},
        {"aangever.inkomen.inkomstenbelasting.invoer", CAidInput::StaticDescriptor()},
        {"partner.inkomen.loonstrook.invoer", CAidInput::StaticDescriptor()},
        {"aangever.werkInkomen.uitkeringBetaald", CPathQuestion::StaticDescriptor()},
        {"aangever.werkInkomen.situatie.bijstandEnOpleiding", CCheckItem::StaticDescriptor()},
        {"aangever.tussenpersoon.tussenpersoonGegevens.postbusnummerVraag", CYesNoQuestion::StaticDescriptor()},
    });
    // Each triple gives a path, its value kind and its length limit. Only String fields have a
    // limit, and the other kinds list 0. A String input keeps at most its limit, for example 7
    // characters for a postcode or 9 for an account number. Row 4 of the pay-slip rows is
    // addressed directly, so that row index must resolve.
    ExpectFieldKinds({
        {"aangever.huishouden.bDone", ValueKind::Boolean, 0},
        {"aangever.inkomen.inkomstenbelasting.blok.wBuitenland", ValueKind::Number, 0},
        {"aangever.inkomen.jaaropgave.blok.wVerandering", ValueKind::Number, 0},
        {"aangever.inkomen.loonstrook.blok.regels(4).cMaanden", ValueKind::Char, 0},
        {"aangever.inkomen.loonstrook.blok.regels(4).wOverig", ValueKind::Number, 0},
        {"aangever.overzicht.bDone", ValueKind::Boolean, 0},
        {"aangever.rekening.sNr", ValueKind::String, 9},
        {"aangever.persoon.sStraat", ValueKind::String, 35},
        {"aangever.persoon.sHuisnummer", ValueKind::String, 6},
        {"aangever.persoon.sPostcode", ValueKind::String, 7},
        {"aangever.persoon.sWoonplaats", ValueKind::String, 35},
        {"aangever.persoon.sTelefoon", ValueKind::String, 10},
        {"aangever.persoon.land.cAntwoord", ValueKind::Char, 0},
        {"aangever.tussenpersoon.bDone", ValueKind::Boolean, 0},
        {"aangever.tussenpersoon.tussenpersoonGegevens.sNaam", ValueKind::String, 35},
        {"aangever.tussenpersoon.tussenpersoonGegevens.sPostcode", ValueKind::String, 7},
        {"aangever.tussenpersoon.tussenpersoonGegevens.sWoonplaats", ValueKind::String, 35},
        {"aangever.tussenpersoon.tussenpersoonGegevens.sTel", ValueKind::String, 10},
        {"aangever.tussenpersoon.tussenpersoonGegevens.postbusGegevens.sPostbusnummer", ValueKind::String, 6},
        {"aangever.tussenpersoon.tussenpersoonGegevens.adresGegevens.sStraat", ValueKind::String, 35},
        {"aangever.tussenpersoon.tussenpersoonGegevens.adresGegevens.sHuisnummer", ValueKind::String, 6},
    });
}

}  // namespace
