/*
 * Tests the income screen's calculation aids. A payslip row is multiplied by its period code, a
 * filled tax-return block displaces the typed amount, and the total adds only the sources of the
 * route that jaarlijksAangifte picks. Test-income bounds come from the fixture's amounts record,
 * and filling the income opens the household screen. Tables write an empty amount as NaN, which is
 * turned into an empty Number value, and ExpectAmount checks results the same way, so empty and
 * zero stay distinct throughout.
 */
#include <cmath>
#include <string>

#include "form/income.h"
#include "form/persons.h"
#include "persons_fixture.h"

namespace personsfixture {
namespace {

// NaN never compares equal, not even to itself, so tables are tested with std::isnan and never
// with == against kEmpty.
constexpr double kEmpty = NAN;

// An amount, or NaN for an empty Number.
double AmountOf(const CValue& value) {
    // The number is read only when the value holds one, so an empty result maps back to the NaN
    // marker.
    return value.IsEmpty() ? kEmpty : value.number;
}

void ExpectAmount(const CValue& value, double expected, const std::string& label) {
    // An expected NaN means the result must be empty; the value's text is printed to show what
    // came back instead.
    if (std::isnan(expected)) {
        EXPECT_TRUE(value.IsEmpty()) << label << ": " << value.ToText();
    } else {
        EXPECT_FALSE(value.IsEmpty()) << label;
        // EXPECT_DOUBLE_EQ allows a few units of rounding in the last place, so sums such as 1100
        // * 9 pass.
        EXPECT_DOUBLE_EQ(AmountOf(value), expected) << label;
    }
}

// Adds shortcuts under the applicant's "aangever.inkomen." path and a setup for the route without
// a yearly return.
class IncomeTest : public PersonsTest {
protected:
    // Income aids without a yearly tax return.
    void WithoutTaxReturn() {
        // The applicant must be employed and must answer jaarlijksAangifte 'N' for the payslip and
        // statement aids to be offered.
        NewApplication();
        Employed("aangever");
        Given("aangever.inkomen.jaarlijksAangifte", 'N');
    }
    CValue Income(const std::string& path) { return Get("aangever.inkomen." + path); }
    void SetIncome(const std::string& path, double amount) { Amount("aangever.inkomen." + path, amount); }
};

// From the table: "C" multiplies by 12 (2000 → 24000, plus vakantiegeld 1500 gives 25500), "D" by
// 13 and "A" by 10. wVerandering adds to the wage (1000 + 100 = 1100, times "9" = 9900). "0", "E"
// and lowercase "c" give 0, and an empty code with an amount raises ERRMaandenNietGevuld.
TEST_F(IncomeTest, PayslipRowTimesItsPeriods) {
    const std::string row = "loonstrook.blok.regels(0).";
    const struct {
        double loon, verandering;
        const char* maanden;
        double vakantiegeld, overig;
        double maandInkomen, maandInkomens, totaal;
        bool maandenNietGevuld;
    } cases[] = {
        {2000, kEmpty, "C", 1500, kEmpty, 2000, 24000, 25500, false},
        {1000, kEmpty, "D", kEmpty, kEmpty, 1000, 13000, 13000, false},
        {1000, kEmpty, "A", kEmpty, 250, 1000, 10000, 10250, false},
        {1000, 100, "9", kEmpty, kEmpty, 1100, 9900, 9900, false},
        {1000, kEmpty, "0", kEmpty, kEmpty, 1000, 0, 0, false},
        {1000, kEmpty, "E", kEmpty, kEmpty, 1000, 0, 0, false},
        {1000, kEmpty, "c", kEmpty, kEmpty, 1000, 0, 0, false},
        {kEmpty, 50, "", kEmpty, kEmpty, 50, 0, 0, true},
        {1000, kEmpty, "", kEmpty, kEmpty, 1000, 0, 0, true},
        {kEmpty, kEmpty, "", 300, kEmpty, kEmpty, kEmpty, 300, false},
        {kEmpty, kEmpty, "C", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, false},
    };
    // All cases reuse the same row. Each case writes all five inputs, so no value from an earlier
    // case is left behind.
    WithoutTaxReturn();
    for (const auto& c : cases) {
        const std::string label = std::string("periods '") + c.maanden + "' wage " + std::to_string(c.loon);
        const auto amount = [](double v) {
            // NaN becomes an empty Number rather than zero, matching the kEmpty rows of the table.
            return std::isnan(v) ? CValue::OfKind(ValueKind::Number) : CValue::FromDouble(v);
        };
        Set("aangever.inkomen." + row + "wLoon", amount(c.loon));
        Set("aangever.inkomen." + row + "wVerandering", amount(c.verandering));
        SetText("aangever.inkomen." + row + "cMaanden", c.maanden);
        Set("aangever.inkomen." + row + "wVakantiegeld", amount(c.vakantiegeld));
        Set("aangever.inkomen." + row + "wOverig", amount(c.overig));
        ExpectAmount(Income(row + "MaandInkomen()"), c.maandInkomen, label);
        ExpectAmount(Income(row + "MaandInkomens()"), c.maandInkomens, label);
        ExpectAmount(Income(row + "Totaal()"), c.totaal, label);
        EXPECT_EQ(Truth("aangever.inkomen." + row + "ERRMaandenNietGevuld()"), c.maandenNietGevuld) << label;
    }
}

// The row starts with period code "C". The wVerandering of 50 does not make it non-empty or
// complete, while an wOverig of 10 makes it both.
TEST_F(IncomeTest, PayslipRowCountsAsFilledByItsAmountsOnly) {
    WithoutTaxReturn();
    CLoonstrookRegel* row = Applicant()->Inkomen()->Loonstrook()->Blok()->Regel(0);
    ASSERT_EQ(Text("aangever.inkomen.loonstrook.blok.regels(0).cMaanden"), "C");
    SetIncome("loonstrook.blok.regels(0).wVerandering", 50);
    Get("aangever.inkomen.Totaal()");  // inside a calculation pass
    EXPECT_TRUE(row->IsEmpty());
    EXPECT_FALSE(row->IsComplete());
    SetIncome("loonstrook.blok.regels(0).wOverig", 10);
    EXPECT_FALSE(row->IsEmpty());
    EXPECT_TRUE(row->IsComplete());
}

// With a yearly return, the typed amount counts until wVerzamelinkomen is filled. After that the
// invoer part is inactive, and the block total 30000 − 2000 + 500 = 28500 feeds both the income
// total and the test income.
TEST_F(IncomeTest, BlockTotalMakesTheTypedAmountDropOut) {
    NewApplication();
    Employed("aangever");
    Given("aangever.inkomen.jaarlijksAangifte", 'J');
    SetIncome("inkomstenbelasting.invoer.wBedrag", 25000);
    ExpectAmount(Income("inkomstenbelasting.Totaal()"), 25000, "typed amount");

    SetIncome("inkomstenbelasting.blok.wVerzamelinkomen", 30000);
    EXPECT_FALSE(IsActive("aangever.inkomen.inkomstenbelasting.invoer"));
    ExpectAmount(Income("inkomstenbelasting.Totaal()"), 30000, "block");
    SetIncome("inkomstenbelasting.blok.wVerandering", -2000);
    SetIncome("inkomstenbelasting.blok.wBuitenland", 500);
    ExpectAmount(Income("inkomstenbelasting.blok.Totaal()"), 28500, "block parts");
    ExpectAmount(Income("Totaal()"), 28500, "income");
    ExpectAmount(Income("toetsingsinkomen.Totaal()"), 28500, "test income");
}

// Route 'N' sums statements 10000 + 5000 + 500 = 15500, payslip 100 × 12 (default "C") = 1200 and
// abroad 700, giving 17400. The block amount 99999 stays stored but does not count.
TEST_F(IncomeTest, TotalAddsTheSourcesOfTheChosenRoute) {
    WithoutTaxReturn();
    SetIncome("inkomstenbelasting.blok.wVerzamelinkomen", 99999);  // not offered on this route
    // Two visible statement rows, so row 1's amount is counted as well.
    Set("aangever.inkomen.jaaropgave.blok.iAantalZichtbareRegels", CValue::FromInt(2));
    SetIncome("jaaropgave.blok.regels(0).wBedrag", 10000);
    SetIncome("jaaropgave.blok.regels(1).wBedrag", 5000);
    SetIncome("jaaropgave.blok.wVerandering", 500);
    SetIncome("loonstrook.blok.regels(0).wLoon", 100);
    SetIncome("buitenland.wBedrag", 700);

    ExpectAmount(Income("jaaropgave.Totaal()"), 15500, "statements");
    ExpectAmount(Income("loonstrook.Totaal()"), 1200, "payslips");
    ExpectAmount(Income("Totaal()"), 17400, "income");
    EXPECT_TRUE(Truth("aangever.inkomen.WRNMeerDan1RekenhulpGevuld()"));
    // A zero wage makes the payslip aid count as unfilled, leaving only the statements and
    // clearing the warning.
    SetIncome("loonstrook.blok.regels(0).wLoon", 0);
    EXPECT_FALSE(Truth("aangever.inkomen.WRNMeerDan1RekenhulpGevuld()"));

    // A tax return after all: only the tax aid counts.
    Given("aangever.inkomen.jaarlijksAangifte", 'J');
    // Switching the route makes the stored 99999 the total, and the abroad amount then reads as
    // empty.
    ExpectAmount(Income("Totaal()"), 99999, "tax return");
    EXPECT_TRUE(Income("buitenland.wBedrag").IsEmpty());
}

// Both bounds are inclusive, and max + 0.5 is already outside, so the check does not round. An
// empty amount is not outside the bounds but raises the not-filled error instead.
TEST_F(IncomeTest, TestIncomeBounds) {
    const struct {
        double total;
        bool outside;
    } cases[] = {
        {kMinTestIncome, false},    {kMinTestIncome - 1, true},   {kMaxTestIncome, false},
        {kMaxTestIncome + 1, true}, {kMaxTestIncome + 0.5, true}, {kEmpty, false},
    };
    NewApplication();
    Employed("aangever");
    Given("aangever.inkomen.jaarlijksAangifte", 'J');
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.total);
        // The amount goes into invoer, which counts because the block is empty on this fresh
        // application.
        Set("aangever.inkomen.inkomstenbelasting.invoer.wBedrag",
            std::isnan(c.total) ? CValue::OfKind(ValueKind::Number) : CValue::FromDouble(c.total));
        EXPECT_EQ(Truth("aangever.inkomen.toetsingsinkomen.ERRTeVeelOfTeWeinig()"), c.outside) << label;
        EXPECT_EQ(Truth("aangever.inkomen.toetsingsinkomen.ERRToetsingsinkomenNietGevuld()"), std::isnan(c.total))
            << label;
    }
}

