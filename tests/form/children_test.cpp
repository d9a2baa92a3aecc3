// The children list: which rows take part (existing and new children), the
// identity checks of a row, its texts and message values.
#include <gtest/gtest.h>

#include "children_fixture.h"

namespace {

using namespace kidsfixture;

// Adds two helpers to the fixture: one that turns a row into an existing child, and one that lists
// which of the fixed rows take part, so each test can check exactly which rows are active and in
// what order.
class ChildrenListTest : public ChildrenTest {
protected:
    // Row i holds an existing child: it has a first name.
    void Existing(int row, const char* name, bool selected) {
        // The first name goes in before the selection. The row's existing-child entry only takes
        // part while the row has a name, as the transaction and action tests below show.
        Write(Kind(row), "sVoornaam", CValue::FromText(name));
        Write(List()->Bestaand(row), "bGeselecteerd", CValue::FromBool(selected));
    }

    // Walks every one of the CKinderen::kRowCount rows in index order and keeps each active one,
    // so a comparison checks the set of rows and their order together.
    std::vector<int> ActiveRows() {
        std::vector<int> rows;
        for (int i = 0; i < CKinderen::kRowCount; ++i) {
            if (Kind(i)->IsActive()) rows.push_back(i);
        }
        return rows;
    }
};

// ---------------------------------------------------------------------------
// Which rows take part

TEST_F(ChildrenListTest, ANewListShowsOneRowAndNoChildren) {
    // A new list shows one visible row although no row takes part. ERRGeenKinderen fires, and the
    // new-children count field is the only input that takes part.
    EXPECT_DOUBLE_EQ(ValueToDouble(Field(List(), "iAantalZichtbareRegels")), 1.0);
    EXPECT_TRUE(ActiveRows().empty());
    EXPECT_TRUE(Truth(List(), "ERRGeenKinderen"));
    EXPECT_TRUE(List()->Nieuw()->IsActive());
    EXPECT_EQ(Rule(List(), "TXTKiesOfVul").text, "Vul eerst het aantal kinderen in ");
}

// Trace: rows 0 and 2 are selected existing children and take part. Row 1 is named but unselected,
// so it drops out. The two new children take the first free rows after the existing ones, 3 and 4.
TEST_F(ChildrenListTest, ExistingChildrenKeepTheirRowsAndNewOnesFillTheRest) {
    Existing(0, "Anna", true);
    Existing(1, "Bram", false);
    Existing(2, "Cas", true);
    NewChildren(2);

    // The count covers every named entry, selected or not. That is why it is 3 while only two
    // existing rows take part.
    EXPECT_EQ(List()->CountExistingEntries(), 3);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_FALSE(Truth(List(), "ERRGeenKinderen"));
    EXPECT_EQ(Rule(List(), "TXTandere").text, ", andere dan hierboven vermeld,");
    EXPECT_EQ(Rule(List(), "TXTKiesOfVul").text, "Kies eerst de kinderen of vul eerst het aantal kinderen in ");

    // A new child after an existing one further down skips that row.
    Existing(4, "Dirk", false);
    // Naming row 4 makes it an unselected existing entry. The first new child keeps row 3 and the
    // second moves on to row 5.
    EXPECT_EQ(ActiveRows(), (std::vector<int>{0, 2, 3, 5}));
}

// maximum is the rows left for new children: kRowCount minus the existing ones. With 3 existing
// that is 10 - 3 = 7, so a count of 8 is too many and 7 is not.
struct CountCase {
    int existing;  // existing children, all selected
    CValue count;  // aAantal
    double maximum;
    bool tooMany;
    bool noChildren;
};

// An empty count (a number kind with no value) or a count of 0 makes ERRGeenKinderen fire only
// when there are no existing children. With one selected existing child the list is not empty even
// without a count.
TEST_F(ChildrenListTest, CountsNewChildrenAgainstTheFreeRows) {
    const CountCase cases[] = {
        {3, Plain(8), 7, true, false},    {3, Plain(7), 7, false, false},
        {0, Plain(10), 10, false, false}, {0, CValue::OfKind(ValueKind::Number), 10, false, true},
        {0, Plain(0), 10, false, true},   {1, CValue::OfKind(ValueKind::Number), 9, false, false},
    };
    const char* names[] = {"Anna", "Bram", "Cas"};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.existing) + " existing, " + c.count.ToText());
        // Each case starts on a fresh document, so existing rows from an earlier case cannot lower
        // its maximum.
        Restart();
        for (int i = 0; i < c.existing; ++i) Existing(i, names[i], true);
        Write(List()->Nieuw(), "aAantal", c.count);
        EXPECT_DOUBLE_EQ(Amount(Rule(List()->Nieuw(), "MaxAantal")), c.maximum);
        EXPECT_EQ(Truth(List()->Nieuw(), "ERRTeVeel"), c.tooMany);
        EXPECT_EQ(Truth(List(), "ERRGeenKinderen"), c.noChildren);
    }
}

