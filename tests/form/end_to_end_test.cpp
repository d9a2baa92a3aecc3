// The whole application without any screen: a household fills in every
// screen by dotted path, every visibility, error and warning rule is read
// as a screen refresh reads it, the test income and the allowance are
// checked against figures worked out by hand from the year's table
// (data/amounts/amounts_2008.txt), and the document survives a save and a
// fresh start of the program. Two follow-ups of the same household, a
// change of bank account and a stop, check which screens take part then.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/doc/document_base.h"
#include "core/files/document_tree.h"
#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_tree.h"
#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "form/allowance.h"
#include "form/answer_path.h"
#include "form_fixture.h"

namespace {

namespace fs = std::filesystem;

const char kAmountsFile[] = "qv2008.bdr";

// Rules that change the document when read; a screen refresh leaves them.
bool HasSideEffects(const char* rule) {
    return std::strncmp(rule, "ACT", 3) == 0 || std::strncmp(rule, "RGL", 3) == 0 || std::strcmp(rule, "ResetPin") == 0;
}

// Rules that screens show as errors although their names do not say so.
bool IsUnprefixedErrorRule(const std::string& rule) {
    static const char* const kNames[] = {
        "GeboortedatumInDeToekomst",
        "KindOuderDanOuder",
        "GeboortedatumNaIngangsdatum",
        "KindOuderDanDertienJaar",
        "GeenKinderenAanwezig",
        "GeenSofiNr",
        "SofinrsZelfde",
        "VoornaamZelfdeEnSoFiNrLeeg",
        "TeOudVoorDagopvang",
        "TeJongVoorBuitenschoolseOpvang",
    };
    for (const char* name : kNames) {
        if (rule == name) return true;
    }
    return false;
}

// A value as text that tells every kind, emptiness and number apart.
std::string Describe(const CValue& value) {
    if (value.IsUndefined()) return "undefined";
    const std::string kind = std::to_string(static_cast<int>(value.kind));
    if (value.IsEmpty()) return kind + ":empty";
    if (value.kind == ValueKind::Number) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", value.number);
        return kind + ":" + text;
    }
    return kind + ":" + value.ToText();
}

// One rule result as a screen refresh sees it.
struct RuleResult {
    std::string path;
    std::string name;
    bool nodeActive = false;
    CValue value;
};

// Everything a refresh reads: each node's activity and each rule without
// side effects, plus the saved fields as the document file sees them.
struct DocumentState {
    std::map<std::string, std::string> activity;
    std::map<std::string, std::string> rules;
    std::map<std::string, std::string> savedFields;
    std::vector<RuleResult> results;
};

DocumentState ReadEverything() {
    DocumentState state;
    const int count = GetNodeCount();
    for (int node = 0; node < count; ++node) {
        CDataNode* data = GetNode(node);
        if (!data) continue;
        const bool active = IsNodeActive(node);
        state.activity[NodePath(node, -1)] = active ? "active" : "inactive";
        const CClassDescriptor& descriptor = data->GetDescriptor();
        for (int member = 0; member < descriptor.MemberCount(); ++member) {
            const CMemberEntry* entry = descriptor.Member(member);
            if (entry->kind != MemberKind::Rule || HasSideEffects(entry->name)) continue;
            RuleResult result;
            result.path = NodePath(node, member);
            result.name = entry->name;
            result.nodeActive = active;
            GetValue(result.value, node, member, false);
            state.rules[result.path] = Describe(result.value);
            state.results.push_back(result);
        }
    }
    ForEachFilledSavedField([&state](int, int, const std::string& reference, const std::string& text) {
        state.savedFields[reference] = text;
    });
    return state;
}

// Error and warning rules that fire on a screen that takes part. A rule on
// a node that does not take part is never shown (several, such as the
// change screen's "no changes", have no activity test of their own). The
// send screen is filled in while signing, after the application is done,
// so its PIN and DigiD checks are left to it; an income aid that a person
// does not use stays empty. ERRRegelOK and ERRBlokOK are true when the row
// or the list is in order.
std::vector<std::string> FiringMessages(const DocumentState& state) {
    std::vector<std::string> firing;
    for (const RuleResult& result : state.results) {
        if (!result.nodeActive || result.path.find(".verzend.") != std::string::npos) continue;
        const bool fires = ValueIsTrue(result.value);
        if (result.name == "ERRRegelOK" || result.name == "ERRBlokOK") {
            if (!fires) firing.push_back(result.path);
            continue;
        }
        if (result.name == "ERRIsLeeg" && result.path.find(".inkomen.") != std::string::npos) continue;
        const bool error = result.name.compare(0, 3, "ERR") == 0;
        const bool warning = result.name.compare(0, 3, "WRN") == 0;
        if ((error || warning || IsUnprefixedErrorRule(result.name)) && fires) firing.push_back(result.path);
    }
    return firing;
}

