// The product's screen data loaded by the real engine against a real
// document of the form: first the check itself on a small set of items
// with one fault of each kind, then every item of the built archives.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "full_application.h"
#include "product_data.h"
#include "screen_data_check.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

// Items with one fault each, beside items that are right.
ScreenData FaultyData() {
    ScreenData data;
    data.screens["MENU.SCR"] =
        "ok {\n"
        "  taak REKENING <aangever.rekening> \"Rekening\" <aangever.rekening.bDone>\n"
        "  taak ZOEK <aangever.bestaatniet> \"Zoek\"\n"
        "  taak [VDone()] LEEG \"Leeg\" <aangever.verzend.bDone> [aangever.geenRegel()]\n"
        "}\n";
    data.screens["REKENING.SCR"] =
        "t0100 ok \"Rekening\"\n"
        "{\n"
        "  itekst digit <.sNr> help 1\n"
        "    error [.ERRGeenRegel()] \"Dit kan niet.\"\n"
        "  itekst <.sNrr> help 2\n"
        "  \"Naam: @@</aangever.sAchternaamX>\"\n"
        "  #for i = 0 #to 1\n"
        "  itekst </aangever.kinderen.regels(#i#).sVoornaamX> \"@@</aangever.kinderen.regels(#i#).TXTKind()>\"\n"
        "  #next\n"
        "  popup <inkomen.blok> \"Rekenhulp\" HULP\n"
        "}\n"
        "#include DEEL\n";
    data.screens["DEEL.SCR"] =
        "ok {\n"
        "  itekst [aangever.nergens] </aangever.sAchternaam>\n"
        "}\n";
    data.screens["ZOEK.SCR"] =
        "t0100 ok {\n"
        "  \"Zoek\"\n"
        "  itekst <sAchternaam> <\n"
        "}\n";
    data.screens["LEEG.SCR"] = "ok { \"Niets te doen\" }\n";
    data.screens["PRINT.SCR"] =
        "t0100 ok annuleren nosave {\n"
        "  \"Afdrukken\" error [VDone()] \"Niet klaar.\"\n"
        "}\n";
    data.screens["SETTINGS.SCR"] = "t0100 ok { icheck \"Tooltips\" <settings.bTooltip> }\n";
    data.screens["BESTAND.SCR"] = "t0100 ok { \"Bestand\" }\n";
    data.screens["REKENING.SUR"] =
        "\"aangever.rekening:0:REKENING\" {\n"
        "  \"aangever.soFi.sNr\"\n"
        "  \"aangever.bestaatniet\"\n"
        "}\n"
        "\"aangever.persoon:0:PERSOON\" { }\n"
        "\"aangever.rekening:0:REKENING\" { \"x\" ;\n";
    // A print layout: a header with a wrong placeholder, a missing include,
    // a wrong name and a placeholder under the record it selected, a
    // signer's secret, and a screen that includes another.
    data.screens["DUBBEL.SCR"] = "t0100 ok { \"Twee\" }\n#include LEEG\n";
    data.prints["FOUT.PRT"] =
        "printheader { (0,0) \"@@</PRTNaamX()>\" }\n"
        "#include GEEN\n"
        "<aangever.rekening>\n"
        "ok { \"Rekening\" (,30) bedrag <sNrX> }\n"
        "ok { \"Nummer @@<sNrY>\" (,30) itekst </aangever.verzend.handtekening.sDigiDUID> }\n"
        "#include DUBBEL\n";
    data.explanations["REKENING.I01"] = "Uw rekeningnummer. [t0100]";
    data.explanations["REKENING.I03"] = "Niemand vraagt hierom.";
    data.explanations["LEEG.I01"] = "Een kapot merkteken [t12]";
    data.explanations["VERKEERD"] = "@@1 is geen merkteken @@</aangever.sAchternaam>";
    data.helpTopics = {100};
    return data;
}

}  // namespace

using ScreenDataCheckTest = FormTest;

