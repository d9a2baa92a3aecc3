/*
 * Builds Dutch tool-tip and notice texts by concatenation. Each tip joins a fixed prefix, optional
 * numbered message texts looked up with their found flag, and a shared limits suffix naming the
 * digit counts before and after the decimal comma. EntryNoticeText maps each notice kind to a
 * two-line text whose second line says what was left out or that the field stayed unchanged.
 */
#include "gui/entry_tool_tips.h"

#include "core/text/text_services.h"

namespace {

// The message's text, or nothing when the number does not exist.
std::string MessageOrNothing(int number) {
    bool found = false;
    // A number that is not found and a null text both give the empty string, so callers append
    // nothing.
    const char* text = NumberedMessageText(number, &found);
    return found && text ? std::string(text) : std::string();
}

std::string Digits(int count) {
    // The plural ending is used only above 1: 1 gives "1 cijfer" and 3 gives "3 cijfers".
    return std::to_string(static_cast<unsigned>(count)) + (count > 1 ? " cijfers" : " cijfer");
}

// ", maximaal n cijfer(s)" and, with decimals, " voor de komma en m
// cijfer(s) achter de komma".
std::string Limits(int integerDigits, int decimals) {
    std::string text = ", maximaal " + Digits(integerDigits);
    // Example: Limits(5, 2) gives ", maximaal 5 cijfers voor de komma en 2 cijfers achter de
    // komma"; with 0 decimals only the first part remains.
    if (decimals > 0) text += " voor de komma en " + Digits(decimals) + " achter de komma";
    return text;
}

}  // namespace

std::string AmountToolTip(int integerDigits, int decimals, bool negativeAllowed) {
    std::string text = "Bedrag invoerveld";
    // The message number depends on whether decimals are allowed, and 1305 is appended only for
    // whole amounts, after the limits.
    text += MessageOrNothing(decimals > 0 ? 1303 : 1302);
    if (negativeAllowed) text += ", mag negatief zijn";
    text += Limits(integerDigits, decimals);
    if (decimals <= 0) text += MessageOrNothing(1305);
    return text;
}

std::string FactorToolTip(int integerDigits, int decimals, bool negativeAllowed) {
    std::string text = "Factor invoerveld";
    if (negativeAllowed) text += ", mag negatief zijn";
    return text + Limits(integerDigits, decimals);
}

std::string PercentToolTip(int integerDigits, int decimals) {
    return "Percentage invoerveld" + Limits(integerDigits, decimals);
}

std::string NumberToolTip(int maxLength) {
    // Unlike Digits, this tests for exactly 1, so 0 reads plural.
    return "Numeriek invoerveld, maximaal " + std::to_string(maxLength) + (maxLength == 1 ? " cijfer" : " cijfers");
}

std::string ValueDisplayToolTip() {
    return MessageOrNothing(1304);
}

std::string DateToolTip(int maxLength) {
    // Only a length of 4 gets the day-month pattern; every other length gets the full date
    // pattern.
    return "Datum invoerveld, " + std::to_string(maxLength) + " cijfers" + (maxLength == 4 ? " DDMM" : " DDMMJJJJ");
}

std::string PincodeToolTip(int maxLength) {
    return "Pincode invoerveld, " + std::to_string(maxLength) + "-cijferige code";
}

std::string SoFiToolTip() {
    return MessageOrNothing(1301);
}

std::string EntryNoticeText(EntryNotice notice, bool money) {
    switch (notice) {
        case EntryNotice::DecimalsLeftOut:
            return std::string(money ? "Dit bedrag vult u in hele euro's in." : "Hier vult u een heel getal in.") +
                   "\nDe cijfers achter de komma zijn weggelaten.";
        case EntryNotice::NegativeRefused:
            return "Hier kunt u geen negatief getal invullen.\nHet minteken is weggelaten.";
        case EntryNotice::DigitsOnly:
            return "Hier kunt u alleen cijfers invullen.\nWat geen cijfer is, is weggelaten.";
        case EntryNotice::NoMoreDigits:
            return "Hier passen niet meer cijfers.\nHet cijfer is weggelaten.";
        case EntryNotice::CommaRefused:
            return "Hier kunt u \xE9\xE9n komma invullen, na een cijfer.\nDeze komma is weggelaten.";
        case EntryNotice::NothingPasted:
            return "Wat u plakte, bevat geen cijfer.\nHet veld is niet veranderd.";
        case EntryNotice::TooManyDigits:
            return "Wat u plakte, heeft te veel cijfers voor dit veld.\nHet veld is niet veranderd.";
        case EntryNotice::FirstFigureOnly:
            return "U plakte meer dan \xE9\xE9n getal.\nAlleen het eerste getal is overgenomen.";
        case EntryNotice::DecimalsCut:
            return "Hier passen niet meer cijfers achter de komma.\nDe cijfers die te veel waren, zijn weggelaten.";
        case EntryNotice::LettersAndDigitsOnly:
            return "Hier kunt u alleen letters en cijfers invullen.\nWat geen letter of cijfer is, is weggelaten.";
        case EntryNotice::None:
            break;
    }
    // Reached for None or for a value outside the listed enumerators; both give the empty text.
    return std::string();
}
