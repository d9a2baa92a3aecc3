// The picture builder turns readable sources into the BMP files the
// resource archive carries: exact bytes, exact colours, and faulty sources
// refused by file and line without writing anything.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/archive/component_archive.h"
#include "support/scratch_folder.h"
#include "tools/picture_builder/bmp_writer.h"
#include "tools/picture_builder/picture_source.h"

// posix_spawn takes the environment explicitly, so the builder runs with the test's own.
extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each value is cut to a char, so byte strings can be written as lists of numbers from 0 to 255.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// A parse failure is reported with its line and reason, and EncodeBmp still runs on whatever the
// picture holds.
std::string Encoded(const std::string& source) {
    Picture picture;
    PictureSourceError error;
    EXPECT_TRUE(ParsePictureSource(source, picture, error)) << error.line << ": " << error.reason;
    return EncodeBmp(picture);
}

// The rows of a drawn picture, one key character per pixel.
std::string Drawn(const std::string& source, const std::string& keys) {
    Picture picture;
    PictureSourceError error;
    EXPECT_TRUE(ParsePictureSource(source, picture, error)) << error.line << ": " << error.reason;
    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        // keys is indexed by palette index, which follows the order in which colours are declared.
        // So .o maps the first colour to '.' and the second to 'o'.
        for (int x = 0; x < picture.width; ++x) rows += keys[picture.At(x, y)];
        rows += '\n';
    }
    return rows;
}

