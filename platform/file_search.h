// File search by wildcard pattern: find first, find next, close.
//
// The pattern is a folder and a name pattern ("/data/*.QVD"); "*" stands for
// any run of characters and "?" for one. Names match without regard to ASCII
// case, so ".QVD" and ".qvd" files both match. "." and ".." never match.
#pragma once

#include <string>
#include <vector>

class CFileSearch {
public:
    // Lists the folder and keeps the matches in name order; false when
    // nothing matches or the folder cannot be read.
    bool FindFirst(const std::string& pattern);
    // Moves to the next match; false after the last.
    bool FindNext();
    void Close();

    // The current match: its name without folder, its full path, and
    // whether it is a folder.
    const std::string& Name() const;
    std::string FullPath() const;
    bool IsFolder() const;

private:
    struct Match {
        std::string name;
        bool isFolder = false;
    };
    std::string m_folder;  // with trailing separator, or empty for the working folder
    std::vector<Match> m_matches;
    size_t m_current = 0;
};

// Whole-name match of a wildcard pattern, ignoring ASCII case.
bool MatchesWildcard(const std::string& name, const std::string& pattern);
