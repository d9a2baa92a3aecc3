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
    // A second screen statement (DEEL) replaces the first one's TEXTID.
    const std::string inRekening = " in REKENING (applicant, record aangever.rekening)";
    const std::string inZoek = " in ZOEK (applicant, record aangever.bestaatniet)";
    const std::vector<std::string> expected = {
        "DEEL.SCR line 2: enabled condition \"aangever.nergens\" resolves to nothing" + inRekening,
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
        "REKENING.SCR: the screen has no TEXTID, so F1 finds no help page",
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