TEST_F(ScreenDataCheckTest, NamesTheItemLineAndNameOfEveryFault) {
    ASSERT_TRUE(Started());
    ScreenDataCheck check(FaultyData());
    std::vector<std::string> problems = check.CheckAll();
    std::sort(problems.begin(), problems.end());
    // An included screen without a TEXTID (DEEL) is named itself.
    const std::string inRekening = " in REKENING (applicant, record aangever.rekening)";
    const std::string inZoek = " in ZOEK (applicant, record aangever.bestaatniet)";
    // A print's names resolve from the record selected where they stand.
    const std::string inFout = " in FOUT.PRT";
    const std::vector<std::string> expected = {
        "DEEL.SCR line 2: enabled condition \"aangever.nergens\" resolves to nothing" + inRekening,
        "DEEL.SCR: the screen has no TEXTID, so F1 finds no help page",
        "DUBBEL.SCR line 2: does not parse (include inside an included text)" + inFout,
        "FOUT.PRT line 1: placeholder \"/PRTNaamX()\" resolves to nothing" + inFout,
        "FOUT.PRT line 2: includes GEEN.SCR, which does not exist",
        "FOUT.PRT line 4: value \"sNrX\" resolves to nothing" + inFout,
        "FOUT.PRT line 5: placeholder \"sNrY\" resolves to nothing" + inFout,
        "FOUT.PRT line 5: prints aangever.verzend.handtekening.sDigiDUID, a signer's secret" + inFout,
        "FOUT.PRT line 6: includes DUBBEL.SCR, which includes again; an included text cannot include",
        "LEEG.I01 line 1: the help marker is \"[tNNNN]\" at the very end",
        "LEEG.I01: no help clause asks for this explanation",
        "LEEG.SCR: the screen has no TEXTID, so F1 finds no help page",
        "MENU.SCR line 3: task ZOEK: record path \"aangever.bestaatniet\" names no node",
        "MENU.SCR line 4: visibility \"aangever.geenRegel()\" resolves to nothing",
        "PRINT.SCR: a message (VDone()) is about an element without a field, so it never applies in PRINT (applicant)",
        "REKENING.I03: no help clause asks for this explanation",
        "REKENING.SCR line 10: opens the screen HULP, but there is no item HULP.SCR",
        "REKENING.SCR line 4: message condition \".ERRGeenRegel()\" resolves to nothing" + inRekening,
        "REKENING.SCR line 5: value \".sNrr\" resolves to nothing" + inRekening,
        "REKENING.SCR line 6: placeholder \"/aangever.sAchternaamX\" resolves to nothing" + inRekening,
        "REKENING.SCR line 8: value \"/aangever.kinderen.regels(0).sVoornaamX\" resolves to nothing" + inRekening,
        "REKENING.SCR line 8: value \"/aangever.kinderen.regels(1).sVoornaamX\" resolves to nothing" + inRekening,
        "REKENING.SCR: a help clause asks for the explanation REKENING.I02, which does not exist",
        "REKENING.SUR line 3: \"aangever.bestaatniet\" names no saved field or rule, so nothing is watched",
        "REKENING.SUR line 5: no task has the key \"aangever.persoon:0:PERSOON\"",
        "REKENING.SUR line 6: \"x\" names no saved field or rule, so nothing is watched",
        "REKENING.SUR line 6: a malformed token ends the reading here; blocks are \"key\" { \"path\" ... }",
        "VERKEERD: a \"@@\" marker cannot be read",
        "VERKEERD: an explanation's name is KEY.iNN",
        "VERKEERD: no help clause asks for this explanation",
        "ZOEK.SCR line 3: does not parse (syntax error)" + inZoek,
        "ZOEK.SCR line 3: value \"sAchternaam\" resolves to nothing" + inZoek,
        "ZOEK.SCR: value \"aangever.bestaatniet\" resolves to nothing" + inZoek,
    };
    EXPECT_EQ(problems, expected) << Joined(problems);
}

