// The sender's process and socket folder stand-ins: a child started with
// secret lines on its standard input only, watched and killed; the private
// folder refused when another could enter or replace it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/child_process.h"
#include "platform/private_folder.h"
#include "platform/system_random.h"
#include "scoped_environment.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WaitForEnd(CChildProcess& child) {
    for (int i = 0; i < 500 && child.IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !child.IsRunning();
}

TEST(ChildProcessTest, InputReachesStandardInputOnly) {
    const std::string folder = MakeTestScratchFolder("child-process");
    const std::string script = folder + "child";
    {
        std::ofstream out(script);
        // What the child saw: its arguments, its input and where its open
        // files lead. The shell's own files (the script, saved descriptors,
        // a pipe's ends while it starts a pipeline) come and go, so the
        // listing is searched for our file rather than counted.
        out << "#!/bin/sh\n"
               "echo \"$@\" > \"$1\"\n"
               "cat >> \"$1\"\n"
               "ls -l /proc/$$/fd > \"$1.fd\"\n"
               "exit 7\n";
    }
    chmod(script.c_str(), 0700);
    // An open file of ours must not reach the child.
    std::ofstream(folder + "ours") << "ours";
    const int ours = open((folder + "ours").c_str(), O_RDONLY);
    ASSERT_GE(ours, 0);

    CChildProcess child;
    ASSERT_TRUE(child.Start(script, {folder + "seen", "42"}, "/run/sock\nsecret\n"));
    EXPECT_FALSE(child.Start(script, {}, ""));
    ASSERT_TRUE(WaitForEnd(child));
    close(ours);
    EXPECT_EQ(child.ExitStatus(), 7);
    std::istringstream seen(ReadText(folder + "seen"));
    std::string line;
    std::getline(seen, line);
    EXPECT_EQ(line, folder + "seen 42");
    std::getline(seen, line);
    EXPECT_EQ(line, "/run/sock");
    std::getline(seen, line);
    EXPECT_EQ(line, "secret");
    const std::string descriptors = ReadText(folder + "seen.fd");
    EXPECT_NE(descriptors.find("/seen.fd"), std::string::npos) << descriptors;
    EXPECT_EQ(descriptors.find("/ours"), std::string::npos) << descriptors;
}

TEST(ChildProcessTest, TheChildGetsNoneOfTheUsersEnvironment) {
    const std::string folder = MakeTestScratchFolder("child-environment");
    const std::string script = folder + "child";
    std::ofstream(script) << "#!/bin/sh\nenv > \"$1\"\n";
    chmod(script.c_str(), 0700);
    ScopedEnvironment keys("SSLKEYLOGFILE", (folder + "keys").c_str());
    ScopedEnvironment proxy("https_proxy", "http://127.0.0.1:9/");
    ScopedEnvironment preload("LD_PRELOAD", "");
    ScopedEnvironment home("HOME", folder.c_str());

    CChildProcess child;
    ASSERT_TRUE(child.Start(script, {folder + "seen"}, ""));
    ASSERT_TRUE(WaitForEnd(child));
    std::istringstream seen(ReadText(folder + "seen"));
    std::vector<std::string> names;
    for (std::string line; std::getline(seen, line);) {
        const std::string name = line.substr(0, line.find('='));
        // The shell adds its own; sanitizer settings pass in a checked build.
        if (name != "PWD" && name != "SHLVL" && name != "_" && name.find("SAN_OPTIONS") == std::string::npos)
            names.push_back(name);
    }
    EXPECT_EQ(names, std::vector<std::string>{"PATH"});
}

TEST(ChildProcessTest, KillEndsARunningChild) {
    CChildProcess child;
    ASSERT_TRUE(child.Start("/bin/sleep", {"30"}, ""));
    EXPECT_TRUE(child.IsRunning());
    const pid_t pid = child.Pid();
    child.Kill();
    EXPECT_FALSE(child.IsRunning());
    EXPECT_EQ(child.ExitStatus(), -1);
    // Reaped: the id names no child of ours any more.
    EXPECT_NE(kill(pid, 0), 0);
}

