/*
 * Reads one value from an INI-style file, the config folder's "Tarvelonkantoor/<programName>.ini".
 * Lines are trimmed, and ';' or '#' lines are skipped. A "[section]" line turns the matching on or
 * off. The first "name = value" in a matching section wins, with section and name compared
 * case-insensitively.
 */
#include "platform/profile_value.h"

#include "platform/config_folder.h"

#include <fstream>

namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string ProfileFilePath(const std::string& programName) {
    // Refusing '/', "." and ".." keeps the file inside the Tarvelonkantoor folder.
    if (programName.empty() || programName.find('/') != std::string::npos || programName == "." || programName == "..")
        return std::string();
    const std::string config = XdgConfigFolder();
    if (config.empty()) return std::string();
    return config + "/Tarvelonkantoor/" + programName + ".ini";
}

std::string ReadProfileValue(const std::string& programName, const std::string& section, const std::string& name) {
    const std::string path = ProfileFilePath(programName);
    if (path.empty()) return std::string();
    // A missing file reads no lines and answers empty, the same as an absent key or an empty
    // value.
    std::ifstream in(path);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        const std::string text = Trimmed(line);
        if (text.empty() || text[0] == ';' || text[0] == '#') continue;
        if (text[0] == '[') {
            size_t close = text.find(']');
            // "[ Main ]" matches section "main"; a header without ']' turns matching off until the
            // next header.
            inSection = close != std::string::npos && EqualsIgnoringCase(Trimmed(text.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection) continue;
        size_t equals = text.find('=');
        if (equals == std::string::npos) continue;
        // The split is at the first '=', so "url = a=b" answers "a=b" with its case kept.
        if (EqualsIgnoringCase(Trimmed(text.substr(0, equals)), name)) return Trimmed(text.substr(equals + 1));
    }
    return std::string();
}
