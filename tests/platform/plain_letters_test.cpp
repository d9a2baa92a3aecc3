// The plain letters of characters the Windows-1252 code page lacks, under
// the test's plain "C" locale: the transliteration must not depend on it.
#include <gtest/gtest.h>

#include <string>

#include "platform/plain_letters.h"

namespace {

TEST(PlainLettersTest, LettersWithoutTheirDiacriticsAndNothingForTheRest) {
    struct Case {
        char32_t character;
        const char* letters;
    } const cases[] = {
        {U'\u0142', "l"},        // ł (Polish)
        {U'\u0141', "L"},        // Ł
        {U'\u0131', "i"},        // ı (Turkish dotless i)
        {U'\u0130', "I"},        // İ
        {U'\u0159', "r"},        // ř (Czech)
        {U'\u015F', "s"},        // ş (Turkish)
        {U'\u015B', "s"},        // ś (Polish)
        {U'\u0111', "d"},        // đ
        {U'\u0151', "o"},        // ő (Hungarian)
        {U'\u0133', "ij"},       // the Dutch ligature ĳ
        {U'\U0001F600', ""},     // an emoji
        {U'\u4E2D', ""},         // a Chinese character
        {U'\u0416', ""},         // Cyrillic Ж
        {U'\u0301', ""},         // a combining acute accent on its own
        {U'\u200B', ""},         // a zero-width space
        {U'\u0085', ""},         // a C1 control character
        {char32_t(0xD800), ""},  // a surrogate is no character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        EXPECT_EQ(PlainLettersOf(c.character), c.letters);
    }
}

}  // namespace
