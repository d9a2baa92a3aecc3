// The product's print layouts run by the real print job on a fully filled
// application, through the recording GUI system: to a text file, where the
// applicant, the children and the amounts the form computes must stand, and
// to the printer, where every page carries the header and, while not every
// screen is done, the footer's warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/env/template_link.h"
#include "core/files/amounts_record.h"
#include "core/text/message_queue.h"
#include "form/allowance.h"
#include "form_fixture.h"
#include "full_application.h"
#include "platform/documents_folder.h"
#include "product_data.h"
#include "screens/element_container_link.h"
#include "screens/printing/print_document.h"
#include "screens/printing/print_job.h"
#include "screens/templates/text_template.h"
#include "support/fake_gui_system.h"

namespace {

// Amounts printed with cents match the form's to the cent.
constexpr double kCent = 0.005;

const char* const kChildren[] = {"Anna", "Bram", "Carla", "Daan", "Eva", "Fleur", "Gijs", "Hanna", "Ivo", "Julia"};

std::string Row(int i) {
    return "aangever.kinderen.regels(" + std::to_string(i) + ")";
}

bool Holds(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// The amount at the end of a printed line ("EUR   12.345,67"): thousands
// dots dropped, the decimal comma read as a point. NaN when the line ends in
// no number.
double AmountAtEnd(const std::string& line) {
    const size_t end = line.find_last_of("0123456789");
    if (end == std::string::npos) return std::nan("");
    size_t begin = end;
    while (begin > 0 && std::string("0123456789.,-").find(line[begin - 1]) != std::string::npos) --begin;
    std::string number;
    for (size_t i = begin; i <= end; ++i) {
        if (line[i] == '.') continue;
        number += line[i] == ',' ? '.' : line[i];
    }
    return std::strtod(number.c_str(), nullptr);
}

class PrintLayoutTest : public FormTest {
protected:
    void SetUp() override {
        // As the program does before its environment starts: texts printed
        // expand their "@@" markers through the template engine.
        m_previousLink = RegisterTextTemplates();
        FormTest::SetUp();
        ASSERT_TRUE(Started());
        ASSERT_TRUE(m_amounts.Load(std::string(QV_BUILD_OUT_DIR) + "/qv2008.bdr", "Bedragen QV2008\r\n\x1a"));
        ResetPercentageBracketsForTesting();
        std::string error;
        m_data = ReadBuiltScreenData(error);
        ASSERT_TRUE(error.empty()) << error;
        m_services = std::make_unique<ScreenDataServices>(m_data);
        const std::vector<std::string> failed = FillFullApplication();
        ASSERT_TRUE(failed.empty()) << failed.front();
    }

    void TearDown() override {
        m_services.reset();
        ResetPercentageBracketsForTesting();
        FormTest::TearDown();
        ResetTextTemplatesForTesting();
        SetTemplateLink(m_previousLink);
    }

    double Amount(const std::string& rule) { return ValueToDouble(Get(rule)); }
    // The rule's amount in whole euros, as a display without decimals shows
    // it: the digits before the decimal comma, the cents dropped.
    double WholeEuros(const std::string& rule) { return std::trunc(Amount(rule) + kCent / 10); }

    // Runs the layout as the print pop-up does and answers whether the job
    // succeeded without being cancelled.
    bool Print(const std::string& layout, const std::string& fileName) {
        CPrintJob job;
        const bool ran = job.Run(layout, false, fileName, false);
        return ran && !job.GetDocument()->IsCancelled() && PendingMessageCount() == 0;
    }

    // The layout printed to a text file in the data folder, line by line.
    std::vector<std::string> PrintToFile(const std::string& layout) {
        const std::string path = DataFolder() + layout + ".txt";
        EXPECT_TRUE(Print(layout, path)) << layout;
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_FALSE(lines.empty()) << "nothing in " << path;
        return lines;
    }

    FakeGuiSystem m_gui;
    // The progress dialog of a print opens through the screens' link.
    CElementScreenLink m_link;
    CAmountsRecord m_amounts;
    ScreenData m_data;
    std::unique_ptr<ScreenDataServices> m_services;
    CTemplateLink* m_previousLink = nullptr;
};

// The lines holding the text, in order.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&part](const std::string& line) { return Holds(line, part); });
    return found;
}

TEST_F(PrintLayoutTest, ApplicationInATextFileNamesTheApplicantTheChildrenAndTheAmounts) {
    // Secrets typed on the send screen, not yet sent: they stay off paper.
    SetText("aangever.verzend.handtekening.sPin1", "40719", true);
    SetText("aangever.verzend.handtekening.sDigiDUID", "jansen1975", true);
    const std::vector<std::string> lines = PrintToFile("aangifte.PRT");

    for (const std::string& line : lines) {
        // The file is UTF-8: an accented letter takes two bytes.
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(characters, 80) << line;
        EXPECT_FALSE(Holds(line, "40719") || Holds(line, "jansen1975")) << line;
    }
    // The applicant and the partner, with their numbers in display form.
    EXPECT_EQ(LinesWith(lines, "Jansen").size() >= 2, true);
    EXPECT_FALSE(LinesWith(lines, "1234.56.782").empty());
    EXPECT_FALSE(LinesWith(lines, "Dorpsstraat").empty());
    EXPECT_FALSE(LinesWith(lines, "Jansen-de Vries").empty());
    EXPECT_FALSE(LinesWith(lines, "1112.22.333").empty());
    // Each child: ticked on the children's screen and on a screen of its own.
    for (const char* child : kChildren) EXPECT_GE(LinesWith(lines, child).size(), 2U) << child;

    // The overview's amounts are the form's, to the cent.
    const std::vector<std::string> perChild = LinesWith(lines, "Kroostvergoeding per maand voor dit kind");
    ASSERT_EQ(perChild.size(), 10U);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(AmountAtEnd(perChild[i]), Amount(Row(i) + ".Toeslag()"), kCent) << perChild[i];
    const std::vector<std::string> total = LinesWith(lines, "Kroostvergoeding per maand in totaal");
    ASSERT_EQ(total.size(), 1U);
    EXPECT_GT(Amount("aangever.overzicht.Toeslag()"), 0.0);
    EXPECT_NEAR(AmountAtEnd(total[0]), Amount("aangever.overzicht.Toeslag()"), kCent);
    // A question the answer path skips leaves no line.
    EXPECT_TRUE(LinesWith(lines, "eigenrisicodrager").empty());
    EXPECT_FALSE(LinesWith(lines, "nog niet verzonden").empty());
}

TEST_F(PrintLayoutTest, CalculationInATextFileShowsIncomeCostsAndAllowanceAsTheFormComputesThem) {
    const std::vector<std::string> lines = PrintToFile("bereken.PRT");

    const std::vector<std::string> own = LinesWith(lines, "Toetsingsinkomen van JP Jansen");
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(AmountAtEnd(own[0]), WholeEuros("aangever.inkomen.toetsingsinkomen.Totaal()"));
    const std::vector<std::string> partner = LinesWith(lines, "Toetsingsinkomen van K Jansen-de Vries");
    ASSERT_EQ(partner.size(), 1U);
    EXPECT_EQ(AmountAtEnd(partner[0]), WholeEuros("partner.inkomen.toetsingsinkomen.Totaal()"));
    const std::vector<std::string> together = LinesWith(lines, "Toetsingsinkomen samen");
    ASSERT_EQ(together.size(), 1U);
    EXPECT_EQ(AmountAtEnd(together[0]), WholeEuros("aangever.overzicht.Toetsingsinkomen()"));

    // Per child, in order: hours, counted costs and the allowance; then the
    // total's list of the allowance per child.
    const std::vector<std::string> hours = LinesWith(lines, "Opvanguren per maand");
    const std::vector<std::string> costs = LinesWith(lines, "Kosten per maand die meetellen, samen");
    std::vector<std::string> allowance;
    for (const std::string& line : LinesWith(lines, "Kroostvergoeding per maand voor "))
        if (Holds(line, "EUR")) allowance.push_back(line);
    ASSERT_EQ(hours.size(), 20U);  // day-care centre and childminder
    ASSERT_EQ(costs.size(), 10U);
    ASSERT_EQ(allowance.size(), 10U);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(kChildren[i]);
        EXPECT_DOUBLE_EQ(AmountAtEnd(hours[2 * i]), Amount(Row(i) + ".opvang.kindercentrum.details.aAantalUren"));
        EXPECT_DOUBLE_EQ(AmountAtEnd(hours[2 * i + 1]), Amount(Row(i) + ".opvang.gastouder.details.aAantalUren"));
        EXPECT_NEAR(AmountAtEnd(costs[i]), Amount(Row(i) + ".TotaalBerekendeKosten()"), kCent);
        EXPECT_TRUE(Holds(allowance[i], std::string("Kroostvergoeding per maand voor ") + kChildren[i]));
        EXPECT_NEAR(AmountAtEnd(allowance[i]), Amount(Row(i) + ".Toeslag()"), kCent);
        const auto listed = std::find_if(lines.begin(), lines.end(), [i](const std::string& line) {
            return line.rfind(kChildren[i], 0) == 0 && Holds(line, "EUR");
        });
        ASSERT_NE(listed, lines.end());
        EXPECT_NEAR(AmountAtEnd(*listed), Amount(Row(i) + ".Toeslag()"), kCent);
    }
    const std::vector<std::string> total = LinesWith(lines, "Kroostvergoeding per maand in totaal");
    ASSERT_EQ(total.size(), 1U);
    EXPECT_NEAR(AmountAtEnd(total[0]), Amount("aangever.overzicht.Toeslag()"), kCent);
}

