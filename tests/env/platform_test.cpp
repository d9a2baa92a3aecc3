/*
 * Exercises the platform layer: wildcard file search, reading INI-style profile values, and
 * locating the profile file and documents folder through XDG variables and files. It also covers
 * the legacy and program folders and creating nested folders. The fixture tests work inside the
 * scratch and home folders supplied by EnvironmentTest and change environment variables through
 * SetVariable and UnsetVariable.
 */
#include "env_test_support.h"

#include "platform/documents_folder.h"
#include "platform/file_search.h"
#include "platform/legacy_folder.h"
#include "platform/make_folders.h"
#include "platform/profile_value.h"
#include "platform/program_path.h"

#include <sys/stat.h>

#include <unistd.h>

namespace {

class PlatformTest : public EnvironmentTest {};

TEST_F(PlatformTest, FileSearchMatchesWithoutRegardToCase) {
    // Only names whose whole extension is .qvd, in any case, should match. d.QVB and e.QVD.bak are
    // written as names that must not match.
    for (const char* name : {"b.QVD", "a.qvd", "c.Qvd", "d.QVB", "e.QVD.bak"}) WriteTextFile(scratch + name, "");
    // A folder matching the pattern is reported too, flagged through IsFolder.
    MakeFolder(scratch + "f.qvd");

    CFileSearch search;
    std::vector<std::string> found;
    std::vector<bool> folders;
    for (bool more = search.FindFirst(scratch + "*.QVD"); more; more = search.FindNext()) {
        found.push_back(search.Name());
        folders.push_back(search.IsFolder());
    }
    // Results come in name order, not in the order the files were written.
    EXPECT_EQ((std::vector<std::string>{"a.qvd", "b.QVD", "c.Qvd", "f.qvd"}), found);
    EXPECT_EQ((std::vector<bool>{false, false, false, true}), folders);

    EXPECT_FALSE(search.FindFirst(scratch + "*.XXX"));
    // A pattern in a missing folder gives false.
    EXPECT_FALSE(search.FindFirst(scratch + "missing/*.QVD"));
    // ? stands for exactly one character, and case is ignored here as well.
    EXPECT_TRUE(search.FindFirst(scratch + "?.qvb"));
    EXPECT_EQ(scratch + "d.QVB", search.FullPath());
}

TEST(WildcardTest, WholeNameMatch) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // The pattern must cover the whole name: "123.QVDX" fails on its trailing X, and "ac" fails
    // because ? needs one character. * also matches an empty name or an empty part before ".qvd".
    const Case cases[] = {
        {"123.QVD", "*.qvd", true}, {"123.QVDX", "*.qvd", false}, {".qvd", "*.QVD", true}, {"a.b.qvd", "*.qvd", true},
        {"abc", "a?c", true},       {"ac", "a?c", false},         {"abc", "*", true},      {"", "*", true},
        {"abc", "a*b*c", true},     {"aXbYc", "a*b*d", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.match, MatchesWildcard(c.name, c.pattern)) << c.name << " ~ " << c.pattern;
}

TEST_F(PlatformTest, ProfileValueIsReadOnlyAndAbsentGivesEmpty) {
    EXPECT_EQ("", ReadProfileValue("qv2008", "Bestanden", "Data"));  // no file
    EXPECT_EQ(home + "/.config/Tarvelonkantoor/qv2008.ini", ProfileFilePath("qv2008"));

    MakeFolder(home + "/.config");
    MakeFolder(home + "/.config/Tarvelonkantoor");
    const std::string path = home + "/.config/Tarvelonkantoor/qv2008.ini";
    // Keys before any section or in another section are skipped, and the section name matches
    // without regard to case or surrounding blanks. Lines starting with ; or # are comments. The
    // key matches without regard to case, blanks and a trailing carriage return are trimmed from
    // the value, and the first Data in the section wins over the second.
    WriteTextFile(path,
                  "; instellingen\n"
                  "Data=/buiten/sectie\n"
                  "[Anders]\n"
                  "Data=/verkeerde/sectie\n"
                  "[ BESTANDEN ]\n"
                  "# opmerking\n"
                  "Overig=1\n"
                  "DATA = /goed/pad \r\n"
                  "Data=/tweede\n");
    // Size and modification time are taken before reading, so the end of the test can show that
    // reading leaves the file unchanged.
    struct stat before;
    ASSERT_EQ(0, stat(path.c_str(), &before));

    EXPECT_EQ("/goed/pad", ReadProfileValue("qv2008", "Bestanden", "Data"));
    EXPECT_EQ("1", ReadProfileValue("qv2008", "bestanden", "overig"));
    EXPECT_EQ("", ReadProfileValue("qv2008", "Bestanden", "Pad"));
    // A profile name without a file gives empty, as does a name that climbs out of the folder with
    // "..".
    EXPECT_EQ("", ReadProfileValue("qv2007", "Bestanden", "Data"));
    EXPECT_EQ("", ReadProfileValue("../Tarvelonkantoor/qv2008", "Bestanden", "Data"));

    struct stat after;
    ASSERT_EQ(0, stat(path.c_str(), &after));
    EXPECT_EQ(before.st_mtime, after.st_mtime);
    EXPECT_EQ(before.st_size, after.st_size);
}

TEST_F(PlatformTest, ProfileFileFollowsXdgConfigHome) {
    SetVariable("XDG_CONFIG_HOME", scratch + "config");
    EXPECT_EQ(scratch + "config/Tarvelonkantoor/qv2008.ini", ProfileFilePath("qv2008"));
    SetVariable("XDG_CONFIG_HOME", "relatief");  // ignored, as the base-directory rules say
    EXPECT_EQ(home + "/.config/Tarvelonkantoor/qv2008.ini", ProfileFilePath("qv2008"));
    UnsetVariable("XDG_CONFIG_HOME");
    EXPECT_EQ(home + "/.config/Tarvelonkantoor/qv2008.ini", ProfileFilePath("qv2008"));
}

TEST_F(PlatformTest, DocumentsFolderInXdgOrder) {
    EXPECT_EQ(home + "/Documenten", DocumentsFolder());
    // $HOME in the variable becomes the home folder, and the trailing slash is dropped.
    SetVariable("XDG_DOCUMENTS_DIR", "$HOME/Mijn documenten/");
    EXPECT_EQ(home + "/Mijn documenten", DocumentsFolder());

    UnsetVariable("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(home, DocumentsFolder());  // nothing configured, no ~/Documents
    MakeFolder(home + "/Documents");
    EXPECT_EQ(home + "/Documents", DocumentsFolder());

    MakeFolder(home + "/.config");
    // With the variable unset, the entry in user-dirs.dirs is used, and escaped quotes inside its
    // quoted value become plain quotes.
    WriteTextFile(home + "/.config/user-dirs.dirs",
                  "# xdg-user-dirs\n"
                  "XDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Docs \\\"2008\\\"\"\n");
    EXPECT_EQ(home + "/Docs \"2008\"", DocumentsFolder());
    WriteTextFile(home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/documenten\"\n");
    EXPECT_EQ("/srv/documenten", DocumentsFolder());
    WriteTextFile(home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");  // switched off
    // A value of just "$HOME/" is ignored, so the ~/Documents made above is the answer again.
    EXPECT_EQ(home + "/Documents", DocumentsFolder());
}

TEST_F(PlatformTest, LegacyFolderAndProgramPath) {
    EXPECT_EQ(home + "/Tarvkan/", LegacyFolder());

    // readlink writes no terminator, so one byte is kept spare and the string is built from the
    // returned length n.
    char real[4096];
    const ssize_t n = readlink("/proc/self/exe", real, sizeof real - 1);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(real, static_cast<size_t>(n)), ProgramFilePath());
    SetProgramFilePathOverride("/opt/qv/qv2008");
    EXPECT_EQ("/opt/qv/qv2008", ProgramFilePath());
    // The folder is the path up to and including its last slash; a bare name with no slash gives
    // "./".
    EXPECT_EQ("/opt/qv/", ProgramFolder());
    SetProgramFilePathOverride("qv2008");
    EXPECT_EQ("./", ProgramFolder());
    // An empty override switches back to the real executable path.
    SetProgramFilePathOverride("");
    EXPECT_EQ(std::string(real, static_cast<size_t>(n)), ProgramFilePath());
}

TEST_F(PlatformTest, MakeFoldersCreatesEveryLevelOwnerOnly) {
    const std::string deep = scratch + "a/b/c/";
    EXPECT_TRUE(MakeFolders(deep));
    for (const std::string& level : {scratch + "a", scratch + "a/b", scratch + "a/b/c"}) {
        struct stat st;
        ASSERT_EQ(0, stat(level.c_str(), &st)) << level;
        // Only the permission bits are compared: each created level is readable, writable and
        // searchable by its owner alone.
        EXPECT_EQ(0700u, st.st_mode & 0777u) << level;
    }
    EXPECT_TRUE(MakeFolders(deep));  // already there
    WriteTextFile(scratch + "file", "");
    // A plain file along the path makes creation fail, and FolderExists does not count a file as a
    // folder.
    EXPECT_FALSE(MakeFolders(scratch + "file/sub"));
    EXPECT_FALSE(FolderExists(scratch + "file"));
}

}  // namespace
