// The real program under the X server: it starts without OpenGL drivers,
// shows its main window, its splash gone, and ends with 0 when that window is closed and the exit
// question answered; a screen under 800x600 and a
// second start by the same user end with an error box and exit code 1.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "gui_test_support.h"
#include "support/scratch_folder.h"

namespace {

// The program title and the title of the first screen.
const char kMainTitle[] = "Kroostvergoeding 2008 aanvragen of wijzigen - Aanvraag";
const char kErrorTitle[] = "Fout!";
const char kQuestionTitle[] = "Let op!";
constexpr int kStartMs = 20000;
constexpr int kEndMs = 15000;

// The OpenGL libraries and drivers mapped into the process, one a line.
std::string LoadedGlDrivers(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        const size_t slash = line.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash + 1);
        if (file.find("_dri.so") != std::string::npos || file.rfind("libGLX", 0) == 0 || file.rfind("libEGL", 0) == 0)
            found.insert(file);
    }
    std::string list;
    for (const std::string& file : found) list += file + "\n";
    return list;
}

// Closes the main window and answers the program's exit question with Ja.
void CloseAndConfirm(unsigned long window, pid_t pid, const char* display = nullptr) {
    ASSERT_TRUE(RequestClose(window, display));
    const unsigned long question = WaitForWindow(kQuestionTitle, kStartMs, display, pid);
    ASSERT_NE(0u, question) << "no exit question";
    ASSERT_TRUE(PressKeys(question, "alt+j", display));
}

TEST(ProgramRunTest, StartsAndEndsWithZeroWhenTheMainWindowCloses) {
    const std::string home = MakeTestScratchFolder("program-home");
    ProgramRun program(home);
    const unsigned long window = WaitForWindow(kMainTitle, kStartMs, nullptr, program.Pid());
    ASSERT_NE(0u, window) << "the main window did not appear";
    EXPECT_TRUE(FindWindowsByTitle(kErrorTitle, nullptr, program.Pid()).empty());
    // The splash (the program's one window without a title) goes as soon as
    // the main window is up, long before its own six seconds.
    const auto shown = std::chrono::steady_clock::now();
    while (!FindWindowsByTitle("", nullptr, program.Pid()).empty() &&
           std::chrono::steady_clock::now() - shown < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(FindWindowsByTitle("", nullptr, program.Pid()).empty()) << SaveScreenshot("ProgramRunTest.Splash");
    // The program draws nothing with OpenGL: the toolkit loads no GL driver.
    EXPECT_EQ("", LoadedGlDrivers(program.Pid()));
    CloseAndConfirm(window, program.Pid());
    EXPECT_EQ(0, program.WaitForExit(kEndMs));
}

TEST(ProgramRunTest, ASecondStartBySameUserStopsWithAnErrorBox) {
    const std::string home = MakeTestScratchFolder("program-home");
    ProgramRun first(home);
    const unsigned long window = WaitForWindow(kMainTitle, kStartMs, nullptr, first.Pid());
    ASSERT_NE(0u, window);

    ProgramRun second(home);
    const unsigned long box = WaitForWindow(kErrorTitle, kStartMs, nullptr, second.Pid());
    ASSERT_NE(0u, box) << "the second start showed no error box";
    // Closing an OK-only box answers OK; the start then ends.
    ASSERT_TRUE(RequestClose(box));
    EXPECT_EQ(1, second.WaitForExit(kEndMs));

    // The first one runs on and still closes normally.
    CloseAndConfirm(window, first.Pid());
    EXPECT_EQ(0, first.WaitForExit(kEndMs));
}

TEST(ProgramRunTest, AScreenNarrowerThan800StopsWithTheResolutionBox) {
    for (const char* screen : {"799x600x24", "800x600x24"}) {
        SCOPED_TRACE(screen);
        OwnXServer server(screen);
        ASSERT_FALSE(server.Display().empty()) << "no X server of its own";
        const char* display = server.Display().c_str();
        ProgramRun program(MakeTestScratchFolder("program-home"), display);
        if (std::string(screen) == "800x600x24") {
            // The smallest screen that passes.
            const unsigned long window = WaitForWindow(kMainTitle, kStartMs, display, program.Pid());
            ASSERT_NE(0u, window) << SaveScreenshot("ProgramRunTest.800x600", display);
            CloseAndConfirm(window, program.Pid(), display);
            EXPECT_EQ(0, program.WaitForExit(kEndMs));
            continue;
        }
        const unsigned long box = WaitForWindow(kErrorTitle, kStartMs, display, program.Pid());
        ASSERT_NE(0u, box) << SaveScreenshot("ProgramRunTest.799x600", display);
        EXPECT_TRUE(FindWindowsByTitle(kMainTitle, display, program.Pid()).empty());
        ASSERT_TRUE(RequestClose(box, display));
        EXPECT_EQ(1, program.WaitForExit(kEndMs));
    }
}

}  // namespace
