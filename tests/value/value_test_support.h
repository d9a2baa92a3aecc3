// Short constructors for the value tests.
#pragma once

#include <gtest/gtest.h>

#include "core/value/value.h"

inline CValue Num(double x) {
    return CValue::FromDouble(x);
}
inline CValue Str(const char* text) {
    return CValue::FromText(text);
}
inline CValue Chr(char c) {
    return CValue::FromChar(c);
}
inline CValue Bool(bool b) {
    return CValue::FromBool(b);
}
inline CValue Date(int d, int m, int y) {
    return CValue::FromDate(d, m, y);
}
inline CValue DayMonth(const char* text) {
    return CValue::FromTextAs(ValueKind::DayMonth, text);
}
inline CValue Time(const char* text) {
    return CValue::FromTextAs(ValueKind::Time, text);
}
// Gives a value of the kind with no content; it formats as "" and validates without a message.
inline CValue Empty(ValueKind kind) {
    return CValue::OfKind(kind);
}
inline CValue Undef() {
    return CValue();
}

// Every test starts from program year 2008 and the system clock.
class ValueTest : public ::testing::Test {
protected:
    // Resetting in both SetUp and TearDown keeps a changed program year out of later tests.
    void SetUp() override { ResetValueStateForTesting(); }
    void TearDown() override { ResetValueStateForTesting(); }
};

inline int MessageOf(const CValue& v) {
    // Seeded with -1, so a Validate that never sets the message shows up as -1 rather than 0.
    int message = -1;
    v.Validate(message);
    return message;
}