TEST(ChildProcessTest, OnlyAbsolutePathsOfPrograms) {
    CChildProcess child;
    EXPECT_FALSE(child.Start("sleep", {"1"}, ""));
    EXPECT_FALSE(child.Start("/nonexistent/qv2008d", {}, ""));
    EXPECT_FALSE(child.Start("/etc/hostname", {}, ""));
    EXPECT_FALSE(child.IsRunning());
}

TEST(PrivateFolderTest, OnlyARealFolderOfOursWithoutRightsForOthers) {
    const std::string folder = MakeTestScratchFolder("private-folder");
    const std::string made = folder + "made";
    ASSERT_TRUE(EnsurePrivateFolder(made));
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(EnsurePrivateFolder(made));

    const std::string open = folder + "open";
    ASSERT_EQ(mkdir(open.c_str(), 0700), 0);
    chmod(open.c_str(), 0750);
    EXPECT_FALSE(EnsurePrivateFolder(open));
    // Refused, and left as it was.
    ASSERT_EQ(stat(open.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);

    const std::string link = folder + "link";
    ASSERT_EQ(symlink(made.c_str(), link.c_str()), 0);
    EXPECT_FALSE(EnsurePrivateFolder(link));

    const std::string file = folder + "file";
    std::ofstream(file) << "x";
    EXPECT_FALSE(EnsurePrivateFolder(file));
    EXPECT_FALSE(EnsurePrivateFolder("relative/folder"));
    // A folder another user owns (the system's root folder).
    EXPECT_FALSE(EnsurePrivateFolder("/"));
}

// Folders left by a program that ended during a send go; those a running
// program holds, those still being set up (no socket yet), a user's own
// file of the socket's name, other names and symbolic links stay.
TEST(PrivateFolderTest, OnlyUnheldFoldersWithTheirSocketAreRemoved) {
    const std::string parent = MakeTestScratchFolder("left-folders");
    enum class Entry { None, Socket, File };
    const auto make = [&](const std::string& name, Entry entry) {
        const std::string path = parent + name;
        EXPECT_EQ(mkdir(path.c_str(), 0700), 0);
        if (entry == Entry::Socket) {
            EXPECT_EQ(mknod((path + "/link").c_str(), S_IFSOCK | 0600, 0), 0);
        }
        if (entry == Entry::File) std::ofstream(path + "/link") << "eigen";
        return path;
    };
    const std::string left = make("qv-1-left", Entry::Socket);
    const std::string held = make("qv-1-held", Entry::Socket);
    const std::string settingUp = make("qv-1-new", Entry::None);
    const std::string own = make("qv-1-eigen", Entry::File);
    const std::string other = make("other", Entry::Socket);
    const std::string target = make("target", Entry::Socket);
    ASSERT_EQ(symlink(target.c_str(), (parent + "qv-1-link").c_str()), 0);
    const int hold = HoldFolder(held);
    ASSERT_GE(hold, 0);
    // A second hold, as another program would try, fails while it is held.
    EXPECT_EQ(HoldFolder(held), -1);

    RemoveUnheldFolders(parent.substr(0, parent.size() - 1), "qv-1-", "link");
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(held + "/link"));
    EXPECT_TRUE(fs::exists(settingUp));
    EXPECT_TRUE(fs::is_regular_file(own + "/link"));
    EXPECT_TRUE(fs::exists(other + "/link"));
    EXPECT_TRUE(fs::exists(target + "/link"));
    EXPECT_TRUE(fs::is_symlink(parent + "qv-1-link"));

    close(hold);
    RemoveUnheldFolders(parent, "qv-1-", "link");
    EXPECT_FALSE(fs::exists(held));
}

TEST(SystemRandomTest, FillsTheBuffer) {
    unsigned char a[16] = {}, b[16] = {};
    ASSERT_TRUE(SystemRandomBytes(a, sizeof a));
    ASSERT_TRUE(SystemRandomBytes(b, sizeof b));
    EXPECT_NE(std::string(reinterpret_cast<char*>(a), 16), std::string(reinterpret_cast<char*>(b), 16));
}

}  // namespace
