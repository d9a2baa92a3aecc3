/*
 * Tests CComponentArchive as a reader and as a writer, on archives made by the real builder. Every
 * item must come back by name in any case, with a trailing zero byte, and unknown names must
 * answer null without touching the size. Any changed byte, shortened file, wrong header name,
 * missing or non-regular file, or directory entry pointing outside the file must fail the opening.
 * Each such failure is reported once through the recording handler. The writer tests check the
 * byte layout of header, directory and item, a key that is never zero, and reserved sizes that pad
 * items.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "archive_test_support.h"
#include "core/archive/archive_format.h"
#include "core/archive/component_archive.h"
#include "core/util/crc_scramble.h"

using namespace archive_format;

namespace {

// The header name the sample archive is built with and expected to carry. Like every descriptor
// line, it ends with CR, LF and 0x1A.
const std::string kHeader = "Meldingen QV2008\r\n\x1a";

// A text with a Windows-1252 euro sign, a picture with bytes that are not
// text, and an empty item.
std::vector<ArchiveItemSource> SampleItems() {
    // The order matters: the damage test relies on EMPTY.TXT being the first item.
    return {
        {"EMPTY.TXT", ""},
        {"LOGO.BMP", std::string("BM\0\xFF\x80 tail", 9)},
        {"MELDING.H", "1500 \"TEST\"\r\n4100 \"Geen tekst \x80\"\r\n"},
    };
}

class ComponentArchiveTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        path = folder + "qv2008.mld";
        BuildArchive(path, kHeader, SampleItems());
    }

    // Opens a fresh reader and checks the failure count: a failed opening adds exactly one
    // reported path, and a successful one adds none.
    bool Opens(const std::string& expectedHeader = kHeader) {
        const size_t before = failures.size();
        CComponentArchive archive(path, expectedHeader, 'R');
        EXPECT_EQ(failures.size() - before, archive.IsOpen() ? 0u : 1u) << "a failed opening is reported once";
        return archive.IsOpen();
    }

    std::string path;
};

}  // namespace

TEST_F(ComponentArchiveTest, BuiltArchiveOpensAndGivesEveryItemByAnyCase) {
    CComponentArchive archive(path, kHeader, 'R');
    ASSERT_TRUE(archive.IsOpen());
    EXPECT_EQ(archive.GetEntryCount(), 3);

    for (const ArchiveItemSource& item : SampleItems()) {
        // Each name is tried as stored and then, through the placeholder x, in lower case.
        for (std::string name : {item.name, std::string("x")}) {
            if (name == "x") {  // the same name in lower case
                name = item.name;
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            size_t size = 0;
            const char* text = archive.LoadItem(name, &size);
            ASSERT_NE(text, nullptr) << name;
            // The size includes one terminating zero byte, so the empty item gives size 1 and a
            // zero first byte.
            EXPECT_EQ(size, item.bytes.size() + 1) << name;
            EXPECT_EQ(std::string(text, size - 1), item.bytes) << name;
            EXPECT_EQ(text[size - 1], '\0') << name;
        }
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(ComponentArchiveTest, UnknownAndUnusedNamesAnswerNull) {
    CComponentArchive archive(path, kHeader, 'R');
    // size starts at 7 to show that a failed lookup leaves it unchanged. "<empty>" is looked up
    // like an unused entry's name, and the 60-character name is longer than the 40-byte name
    // field.
    size_t size = 7;
    EXPECT_EQ(archive.LoadItem("MELDING", &size), nullptr);
    EXPECT_EQ(archive.LoadItem("<empty>", &size), nullptr);
    EXPECT_EQ(archive.LoadItem(std::string(60, 'M'), &size), nullptr);
    EXPECT_EQ(size, 7u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(ComponentArchiveTest, EveryChangedByteFailsTheOpening) {
    // sound holds the intact bytes; each damaged copy is written over the archive and then opened.
    const std::vector<uint8_t> sound = ReadBytes(path);
    ASSERT_TRUE(Opens());
    // The empty item comes first; its key byte scrambles nothing.
    const size_t emptyItemKey = DataOffset(3) + 12;
    for (size_t offset = 0; offset < sound.size(); ++offset) {
        if (offset == emptyItemKey) continue;
        // The three changes flip the lowest bit, the highest bit, and all bits of the byte.
        for (uint8_t change : {0x01, 0x80, 0xFF}) {
            std::vector<uint8_t> damaged = sound;
            damaged[offset] ^= change;
            WriteBytes(path, damaged);
            ASSERT_FALSE(Opens()) << "byte " << offset << " changed by " << int(change);
        }
    }
    // The first reported path is the archive itself.
    EXPECT_EQ(failures.front(), path);
}

TEST_F(ComponentArchiveTest, EveryShortenedFileFailsTheOpening) {
    const std::vector<uint8_t> sound = ReadBytes(path);
    // Every length from 0 up to one byte short is tried, so no prefix of a valid archive, not even
    // an empty file, may open.
    for (size_t length = 0; length < sound.size(); ++length) {
        WriteBytes(path, std::vector<uint8_t>(sound.begin(), sound.begin() + length));
        ASSERT_FALSE(Opens()) << "length " << length;
    }
}

TEST_F(ComponentArchiveTest, HeaderNameMustBeTheExpectedOne) {
    // Both the year and the CR, LF, 0x1A ending are part of the compared name.
    EXPECT_FALSE(Opens("Meldingen QV2007\r\n\x1a"));
    EXPECT_FALSE(Opens("Meldingen QV2008"));

    // With an empty expected name the reader accepts whatever header name it reads, and
    // GetHeaderName returns it.
    CComponentArchive adopting(path, "", 'R');  // no expectation: the read name becomes it
    EXPECT_TRUE(adopting.IsOpen());
    EXPECT_EQ(adopting.GetHeaderName(), kHeader);
}

TEST_F(ComponentArchiveTest, MissingFileOrNoRegularFileIsReportedWithItsPath) {
    const std::string subfolder = folder + "map.mld";
    const std::string pipe = folder + "pijp.mld";
    // The folder and the named pipe both carry an .mld name but are not regular files.
    ASSERT_EQ(0, mkdir(subfolder.c_str(), 0700));
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    // A pipe must be refused at once, not wait for a writer: the alarm ends
    // a child that waits.
    ASSERT_EXIT(
        {
            alarm(5);
            CComponentArchive archive(pipe, kHeader, 'R');
            std::_Exit(archive.IsOpen() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");

    // Each bad path must be reported exactly once, by its own path, and a closed archive must
    // answer null to any lookup.
    for (const std::string& bad : {folder + "absent.mld", subfolder, pipe}) {
        SCOPED_TRACE(bad);
        failures.clear();
        CComponentArchive archive(bad, kHeader, 'R');
        EXPECT_FALSE(archive.IsOpen());
        EXPECT_EQ(archive.LoadItem("MELDING.H", nullptr), nullptr);
        EXPECT_EQ(failures, std::vector<std::string>{bad});
    }
}

// Directory edits that keep a matching CRC, so only the bounds checks can
// catch them.
TEST_F(ComponentArchiveTest, DirectoryEntriesMustStayInsideTheFile) {
    const std::vector<uint8_t> sound = ReadBytes(path);
    const auto length = static_cast<uint32_t>(sound.size());
    struct Case {
        const char* what;
        std::function<void(std::vector<RawEntry>&)> edit;
        bool opens;
    };
    // The last item's data starts at its offset plus a 16-byte prefix, so length - offset - 16
    // ends exactly at the file's end and opens, while - 15 reaches one byte past it. Offset 60
    // lies in the directory, which starts at 52 and holds three 48-byte entries. The unterminated
    // name fills all 40 name bytes.
    const Case cases[] = {
        {"unchanged through the edit", [](std::vector<RawEntry>&) {}, true},
        {"reserved size of the last item exact",
         [&](std::vector<RawEntry>& e) { e[2].reservedSize = length - e[2].offset - 16; }, true},
        {"reserved size beyond the end",
         [&](std::vector<RawEntry>& e) { e[2].reservedSize = length - e[2].offset - 15; }, false},
        {"huge reserved size", [](std::vector<RawEntry>& e) { e[0].reservedSize = 0xFFFFFFFF; }, false},
        {"offset beyond the end", [&](std::vector<RawEntry>& e) { e[1].offset = length; }, false},
        {"huge offset", [](std::vector<RawEntry>& e) { e[1].offset = 0xFFFFFFF0; }, false},
        {"offset inside the directory", [](std::vector<RawEntry>& e) { e[1].offset = 60; }, false},
        {"name without terminator", [](std::vector<RawEntry>& e) { std::memset(e[0].name, 'A', 40); }, false},
    };
    // Each case edits a fresh copy of the intact bytes, so no case builds on another.
    for (const Case& c : cases) {
        std::vector<uint8_t> edited = sound;
        EditDirectory(edited, c.edit);
        WriteBytes(path, edited);
        EXPECT_EQ(Opens(), c.opens) << c.what;
    }
}

// Damage written after opening is found when the item is loaded. Only that item answers null and
// reports the path, while another item still loads from the same open archive.
TEST_F(ComponentArchiveTest, ItemDamagedAfterOpeningIsReportedAndAnswersNull) {
    CComponentArchive archive(path, kHeader, 'R');
    ASSERT_TRUE(archive.IsOpen());
    std::vector<uint8_t> bytes = ReadBytes(path);
    bytes.back() ^= 0x01;  // the last item's last byte, in the same file
    WriteBytes(path, bytes);

    EXPECT_EQ(archive.LoadItem("MELDING.H", nullptr), nullptr);
    EXPECT_EQ(failures, std::vector<std::string>{path});
    EXPECT_NE(archive.LoadItem("LOGO.BMP", nullptr), nullptr);
}

// Checks the writer's bytes by hand, with key 0x3C. The file starts with a key byte and a 4-byte
// CRC, then a 42-byte scrambled header (40-byte name, 2-byte count) ending at 47. Then come the
// directory key byte at 47, its CRC at 48 and one 48-byte entry from 52 to 100, then the item's
// 16-byte prefix and text. For the 6-byte text that makes 47 + 5 + 48 + 16 + 6 = 122 bytes.
TEST_F(ArchiveTest, WriterLaysOutHeaderDirectoryAndItem) {
    const std::string path = folder + "layout.scr";
    const std::string header = "Schermen QV2008\r\n\x1a";
    const std::string text = "SCHERM";
    {
        CComponentArchive writer(path, header, 'W');
        // A fixed key lets the test unscramble and compare exact bytes.
        writer.SetWriterKey(0x3C);
        ASSERT_TRUE(writer.Create(1));
        CArchiveEntry* entry = writer.GetEntry(0);
        entry->name = "MENU";
        ASSERT_TRUE(writer.WriteItem(*entry, text));
    }
    std::vector<uint8_t> file = ReadBytes(path);
    ASSERT_EQ(file.size(), 47u + 5 + 48 + 16 + text.size());

    EXPECT_EQ(file[0], 0x3C);
    uint8_t* plain = file.data() + 5;
    UnscrambleBytes(plain, 42, 0x3C);
    EXPECT_EQ(ReadUint32(file.data() + 1), Crc32Update(plain, 42, 0));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(plain), header.size() + 1), header + '\0');
    // The name bytes after the terminating zero are filled with 'f'.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(plain) + header.size() + 1, 40 - header.size() - 1),
              std::string(40 - header.size() - 1, 'f'));
    EXPECT_EQ(ReadUint16(plain + 40), 1);

    EXPECT_EQ(file[47], 0x3C);
    uint8_t* entry = file.data() + 52;
    UnscrambleBytes(entry, 48, 0x3C);
    EXPECT_EQ(ReadUint32(file.data() + 48), Crc32Update(entry, 48, 0));
    EXPECT_STREQ(reinterpret_cast<char*>(entry), "MENU");
    // The entry holds reserved size 0 and offset 100, right after the one-entry directory.
    EXPECT_EQ(ReadUint32(entry + 40), 0u);
    EXPECT_EQ(ReadUint32(entry + 44), 100u);

    uint8_t* item = file.data() + 100;
    // The item prefix holds the text size twice, the CRC of the plain text, the key byte, and
    // three 'b' filler bytes; the scrambled text follows at byte 16.
    EXPECT_EQ(ReadUint32(item), text.size());
    EXPECT_EQ(ReadUint32(item + 4), text.size());
    EXPECT_EQ(ReadUint32(item + 8), Crc32Update(text.data(), static_cast<uint16_t>(text.size()), 0));
    EXPECT_EQ(item[12], 0x3C);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(item) + 13, 3), "bbb");
    EXPECT_EQ(item[16], ScrambleByte('S', 0x3C));
}

// WriterKeyForDate must never give 0 for any day of the three years, including impossible dates
// such as February 31. A 0 set by hand is replaced by kDefaultWriterKey in both key bytes, and an
// archive with no entries is 47 + 5 = 52 bytes and still opens.
TEST_F(ArchiveTest, WriterKeyIsNeverZero) {
    for (int year : {2007, 2008, 2009})
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day)
                ASSERT_NE(WriterKeyForDate(year, month, day), 0) << year << "-" << month << "-" << day;

    const std::string path = folder + "zero.scr";
    {
        CComponentArchive writer(path, "Schermen QV2008\r\n\x1a", 'W');
        writer.SetWriterKey(0);
        ASSERT_TRUE(writer.Create(0));
    }
    const std::vector<uint8_t> file = ReadBytes(path);
    ASSERT_EQ(file.size(), 52u);
    EXPECT_EQ(file[0], kDefaultWriterKey);
    EXPECT_EQ(file[47], kDefaultWriterKey);
    CComponentArchive reader(path, "Schermen QV2008\r\n\x1a", 'R');
    EXPECT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.GetEntryCount(), 0);
}

TEST_F(ArchiveTest, ReservedSizeAndUnusedEntriesReadBack) {
    const std::string path = folder + "reserved.top";
    const std::string header = "Toelichting QV2008\r\n\x1a";
    {
        CComponentArchive writer(path, header, 'W');
        // Three entries are created but only two are written; the third keeps its unused name and
        // is not found by LoadItem.
        ASSERT_TRUE(writer.Create(3));  // the last entry stays unused
        CArchiveEntry* padded = writer.GetEntry(0);
        padded->name = "PADDED";
        padded->reservedSize = 8;
        // With reservedSize 8 the 3-byte text is padded with zeros, so the reader returns 9 bytes:
        // 3 letters, 5 padding zeros and the terminating zero.
        ASSERT_TRUE(writer.WriteItem(*padded, "abc"));
        CArchiveEntry* plain = writer.GetEntry(1);
        plain->name = "PLAIN";
        // A reserved size of 2, smaller than the 6-byte text, does not cut it: the whole text is
        // stored, and the size is 7 with the terminator.
        plain->reservedSize = 2;
        ASSERT_TRUE(writer.WriteItem(*plain, "abcdef"));
        // An entry not taken from this writer's GetEntry is refused.
        CArchiveEntry unrelated{"STRAY", 0, 0};
        EXPECT_FALSE(writer.WriteItem(unrelated, "x"));
    }
    CComponentArchive reader(path, header, 'R');
    ASSERT_TRUE(reader.IsOpen());
    size_t size = 0;
    const char* padded = reader.LoadItem("padded", &size);
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(std::string(padded, size), std::string("abc\0\0\0\0\0\0", 9));
    EXPECT_STREQ(reader.LoadItem("plain", &size), "abcdef");
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(reader.LoadItem("<empty>", &size), nullptr);
    EXPECT_TRUE(failures.empty());
}
