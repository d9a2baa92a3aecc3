/*
 * Checks the archive builder from text conversion to a finished archive. UTF-8 text is either
 * turned into Windows-1252 or refused with a line and a reason. A source folder is read into named
 * items: texts are converted and pictures are copied untouched. Those items are written as a
 * component archive, which CComponentArchive then opens in 'R' mode. The conversion tests call
 * ConvertUtf8ToWindows1252 directly. The folder tests call ReadArchiveSources, then
 * BuildComponentArchive, then the reader, each in a fresh scratch folder from ArchiveTest, whose
 * recording failure handler keeps a corrupt archive from ending the program.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "archive_test_support.h"
#include "core/archive/component_archive.h"
#include "tools/archive_builder/archive_build.h"
#include "tools/archive_builder/archive_sources.h"
#include "tools/archive_builder/windows1252.h"

// Each case must convert with no error. ASCII, including CR, LF and tab, passes through unchanged,
// while each multi-byte UTF-8 sequence shrinks to one code page byte.
TEST(Windows1252Conversion, MapsEveryCharacterTheCodePageHolds) {
    struct Case {
        const char* utf8;
        const char* expected;
    };
    const Case cases[] = {
        {"Kroost\r\nvergoeding\t~", "Kroost\r\nvergoeding\t~"},
        {"\xC2\xA0\xC3\xA9\xC3\xBF", "\xA0\xE9\xFF"},  // no-break space, e acute, y diaeresis
        {"\xE2\x82\xAC \xC5\xA0 \xE2\x80\x9C\xE2\x80\x9D \xC5\xB8", "\x80 \x8A \x93\x94 \x9F"},
        {"\xEF\xBB\xBF"
         "bom",
         "bom"},  // a leading byte-order mark is dropped
    };
    for (const Case& c : cases) {
        std::string out;
        ConversionError error;
        // The reason is printed only when a case fails, so a refused character names itself in the
        // test output.
        EXPECT_TRUE(ConvertUtf8ToWindows1252(c.utf8, out, error)) << c.utf8 << ": " << error.reason;
        EXPECT_EQ(out, c.expected);
    }
}

TEST(Windows1252Conversion, RefusesWithLineAndReason) {
    struct Case {
        std::string utf8;
        size_t line;
        const char* reason;
    };
    const Case cases[] = {
        {"a\nb\n\xE2\x86\x92", 3, "character U+2192 has no Windows-1252 form"},
        {"\xC2\x81", 1, "character U+0081 has no Windows-1252 form"},
        {"ok\n\xE9t\xE9", 2, "invalid UTF-8"},  // Latin-1, not UTF-8
        {"\xC0\xAF", 1, "invalid UTF-8"},       // overlong
        {"\xED\xA0\x80", 1, "invalid UTF-8"},   // surrogate
        {"x\xE2\x82", 1, "invalid UTF-8"},      // cut short
        {"a\xEF\xBB\xBF", 1, "character U+FEFF has no Windows-1252 form"},
    };
    for (const Case& c : cases) {
        std::string out;
        ConversionError error;
        // Both the line and the exact reason text are compared, so any change to a reason's
        // wording breaks this test.
        EXPECT_FALSE(ConvertUtf8ToWindows1252(c.utf8, out, error)) << c.utf8;
        EXPECT_EQ(error.line, c.line) << c.utf8;
        EXPECT_EQ(error.reason, c.reason) << c.utf8;
    }
}

// Adds an empty sources/ folder inside the scratch folder, so that ReadArchiveSources sees only
// the files each test writes.
class ArchiveBuilderTest : public ArchiveTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, because it creates the folder that sources is built
        // under.
        ArchiveTest::SetUp();
        sources = folder + "sources/";
        std::filesystem::create_directory(sources);
    }
    std::string sources;
};

TEST_F(ArchiveBuilderTest, FolderBecomesAnArchiveOfConvertedTextsAndPlainPictures) {
    const std::string picture("BM\xC3\xA9\0\xFF", 6);  // looks like UTF-8 in part; must stay as is
    WriteText(sources + "Melding.h", "4100 \"Geen tekst \xE2\x82\xAC\"\n");
    WriteText(sources + "munt_eur.BMP", picture);
    // The file whose name starts with a dot and the subfolder are both skipped, which is why only
    // two items come back.
    WriteText(sources + ".melding.h.swp", "\xFF");
    std::filesystem::create_directory(sources + "sub");

    std::vector<ArchiveItemSource> items;
    std::string error;
    ASSERT_TRUE(ReadArchiveSources(sources, items, error)) << error;
    // Names are upper-cased. The text's euro sign becomes the single byte 0x80, while the picture
    // is kept byte for byte even though part of it is valid UTF-8.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "MELDING.H");
    EXPECT_EQ(items[0].bytes, "4100 \"Geen tekst \x80\"\n");
    EXPECT_EQ(items[1].name, "MUNT_EUR.BMP");
    EXPECT_EQ(items[1].bytes, picture);

    const std::string path = folder + "qv2008.gui";
    const std::string header = ArchiveHeaderName("Resource QV2008");
    // The header name is the given description followed by CR, LF and the byte 0x1A.
    EXPECT_EQ(header, "Resource QV2008\r\n\x1a");
    ASSERT_TRUE(BuildComponentArchive(path, header, items, error)) << error;
    // A finished build leaves no .new file beside the archive.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    CComponentArchive archive(path, header, 'R');
    ASSERT_TRUE(archive.IsOpen());
    size_t size = 0;
    // The lookup uses lower case although the item is named MUNT_EUR.BMP, so lookups ignore case.
    const char* bytes = archive.LoadItem("munt_eur.bmp", &size);
    ASSERT_NE(bytes, nullptr);
    // LoadItem's size counts one extra terminating byte, so size - 1 gives the stored bytes. The
    // picture's embedded zero survives because the string is built with an explicit length.
    EXPECT_EQ(std::string(bytes, size - 1), picture);
}

// Rebuilding the same path drops the items of the earlier build: only A is left, with its new
// text. An empty item list still gives an archive that opens with no entries.
TEST_F(ArchiveBuilderTest, RebuildingReplacesTheWholeArchive) {
    const std::string path = folder + "qv2008.mld";
    const std::string header = ArchiveHeaderName("Meldingen QV2008");
    BuildArchive(path, header, {{"A", "one"}, {"B", "two"}});
    BuildArchive(path, header, {{"A", "1"}});

    CComponentArchive archive(path, header, 'R');
    ASSERT_TRUE(archive.IsOpen());
    EXPECT_EQ(archive.GetEntryCount(), 1);
    EXPECT_STREQ(archive.LoadItem("A", nullptr), "1");

    BuildArchive(path, header, {});
    CComponentArchive empty(path, header, 'R');
    EXPECT_TRUE(empty.IsOpen());
    EXPECT_EQ(empty.GetEntryCount(), 0);
}

// Each case starts from an emptied sources folder so that only one file is read. The error must
// begin with the sources folder path and contain the case's message; a text error names the file
// and line, e.g. MELDING.H:3 for the arrow on the third line.
TEST_F(ArchiveBuilderTest, RefusedSourcesNameTheFile) {
    struct Case {
        const char* fileName;
        std::string content;
        std::string error;
    };
    const Case cases[] = {
        {"MELDING.H", "ok\nnog ok\npijl \xE2\x86\x92\n", "MELDING.H:3: character U+2192 has no Windows-1252 form"},
        {"caf\xC3\xA9.txt", "", "caf\xC3\xA9.txt: an item name holds printable ASCII characters only"},
        {"a-name-of-forty-characters-is-too-long.x", "", "an item name has 1 to 39 characters"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(sources);
        std::filesystem::create_directory(sources);
        WriteText(sources + c.fileName, c.content);
        std::vector<ArchiveItemSource> items;
        std::string error;
        EXPECT_FALSE(ReadArchiveSources(sources, items, error)) << c.fileName;
        EXPECT_EQ(error.substr(0, sources.size()), sources) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // Files that differ only in case, menu and MENU, give the same upper-case item name and are
    // refused together.
    std::filesystem::remove_all(sources);
    std::filesystem::create_directory(sources);
    WriteText(sources + "menu", "a");
    WriteText(sources + "MENU", "b");
    std::vector<ArchiveItemSource> items;
    std::string error;
    EXPECT_FALSE(ReadArchiveSources(sources, items, error));
    EXPECT_NE(error.find("two files give the item name MENU"), std::string::npos) << error;

    // A sources folder that does not exist also fails.
    EXPECT_FALSE(ReadArchiveSources(folder + "absent", items, error));
}

// Only the extension decides, ignoring case: BMP and JPG count as pictures, while a file named
// just bmp or ending in .bmp.txt counts as text.
TEST(ArchiveBuilder, BinaryIsDecidedByExtension) {
    for (const char* name : {"logo.bmp", "MUNT_EUR.BMP", "a.png", "b.JPG", "c.jpeg", "d.gif", "e.ico"})
        EXPECT_TRUE(IsBinarySource(name)) << name;
    for (const char* name : {"MELDING.H", "ediframe.txt", "MENU", "bmp", "logo.bmp.txt"})
        EXPECT_FALSE(IsBinarySource(name)) << name;
}