// With jaarlijksAangifte unanswered, no aid is offered: the test-income part is inactive, its
// error stays off, the total is empty and TXTVoorAftrek is empty text.
TEST_F(IncomeTest, UnansweredReturnQuestionOffersNoAid) {
    NewApplication();
    Employed("aangever");
    ASSERT_TRUE(IsActive("aangever.inkomen"));
    EXPECT_FALSE(IsActive("aangever.inkomen.toetsingsinkomen"));
    EXPECT_FALSE(Truth("aangever.inkomen.toetsingsinkomen.ERRToetsingsinkomenNietGevuld()"));
    EXPECT_TRUE(Income("Totaal()").IsEmpty());
    EXPECT_EQ(Text("aangever.inkomen.TXTVoorAftrek()"), "");
}

TEST_F(IncomeTest, FilledIncomeOpensTheHousehold) {
    NewApplication();
    Employed("aangever");
    Given("aangever.inkomen.jaarlijksAangifte", 'J');
    EXPECT_FALSE(IsActive("aangever.huishouden"));
    // Zero counts as filled; only an empty amount keeps the household closed.
    SetIncome("inkomstenbelasting.invoer.wBedrag", 0);
    EXPECT_TRUE(IsActive("aangever.huishouden"));

    // Statements without a total do not fill the screen.
    Given("aangever.inkomen.jaarlijksAangifte", 'N');
    EXPECT_FALSE(IsActive("aangever.huishouden"));
    SetIncome("jaaropgave.invoer.wBedrag", 20000);
    EXPECT_TRUE(IsActive("aangever.huishouden"));
}

}  // namespace
}  // namespace personsfixture