// A value keeps every character it has: the "&" in a name is no
// accelerator mark, on paper (preview and PDF) nor in a text file.
TEST_F(PrintLayoutTest, AnAmpersandInAValueIsPrintedOnPaperAndInAFile) {
    const std::string name = "Administratiekantoor Hulp & Co";
    ASSERT_TRUE(SetText("aangever.tussenpersoon.tussenpersoonGegevens.sNaam", name));
    EXPECT_EQ(1U, LinesWith(PrintToFile("aangifte.PRT"), name).size());
    ASSERT_TRUE(Print("aangifte.PRT", ""));
    size_t onPaper = 0;
    for (size_t page = 0; page < m_gui.PrintPages().size(); ++page)
        for (const std::string& text : m_gui.PrintPageTexts(page)) onPaper += Holds(text, name) ? 1 : 0;
    EXPECT_EQ(1U, onPaper);
}

// Without a partner the calculation speaks of the applicant alone: the
// test income is the applicant's, not one "together".
TEST_F(PrintLayoutTest, TheCalculationOfASingleApplicantSpeaksOfTheApplicantAlone) {
    ASSERT_TRUE(Answer("aangever.huishouden.heeftEchtgenoot", 'N'));
    ASSERT_FALSE(IsActive("partner"));
    const std::vector<std::string> lines = PrintToFile("bereken.PRT");
    // The text as read, the wrapped lines joined again.
    std::string text;
    for (const std::string& line : lines) text += line + " ";
    EXPECT_FALSE(Holds(text, "en uw toeslagpartner")) << text;
    EXPECT_FALSE(Holds(text, "samen.")) << text;
    EXPECT_TRUE(LinesWith(lines, "Toetsingsinkomen samen").empty()) << text;
    const std::vector<std::string> own = LinesWith(lines, "Toetsingsinkomen van JP Jansen");
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(AmountAtEnd(own[0]), WholeEuros("aangever.overzicht.Toetsingsinkomen()"));
}

// A stop asks for no allowance: its calculation says from when it ends and
// computes nothing, and never that the household has no right to one.
TEST_F(PrintLayoutTest, TheCalculationOfAStopSaysWhatAStopDoes) {
    ASSERT_TRUE(Answer("aangever.gaatDoen.eerderAangevraagd", 'J'));
    ASSERT_TRUE(Answer("aangever.gaatDoen.stopzetten", 'J'));
    ASSERT_TRUE(SetDayMonth("aangever.gaatDoen.ingangsdatum.ddmm.dmDagMnd", 1, 7));
    ASSERT_TRUE(Truth("aangever.gaatDoen.IsStopzetting()"));
    ASSERT_TRUE(Truth("aangever.VISMagNietVerzenden()"));
    const std::string noRight = Text("txt.MagNietVerzenden()");
    ASSERT_FALSE(noRight.empty());

    std::string text;
    for (const std::string& line : PrintToFile("bereken.PRT")) text += line + " ";
    EXPECT_FALSE(Holds(text, noRight.substr(0, 30))) << text;
    EXPECT_FALSE(Holds(text, "Hieronder ziet u hoe")) << text;
    EXPECT_TRUE(Holds(text, "stop vanaf 1 juli 2008")) << text;
}

// On paper amounts meant to stand under each other end in one column: a
// child's hourly rate and the highest rate that counts, as on the screen,
// and every amount of the calculation, whole euros or with cents.
TEST_F(PrintLayoutTest, AmountsUnderEachOtherEndInOneColumn) {
    const std::vector<std::string> lines = PrintToFile("aangifte.PRT");
    const std::vector<std::string> rates = LinesWith(lines, "Uurtarief ");
    const std::vector<std::string> maxima = LinesWith(lines, "Maximum per uur");
    ASSERT_EQ(rates.size(), 20U);  // day-care centre and childminder
    ASSERT_EQ(maxima.size(), rates.size());
    for (size_t i = 0; i < rates.size(); ++i) EXPECT_EQ(rates[i].size(), maxima[i].size()) << maxima[i];

    const std::vector<std::string> amounts = LinesWith(PrintToFile("bereken.PRT"), "EUR ");
    ASSERT_FALSE(amounts.empty());
    for (const std::string& amount : amounts) EXPECT_EQ(amounts.front().size(), amount.size()) << amount;
}

// A change with the work unchanged skips every work question: their heading
// goes with them, for the applicant and the partner alike.
TEST_F(PrintLayoutTest, AWorkHeadingIsPrintedOnlyWithItsQuestions) {
    const std::vector<std::string> failed = ChangeOnlyTheIncome();
    ASSERT_TRUE(failed.empty()) << failed.front();
    ASSERT_FALSE(IsActive("aangever.werkInkomen"));
    ASSERT_TRUE(IsActive("aangever.inkomen"));
    const std::vector<std::string> lines = PrintToFile("aangifte.PRT");
    ASSERT_FALSE(LinesWith(lines, "Werk en inkomen").empty());
    for (std::string line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_TRUE(line != "Werk" && line.rfind("Werk (", 0) != 0) << line;
    }
}

// A print to a file named without a folder lands in the documents folder,
// and the explanation of the name says so.
TEST_F(PrintLayoutTest, APrintFileGoesWhereTheExplanationOfItsNameSays) {
    const std::string documents = DocumentsFolder();
    ASSERT_FALSE(documents.empty());
    ASSERT_TRUE(Print("bereken.PRT", "berekening"));
    EXPECT_TRUE(std::ifstream(documents + "/berekening.txt").good()) << documents;

    const auto explanation = m_data.explanations.find("PRINT.I04");
    ASSERT_NE(explanation, m_data.explanations.end());
    EXPECT_TRUE(Holds(explanation->second, "map met documenten")) << explanation->second;
    EXPECT_FALSE(Holds(explanation->second, "aanvragen")) << explanation->second;
}