// With every row named there is no room left, so the count field stops taking part and the text
// loses its count part. Only the even rows, which are the selected ones, take part.
TEST_F(ChildrenListTest, TenExistingChildrenLeaveNoRoomForNewOnes) {
    for (int i = 0; i < CKinderen::kRowCount; ++i) Existing(i, "Kind", i % 2 == 0);
    EXPECT_FALSE(List()->Nieuw()->IsActive());
    EXPECT_EQ(Rule(List(), "TXTKiesOfVul").text, "Kies eerst de kinderen ");
    EXPECT_EQ(ActiveRows(), (std::vector<int>{0, 2, 4, 6, 8}));
}

// Emptying a name inside an open transaction does not yet drop the row. Only after
// EndTransaction(true) do both the entry and the row stop taking part.
TEST_F(ChildrenListTest, ANameRemovedInTheOpenTransactionStillCounts) {
    Existing(1, "Bram", true);
    CChangeJournal::BeginTransaction();
    Write(Kind(1), "sVoornaam", CValue::FromText(""));
    // The entry stays while the screen that emptied the name is open.
    EXPECT_TRUE(List()->Bestaand(1)->IsActive());
    EXPECT_TRUE(Kind(1)->IsActive());
    CChangeJournal::EndTransaction(true);
    EXPECT_FALSE(List()->Bestaand(1)->IsActive());
    EXPECT_FALSE(Kind(1)->IsActive());
}

// The list takes part for an application, which the fixture sets up. Outside one, each of the four
// change questions answered J turns the list on and N turns it off again. While it is off, the
// first child index and the count of existing entries are both 0.
TEST_F(ChildrenListTest, ListTakesPartForApplicationsAndChildChanges) {
    EXPECT_TRUE(List()->IsActive());
    SetStub(Applicant()->GaatDoen(), "IsAanvraag", CValue::FromBool(false));
    EXPECT_FALSE(List()->IsActive());
    EXPECT_EQ(List()->FirstChildIndex(), 0);
    EXPECT_EQ(List()->CountExistingEntries(), 0);

    for (const char* change : {"helemaalBijwerken", "kinderenAanvragen", "kinderenWijzigen", "kinderenStopzetten"}) {
        SCOPED_TRACE(change);
        Answer(Applicant()->Wijzig()->Question(change), 'J');
        EXPECT_TRUE(List()->IsActive());
        Answer(Applicant()->Wijzig()->Question(change), 'N');
        EXPECT_FALSE(List()->IsActive());
    }

    // Back in an application, losing the right to the allowance switches the list off as well.
    SetStub(Applicant()->GaatDoen(), "IsAanvraag", CValue::FromBool(true));
    SetStub(Applicant(), "HeeftRechtOpToeslagRvw", CValue::FromBool(false));
    EXPECT_FALSE(List()->IsActive());
}

// TXTWijzigen stays empty until the earlier-application question is answered J.
TEST_F(ChildrenListTest, ChangeTextFollowsAnEarlierApplication) {
    EXPECT_EQ(Rule(List(), "TXTWijzigen").text, "");
    Answer(Applicant()->GaatDoen()->EerderAangevraagd(), 'J');
    EXPECT_EQ(Rule(List(), "TXTWijzigen").text, ", wijzigen en/of stopzetten");
}

// ---------------------------------------------------------------------------
// Completeness

