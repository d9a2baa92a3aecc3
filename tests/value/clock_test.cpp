/*
 * Tests that Today and Now read an injectable clock, that a failing clock gives empty results of
 * the right kind, and that the reset restores the real clock. It also checks the calendar helpers.
 */
#include "value_test_support.h"

namespace {

TEST_F(ValueTest, TodayAndNowReadTheInjectedClock) {
    SetClockForTesting([](LocalDateTime& now) {
        now = {2008, 3, 14, 9, 26, 53};
        return true;
    });
    EXPECT_EQ(Today().ToText(), "14032008");
    EXPECT_EQ(Today().kind, ValueKind::Date);
    // Now shows hours, minutes and seconds as six digits, so 09:26:53 prints as "092653".
    EXPECT_EQ(Now().ToText(), "092653");

    SetClockForTesting([](LocalDateTime&) { return false; });
    EXPECT_TRUE(Today().IsEmpty());
    EXPECT_EQ(Today().kind, ValueKind::Date);
    EXPECT_TRUE(Now().IsEmpty());
    EXPECT_EQ(Now().kind, ValueKind::Time);

    ResetValueStateForTesting();
    EXPECT_FALSE(Today().IsEmpty());
    // After the reset, the real clock answers with a current year.
    EXPECT_GE(Today().year, 2024);
}

TEST_F(ValueTest, Calendar) {
    EXPECT_EQ(DaysInYear(2008), 366);
    EXPECT_EQ(DaysInYear(1900), 365);
    EXPECT_EQ(DaysInYear(2000), 366);
    EXPECT_EQ(DaysInYear(2007), 365);
    const int expected2008[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(DaysInMonth(m, 2008), expected2008[m]) << m;
    EXPECT_EQ(DaysInMonth(2, 1900), 28);

    // No leap days across years: consecutive years are 365 apart.
    EXPECT_EQ(Date(1, 1, 2009).DayNumber() - Date(1, 1, 2008).DayNumber(), 365);
    // Within 2008 the leap day counts, so 28-02 and 01-03 are two days apart.
    EXPECT_EQ(Date(1, 3, 2008).DayNumber() - Date(28, 2, 2008).DayNumber(), 2);
    EXPECT_EQ(ProgramYear(), 2008);
}

}  // namespace