TEST_F(ScreenDataCheckTest, EveryItemOfTheBuiltArchivesLoadsAndResolvesAgainstTheForm) {
    ASSERT_TRUE(Started());
    std::string error;
    const ScreenData data = ReadBuiltScreenData(error);
    ASSERT_TRUE(error.empty()) << error;
    ScreenDataCheck check(data);
    std::vector<std::string> problems = check.CheckAll();
    // Screens land one writer at a time: until all are built, a screen, an
    // explanation or a help page not there yet is reported, not failed, and
    // without a task list the items present are checked on their own.
    const std::string missing = MissingProductScreens(data);
    if (!missing.empty()) {
        static const std::regex pending(
            R"(.*(opens the screen \w+, but there is no item \w+\.SCR|asks for the explanation [\w.]+, which does not )"
            R"(exist|help topic \d+, which the help book lacks)|MENU\.SCR: the task list is missing)");
        std::cout << "Screens not built yet: " << missing << "\n";
        problems.erase(std::remove_if(
                           problems.begin(), problems.end(),
                           [](const std::string& problem) {
            if (!std::regex_match(problem, pending)) return false;
            std::cout << "  pending: " << problem << "\n";
            return true;
                           }),
                       problems.end());
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Joined(problems);
}

// The print layouts as built, on a fully filled application and on a new
// one: what each prints, statement by statement. A screen is in the
// application's print exactly when its task takes part; the calculation
// has a block per child that takes part.
struct PrintCase {
    const char* name;
    bool full;
    const char* layout;
    std::vector<std::string> printed;  // titles of the blocks that print; "" a band
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintLayoutDataTest : public FormTest, public ::testing::WithParamInterface<PrintCase> {};

std::vector<std::string> ChildTitles(const std::string& before) {
    std::vector<std::string> titles;
    for (const char* name : {"Anna", "Bram", "Carla", "Daan", "Eva", "Fleur", "Gijs", "Hanna", "Ivo", "Julia"})
        titles.push_back(before + name);
    return titles;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second,
                                const std::vector<std::string>& third = {}) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

TEST_P(PrintLayoutDataTest, PrintsTheScreensAndBlocksThatTakePart) {
    ASSERT_TRUE(Started());
    const PrintCase& c = GetParam();
    if (c.full) {
        const std::vector<std::string> failed = FillFullApplication();
        ASSERT_TRUE(failed.empty()) << failed.front();
    }
    std::string error;
    const ScreenData data = ReadBuiltScreenData(error);
    ASSERT_TRUE(error.empty()) << error;
    ScreenDataCheck check(data);
    check.CheckPrints();
    EXPECT_TRUE(check.Problems().empty()) << Joined(check.Problems());

    const auto blocks = check.PrintBlocks().find(c.layout);
    ASSERT_NE(blocks, check.PrintBlocks().end());
    std::vector<std::string> printed;
    for (const PrintBlock& block : blocks->second)
        if (block.Prints()) printed.push_back(block.title);
    EXPECT_EQ(printed, c.printed) << Joined(printed);
}

const std::vector<std::string> kBands = {"", ""};
const std::vector<std::string> kFullApplication =
    Joined(Joined(kBands, {"Wat wilt u doen?", "Uw persoonsgegevens", "Werk en inkomen", "Uw huishouden",
                           "Gegevens van uw toeslagpartner", "Werk en inkomen van uw toeslagpartner", "Kinderen"}),
           std::vector<std::string>(10, "Gegevens van het kind"),
           {"Rekeningnummer", "Intermediair", "Overzicht", "Verzenden"});

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintLayoutDataTest,
    ::testing::Values(
        PrintCase{"ApplicationFull", true, "AANGIFTE.PRT", kFullApplication},
        // A new document: the choice screen, though it takes part, holds
        // nothing filled in; the personal data hold a default answer.
        PrintCase{"ApplicationNew", false, "AANGIFTE.PRT", Joined(kBands, {"Uw persoonsgegevens", "Verzenden"})},
        PrintCase{"CalculationFull", true, "BEREKEN.PRT",
                  Joined(Joined(kBands, {"Berekening van uw kroostvergoeding per maand", "Toetsingsinkomen"}),
                         ChildTitles("Kroostvergoeding voor "), {"Totaal per maand"})},
        PrintCase{"CalculationNew", false, "BEREKEN.PRT",
                  Joined(kBands, {"Berekening van uw kroostvergoeding per maand"})}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });
