/*
 * Implements the helpers shared by the archive tests: raw file reading and writing, building with
 * the real builder, editing an archive's scrambled directory in place, and the ArchiveTest
 * fixture. EditDirectory unscrambles the header and directory at the archive_format offsets and
 * hands the decoded entries to a callback. It then writes the entries back, stores a fresh CRC and
 * scrambles them again with the same key. The fixture installs a failure handler that appends
 * every reported path to failures, and removes it again in TearDown.
 */
#include "archive_test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/archive/archive_failure.h"
#include "core/archive/archive_format.h"
#include "core/util/crc_scramble.h"
#include "support/scratch_folder.h"
#include "tools/archive_builder/archive_build.h"

namespace fs = std::filesystem;
using namespace archive_format;

std::string MakeScratchFolder() {
    return MakeTestScratchFolder("archive");
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector because
// the stream yields nothing.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // trunc drops longer earlier content, so writing a shortened copy really shortens the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void BuildArchive(const std::string& path, const std::string& headerName, const std::vector<ArchiveItemSource>& items) {
    std::string error;
    EXPECT_TRUE(BuildComponentArchive(path, headerName, items, error)) << error;
}

void EditDirectory(std::vector<uint8_t>& archive, const std::function<void(std::vector<RawEntry>&)>& edit) {
    uint8_t header[kHeaderSize];
    // The header follows the block prefix and is scrambled with the key in byte 0. It is
    // unscrambled in a local copy only to read the entry count, so the archive's header bytes stay
    // untouched.
    std::memcpy(header, archive.data() + kBlockPrefixSize, kHeaderSize);
    UnscrambleBytes(header, kHeaderSize, archive[0]);
    const uint16_t count = ReadUint16(header + kNameSize);

    // The directory block keeps its own key byte at kDirectoryBlockOffset, and the same key
    // scrambles the edited entries back below.
    const uint8_t key = archive[kDirectoryBlockOffset];
    uint8_t* block = archive.data() + kDirectoryOffset;
    UnscrambleBytes(block, count * kEntrySize, key);
    std::vector<RawEntry> entries(count);
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* raw = block + i * kEntrySize;
        std::memcpy(entries[i].name, raw, kNameSize);
        entries[i].reservedSize = ReadUint32(raw + kNameSize);
        entries[i].offset = ReadUint32(raw + kNameSize + 4);
    }
    edit(entries);
    for (uint16_t i = 0; i < count; ++i) {
        uint8_t* raw = block + i * kEntrySize;
        std::memcpy(raw, entries[i].name, kNameSize);
        WriteUint32(raw + kNameSize, entries[i].reservedSize);
        WriteUint32(raw + kNameSize + 4, entries[i].offset);
    }
    // The CRC is computed over the plain entries and stored just after the directory key byte,
    // before scrambling. The reader's CRC check therefore passes, and only the edit itself can
    // fail the opening.
    WriteUint32(archive.data() + kDirectoryBlockOffset + 1, Crc32Block(block, count * kEntrySize, 0));
    ScrambleBytes(block, count * kEntrySize, key);
}

void ArchiveTest::SetUp() {
    folder = MakeScratchFolder();
    // The handler captures this, so TearDown must clear it before the fixture goes away.
    SetArchiveFailureHandler([this](const std::string& path) { failures.push_back(path); });
}

void ArchiveTest::TearDown() {
    SetArchiveFailureHandler(nullptr);
    // Removal errors are ignored, so a leftover file cannot fail a test that otherwise passed.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