// On paper every page starts with the header band and ends with the footer
// band; the footer warns only while some screen is not done.
TEST_F(PrintLayoutTest, EveryPageCarriesTheHeaderAndTheWarningOnlyWhileNotAllIsDone) {
    for (const bool allDone : {true, false}) {
        SCOPED_TRACE(allDone ? "all done" : "account not done");
        SetBool("aangever.rekening.bDone", allDone);
        ASSERT_EQ(Truth("VDone()"), allDone);
        EXPECT_FALSE(Text("PRTNaam()").empty());
        for (const char* layout : {"aangifte.PRT", "bereken.PRT"}) {
            SCOPED_TRACE(layout);
            ASSERT_TRUE(Print(layout, ""));
            const size_t pages = m_gui.PrintPages().size();
            ASSERT_GE(pages, 2U);
            for (size_t page = 0; page < pages; ++page) {
                SCOPED_TRACE(page);
                const std::vector<std::string> texts = m_gui.PrintPageTexts(page);
                auto has = [&texts](const std::string& part) {
                    return std::any_of(texts.begin(), texts.end(),
                                       [&part](const std::string& text) { return Holds(text, part); });
                };
                EXPECT_TRUE(has("kroostvergoeding 2008"));
                EXPECT_TRUE(has(Text("PRTNaam()")));
                EXPECT_TRUE(has(Text("PRTBurgerServiceNummer()")));
                EXPECT_TRUE(has("Afgedrukt op "));
                const std::string number = std::to_string(page + 1);
                EXPECT_TRUE(has("0,77:" + std::string(number.size() < 2 ? " " : "") + number));
                EXPECT_EQ(has("alleen voor uw eigen administratie"), !allDone);
            }
        }
    }
}

// On paper no text runs into another: a question's text wraps before its
// answer, and an amount has room before the next label on its row.
TEST_F(PrintLayoutTest, NoTextOnAPageOverlapsAnotherOnItsRow) {
    for (const char* layout : {"aangifte.PRT", "bereken.PRT"}) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(Print(layout, ""));
        for (size_t page = 0; page < m_gui.PrintPages().size(); ++page) {
            // Texts as "row,column:text", in the order they were placed.
            struct Placed {
                int row, column;
                std::string text;
            };
            std::vector<Placed> placed;
            for (const std::string& item : m_gui.PrintPageTexts(page)) {
                const size_t comma = item.find(',');
                const size_t colon = item.find(':');
                placed.push_back({std::stoi(item.substr(0, comma)),
                                  std::stoi(item.substr(comma + 1, colon - comma - 1)), item.substr(colon + 1)});
            }
            for (size_t a = 0; a < placed.size(); ++a) {
                EXPECT_LE(placed[a].column + static_cast<int>(placed[a].text.size()), 80) << placed[a].text;
                for (size_t b = a + 1; b < placed.size(); ++b) {
                    if (placed[a].row != placed[b].row) continue;
                    const Placed& left = placed[a].column <= placed[b].column ? placed[a] : placed[b];
                    const Placed& right = &left == &placed[a] ? placed[b] : placed[a];
                    EXPECT_LT(left.column + static_cast<int>(left.text.size()), right.column)
                        << "page " << page + 1 << ", row " << left.row << ": \"" << left.text << "\" runs into \""
                        << right.text << "\"";
                }
            }
        }
    }
}

// The overview prints each child's base amount with it, and a question the
// answer path skips (a child's stop question while applying) leaves no line.
// Amounts the form computes keep their cents there and on the child's
// screen; the amounts typed in whole euros stay whole.
TEST_F(PrintLayoutTest, OverviewPrintsTheBaseAmountAndSkippedQuestionsLeaveNoText) {
    ASSERT_FALSE(IsActive(Row(0) + ".toeslagStopzetten"));
    const std::vector<std::string> lines = PrintToFile("aangifte.PRT");
    // Per child: the day-care centre's costs, then the childminder's.
    const std::vector<std::string> costs = LinesWith(lines, "Kosten per maand  ");
    const std::vector<std::string> counted = LinesWith(lines, "Kosten per maand die meetellen");
    const std::vector<std::string> base = LinesWith(lines, "Basisbedrag per maand");
    ASSERT_EQ(costs.size(), 20U);
    ASSERT_EQ(counted.size(), 10U);
    ASSERT_EQ(base.size(), 10U);
    for (int i = 0; i < 10; ++i) {
        const std::pair<const std::string&, std::string> shown[] = {
            {costs[2 * i], ".opvang.kindercentrum.details.WerkelijkeKosten()"},
            {costs[2 * i + 1], ".opvang.gastouder.details.WerkelijkeKosten()"},
            {counted[i], ".TotaalBerekendeKosten()"},
            {base[i], ".basis.Toeslag()"},
        };
        for (const auto& [line, rule] : shown) {
            EXPECT_GT(Amount(Row(i) + rule), 0.0) << rule;
            EXPECT_NEAR(AmountAtEnd(line), Amount(Row(i) + rule), kCent) << line;
            EXPECT_NE(line.find(','), std::string::npos) << "no cents: " << line;
        }
    }
    const std::vector<std::string> income = LinesWith(lines, "Toetsingsinkomen samen");
    ASSERT_EQ(income.size(), 1U);
    EXPECT_EQ(income[0].find(','), std::string::npos) << income[0];
    EXPECT_TRUE(LinesWith(lines, "stopzetten?").empty());
}

