/*
 * Finds the documents folder in a fixed order. First comes the XDG_DOCUMENTS_DIR variable, then
 * the last XDG_DOCUMENTS_DIR entry of user-dirs.dirs, then ~/Documents if it is a folder, and last
 * the home folder. The variable and the file entry share ExpandUserDirsValue, which turns
 * "$HOME/..." into a path below the home folder and rejects relative values.
 */
#include "platform/documents_folder.h"

#include "platform/config_folder.h"
#include "platform/home_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A user-dirs value is "$HOME/<relative>" or an absolute path; "$HOME" alone
// (or "$HOME/") means the folder is switched off.
std::string ExpandUserDirsValue(const std::string& value, const std::string& home) {
    static const std::string kHome = "$HOME";
    if (value.compare(0, kHome.size(), kHome) == 0) {
        std::string rest = value.substr(kHome.size());
        while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
        if (rest.empty() || home.empty()) return std::string();
        return home + "/" + rest;
    }
    if (!value.empty() && value.front() == '/') return value;
    return std::string();
}

// The XDG_DOCUMENTS_DIR entry of user-dirs.dirs: KEY="value" lines, '#'
// comments, a backslash escapes the next character.
std::string ReadUserDirsEntry(const std::string& home) {
    const std::string folder = XdgConfigFolder();
    if (folder.empty()) return std::string();
    // A missing or unreadable file reads no lines and so answers empty.
    std::ifstream in(folder + "/user-dirs.dirs");
    static const std::string kKey = "XDG_DOCUMENTS_DIR";
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        size_t pos = line.find_first_not_of(" \t");
        if (pos == std::string::npos || line[pos] == '#') continue;
        if (line.compare(pos, kKey.size(), kKey) != 0) continue;
        pos += kKey.size();
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos || line[pos] != '=') continue;
        pos = line.find_first_not_of(" \t", pos + 1);
        if (pos == std::string::npos || line[pos] != '"') continue;
        std::string value;
        bool closed = false;
        for (size_t i = pos + 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (closed) found = ExpandUserDirsValue(value, home);  // the last entry wins
    }
    return found;
}

}  // namespace

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && *env) {
        // A value that expands to empty, such as a relative one, falls through to the user-dirs
        // file.
        std::string expanded = ExpandUserDirsValue(env, home);
        if (!expanded.empty()) return WithoutTrailingSeparators(expanded);
    }
    std::string fromUserDirs = ReadUserDirsEntry(home);
    if (!fromUserDirs.empty()) return WithoutTrailingSeparators(fromUserDirs);
    if (home.empty()) return std::string();
    // Only this fallback checks that the folder exists; the earlier answers are taken as named.
    if (IsFolder(home + "/Documents")) return home + "/Documents";
    return home;
}

// Lists the two fallbacks DocumentsFolder uses at its end, in the same order.
std::vector<std::string> UnnamedDocumentsFolders() {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    return {home + "/Documents", home};
}