TEST_F(ChildrenListTest, RowIsCompleteOrEmptyAndCounted) {
    // Rows 0 and 1 take part but are empty. An empty row passes ERRRegelOK, yet it still reports
    // that no children are present.
    NewChildren(2);
    EXPECT_TRUE(Kind(0)->IsEmpty());
    EXPECT_TRUE(Truth(Kind(0), "ERRRegelOK"));
    EXPECT_TRUE(Truth(Kind(0), "GeenKinderenAanwezig"));

    // A first name alone makes the row neither empty nor complete, so ERRRegelOK fails. Without a
    // citizen number, the message value EDIGeenSofiNrJ answers 'J'.
    FirstName(0, "Anna");
    EXPECT_FALSE(Kind(0)->IsEmpty());
    EXPECT_FALSE(Kind(0)->IsComplete());
    EXPECT_FALSE(Truth(Kind(0), "ERRRegelOK"));
    EXPECT_FALSE(Truth(Kind(0), "GeenKinderenAanwezig"));
    EXPECT_TRUE(Truth(Kind(0), "GeenSofiNr"));
    EXPECT_EQ(Rule(Kind(0), "EDIGeenSofiNrJ").character, 'J');

    // Name, initials, surname and birth date complete a row even without a citizen number, and two
    // such rows make MeerDan1Kind true.
    Identity(0, "Anna", "A.", "Jansen", CValue::FromDate(3, 5, 2005));
    Identity(1, "Bram", "B.", "Jansen", CValue::FromDate(4, 6, 2006));
    EXPECT_TRUE(Kind(0)->IsComplete());
    EXPECT_TRUE(Truth(Kind(0), "ERRRegelOK"));
    EXPECT_TRUE(Truth(List(), "MeerDan1Kind"));

    SofiNumber(0, "123456782");
    EXPECT_FALSE(Truth(Kind(0), "GeenSofiNr"));
    EXPECT_TRUE(Rule(Kind(0), "EDIGeenSofiNrJ").IsEmpty());

    // A row that does not take part is neither.
    EXPECT_FALSE(Kind(5)->IsEmpty());
    EXPECT_FALSE(Kind(5)->IsComplete());
}

// ---------------------------------------------------------------------------
// Identity checks

TEST_F(ChildrenListTest, AgeAndBirthDateChecks) {
    // Boundaries against the fixture's start date of 1 January 2008: born 1 January 1994 the child
    // is fourteen on that day, born a day later only thirteen. So KindOuderDanDertienJaar turns
    // true at exactly fourteen.
    NewChildren(1);
    Write(Applicant()->Geboorte(), "dGeboorte", CValue::FromDate(10, 10, 1975));
    Write(Partner()->Geboorte(), "dGeboorte", CValue::FromDate(10, 10, 1980));

    struct Case {
        CValue birth;
        bool olderThanParent, inFuture, afterStart, olderThanThirteen;
    } cases[] = {
        {CValue::FromDate(1, 1, 1994), false, false, false, true},   // 14 on 1 January 2008
        {CValue::FromDate(2, 1, 1994), false, false, false, false},  // 13
        {CValue::FromDate(1, 1, 1978), true, false, false, true},    // before the partner
        {CValue::FromDate(2, 1, 2008), false, false, true, false},   // after the start date
        {CValue::FromDate(16, 3, 2008), false, true, true, false},   // after today (15 March)
    };
    // The 1978 birth date is after the applicant's 1975 but before the partner's 1980. So being
    // older than either parent is enough for KindOuderDanOuder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth.ToText());
        Write(Kind(0), "dGeboortedatum", c.birth);
        EXPECT_EQ(Truth(Kind(0), "KindOuderDanOuder"), c.olderThanParent);
        EXPECT_EQ(Truth(Kind(0), "GeboortedatumInDeToekomst"), c.inFuture);
        EXPECT_EQ(Truth(Kind(0), "GeboortedatumNaIngangsdatum"), c.afterStart);
        EXPECT_EQ(Truth(Kind(0), "KindOuderDanDertienJaar"), c.olderThanThirteen);
    }

    // A partner who does not take part has no birth date to compare with.
    SetPartnerTakesPart(false);
    Write(Kind(0), "dGeboortedatum", CValue::FromDate(1, 1, 1978));
    EXPECT_FALSE(Truth(Kind(0), "KindOuderDanOuder"));
}

