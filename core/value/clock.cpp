// Program year, calendar arithmetic and the local clock behind Today and Now.
#include <ctime>
#include <utility>

#include "core/value/value_types.h"

namespace {

// This year holds until SetProgramYear is called, and ResetValueStateForTesting puts it back.
constexpr int kDefaultProgramYear = 2008;

int g_programYear = kDefaultProgramYear;

// tm_year counts from 1900 and tm_mon from 0, hence the additions; when time or localtime_r fails,
// the result is false and out is left unfilled.
bool ReadSystemClock(LocalDateTime& out) {
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) return false;
    std::tm local{};
    if (!localtime_r(&now, &local)) return false;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hours = local.tm_hour;
    out.minutes = local.tm_min;
    out.seconds = local.tm_sec;
    return true;
}

// A function-local static is built on its first use, so it is ready even when called during
// another file's static initialisation.
LocalClock& Clock() {
    static LocalClock clock = ReadSystemClock;
    return clock;
}

}  // namespace

void SetProgramYear(int year) {
    g_programYear = year;
}

int ProgramYear() {
    return g_programYear;
}

void SetClockForTesting(LocalClock clock) {
    // A null clock puts the system clock back.
    Clock() = clock ? std::move(clock) : LocalClock(ReadSystemClock);
}

void ResetValueStateForTesting() {
    g_programYear = kDefaultProgramYear;
    SetClockForTesting(nullptr);
}

CValue Today() {
    static CValue today;
    LocalDateTime now;
    // When the clock fails, the answer is a Date value straight from OfKind rather than an old
    // date.
    today = Clock()(now) ? CValue::FromDate(now.day, now.month, now.year) : CValue::OfKind(ValueKind::Date);
    return today;
}

CValue Now() {
    static CValue time;
    LocalDateTime now;
    time = CValue::OfKind(ValueKind::Time);
    if (Clock()(now)) {
        time.hours = now.hours;
        time.minutes = now.minutes;
        time.seconds = now.seconds;
    }
    return time;
}

int DaysInYear(int year) {
    // Gregorian rule: 1900 has 365 days, while 2000 and 2008 have 366.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 366 : 365;
}

int DaysInMonth(int month, int year) {
    switch (month) {
        // Month 0 has no days; any other number that is not 2, 4, 6, 9 or 11, even 13, counts 31.
        case 0:
            return 0;
        case 2:
            return DaysInYear(year) == 366 ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}
