/*
 * Writes and reads a binary message catalogue: a 28-byte header, a table of (length, offset) pairs
 * for the originals, one for the translations, then the NUL-terminated strings.
 * BuildMessageCatalogue always puts the header entry under the empty original first.
 * ReadMessageCatalogue accepts either byte order by checking the magic word and bounds-checks
 * every table entry and string before it fills the map.
 */
#include "gui/wx/look/message_catalogue.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The magic number as a catalogue written with the other byte order reads.
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr std::uint32_t kHeaderSize = 28;

const char kHeaderEntry[] =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=2; plural=(n != 1);\n";

void PutWord(std::string& bytes, std::uint32_t value) {
    // Little-endian, lowest byte first, which is the byte order the builder always writes.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t GetWord(const std::string& bytes, size_t at, bool swapped) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
        // Swapped reads the word big-endian, e.g. bytes 01 02 03 04 give 0x04030201 normally and
        // 0x01020304 when swapped.
        value |= swapped ? byte << (24 - 8 * i) : byte << (8 * i);
    }
    return value;
}

// The string of table entry `index`; false when it lies outside the bytes.
bool GetString(const std::string& bytes, std::uint32_t table, std::uint32_t index, bool swapped, std::string& text) {
    // Computed in 64 bits so that a large table offset or index cannot wrap around and slip past
    // the bounds check.
    const std::uint64_t at = std::uint64_t{table} + std::uint64_t{index} * 8;
    if (at + 8 > bytes.size()) return false;
    const std::uint32_t length = GetWord(bytes, at, swapped);
    const std::uint32_t offset = GetWord(bytes, at + 4, swapped);
    if (std::uint64_t{offset} + length > bytes.size()) return false;
    text.assign(bytes, offset, length);
    return true;
}

}  // namespace

std::string BuildMessageCatalogue(const std::vector<CatalogueText>& texts) {
    CatalogueEntries entries;
    for (const CatalogueText& text : texts) {
        // Pairs with a null original or translation are skipped, and a repeated original keeps its
        // last translation.
        if (text.original && text.translation) entries[text.original] = text.translation;
    }
    return BuildMessageCatalogue(entries);
}

bool ReadMessageCatalogue(const std::string& bytes, CatalogueEntries& entries) {
    if (bytes.size() < kHeaderSize) return false;
    const std::uint32_t magic = GetWord(bytes, 0, false);
    if (magic != kMagic && magic != kSwappedMagic) return false;
    const bool swapped = magic == kSwappedMagic;
    // Words 8, 12 and 16 hold the entry count and the offsets of the two tables; the revision and
    // hash-table words are not read.
    const std::uint32_t count = GetWord(bytes, 8, swapped);
    const std::uint32_t originals = GetWord(bytes, 12, swapped);
    const std::uint32_t translations = GetWord(bytes, 16, swapped);
    CatalogueEntries read;
    std::string original;
    std::string translation;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!GetString(bytes, originals, i, swapped, original) ||
            !GetString(bytes, translations, i, swapped, translation))
            return false;
        // The empty original is the header entry and is left out, so only real texts reach the
        // caller.
        if (!original.empty()) read[original] = translation;
    }
    // Swapped in only after every entry was read, so on failure `entries` keeps its earlier
    // contents.
    entries.swap(read);
    return true;
}

std::string BuildMessageCatalogue(const CatalogueEntries& texts) {
    // Sorted by original, as readers that search the table expect.
    CatalogueEntries entries{{std::string(), kHeaderEntry}};
    for (const auto& [original, translation] : texts) {
        // An empty original is dropped so that it cannot replace the header entry.
        if (!original.empty()) entries[original] = translation;
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = kHeaderSize;
    // Each table holds 8 bytes per entry, e.g. with the header and one text, count is 2, originals
    // start at 28, translations at 44 and strings at 60.
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t next = translations + 8 * count;

    std::string tables;
    std::string strings;
    std::string translationTable;
    // A table entry gives the string's length and where it lies.
    const auto add = [&](std::string& table, const std::string& text) {
        PutWord(table, static_cast<std::uint32_t>(text.size()));
        PutWord(table, next);
        strings += text;
        strings.push_back('\0');
        // Counts the NUL terminator as well, so the empty header original at 60 moves the next
        // string to 61.
        next += static_cast<std::uint32_t>(text.size()) + 1;
    };
    for (const auto& entry : entries) add(tables, entry.first);
    for (const auto& entry : entries) add(translationTable, entry.second);

    std::string bytes;
    PutWord(bytes, kMagic);
    PutWord(bytes, 0);  // format revision
    PutWord(bytes, count);
    PutWord(bytes, originals);
    PutWord(bytes, translations);
    PutWord(bytes, 0);  // no hash table
    // The hash-table offset word receives the end of the strings, since the table size above is 0.
    PutWord(bytes, next);
    return bytes + tables + translationTable + strings;
}
