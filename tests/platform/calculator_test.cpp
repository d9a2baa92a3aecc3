// The calculator stand-in: an open calculator is brought forward, else the
// first installed one is started on its own, by path and without a shell.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/calculator.h"
#include "scoped_environment.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a missing file.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a shell script with mode 0755, so it can be run by its path.
void WriteScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
}

// The detached calculator writes its marker some time after the start.
bool AppearsSoon(const fs::path& path) {
    // Polls 200 times at 10 ms, about 2 s, and requires content, because the file can exist before
    // it is written.
    for (int i = 0; i < 200; ++i) {
        if (fs::exists(path) && !ReadText(path).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class Calculator : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh folder, so markers from other tests cannot leak in.
        folder = MakeTestScratchFolder("calculator");
        ASSERT_FALSE(folder.empty());
        // The window tool records its arguments and answers "found" when
        // the file "open" exists.
        WriteScript(folder / "xdotool", "for a in \"$@\"; do echo \"$a\"; done > '" + (folder / "tool-ran").string() +
                                            "'\n" + "test -e '" + (folder / "open").string() + "'\n");
        // Each calculator lists its open files.
        for (const char* name : {"first", "second"})
            WriteScript(folder / name, "ls /proc/$$/fd > '" + (folder / name).string() + ".ran'\n");
        programs.windowTool = (folder / "xdotool").string();
        // The pattern contains a space and a "|" and must reach the tool as one argument.
        programs.windowClasses = "^(calc|other calc)$";
        // The missing path, the bare name "first" and (in a later test) an empty entry do not
        // count as installed, so the absolute "first" is the one started.
        programs.calculators = {(folder / "missing").string(), "first", (folder / "first").string(),
                                (folder / "second").string()};
    }

    fs::path folder;
    CalculatorPrograms programs;
    // A display is set for every test, so the window search runs unless a test removes it.
    ScopedEnvironment display{"DISPLAY", ":42"};
};

TEST_F(Calculator, BringsAnOpenCalculatorForwardInsteadOfStartingOne) {
    // With "open" present the tool script exits 0, which means a window was found.
    std::ofstream(folder / "open") << "";
    EXPECT_EQ(OpenCalculator(programs), CalculatorResult::Raised);
    EXPECT_EQ(ReadText(folder / "tool-ran"), "search\n--onlyvisible\n--class\n^(calc|other calc)$\nwindowactivate\n")
        << "one argument vector, nothing split or expanded by a shell";
    // Gives a wrongly started calculator time to leave its marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder / "first.ran"));
}

TEST_F(Calculator, StartsTheFirstInstalledCalculatorByItsAbsolutePath) {
    EXPECT_EQ(OpenCalculator(programs), CalculatorResult::Started);
    // The tool ran and found no window before "first" was started.
    EXPECT_TRUE(fs::exists(folder / "tool-ran"));
    EXPECT_TRUE(AppearsSoon(folder / "first.ran"));
    EXPECT_FALSE(fs::exists(folder / "second.ran"));
}

TEST_F(Calculator, WithoutADisplayStartsOneWithoutLookingForWindows) {
    // Even though "open" exists, the tool must not run without a display.
    ScopedEnvironment noDisplay("DISPLAY", nullptr);
    std::ofstream(folder / "open") << "";
    EXPECT_EQ(OpenCalculator(programs), CalculatorResult::Started);
    EXPECT_FALSE(fs::exists(folder / "tool-ran"));
    EXPECT_TRUE(AppearsSoon(folder / "first.ran"));
}

TEST_F(Calculator, AStartedCalculatorHoldsNoneOfOurOpenFiles) {
    // A file of ours that is not closed on exec, such as a lock.
    const int file = open((folder / "lock").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(dup2(file, 57), 57);
    EXPECT_EQ(OpenCalculator(programs), CalculatorResult::Started);
    ASSERT_TRUE(AppearsSoon(folder / "first.ran"));
    std::istringstream listed(ReadText(folder / "first.ran"));
    // The child's fd listing must not include 57.
    for (std::string descriptor; listed >> descriptor;) EXPECT_NE(descriptor, "57");
    close(57);
    close(file);
}

TEST_F(Calculator, NoneInstalledIsAnsweredSoTheCallerCanSaySo) {
    programs.calculators = {(folder / "missing").string(), "first", ""};
    EXPECT_EQ(OpenCalculator(programs), CalculatorResult::NoneInstalled);
    programs.calculators.clear();
    // Neither an empty list nor a missing tool gets anything started.
    programs.windowTool = (folder / "no-tool").string();
    EXPECT_EQ(OpenCalculator(programs), CalculatorResult::NoneInstalled);
}

}  // namespace
