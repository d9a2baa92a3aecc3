/*
 * Keeps an in-memory snapshot of a folder's matching entries, sorted by name, with a cursor over
 * it. FindFirst resets everything, splits the pattern at its last '/', lists the folder and keeps
 * each name that MatchesWildcard accepts. FindNext then advances the cursor; Name, FullPath and
 * IsFolder read the entry under it and answer empty or false once it is past the end.
 */
#include "platform/file_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

}  // namespace

// For example, "a.qvd" against "*.QVD": '*' first matches nothing, 'a' fails against '.', so the
// star takes 'a' and the rest matches case-folded.
bool MatchesWildcard(const std::string& name, const std::string& pattern) {
    // Iterative match with one back-track point for the last "*".
    size_t n = 0, p = 0;
    size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool CFileSearch::FindFirst(const std::string& pattern) {
    Close();
    const size_t slash = pattern.rfind('/');
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    // The folder keeps its trailing '/', so m_folder plus a name is the full path.
    m_folder = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    // A pattern ending in '/' has no name part and finds nothing.
    if (namePattern.empty()) return false;

    DIR* dir = opendir(m_folder.empty() ? "." : m_folder.c_str());
    if (!dir) return false;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesWildcard(name, namePattern)) continue;
        struct stat st;
        Match match;
        match.name = name;
        // stat follows links, so a link to a folder counts as a folder; a failed stat counts as
        // not a folder.
        match.isFolder = stat((m_folder + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        m_matches.push_back(std::move(match));
    }
    closedir(dir);
    // Byte order is case-sensitive, so "B.qvd" sorts before "a.qvd".
    std::sort(m_matches.begin(), m_matches.end(), [](const Match& a, const Match& b) { return a.name < b.name; });
    m_current = 0;
    return !m_matches.empty();
}

bool CFileSearch::FindNext() {
    // Past the end the cursor stops at the size, so later calls keep answering false.
    if (m_current >= m_matches.size()) return false;
    ++m_current;
    return m_current < m_matches.size();
}

void CFileSearch::Close() {
    m_matches.clear();
    m_folder.clear();
    m_current = 0;
}

const std::string& CFileSearch::Name() const {
    return m_current < m_matches.size() ? m_matches[m_current].name : EmptyName();
}

std::string CFileSearch::FullPath() const {
    return m_current < m_matches.size() ? m_folder + m_matches[m_current].name : std::string();
}

bool CFileSearch::IsFolder() const {
    return m_current < m_matches.size() && m_matches[m_current].isFolder;
}