// The keys whose values differ between two maps, or that only one holds.
std::vector<std::string> ChangedKeys(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [key, value] : before) {
        auto found = after.find(key);
        if (found == after.end() || found->second != value) changed.push_back(key);
    }
    for (const auto& [key, value] : after) {
        if (!before.count(key)) changed.push_back(key);
    }
    return changed;
}

// The first differences between two maps, for a readable failure.
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
    std::string text;
    int shown = 0;
    for (const auto& [key, value] : before) {
        auto found = after.find(key);
        const std::string now = found == after.end() ? "<missing>" : found->second;
        if (now != value && shown++ < 20) text += "\n  " + key + ": " + value + " -> " + now;
    }
    for (const auto& [key, value] : after) {
        if (!before.count(key) && shown++ < 20) text += "\n  " + key + ": <missing> -> " + value;
    }
    return text;
}

// The household: Jan and Kim Jansen, married, both employed; Kim also
// receives a benefit (partially unfit for work), so the municipality
// contributes to the childcare for her. Incomes are whole euros, as the
// document file keeps the income amounts. Anna (2) goes to a day-care centre, Bram (6)
// to out-of-school care at a centre and at a childminder.
class EndToEndTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        InstallYear();
    }

    void TearDown() override {
        ResetPercentageBracketsForTesting();
        FormTest::TearDown();
    }

    // A fresh start of the program: new environment, new empty document.
    void StartAgain() {
        ResetPercentageBracketsForTesting();
        Restart();
        InstallYear();
    }

    // Today is 15 March 2008; the amounts file the build made lies beside
    // the program, where start-up reads it.
    void InstallYear() {
        SetClockForTesting([](LocalDateTime& now) {
            now = {2008, 3, 15, 12, 0, 0};
            return true;
        });
        ResetPercentageBracketsForTesting();
        const fs::path built = fs::path(QV_BUILD_OUT_DIR) / kAmountsFile;
        std::error_code error;
        fs::copy_file(built, fs::path(ProgramFolder()) / kAmountsFile, fs::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << "the build makes " << built;
        ASSERT_NE(Environment().GetAmountsRecord(), nullptr);
    }

    // Writes as a screen does; a write that does not take (the field's
    // node takes no part yet) is listed.
    void Fill(const std::string& path, const CValue& value) {
        if (!Set(path, value)) m_notWritten.push_back(path);
    }
    void Type(const std::string& path, const char* text) {
        CValue value = CValue::OfKind(ValueKind::String);
        value.text = text;
        Fill(path, value);
    }
    void Yes(const std::string& question) { Reply(question, 'J'); }
    void No(const std::string& question) { Reply(question, 'N'); }
    void Reply(const std::string& question, char answer) {
        if (!Answer(question, answer)) m_notWritten.push_back(question);
    }
    void Number(const std::string& path, double number) { Fill(path, CValue::FromDouble(number)); }
    void Check(const std::string& path) { Fill(path, CValue::FromBool(true)); }
    void Done(const std::string& screen) { Check(screen + ".bDone"); }
    void Run(const std::string& action) { Get(action); }
    // Gives the start date and leaves the choice screen.
    void LeaveChoiceScreenFrom(int day, int month) {
        CValue start = CValue::OfKind(ValueKind::DayMonth);
        start.day = day;
        start.month = month;
        Fill("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", start);
        Done("aangever.gaatDoen");
    }

    double Amount(const std::string& path) {
        const CValue value = Get(path);
        EXPECT_EQ(value.kind, ValueKind::Number) << path;
        EXPECT_FALSE(value.IsEmpty()) << path;
        return value.number;
    }

    void FillApplication() {
        // What the user is doing: a first application from 1 January.
        const std::string request = "aangever.gaatDoen.";
        No(request + "eerderAangevraagd");
        Yes(request + "gebruikKinderopvang");
        Yes(request + "aanvragen");
        LeaveChoiceScreenFrom(1, 1);

        // The applicant: employed, no benefit; two annual statements.
        Type("aangever.soFi.sNr", "123456782");
        Type("aangever.sVoorletters", "J.P.");
        Type("aangever.sAchternaam", "Jansen");
        Fill("aangever.geboorte.dGeboorte", CValue::FromDate(12, 5, 1975));
        Type("aangever.persoon.sStraat", "Dorpsstraat");
        Type("aangever.persoon.sHuisnummer", "14");
        Type("aangever.persoon.sPostcode", "6721 AB");
        Type("aangever.persoon.sWoonplaats", "Bennekom");
        Type("aangever.persoon.sTelefoon", "0318412345");
        Done("aangever.persoon");
        No("aangever.werkInkomen.uitkeringBetaald");
        Yes("aangever.werkInkomen.dienstbetrekking");
        No("aangever.inkomen.jaarlijksAangifte");
        const std::string statements = "aangever.inkomen.jaaropgave.blok.";
        Number(statements + "iAantalZichtbareRegels", 2);
        Number(statements + "regels(0).wBedrag", 28415);
        Number(statements + "regels(1).wBedrag", 3250);
        Number(statements + "wVerandering", -215);
        Done("aangever.scherm");

        Yes("aangever.huishouden.heeftEchtgenoot");
        Done("aangever.huishouden");

        // The partner: a benefit and employed; two kinds of payslip.
        Type("partner.soFi.sNr", "111222333");
        Type("partner.sVoorletters", "K.");
        Type("partner.sAchternaam", "Jansen-de Vries");
        Fill("partner.geboorte.dGeboorte", CValue::FromDate(3, 9, 1977));
        Yes("partner.werkInkomen.uitkeringBetaald");
        Check("partner.werkInkomen.situatie.arbeidsongeschikt.bGeselecteerd");
        Yes("partner.werkInkomen.dienstbetrekking");
        No("partner.inkomen.jaarlijksAangifte");
        const std::string payslips = "partner.inkomen.loonstrook.blok.";
        Number(payslips + "iAantalZichtbareRegels", 2);
        // Monthly wage: the period code stays at its default "C" (12).
        Number(payslips + "regels(0).wLoon", 1642);
        Number(payslips + "regels(0).wVerandering", 35);
        Number(payslips + "regels(0).wVakantiegeld", 1275);
        Number(payslips + "regels(0).wOverig", 150);
        // A side job paid four times a year.
        Number(payslips + "regels(1).wLoon", 480);
        Fill(payslips + "regels(1).cMaanden", CValue::FromChar('4'));
        Done("partner.scherm");

        // The children: two new ones, each taken as a known child once named.
        Number("aangever.kinderen.nieuw.aAantal", 2);
        FillChild(0, "Anna", "A.M.", CValue::FromDate(14, 8, 2005), "234567892");
        const std::string anna = "aangever.kinderen.regels(0).opvang.";
        Fill(anna + "soortKinderopvang.cAntwoord", CValue::FromChar('D'));
        Check(anna + "kindercentrum.check.bGeselecteerd");
        Number(anna + "kindercentrum.details.wUurtarief", 6.35);
        Number(anna + "kindercentrum.details.aAantalUren", 150);
        Fill(anna + "bijdragePartnerGemeente.cDeel", CValue::FromChar('A'));
        Number(anna + "bijdragePartnerGemeente.anders.wBedrag", 200);
        FinishChild(0);

        FillChild(1, "Bram", "B.", CValue::FromDate(3, 2, 2001), "345678916");
        const std::string bram = "aangever.kinderen.regels(1).opvang.";
        Fill(bram + "soortKinderopvang.cAntwoord", CValue::FromChar('B'));
        Check(bram + "kindercentrum.check.bGeselecteerd");
        Number(bram + "kindercentrum.details.wUurtarief", 5.50);
        Number(bram + "kindercentrum.details.aAantalUren", 60);
        Check(bram + "gastouder.check.bGeselecteerd");
        Number(bram + "gastouder.details.wUurtarief", 6.05);
        Number(bram + "gastouder.details.aAantalUren", 20);
        Fill(bram + "bijdragePartnerGemeente.cDeel", CValue::FromChar('6'));
        FinishChild(1);
        Done("aangever.kinderen");

        Type("aangever.rekening.sNr", "123456789");
        Done("aangever.rekening");

        // An intermediary with a PO box.
        Yes("aangever.tussenpersoon.maaktGebruikVan");
        const std::string intermediary = "aangever.tussenpersoon.tussenpersoonGegevens.";
        Type(intermediary + "sNaam", "Administratiekantoor Vallei");
        Yes(intermediary + "postbusnummerVraag");
        Type(intermediary + "postbusGegevens.sPostbusnummer", "1234");
        Type(intermediary + "sPostcode", "6700 AA");
        Type(intermediary + "sWoonplaats", "Wageningen");
        Type(intermediary + "sTel", "0317123456");
        Done("aangever.tussenpersoon");

        Done("aangever.overzicht");
    }

    // The child screen marks its row first, so that the row keeps taking
    // part by its existing-child entry once it has a name.
    void FillChild(int row, const char* firstName, const char* initials, const CValue& birth, const char* number) {
        const std::string kind = "aangever.kinderen.regels(" + std::to_string(row) + ").";
        Run(kind + "ACTSetBestaand()");
        Type(kind + "sVoornaam", firstName);
        Type(kind + "sVoorletters", initials);
        Type(kind + "sAchternaam", "Jansen");
        Fill(kind + "dGeboortedatum", birth);
        Type(kind + "soFi.sNr", number);
        Type(kind + "opvang.opvanginstelling.sNaam", "Kinderopvang De Vlinder");
        Type(kind + "opvang.opvanginstelling.sHuisnummer", "3");
        Type(kind + "opvang.opvanginstelling.sPostcode", "6721 CD");
    }

    // Leaving the child screen: the row no longer counts as a new child.
    void FinishChild(int row) {
        const std::string kind = "aangever.kinderen.regels(" + std::to_string(row) + ")";
        Done(kind + ".opvang");
        Done(kind);
        Run(kind + ".ACTSetNieuw()");
    }

    // After the application was sent, the send screen starts a new change
    // request on the same document.
    void StartNewChangeRequest() {
        Fill("aangever.verzondenOpnieuwWijzigen.cWijzigen", CValue::FromChar('J'));
        Run("aangever.verzondenOpnieuwWijzigen.ACTNieuweWijziging()");
    }

    const std::vector<std::string>& NotWritten() const { return m_notWritten; }

    // Screens of the task list and whether each takes part.
    std::map<std::string, bool> Screens() {
        std::map<std::string, bool> screens;
        for (const char* node : {"aangever.gaatDoen", "aangever.wijzig", "aangever.scherm", "aangever.persoon",
                                 "aangever.werkInkomen", "aangever.inkomen", "aangever.huishouden", "partner",
                                 "partner.werkInkomen", "partner.inkomen", "aangever.kinderen", "aangever.rekening",
                                 "aangever.tussenpersoon", "aangever.overzicht", "aangever.verzend"}) {
            screens[node] = IsActive(node);
        }
        return screens;
    }

private:
    std::vector<std::string> m_notWritten;
};

