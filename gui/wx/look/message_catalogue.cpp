#include "gui/wx/look/message_catalogue.h"

#include <cstdint>
#include <map>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kHeaderSize = 28;

const char kHeaderEntry[] =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=2; plural=(n != 1);\n";

void PutWord(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

}  // namespace

std::string BuildMessageCatalogue(const std::vector<CatalogueText>& texts) {
    // Sorted by original, as readers that search the table expect.
    std::map<std::string, std::string> entries{{std::string(), kHeaderEntry}};
    for (const CatalogueText& text : texts) {
        if (text.original && *text.original && text.translation) entries[text.original] = text.translation;
    }
    const auto count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = kHeaderSize;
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
    PutWord(bytes, next);
    return bytes + tables + translationTable + strings;
}
