/*
 * Gathers the items of a component archive from a folder. Each regular file whose name does not
 * begin with a dot becomes one item. Its name is the file name upper-cased, and its bytes are
 * either the raw file, for picture extensions, or its UTF-8 text converted to Windows-1252.
 * ReadSource handles one file in three steps (name check, whole read, conversion) and prefixes any
 * error with the path. ReadArchiveSources stops at the first failing file and then sorts by item
 * name, so duplicates end up next to each other.
 */
#include "tools/archive_builder/archive_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/archive/archive_format.h"
#include "tools/archive_builder/windows1252.h"

namespace fs = std::filesystem;

namespace {

// Compared against the extension after LowerAscii, so "LOGO.PNG" matches ".png"; a name without an
// extension gives an empty string and is read as text.
const char* const kBinaryExtensions[] = {".bmp", ".png", ".jpg", ".jpeg", ".gif", ".ico"};

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadSource(const fs::path& path, ArchiveItemSource& item, std::string& error) {
    const std::string fileName = path.filename().string();
    if (!MakeItemName(fileName, item.name, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    std::string raw;
    if (!ReadWholeFile(path, raw)) {
        error = path.string() + ": cannot be read";
        return false;
    }
    if (IsBinarySource(fileName)) {
        item.bytes = std::move(raw);
        return true;
    }
    ConversionError conversion;
    if (!ConvertUtf8ToWindows1252(raw, item.bytes, conversion)) {
        // Text errors take the form "path:line: reason", with the line counted by the converter.
        error = path.string() + ":" + std::to_string(conversion.line) + ": " + conversion.reason;
        return false;
    }
    return true;
}

}  // namespace

bool IsBinarySource(const std::string& fileName) {
    const std::string extension = LowerAscii(fs::path(fileName).extension().string());
    return std::find(std::begin(kBinaryExtensions), std::end(kBinaryExtensions), extension) !=
           std::end(kBinaryExtensions);
}

bool MakeItemName(const std::string& fileName, std::string& itemName, std::string& error) {
    if (fileName.empty() || fileName.size() > archive_format::kMaxNameLength) {
        error = "an item name has 1 to 39 characters";
        return false;
    }
    itemName.clear();
    for (char c : fileName) {
        // A UTF-8 byte of a non-ASCII name is negative where char is signed and above 0x7E where
        // it is not, so either way it fails here.
        if (c < 0x20 || c > 0x7E) {
            error = "an item name holds printable ASCII characters only";
            return false;
        }
        itemName += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return true;
}

bool ReadArchiveSources(const std::string& folder, std::vector<ArchiveItemSource>& items, std::string& error) {
    items.clear();
    std::error_code failure;
    fs::directory_iterator listing(folder, failure);
    if (failure) {
        error = folder + ": " + failure.message();
        return false;
    }
    for (const fs::directory_entry& entry : listing) {
        if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
        ArchiveItemSource item;
        if (!ReadSource(entry.path(), item, error)) return false;
        items.push_back(std::move(item));
    }
    std::sort(items.begin(), items.end(),
              [](const ArchiveItemSource& a, const ArchiveItemSource& b) { return a.name < b.name; });
    // Files such as "a.txt" and "A.TXT" both give the item name "A.TXT"; after sorting they are
    // neighbours, so one pass over adjacent pairs finds them.
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i].name == items[i - 1].name) {
            error = folder + ": two files give the item name " + items[i].name;
            return false;
        }
    }
    return true;
}