std::string Listed(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) text += "\n  " + path;
    return text;
}

TEST_F(EndToEndTest, ACompleteApplicationIsDoneWithoutErrorsAndPaysWhatTheTableSays) {
    ASSERT_TRUE(Started());
    FillApplication();
    EXPECT_TRUE(NotWritten().empty()) << "not taking part when written:" << Listed(NotWritten());

    EXPECT_TRUE(Truth("VPersoonDone()"));
    EXPECT_TRUE(Truth("VInvoerDone()"));
    EXPECT_TRUE(Truth("VDone()"));
    EXPECT_FALSE(Truth("VISEinde()"));
    EXPECT_TRUE(Truth("aangever.HeeftRechtMetPartner()"));
    // Table 1 row 52 (an application with a spouse); the applicant without
    // and the partner with a benefit in tables 2 and 3.
    EXPECT_EQ(GetAnswerPath().SituationCode(), "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO-NXJXXX-JOJXXX");

    const DocumentState state = ReadEverything();
    EXPECT_GT(state.results.size(), 1000u);
    const std::vector<std::string> firing = FiringMessages(state);
    EXPECT_TRUE(firing.empty()) << "messages on a complete application:" << Listed(firing);

    // --- Test income: no rounding, empty terms add nothing.
    // Applicant, annual statements: 28415 + 3250 + change (-215) = 31450;
    // the single amount input drops out while the rows are filled.
    EXPECT_FALSE(IsActive("aangever.inkomen.jaaropgave.invoer"));
    EXPECT_NEAR(Amount("aangever.inkomen.jaaropgave.Totaal()"), 31450.0, 1e-9);
    EXPECT_NEAR(Amount("aangever.inkomen.toetsingsinkomen.Totaal()"), 31450.0, 1e-9);
    // Partner, payslips. Row 0: (1642 + 35) = 1677 a month, x 12 periods
    // (default code "C") = 20124, + holiday pay 1275 + other 150 = 21549.
    // Row 1: 480 x 4 periods = 1920. Payslips: 21549 + 1920 = 23469.
    const std::string payslips = "partner.inkomen.loonstrook.blok.";
    EXPECT_EQ(Get(payslips + "regels(0).cMaanden").character, 'C');
    EXPECT_NEAR(Amount(payslips + "regels(0).MaandInkomens()"), 20124.0, 1e-9);
    EXPECT_NEAR(Amount(payslips + "regels(0).Totaal()"), 21549.0, 1e-9);
    EXPECT_NEAR(Amount(payslips + "regels(1).Totaal()"), 1920.0, 1e-9);
    EXPECT_NEAR(Amount("partner.inkomen.toetsingsinkomen.Totaal()"), 23469.0, 1e-9);
    // Household: 31450 + 23469 = 54919; shown since both incomes are there.
    EXPECT_NEAR(Amount("aangever.overzicht.Toetsingsinkomen()"), 54919.0, 1e-9);
    EXPECT_TRUE(Truth("aangever.overzicht.VISToetsingsinkomen()"));
    EXPECT_TRUE(Truth("aangever.overzicht.VISBerekening()"));

    // --- Bracket: 54700 (row 29) < 54919 <= 56300 (row 30): factors
    // 0.6780 for the first child and 0.9185 for every other child.
    // The first child has the most hours: Anna 150 against Bram 60 + 20.
    const std::string anna = "aangever.kinderen.regels(0).";
    const std::string bram = "aangever.kinderen.regels(1).";
    EXPECT_DOUBLE_EQ(Amount(anna + "basis.Percentage()"), 0.6780);
    EXPECT_DOUBLE_EQ(Amount(bram + "basis.Percentage()"), 0.9185);

    // Rounded below: half away from zero to 8 decimals, then to 2.
    // --- Anna, day care, maximum rate 6.10.
    // Actual costs 6.35 x 150 = 952.50. One care form, so no average rate:
    // 6.35 is above the maximum, counted rate 6.10 ("(maximaal) "), counted
    // costs 6.10 x 150 = 915.00.
    EXPECT_DOUBLE_EQ(Amount(anna + "opvang.WerkelijkeKosten()"), 952.50);
    EXPECT_DOUBLE_EQ(Amount(anna + "opvang.kindercentrum.details.BerekendUurtarief()"), 6.10);
    EXPECT_EQ(Text(anna + "opvang.kindercentrum.details.TXTMaximaalUurtarief()"), "(maximaal) ");
    EXPECT_DOUBLE_EQ(Amount(anna + "TotaalBerekendeKosten()"), 915.00);
    // Basic: 915.00 x 0.6780 = 620.37.
    EXPECT_DOUBLE_EQ(Amount(anna + "basis.Toeslag()"), 620.37);
    // A sixth 915.00 / 6 = 152.50; a third 915.00 / 3 = 305.00.
    EXPECT_DOUBLE_EQ(Amount(anna + "EenZesdeDeel()"), 152.50);
    EXPECT_DOUBLE_EQ(Amount(anna + "EenDerdeDeel()"), 305.00);
    // The partner is in a target group: the municipality's 200 is counted
    // up to a sixth, 152.50; the applicant's part does not take part and
    // adds nothing. Both work, so the parents' share is a third:
    // 305.00 - 152.50 = 152.50 not received, x 0.965 = 147.1625 -> 147.16.
    EXPECT_FALSE(IsActive(anna + "nietOntvangenBijdragen.bijdragenVanAangever"));
    EXPECT_DOUBLE_EQ(Amount(anna + "nietOntvangenBijdragen.bijdragenVanPartner.VanGemeenteOfUWV()"), 152.50);
    EXPECT_EQ(Text(anna + "nietOntvangenBijdragen.txtDeel()"), "1/3");
    EXPECT_DOUBLE_EQ(Amount(anna + "nietOntvangenBijdragen.BijdragenVerschil()"), 152.50);
    EXPECT_DOUBLE_EQ(Amount(anna + "nietOntvangenBijdragen.Toeslag()"), 147.16);
    // With a partner there is no supplement for a missing partner (empty,
    // skipped): 620.37 + 147.16 = 767.53.
    EXPECT_FALSE(IsActive(anna + "basisOntbrekendePartner"));
    EXPECT_DOUBLE_EQ(Amount(anna + "Toeslag()"), 767.53);
    // Employer 0 + applicant's municipality (none) + partner's 200 = 200.
    EXPECT_DOUBLE_EQ(Amount(anna + "TotaalBijdrageVanWerkgeverGemeenteOfUWV()"), 200.00);

    // --- Bram, out-of-school care, maximum rate 5.70.
    // Actual costs 5.50 x 60 = 330.00 and 6.05 x 20 = 121.00, 451.00 in
    // all. Only the childminder's rate is above the maximum, so both forms
    // start from the average 451.00 / 80 hours = 5.6375 -> 5.64 (2 decimals
    // in one step), which is below the maximum. Counted costs 5.64 x 60 =
    // 338.40 and 5.64 x 20 = 112.80: 451.20, a little above the actual.
    EXPECT_DOUBLE_EQ(Amount(bram + "opvang.WerkelijkeKosten()"), 451.00);
    EXPECT_DOUBLE_EQ(Amount(bram + "opvang.kindercentrum.details.BerekendUurtarief()"), 5.64);
    EXPECT_DOUBLE_EQ(Amount(bram + "opvang.gastouder.details.BerekendUurtarief()"), 5.64);
    EXPECT_EQ(Text(bram + "opvang.gastouder.details.TXTMaximaalUurtarief()"), "");
    EXPECT_DOUBLE_EQ(Amount(bram + "opvang.kindercentrum.details.BerekendeKosten()"), 338.40);
    EXPECT_DOUBLE_EQ(Amount(bram + "opvang.gastouder.details.BerekendeKosten()"), 112.80);
    EXPECT_DOUBLE_EQ(Amount(bram + "TotaalBerekendeKosten()"), 451.20);
    // Basic: 451.20 x 0.9185 = 414.4272 -> 414.43.
    EXPECT_DOUBLE_EQ(Amount(bram + "basis.Toeslag()"), 414.43);
    // The municipality pays a sixth in whole euros: 451.20 / 6 = 75.2 -> 75,
    // below the counted sixth 75.20. A third is 150.40; not received
    // 150.40 - 75 = 75.40, x 0.965 = 72.761 -> 72.76.
    EXPECT_DOUBLE_EQ(Amount(bram + "opvang.bijdragePartnerGemeente.Bedrag()"), 75.0);
    EXPECT_DOUBLE_EQ(Amount(bram + "EenDerdeDeel()"), 150.40);
    EXPECT_DOUBLE_EQ(Amount(bram + "nietOntvangenBijdragen.BijdragenVerschil()"), 75.40);
    EXPECT_DOUBLE_EQ(Amount(bram + "nietOntvangenBijdragen.Toeslag()"), 72.76);
    // 414.43 + 72.76 = 487.19.
    EXPECT_DOUBLE_EQ(Amount(bram + "Toeslag()"), 487.19);

    // --- Total: 0 + 767.53 + 487.19 + eight rows that take no part = 1254.72.
    EXPECT_NEAR(Amount("aangever.overzicht.Toeslag()"), 1254.72, 1e-9);

    // A few message values of the same application.
    EXPECT_EQ(Text("aangever.XMLBerichtmodel()"), "Aanvraag");
    EXPECT_EQ(Text("aangever.EDIVoorletters()"), "JP");
    EXPECT_EQ(Text("aangever.rekening.EDIRekNr()"), "0123456789");
    const std::string intermediary = "aangever.tussenpersoon.tussenpersoonGegevens.";
    EXPECT_EQ(Text(intermediary + "EDIStraat()"), "Postbusnummer");
    EXPECT_EQ(Text(intermediary + "EDIpostbusOfHuisNummer()"), "1234");
    EXPECT_EQ(Text(intermediary + "EDIPostcode()"), "6700AA");
    EXPECT_EQ(Text(anna + "opvang.kindercentrum.details.EDIUurtarief()"), "6.35");
    EXPECT_EQ(Text(anna + "opvang.opvanginstelling.EDIPostcode()"), "6721CD");
}

