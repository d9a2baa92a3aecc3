// Every answer a person gives has a place on a screen: each SavedField of
// the form's member tables is bound by some element of a screen the task
// list, a pop-up button or the tool bar opens, unless the program sets it
// or the form keeps it without use (the list below).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/node/data_node.h"
#include "core/node/node_tree.h"
#include "core/node/reflection.h"
#include "form_fixture.h"
#include "product_data.h"
#include "screen_data_check.h"

namespace {

// SavedFields no screen shows as an input, with why. "(n)" stands for any
// row number; a pattern matches the whole path.
struct Unplaced {
    const char* pattern;
    const char* why;
};

const Unplaced kUnplaced[] = {
    {"versieNummer", "set by the program on reset and load"},
    {"leveranciersCode", "set by the program on reset and load"},
    {"premiePerc", "no rule of this product fills or reads it"},
    {"bToonOverTeNemenGegevens", "set by the take-over search and its screen's accept"},
    {"(aangever|partner)\\.bDone", "no rule of this product uses the person's own mark"},
    {"(aangever|partner)\\.sNaam", "follows the initials and surname"},
    {"(aangever|partner)\\.verzend\\.(bMsgModem|bEdiDone|aEdiPoging|cEdiMedium|sEdiTijdstip|bVerzendOk|cVerzendType|"
     "sVerzendTijdstip)",
     "the send's own record, set by the program"},
    {"partner\\.verzend\\.bDone", "one mark for both send nodes: the send task's done mark"},
    {"partner\\.verzend\\.bDone", "one mark for both send nodes: the send task's done mark"},
    {"(aangever|partner)\\.verzend\\.bVerzondenEnGewijzigd", "no rule of this product reads or writes it"},
    {"(aangever|partner)\\.verzend\\.(buitenlijn\\.sNummer|verzCentraleVraag\\.cAntwoord)",
     "modem only; this product sends over the internet"},
    {"overnemenGeg\\.sOverneem(Naam|SoFiNr|Jaar|Type)", "filled by the search for earlier documents"},
    {"overTeNemenGegevens\\..*", "values found in last year's document, filled by the take-over"},
    {"(aangever|partner)\\.inkomen\\.(jaaropgave|loonstrook)\\.blok\\.(regels\\(n\\)\\.)?bDone",
     "no rule or screen uses the row lists' marks"},
    {"aangever\\.kinderen\\.iAantalZichtbareRegels", "set by the program and the take-over"},
    {"aangever\\.kinderen\\.regels\\(n\\)\\.opvang\\.bDone", "no task for the childcare alone"},
};

// The take-over ticks are answers, though they sit among the found values.
const char* const kPlacedAnyway[] = {
    "overTeNemenGegevens\\.(adres|partner|kind\\(n\\)|rekeningnummer|tussenpersoon)\\.bOvernemen",
    "overTeNemenGegevens\\.bDone",
};

// Row numbers in a path become "(n)".
std::string Generic(const std::string& path) {
    static const std::regex rows(R"(\(\d+\))");
    return std::regex_replace(path, rows, "(n)");
}

bool Matches(const std::string& path, const char* pattern) {
    return std::regex_match(Generic(path), std::regex(pattern));
}

bool IsUnplaced(const std::string& path) {
    for (const char* placed : kPlacedAnyway)
        if (Matches(path, placed)) return false;
    for (const Unplaced& entry : kUnplaced)
        if (Matches(path, entry.pattern)) return true;
    return false;
}

// The path of every SavedField of every node of the document.
std::vector<std::string> SavedFieldPaths() {
    std::vector<std::string> paths;
    int seen = 0;
    for (int index = 0; seen < GetNodeCount() && index < 1000000; ++index) {
        CDataNode* node = GetNode(index);
        if (!node) continue;
        ++seen;
        const CClassDescriptor& descriptor = node->GetDescriptor();
        for (int member = 0; member < descriptor.MemberCount(); ++member)
            if (descriptor.Member(member)->kind == MemberKind::SavedField) paths.push_back(NodePath(index, member));
    }
    return paths;
}

}  // namespace

using PlacementTest = FormTest;

TEST_F(PlacementTest, TheListOfUnplacedFieldsNamesOnlyFieldsOfTheForm) {
    ASSERT_TRUE(Started());
    const std::vector<std::string> paths = SavedFieldPaths();
    ASSERT_FALSE(paths.empty());
    for (const Unplaced& entry : kUnplaced) {
        bool found = false;
        for (const std::string& path : paths) found = found || Matches(path, entry.pattern);
        EXPECT_TRUE(found) << entry.pattern << " matches no SavedField of the form";
    }
    // The tick of a child's take-over is an answer, its found name is not.
    EXPECT_FALSE(IsUnplaced("overTeNemenGegevens.kind(3).bOvernemen"));
    EXPECT_TRUE(IsUnplaced("overTeNemenGegevens.kind(3).sVoornaam"));
    EXPECT_FALSE(IsUnplaced("aangever.kinderen.regels(9).sVoornaam"));
}

TEST_F(PlacementTest, EverySavedFieldAPersonAnswersIsBoundBySomeScreen) {
    ASSERT_TRUE(Started());
    std::string error;
    const ScreenData data = ReadBuiltScreenData(error);
    ASSERT_TRUE(error.empty()) << error;
    ScreenDataCheck check(data);
    check.CheckAll();
    const std::set<std::string>& bound = check.BoundFields();

    std::vector<std::string> missing;
    for (const std::string& path : SavedFieldPaths())
        if (!IsUnplaced(path) && !bound.count(path)) missing.push_back(path);

    // Until every screen is built the test only reports.
    const std::string screensMissing = MissingProductScreens(data);
    std::string report;
    for (const std::string& path : missing) report += "  " + path + "\n";
    if (!screensMissing.empty())
        GTEST_SKIP() << "Screens not built yet: " << screensMissing << "; " << missing.size()
                     << " SavedFields have no place so far:\n"
                     << report;
    EXPECT_TRUE(missing.empty()) << missing.size() << " SavedFields are bound by no screen:\n" << report;
}
