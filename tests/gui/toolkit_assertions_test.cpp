// A failed toolkit assertion never waits for an answer: in the tests it
// fails the running test at once with its text, and in the program it is a
// line on the error output while the program goes on without a dialog.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include <wx/debug.h>
#include <wx/toplevel.h>

#include "gui/wx/system/toolkit_assertions.h"
#include "gui_test_support.h"

namespace {

// What the process writes to its error output while this lives.
class CaughtErrorOutput {
public:
    CaughtErrorOutput() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = dup(STDERR_FILENO);
        if (m_file && m_saved >= 0) dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CaughtErrorOutput() {
        Restore();
        if (m_file) std::fclose(m_file);
    }
    CaughtErrorOutput(const CaughtErrorOutput&) = delete;
    CaughtErrorOutput& operator=(const CaughtErrorOutput&) = delete;

    // Gives the error output back; what was written meanwhile.
    std::string Text() {
        Restore();
        std::string text;
        if (!m_file) return text;
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

int ShownTopLevelWindows() {
    int shown = 0;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown()) ++shown;
    return shown;
}

TEST(ToolkitAssertionsTest, AFailedAssertionFailsTheTestAtOnceWithItsText) {
    ASSERT_TRUE(ToolkitStarted());
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("a deliberate failure"), "a deliberate failure");
    EXPECT_NONFATAL_FAILURE(wxASSERT(1 + 1 == 3), "1 + 1 == 3");
}

TEST(ToolkitAssertionsTest, TheProgramWritesAFailedAssertionToTheErrorOutputAndShowsNoDialog) {
    ASSERT_TRUE(ToolkitStarted());
    const int shownBefore = ShownTopLevelWindows();
    const wxAssertHandler_t tests = wxSetAssertHandler(nullptr);
    LogToolkitAssertions();
    CaughtErrorOutput caught;
    wxFAIL_MSG("a deliberate failure");
    Pump(100);
    const int shownAfter = ShownTopLevelWindows();
    const std::string written = caught.Text();
    wxSetAssertHandler(tests);

    EXPECT_NE(std::string::npos, written.find("a deliberate failure")) << written;
    EXPECT_NE(std::string::npos, written.find("toolkit_assertions_test.cpp")) << written;
    EXPECT_EQ(shownBefore, shownAfter) << "a window came up";
}

}  // namespace