TEST_F(EndToEndTest, ACompleteApplicationComesBackFromItsFileAfterAFreshStart) {
    ASSERT_TRUE(Started());
    FillApplication();
    ASSERT_TRUE(NotWritten().empty()) << Listed(NotWritten());
    const DocumentState before = ReadEverything();

    ASSERT_TRUE(SaveDocument());
    const std::string name = fs::path(Document().GetFileName()).filename().string();
    EXPECT_EQ(name, "12345678.QVD");
    std::string bytes;
    {
        std::ifstream in(Document().GetFileName(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(bytes.empty());

    // A new run of the program in which the user opens the file.
    StartAgain();
    ASSERT_TRUE(Started());
    EXPECT_EQ(Text("aangever.sAchternaam"), "");
    const std::string path = DataFolder() + name;
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    bool created = false;
    ASSERT_TRUE(Document().OpenDocument(path, created, false));
    EXPECT_FALSE(created);
    EXPECT_EQ(Document().GetFileName(), path);
    ShowQueuedMessages(false);
    EXPECT_TRUE(Messages().Shown().empty()) << Listed(Messages().ShownTexts());

    const DocumentState after = ReadEverything();
    EXPECT_EQ(after.savedFields, before.savedFields) << Differences(before.savedFields, after.savedFields);
    EXPECT_EQ(after.activity, before.activity) << Differences(before.activity, after.activity);
    // The send medium is never saved: a reopened document has none until
    // the send screen chooses it, so only the rules reading it differ.
    const std::vector<std::string> mediumRules = {"aangever.verzend.VISAkkoord()", "aangever.verzend.ViaInternet()",
                                                  "partner.verzend.ViaInternet()"};
    EXPECT_EQ(ChangedKeys(before.rules, after.rules), mediumRules) << Differences(before.rules, after.rules);
    EXPECT_TRUE(Truth("VDone()"));
    EXPECT_NEAR(Amount("aangever.overzicht.Toeslag()"), 1254.72, 1e-9);
}

TEST_F(EndToEndTest, AChangeOfBankAccountOnlyAsksForTheAccount) {
    ASSERT_TRUE(Started());
    FillApplication();
    StartNewChangeRequest();
    EXPECT_EQ(Get("aangever.gaatDoen.eerderAangevraagd.vraag.cAntwoord").character, 'J');
    EXPECT_FALSE(Truth("VPersoonDone()")) << "the choice screen starts again";

    No("aangever.gaatDoen.stopzetten");
    LeaveChoiceScreenFrom(1, 5);
    // Nothing changed but the account; the partner is still the partner.
    const std::string changes = "aangever.wijzig.";
    for (const char* question : {"helemaalBijwerken", "werkGewijzigd", "inkomenWijzigen"}) No(changes + question);
    Yes(changes + "heeftToeslagpartner");
    Yes(changes + "toeslagpartnerOpgegeven");
    for (const char* question : {"werkPartnerGewijzigd", "inkomenPartnerWijzigen", "kinderenWijzigen",
                                 "kinderenStopzetten", "kinderenAanvragen"}) {
        No(changes + question);
    }
    Yes(changes + "rekeningWijzigen");
    No(changes + "intermediairWijzigen");
    Done("aangever.wijzig");
    Type("aangever.rekening.sNr", "987654306");
    Done("aangever.rekening");
    EXPECT_TRUE(NotWritten().empty()) << Listed(NotWritten());

    EXPECT_TRUE(Truth("aangever.gaatDoen.IsWijziging()"));
    EXPECT_FALSE(Truth("aangever.wijzig.ERRGeenWijzigingen()"));
    // Table 1 row 48: only the partner's screen of the person screens.
    EXPECT_EQ(GetAnswerPath().SituationCode(), "JNXXOJNNNJXJNNOOOOOXXXXXXXXXXXXXXXXJXX-XXXXXX-XXXXXX");
    // Unchanged work counts as work: still entitled, so the account screen
    // takes part, and the send screen once the persons' screens are done.
    EXPECT_TRUE(Truth("aangever.HeeftRechtOpToeslagRvw()"));
    const std::map<std::string, bool> expected = {
        {"aangever.gaatDoen", true},       {"aangever.wijzig", true},
        {"aangever.scherm", false},        {"aangever.persoon", true},
        {"aangever.werkInkomen", false},   {"aangever.inkomen", false},
        {"aangever.huishouden", false},    {"partner", true},
        {"partner.werkInkomen", false},    {"partner.inkomen", false},
        {"aangever.kinderen", false},      {"aangever.rekening", true},
        {"aangever.tussenpersoon", false}, {"aangever.overzicht", true},
        {"aangever.verzend", true},
    };
    EXPECT_EQ(Screens(), expected);
    // With only the account changed the address screen does not ask
    // whether the account changed.
    EXPECT_FALSE(IsActive("aangever.persoon.isRekeningGewijzigd"));

    // No calculation is shown; the children no longer take part, so the
    // overview's allowance is 0 (their saved data stays in the document).
    EXPECT_FALSE(Truth("aangever.overzicht.VISBerekening()"));
    EXPECT_DOUBLE_EQ(Amount("aangever.overzicht.Toeslag()"), 0.0);
    EXPECT_EQ(Get("aangever.kinderen.regels(0).sVoornaam", true).ToText(), "Anna");

    // The message: an account change, signed with a PIN by default.
    EXPECT_EQ(Text("aangever.XMLBerichtmodel()"), "Rekeningnr");
    EXPECT_EQ(Text("aangever.XMLGDLnummer()"), "001271");
    EXPECT_EQ(Text("aangever.rekening.EDIRekNr()"), "0987654306");
    const CValue from = Get("aangever.XMLIngangsdatumWijziging()");
    EXPECT_EQ(Describe(from), Describe(CValue::FromDate(1, 5, 2008)));
    EXPECT_TRUE(Get("aangever.XMLIngangsdatumAanvraag()").IsEmpty());
    EXPECT_EQ(Get("aangever.EDIStoppen()").character, 'N');
    EXPECT_TRUE(FiringMessages(ReadEverything()).empty()) << Listed(FiringMessages(ReadEverything()));
}

TEST_F(EndToEndTest, AStopLeavesOnlyTheChoiceAddressAndOverviewScreens) {
    ASSERT_TRUE(Started());
    FillApplication();
    StartNewChangeRequest();
    Yes("aangever.gaatDoen.stopzetten");
    LeaveChoiceScreenFrom(1, 7);
    EXPECT_TRUE(NotWritten().empty()) << Listed(NotWritten());

    EXPECT_TRUE(Truth("aangever.gaatDoen.IsStopzetting()"));
    EXPECT_FALSE(Truth("aangever.gaatDoen.IsWijziging()"));
    EXPECT_FALSE(Truth("aangever.gaatDoen.IsNiets()"));
    // Table 1 row 1: nothing after the start date takes part.
    EXPECT_EQ(GetAnswerPath().SituationCode(), "JJXXOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX-XXXXXX-XXXXXX");
    const std::map<std::string, bool> expected = {
        {"aangever.gaatDoen", true},       {"aangever.wijzig", false},
        {"aangever.scherm", false},        {"aangever.persoon", true},
        {"aangever.werkInkomen", false},   {"aangever.inkomen", false},
        {"aangever.huishouden", false},    {"partner", false},
        {"partner.werkInkomen", false},    {"partner.inkomen", false},
        {"aangever.kinderen", false},      {"aangever.rekening", false},
        {"aangever.tussenpersoon", false}, {"aangever.overzicht", true},
        {"aangever.verzend", true},
    };
    EXPECT_EQ(Screens(), expected);

    // No work answers take part, so no entitlement, no children and no
    // allowance: the overview answers 0 and shows no calculation.
    EXPECT_FALSE(Truth("aangever.HeeftRechtOpToeslagRvw()"));
    EXPECT_FALSE(Truth("HeeftFiscalePartner()"));
    EXPECT_DOUBLE_EQ(Amount("aangever.overzicht.Toeslag()"), 0.0);
    EXPECT_FALSE(Truth("aangever.overzicht.VISBerekening()"));
    EXPECT_TRUE(Get("aangever.overzicht.Toetsingsinkomen()").IsEmpty());
    EXPECT_TRUE(Truth("VDone()"));
    EXPECT_FALSE(Truth("VISEinde()")) << "not sent yet";

    // The message: a stop from 1 July, after an earlier application.
    EXPECT_EQ(Get("aangever.EDIStoppen()").character, 'J');
    EXPECT_EQ(Text("aangever.XMLBerichtmodel()"), "Wijziging");
    EXPECT_EQ(Text("aangever.XMLGDLnummer()"), "001270");
    EXPECT_EQ(Describe(Get("aangever.XMLIngangsdatumWijziging()")), Describe(CValue::FromDate(1, 7, 2008)));
    EXPECT_TRUE(Get("aangever.rekening.EDIRekNr()").IsEmpty());
    EXPECT_TRUE(FiringMessages(ReadEverything()).empty()) << Listed(FiringMessages(ReadEverything()));
}

}  // namespace
