// The form's display texts (node "txt" of the root document) and the small
// text operations that its rules and the other form rules share.
#pragma once

#include <string>
#include <string_view>

#include "core/doc/shared_texts.h"
#include "core/value/value.h"

// Text operations. Each answers a String value; an empty (or Undefined)
// value gives an empty String.

// The value's text followed by one space.
CValue AddTrailingSpace(const CValue& value);
// The value's text with its first character upper-cased when it is a letter.
CValue CapitaliseFirst(const CValue& value);
// The text without leading spaces.
CValue TrimLeft(const CValue& value);
// The text without trailing spaces.
CValue TrimRight(const CValue& value);
// TrimRight, then TrimLeft.
CValue TrimBoth(const CValue& value);
// Only the characters A-Z and a-z, in order.
CValue LettersOnly(const CValue& value);
// " januari " ... " december " for 1 to 12; the empty String otherwise.
CValue MonthName(int month);
// The same for a value holding the month number.
CValue MonthName(const CValue& month);

// The same operations on plain texts, for callers that hold bytes already.
std::string TrimBothText(std::string_view text);
std::string LettersOnlyText(std::string_view text);
// The bare month text (" maart "), or "" outside 1 to 12.
const char* MonthNameText(int month);

// A person's name: trimmed initials, one space when they are not empty,
// then the trimmed surname.
std::string PersonNameText(std::string_view initials, std::string_view surname);

// The stored send time ("DD-MM-JJJJ HH:MM:SS") as the screens show it:
// "5 maart 2008 14:03:22". "verzenddatum en tijd" for an empty text or one
// whose date cannot be read or lies ten years or more before the program year.
std::string SendDateText(std::string_view stored, int programYear);

// Node "txt" of the root document: the words the screens, prints and
// messages insert that depend on the document (names, "u" or the partner's
// name, verb forms, the request kind, dates and years). Rules marked "when
// active" in the .cpp answer the empty String while the node takes no part.
class CFormTexts : public CTxt {
    QV_NODE_CLASS(CFormTexts, CTxt)
public:
    CValue& NaamAang(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                     bool notify = false) override;
    CValue& NaamFiPa(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                     bool notify = false) override;
    CValue& GebJaarAangever(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                            bool notify = false) override;
    CValue& GebJaarPartner(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                           bool notify = false) override;
    CValue& NaamAangGezamenlijk(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                                bool notify = false) override;
    CValue& NaamFiPaGezamenlijk(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                                bool notify = false) override;

    QV_RULE(NaamPartner);
    QV_RULE(UNaamFiPa);
    QV_RULE(UNaamFiPaHoofdletter);
    QV_RULE(UwNaamFiPaMetS);
    QV_RULE(UenFiPaGezamenlijk);
    QV_RULE(BentIs);
    QV_RULE(HeeftHebbenHoofdletter);
    QV_RULE(BelJaarPlus2);
    QV_RULE(BelJaarPlus5);
    QV_RULE(OpvangSituatie);
    QV_RULE(OpvangSituatieFoutRegel);
    QV_RULE(AlleKinderen);
    QV_RULE(VerzendDatum);
    QV_RULE(HuidigeSituatie);
    QV_RULE(MedebewonerOfHuisgenoot);
    QV_RULE(MedebewonersOfHuisgenoten);
    QV_RULE(Ingangsdatum);
    QV_RULE(OpIngangsdatum);
    QV_RULE(HeeftIsToeslagpartner);
    QV_RULE(ProgrammaTitel);
    QV_RULE(Minimum);
    QV_RULE(Maximum);
    QV_RULE(MagNietVerzenden);
    QV_RULE(Aanvraag_Wijziging);
    QV_RULE(HfdLtr_Aanvraag_Wijziging);

private:
    // The text of one of the three request kinds, or `none`.
    CValue RequestWord(const char* application, const char* change, const char* stop, const char* none);
    // Year of a person's birth date as text ("0" when there is none).
    CValue BirthYear(bool partner);
};