// The application print holds answers: a button of the child's screen is
// none, and an empty house-number addition leaves no label; a filled one
// prints with its label.
TEST_F(PrintLayoutTest, TheApplicationPrintsAnswersNotButtonsOrEmptyLabels) {
    ASSERT_TRUE(Truth("aangever.kinderen.MeerDan1Kind()")) << "the button shows on the screen";
    std::vector<std::string> lines = PrintToFile("aangifte.PRT");
    EXPECT_TRUE(LinesWith(lines, "Zelfde opvang").empty()) << LinesWith(lines, "Zelfde opvang").front();
    EXPECT_TRUE(LinesWith(lines, "Toevoeging").empty()) << LinesWith(lines, "Toevoeging").front();

    ASSERT_TRUE(SetText(Row(0) + ".opvang.opvanginstelling.sHuisnummertoevoeging", "bis"));
    lines = PrintToFile("aangifte.PRT");
    const std::vector<std::string> addition = LinesWith(lines, "Toevoeging");
    ASSERT_EQ(addition.size(), 1U);
    EXPECT_TRUE(Holds(addition[0], "bis")) << addition[0];
}

// The application print holds answers: the account number stands with its
// question, and the screen's hint on how to type it is no answer.
TEST_F(PrintLayoutTest, TheApplicationPrintsTheAccountNumberWithoutTheTypingHint) {
    const std::vector<std::string> lines = PrintToFile("aangifte.PRT");
    const std::vector<std::string> account = LinesWith(lines, "123456789");
    ASSERT_EQ(account.size(), 1U);
    EXPECT_TRUE(Holds(account[0], "Rekeningnummer")) << account[0];
    EXPECT_FALSE(LinesWith(lines, "Op welke rekening").empty());
    EXPECT_TRUE(LinesWith(lines, "Vul alleen cijfers in").empty()) << LinesWith(lines, "Vul alleen cijfers in").front();
}

// A change that is not a full update holds no income: the calculation
// prints no allowance computed without it, and says what the office does
// instead.
TEST_F(PrintLayoutTest, TheCalculationOfAChangeWithoutIncomePrintsNoAllowance) {
    // A single parent: the form adds a sixth of the costs to the empty base
    // amount.
    const std::vector<std::string> failed = ChangeOnlyTheChildrenOfASingleParent();
    ASSERT_TRUE(failed.empty()) << failed.front();
    ASSERT_FALSE(IsActive("partner"));
    ASSERT_FALSE(Truth("aangever.overzicht.VISBerekening()"));
    ASSERT_GT(Amount(Row(0) + ".Toeslag()"), 0.0) << "the form still computes an amount";
    for (const char* layout : {"bereken.PRT", "aangifte.PRT"}) {
        SCOPED_TRACE(layout);
        const std::vector<std::string> lines = PrintToFile(layout);
        std::string text;
        for (const std::string& line : lines) text += line + " ";
        EXPECT_TRUE(LinesWith(lines, "Kroostvergoeding per maand").empty()) << text;
        EXPECT_TRUE(LinesWith(lines, "Basisbedrag").empty()) << text;
        EXPECT_TRUE(LinesWith(lines, "zonder toeslagpartner").empty()) << text;
        EXPECT_TRUE(LinesWith(lines, "Totaal per maand").empty()) << text;
        EXPECT_TRUE(Holds(text, "met het inkomen dat het van u kent")) << text;
    }
}

}  // namespace
