/*
 * Checks the product's message file against what the program needs. The file is loaded through
 * in-memory text services, and each message number the program cites is looked up. Each cited
 * message must exist, be non-empty and hold exactly as many "%s" as the program fills in. A second
 * test checks that the variant-code message is four characters long and matches none of the
 * special codes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/text/numbered_messages.h"
#include "support/in_memory_text_services.h"

namespace {

// The product's message file, next to the sources.
std::string ProductMessageFile() {
    // __FILE__ is this source's path as the compiler was given it; cutting after the last slash
    // leaves its folder, so the data file is found next to the sources whatever the working
    // folder.
    std::string here = __FILE__;
    here.erase(here.find_last_of('/') + 1);
    return here + "../../data/messages/MELDING.H";
}

struct CitedMessage {
    int number;
    int placeholders;  // how many "%s" the program fills in
};

// Every message number the program asks for, with the "%s" it fills in.
constexpr CitedMessage kCitedMessages[] = {
    {1000, 0},  {1001, 0},  {1002, 0},  {1003, 0},  {1005, 0},  {1010, 0},  {1011, 0},  {1012, 0},  {1013, 0},
    {1014, 0},  {1015, 0},  {1301, 0},  {1302, 0},  {1303, 0},  {1304, 0},  {1305, 0},  {1401, 0},  {1402, 0},
    {1500, 0},  {1602, 1},  {1810, 0},  {1820, 0},  {1900, 0},  {1901, 0},  {1902, 0},  {1903, 0},  {1904, 0},
    {2000, 1},  {2001, 1},  {2002, 1},  {2003, 1},  {2004, 1},  {2005, 0},  {2010, 1},  {2030, 1},  {2040, 1},
    {2100, 0},  {2102, 0},  {2103, 0},  {2104, 0},  {2106, 0},  {2107, 0},  {2109, 0},  {2110, 0},  {2201, 0},
    {2202, 0},  {2402, 0},  {2403, 0},  {2404, 0},  {2405, 0},  {2410, 0},  {2411, 0},  {2412, 0},  {2501, 0},
    {2502, 0},  {2503, 0},  {2504, 0},  {2505, 0},  {2506, 0},  {2509, 0},  {2510, 0},  {2511, 0},  {2530, 0},
    {2531, 0},  {2532, 0},  {2540, 0},  {2541, 0},  {2542, 0},  {2918, 0},  {3501, 0},  {3515, 1},  {3516, 0},
    {3517, 1},  {3529, 1},  {4100, 0},  {5510, 0},  {15238, 0}, {15343, 0}, {15344, 0}, {15345, 0}, {15353, 0},
    {15365, 0}, {15397, 0}, {15403, 0}, {15404, 1}, {16119, 0}, {16151, 0}, {16152, 0}, {16153, 0}, {16154, 0},
    {16217, 0}, {2007, 1},  {2041, 1},  {2042, 1},  {2920, 1},  {2921, 1},  {2043, 1},  {15239, 0},
};

int CountPlaceholders(const std::string& text) {
    int count = 0;
    // Searching on from two past each match counts non-overlapping pairs, so "%s%s" counts 2 and a
    // lone "%" counts 0.
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2)) {
        ++count;
    }
    return count;
}

TEST(ProductMessageFile, DefinesEveryMessageTheProgramAsksFor) {
    std::ifstream file(ProductMessageFile(), std::ios::binary);
    ASSERT_TRUE(file) << ProductMessageFile();
    std::ostringstream content;
    content << file.rdbuf();

    CInMemoryTextServices services;
    // The file's content is put in place before MeldingenList is constructed.
    services.SetItem("MLD", "MELDING.H", content.str());
    MeldingenList list;
    EXPECT_TRUE(list.Diagnostics().empty()) << list.Diagnostics().front();

    for (const CitedMessage& cited : kCitedMessages) {
        bool found = false;
        // A missing number, an empty text or a wrong placeholder count each fail with the number
        // in the message, and the count check also prints the text.
        const std::string text = list.Lookup(cited.number, &found);
        EXPECT_TRUE(found) << cited.number;
        EXPECT_FALSE(text.empty()) << cited.number;
        EXPECT_EQ(CountPlaceholders(text), cited.placeholders) << cited.number << ": " << text;
    }
}

TEST(ProductMessageFile, VariantCodeIsAnOrdinaryBuild) {
    std::ifstream file(ProductMessageFile(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    CInMemoryTextServices services;
    services.SetItem("MLD", "MELDING.H", content.str());
    MeldingenList list;

    // The test reads message 1500 as the variant code.
    const std::string variant = list.Lookup(1500);
    EXPECT_EQ(variant.size(), 4u);
    // Codes that switch special behaviour on.
    for (const char* special : {"QLAN", "TEST", "XXXX", "QEQV", "QXQV", "QMOL", "QRAP", "QSET", "QDUW"}) {
        EXPECT_NE(variant, special);
    }
}

}  // namespace