TEST(PictureBuilder, WritesTheExactBytesOfATinyPicture) {
    // Worked through: the file size 70 is 14 header bytes, 40 info bytes, two 4-byte palette
    // entries and two 4-byte rows. The pixel offset 62 is the same total without the rows. The
    // info header gives width 2, height 2, one plane, 8 bits, no compression, 8 image bytes and 2
    // colours used.
    const std::string header8 = Bytes({'B', 'M', 70, 0, 0,    0,    0, 0, 0,    0,    62, 0, 0, 0,  // file header
                                       40,  0,   0,  0, 2,    0,    0, 0, 2,    0,    0,  0, 1, 0, 8, 0, 0, 0, 0, 0,
                                       8,   0,   0,  0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0,  0, 2, 0, 0, 0, 0, 0, 0, 0});
    // Palette entries are stored as blue, green, red and then a zero byte, so #5C2E3B becomes 3B
    // 2E 5C 00.
    const std::string palette = Bytes({0x00, 0x00, 0xFF, 0, 0x3B, 0x2E, 0x5C, 0});
    // Bottom row first, each padded to four bytes.
    const std::string pixels8 = Bytes({1, 0, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(Encoded("size 2 2\ncolour . #FF0000\ncolour o #5C2E3B\nrows 0 0\n.o\no.\nend\n"),
              header8 + palette + pixels8);

    // With 24 bits there is no palette: the offset is 54 and colours used is 0. The single row of
    // two 3-byte pixels, 6 bytes, is padded to 8.
    const std::string header24 = Bytes({'B', 'M', 62, 0, 0,    0,    0, 0, 0,    0,    54, 0, 0, 0,  // file header
                                        40,  0,   0,  0, 2,    0,    0, 0, 1,    0,    0,  0, 1, 0, 24, 0, 0, 0, 0, 0,
                                        8,   0,   0,  0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0});
    const std::string pixels24 = Bytes({0x00, 0x00, 0xFF, 0x3B, 0x2E, 0x5C, 0, 0});
    EXPECT_EQ(Encoded("size 2 1\nbits 24\ncolour . #FF0000\ncolour o #5C2E3B\nrows 0 0\n.o\nend\n"),
              header24 + pixels24);
}

TEST(PictureBuilder, FillsALongerPaletteWithRepeatsOfTheFirstColour) {
    const std::string bmp = Encoded("size 1 1\npalette 4\ncolour a #112233\ncolour b #445566\n");
    // One 8-bit pixel still takes a 4-byte row, after the 14 plus 40 header bytes and four 4-byte
    // palette entries. The last two entries repeat the first colour, #112233.
    ASSERT_EQ(bmp.size(), 14u + 40u + 16u + 4u);
    EXPECT_EQ(bmp.substr(46, 4), Bytes({4, 0, 0, 0})) << "colours used";
    EXPECT_EQ(bmp.substr(54, 16),
              Bytes({0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0, 0x33, 0x22, 0x11, 0, 0x33, 0x22, 0x11, 0}));
}

TEST(PictureBuilder, DrawsShapesAndTextOnExactPixels) {
    // The rect arguments are a key, then x, y, width and height, so 1 1 3 2 covers columns 1 to 3
    // of rows 1 and 2.
    EXPECT_EQ(Drawn("size 6 4\ncolour . #FF0000\ncolour o #000000\nrect o 1 1 3 2\n", ".o"),
              "......\n"
              ".ooo..\n"
              ".ooo..\n"
              "......\n");
    EXPECT_EQ(Drawn("size 4 4\ncolour . #FF0000\ncolour o #000000\npolygon o 0 0 4 0 0 4\n", ".o"),
              "ooo.\n"
              "oo..\n"
              "o...\n"
              "....\n");
    // Later commands paint over earlier ones; shapes are clipped.
    EXPECT_EQ(Drawn("size 3 3\ncolour . #FF0000\ncolour o #000000\nfill o\nrect . -5 1 7 1\n", ".o"),
              "ooo\n"
              "..o\n"
              "ooo\n");
    // In the case above, the rect starting at x -5 with width 7 is clipped to columns 0 and 1, so
    // column 2 keeps the fill. Here, at scale 1 the letter fills a 5 by 7 cell from its top-left
    // corner, leaving the last two of the nine rows empty.
    EXPECT_EQ(Drawn("size 5 9\ncolour . #FF0000\ncolour o #000000\ntext o 0 0 1 T\n", ".o"),
              "ooooo\n"
              "..o..\n"
              "..o..\n"
              "..o..\n"
              "..o..\n"
              "..o..\n"
              "..o..\n"
              ".....\n"
              ".....\n");
}

// Runs the builder; answers its exit status, with its standard error in
// `message`.
int RunBuilder(const fs::path& output, const std::vector<fs::path>& sources, std::string& message) {
    const fs::path errors = output.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {QV_PICTURE_BUILDER, "--output", output.string()};
    for (const fs::path& source : sources) words.push_back(source.string());
    std::vector<char*> argv;
    // argv is filled only after words is complete, because adding to words could move its strings
    // and leave the stored pointers dangling.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    message = ReadText(errors);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PictureBuilder, RefusesAFaultySourceByFileAndLineAndWritesNothing) {
    const std::string head = "size 3 2\ncolour . #FF0000\ncolour o #5C2E3B\n";
    const struct {
        const char* fault;
        std::string source;
        const char* where;
        const char* message;
    } cases[] = {
        {"unknown key in a row", head + "rows 0 0\n.o.\n.x.\nend\n", "bad.pic:6:", "unknown colour key 'x'"},
        {"unknown key in a shape", head + "rect x 0 0 1 1\n", "bad.pic:4:", "unknown colour key 'x'"},
        {"ragged rows", head + "rows 0 0\n.o.\n.o\nend\n", "bad.pic:6:", "ragged rows"},
        {"no palette", "size 3 2\nrows 0 0\n...\nend\n", "bad.pic:2:", "palette is missing"},
        {"no palette at all", "size 3 2\n", "bad.pic:1:", "palette is missing"},
        {"no size", "colour . #FF0000\n", "bad.pic:1:", "size"},
        {"bad colour", "size 1 1\ncolour . red\n", "bad.pic:2:", "#RRGGBB"},
        {"key twice", head + "colour o #000000\n", "bad.pic:4:", "given twice"},
        {"block without end", head + "rows 0 0\n...\n", "bad.pic:4:", "without \"end\""},
        {"row outside", head + "rows 1 0\n...\nend\n", "bad.pic:5:", "outside the picture"},
        {"character the font lacks", head + "text o 0 0 1 @\n", "bad.pic:4:", "no character '@'"},
        {"unknown command", head + "circle o 1 1 1\n", "bad.pic:4:", "unknown command"},
    };
    const fs::path folder = MakeTestScratchFolder("pictures");
    ASSERT_FALSE(folder.empty());
    // The output folder already holds old.bmp and good.pic is valid. Each failing run must still
    // write no good.bmp and leave old.bmp as it was, so one faulty source stops the whole run
    // before anything is written.
    const fs::path output = folder / "out";
    fs::create_directories(output);
    WriteText(output / "old.bmp", "kept");
    WriteText(folder / "good.pic", head);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        WriteText(folder / "bad.pic", c.source);
        std::string message;
        EXPECT_EQ(RunBuilder(output, {folder / "good.pic", folder / "bad.pic"}, message), 1);
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_FALSE(fs::exists(output / "good.bmp"));
        EXPECT_EQ(ReadText(output / "old.bmp"), "kept");
    }

    // Fixed, the run writes both pictures and drops the stale one.
    WriteText(folder / "bad.pic", head);
    std::string message;
    EXPECT_EQ(RunBuilder(output, {folder / "good.pic", folder / "bad.pic"}, message), 0) << message;
    EXPECT_TRUE(fs::exists(output / "good.bmp"));
    EXPECT_TRUE(fs::exists(output / "bad.bmp"));
    EXPECT_FALSE(fs::exists(output / "old.bmp"));
}

uint32_t Read32(const char* bytes, size_t at) {
    const auto* b = reinterpret_cast<const uint8_t*>(bytes) + at;
    // Bytes are read little-endian. The top byte is widened to uint32_t before the 24-bit shift,
    // since as a promoted int a byte of 128 or more shifted that far would not fit.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

bool PaletteHas(const char* bmp, uint32_t red, uint32_t green, uint32_t blue) {
    // Offset 46 is the colours-used field, and the palette starts after the 54 header bytes with
    // each entry stored blue, green, red. A picture without a palette reports 0 entries and
    // matches no colour.
    const uint32_t entries = Read32(bmp, 46);
    for (uint32_t i = 0; i < entries; ++i) {
        const auto* entry = reinterpret_cast<const uint8_t*>(bmp) + 54 + 4 * i;
        if (entry[2] == red && entry[1] == green && entry[0] == blue) return true;
    }
    return false;
}

// Every picture the windows ask for is in the built resource archive, and
// the colours that the windows make transparent or recolour by exact value
// are in its palette.
TEST(PictureBuilder, ResourceArchiveHoldsEveryPictureWithItsKeyColours) {
    const struct {
        const char* name;
        std::vector<uint32_t> colours;
    } pictures[] = {
        {"arrwleft.bmp", {0xFF0000}},
        {"percsign.bmp", {0xFF0000}},
        {"bckgrnd.bmp", {0xC5392A}},
        {"opentask.bmp", {0xFF0000}},
        {"done.bmp", {0xFF0000}},
        {"menuline.bmp", {0xFF0000}},
        {"cancel.bmp", {0xFF0000, 0x5C2E3B}},
        {"okay.bmp", {0xFF0000}},
        {"previous.bmp", {0xFF0000, 0x5C2E3B}},
        {"next.bmp", {0xFF0000, 0x5C2E3B}},
        {"quit.bmp", {0xFF0000}},
        {"help.bmp", {0xFF0000}},
        {"print.bmp", {0xFF0000}},
        {"calculat.bmp", {0xFF0000}},
        {"settings.bmp", {0xFF0000}},
        {"bbeheer.bmp", {0xFF0000}},
        {"popup.bmp", {0xFF0000, 0x000066}},
        {"addfield.bmp", {0xFFFE30}},
        {"info_off.bmp", {0xFFFFAF}},
        {"info_on.bmp", {0xFFFFAF}},
        {"info_x.bmp", {0xFFFFAF}},
        {"ditjaar.bmp", {0xFF0000}},
        {"oudjaar.bmp", {0xFF0000}},
        {"munt_eur.bmp", {0xFF0000}},
        {"qnb_bck_splash.bmp", {}},
        {"idi_icon.bmp", {}},
    };
    // Reads the archive the build wrote. LoadItem answers each item's bytes with its size.
    CComponentArchive archive(std::string(QV_BUILD_OUT_DIR) + "/qv2008.gui", "", 'R');
    ASSERT_TRUE(archive.IsOpen());
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        size_t size = 0;
        const char* bmp = archive.LoadItem(picture.name, &size);
        ASSERT_NE(bmp, nullptr);
        ASSERT_GT(size, 54u);
        EXPECT_EQ(std::string(bmp, 2), "BM");
        // The stored item is one byte longer than the size its BMP header records.
        EXPECT_EQ(Read32(bmp, 2) + 1, size) << "file size field";
        // Each 0xRRGGBB value is split by shifts, so 0x5C2E3B is checked as red 0x5C, green 0x2E
        // and blue 0x3B. Pictures with an empty list are checked only for their header.
        for (uint32_t colour : picture.colours)
            EXPECT_TRUE(PaletteHas(bmp, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF)) << std::hex << colour;
    }
    // The 256-colour palette is built from the background's: it offers all
    // 256 entries, most of them repeats that can be given up.
    size_t size = 0;
    const char* background = archive.LoadItem("bckgrnd.bmp", &size);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(Read32(background, 46), 256u);
}

}  // namespace
