// The tool tips of the number entries, built from the owner view's digit
// limits. Message texts are looked up with their found flag: a message that
// does not exist adds nothing.
#pragma once

#include <string>

#include "gui/numeric_keys.h"

// "Bedrag invoerveld" with messages 1302/1303 and 1305 and the limits.
std::string AmountToolTip(int integerDigits, int decimals, bool negativeAllowed);
// "Factor invoerveld" with the limits; no message texts.
std::string FactorToolTip(int integerDigits, int decimals, bool negativeAllowed);
// "Percentage invoerveld" with the limits.
std::string PercentToolTip(int integerDigits, int decimals);
// "Numeriek invoerveld, maximaal n cijfer(s)".
std::string NumberToolTip(int maxLength);
// The value display's tip: message 1304, empty when it does not exist.
std::string ValueDisplayToolTip();
// "Datum invoerveld, n cijfers" with " DDMM" for 4 digits, else " DDMMJJJJ".
std::string DateToolTip(int maxLength);
// "Pincode invoerveld, n-cijferige code".
std::string PincodeToolTip(int maxLength);
// The citizen-number entry's tip: message 1301, empty when it does not exist.
std::string SoFiToolTip();
// The note under an entry after keys or a paste it did not take as typed:
// the digits after a decimal comma left out of a whole number (in euros for
// an amount of money), a refused minus sign, letter, digit or comma, and
// what a paste left out or why it was not taken. Empty for no notice.
std::string EntryNoticeText(EntryNotice notice, bool money);