TEST_F(ChildrenListTest, SameCitizenNumberNamesWhoseItIs) {
    NewChildren(3);
    Write(Applicant()->SoFi(), "sNr", CValue::FromText("111222333"));
    Write(Partner()->SoFi(), "sNr", CValue::FromText("123456782"));
    SetStub(root->Texts(), "NaamAang", CValue::FromText("J. Jansen"));
    SetStub(root->Texts(), "NaamFiPa", CValue::FromText("P. de Vries"));
    Identity(2, " Cas ", "C", "Jansen", CValue::FromDate(1, 2, 2005));
    SofiNumber(2, "100000009");

    struct Case {
        const char* number;
        bool same;
        const char* whose;
    } cases[] = {
        {"111222333", true, "J. Jansen"},
        {"123456782", true, "P. de Vries"},
        {"100000009", true, "Cas"},
        {"100000010", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SofiNumber(0, c.number);
        EXPECT_EQ(Truth(Kind(0), "SofinrsZelfde"), c.same);
        EXPECT_EQ(Rule(Kind(0), "txtNaamZelfdeSoFiNr").text, c.whose);
    }

    // The partner's number counts only while the partner takes part.
    SofiNumber(0, "123456782");
    SetPartnerTakesPart(false);
    EXPECT_FALSE(Truth(Kind(0), "SofinrsZelfde"));
}

// ' Anna' and 'anna ' count as the same name after trimming and case folding. The check fires on
// both rows while neither row has a citizen number.
TEST_F(ChildrenListTest, SameFirstNameWithoutNumbersIgnoresCaseAndSpaces) {
    NewChildren(2);
    Identity(0, " Anna", "A", "Jansen", CValue::FromDate(1, 2, 2005));
    Identity(1, "anna ", "A", "Jansen", CValue::FromDate(1, 2, 2005));
    EXPECT_TRUE(Truth(Kind(0), "VoornaamZelfdeEnSoFiNrLeeg"));
    EXPECT_TRUE(Truth(Kind(1), "VoornaamZelfdeEnSoFiNrLeeg"));

    // Windows-1252 accented capitals fold too.
    FirstName(0, "\xC9LISE");
    FirstName(1, "\xE9lise");
    EXPECT_TRUE(Truth(Kind(0), "VoornaamZelfdeEnSoFiNrLeeg"));

    // A citizen number on just one of the two rows clears the check for both.
    SofiNumber(1, "123456782");
    EXPECT_FALSE(Truth(Kind(0), "VoornaamZelfdeEnSoFiNrLeeg"));
    EXPECT_FALSE(Truth(Kind(1), "VoornaamZelfdeEnSoFiNrLeeg"));
}

// ---------------------------------------------------------------------------
// Texts and message values

TEST_F(ChildrenListTest, TextsAndMessageValues) {
    // EDIVoorletters drops the dots, so 'A.B.' becomes 'AB'. An unnamed row reads 'het kind' in
    // texts and 'Kind 2' from its one-based position.
    NewChildren(2);
    Write(Kind(0), "sVoorletters", CValue::FromText("A.B."));
    EXPECT_EQ(Rule(Kind(0), "EDIVoorletters").text, "AB");
    EXPECT_EQ(Rule(Kind(0), "txtVoornaam").text, "het kind");
    EXPECT_EQ(Rule(Kind(1), "TXTKind").text, "Kind 2");

    // txtVoornaam trims the name, while TXTKind shows it exactly as typed.
    FirstName(1, "  Bram ");
    EXPECT_EQ(Rule(Kind(1), "txtVoornaam").text, "Bram");
    EXPECT_EQ(Rule(Kind(1), "TXTKind").text, "  Bram ");

    // The name as stored, also for a row that does not take part.
    Write(Kind(7), "sVoornaam", CValue::FromText("Zoe"));
    EXPECT_FALSE(Kind(7)->IsActive());
    EXPECT_EQ(Rule(Kind(7), "TXTNaam").text, "Zoe");
    EXPECT_EQ(Rule(Kind(7), "TXTKind").text, "");
}

// XMLToeslagKindStopzetten stays empty until the stop question is answered, and answering N makes
// it 'N'. When stopping is asked, the child's own stop answer J empties it again and N restores
// 'N'.
TEST_F(ChildrenListTest, StopValueSaysNoOnlyForChildrenThatContinue) {
    NewChildren(1);
    EXPECT_EQ(Rule(Kind(0), "XMLToeslagKindStopzetten").text, "");
    Answer(Applicant()->Wijzig()->Question("kinderenStopzetten"), 'N');
    EXPECT_EQ(Rule(Kind(0), "XMLToeslagKindStopzetten").text, "N");

    Answer(Applicant()->Wijzig()->Question("kinderenStopzetten"), 'J');
    EXPECT_TRUE(Kind(0)->ToeslagStopzetten()->IsActive());
    Answer(Kind(0)->ToeslagStopzetten(), 'J');
    EXPECT_EQ(Rule(Kind(0), "XMLToeslagKindStopzetten").text, "");
    Answer(Kind(0)->ToeslagStopzetten(), 'N');
    EXPECT_EQ(Rule(Kind(0), "XMLToeslagKindStopzetten").text, "N");
}

// ---------------------------------------------------------------------------
// Actions

TEST_F(ChildrenListTest, ARowTakenAsNewBecomesAnExistingChild) {
    NewChildren(1);
    EXPECT_TRUE(Truth(Kind(0), "ACTSetBestaand"));
    // Taken as new: its entry is selected, ready for when it gets a name.
    EXPECT_FALSE(List()->Bestaand(0)->IsActive());
    // Read directly on the entry, which takes no part yet, to see the selection the action stored.
    CValue selected;
    EXPECT_TRUE(ValueIsTrue(List()->Bestaand(0)->bGeselecteerd(selected, g_undefinedValue, true)));
    Write(Kind(0), "sVoornaam", CValue::FromText("Anna"));
    ASSERT_TRUE(List()->Bestaand(0)->IsActive());
    EXPECT_TRUE(List()->Bestaand(0)->IsSelected());
    EXPECT_TRUE(Kind(0)->IsActive());

    // ACTSetNieuw on a named, selected row takes it out of the new-children count, from 1 to
    // empty. The row keeps taking part through its selected entry.
    EXPECT_TRUE(Truth(Kind(0), "ACTSetNieuw"));
    EXPECT_TRUE(Field(List()->Nieuw(), "aAantal").IsEmpty());
    EXPECT_TRUE(Kind(0)->IsActive());
}

TEST_F(ChildrenListTest, ANamedNewRowCountsAsExistingUntilTheCountIsLowered) {
    NewChildren(2);
    // Without the mark, a first name turns the row's entry on unselected:
    // the row drops out and the two new children move below it.
    Write(Kind(0), "sVoornaam", CValue::FromText("Anna"));
    EXPECT_EQ(ActiveRows(), (std::vector<int>{1, 2}));

    // The same case repeated on a fresh document, this time marking row 0 before it is named.
    Restart();
    NewChildren(2);
    EXPECT_TRUE(Truth(Kind(0), "ACTSetBestaand"));
    Write(Kind(0), "sVoornaam", CValue::FromText("Anna"));
    // Row 0 is now an existing child and both new ones still follow it.
    EXPECT_EQ(ActiveRows(), (std::vector<int>{0, 1, 2}));
    // Read through the facade, not written: the action itself must make
    // the rows computed before it stale.
    EXPECT_TRUE(Truth(Kind(0), "ACTSetNieuw"));
    EXPECT_DOUBLE_EQ(ValueToDouble(Field(List()->Nieuw(), "aAantal")), 1.0);
    EXPECT_EQ(ActiveRows(), (std::vector<int>{0, 1}));
}

// ACTSetBestaand on a named but unselected row selects its entry, which brings the row back.
TEST_F(ChildrenListTest, MarkingAnUnselectedExistingChildSelectsIt) {
    Existing(1, "Bram", false);
    ASSERT_FALSE(Kind(1)->IsActive());
    EXPECT_TRUE(Truth(Kind(1), "ACTSetBestaand"));
    EXPECT_TRUE(List()->Bestaand(1)->IsSelected());
    EXPECT_TRUE(Kind(1)->IsActive());
}

// Row 0 was already a selected existing child, so ACTSetNieuw finds nothing to take from the count
// and leaves it at 2.
TEST_F(ChildrenListTest, ARowOfAnExistingChildIsNotCountedAsNew) {
    Existing(0, "Anna", true);
    NewChildren(2);
    EXPECT_TRUE(Truth(Kind(0), "ACTSetBestaand"));
    EXPECT_TRUE(Truth(Kind(0), "ACTSetNieuw"));
    EXPECT_DOUBLE_EQ(ValueToDouble(Field(List()->Nieuw(), "aAantal")), 2.0);

    // A new row lowers the count by one.
    EXPECT_TRUE(Truth(Kind(1), "ACTSetBestaand"));
    EXPECT_TRUE(Truth(Kind(1), "ACTSetNieuw"));
    EXPECT_DOUBLE_EQ(ValueToDouble(Field(List()->Nieuw(), "aAantal")), 1.0);
}

}  // namespace
