// The amounts-file builder refuses a table that would give the program wrong
// figures, names the fault, and writes no file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"

// posix_spawn takes the environment explicitly, so the builder runs with the test's own.
extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A missing fragment fails the current case through EXPECT_NE, but the text is returned unchanged
// so the loop still goes on.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Runs the builder on a table; answers its exit status, with what it wrote
// on standard error in `message`.
int RunBuilder(const fs::path& table, const fs::path& output, std::string& message) {
    // The builder's standard error, descriptor 2, goes to a file beside the output, created or
    // emptied on each run, so its text can be read back after the child exits.
    const fs::path errors = output.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv needs writable char pointers, so the paths are held in strings and the flags in char
    // arrays rather than passed as literals.
    std::string tool = QV_AMOUNTS_BUILDER, from = table.string(), out = output.string();
    char fromFlag[] = "--from", outFlag[] = "--output", headerFlag[] = "--header", header[] = "Bedragen QV2008";
    char* argv[] = {tool.data(), fromFlag, from.data(), outFlag, out.data(), headerFlag, header, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // -1 stands for a child that could not start or did not exit normally, so it never equals the
    // 0 or 1 the test expects.
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    message = ReadText(errors);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AmountsBuilder, RefusesTablesThatWouldGiveWrongFigures) {
    const std::string year = ReadText(fs::path(QV_SOURCE_DIR) / "data/amounts/amounts_2008.txt");
    ASSERT_FALSE(year.empty());
    const std::string lastBracket = "bracket  101100   0.3560   0.8345";
    // Every faulty case below is made by editing this table. A fragment that is no longer in it
    // would leave a case testing nothing, so the test stops here instead.
    ASSERT_NE(year.find(lastBracket), std::string::npos) << "the year's table changed: adapt the cases";

    // Each case breaks one rule. Removing the last bracket leaves 58 of the 59 required, and
    // writing 96.50 where 0.9650 stood gives a factor as a percentage.
    const struct {
        const char* fault;
        std::string table;
        const char* message;
    } cases[] = {
        {"percentage for a factor", ReplaceOnce(year, "17000   0.9650", "17000   96.50"), "not a percentage"},
        {"a bracket missing", ReplaceOnce(year, lastBracket, ""), "58 brackets, not 59"},
        {"limits falling", ReplaceOnce(year, "18300", "16000"), "limits must rise"},
        {"unknown name", year + "max_uurtarief 6.10\n", "unknown name"},
        {"amount twice", year + "max_hourly_rate_day_care 6.20\n", "given twice"},
        {"amount missing", ReplaceOnce(year, "uncovered_contribution_factor   0.965", ""), "is missing"},
        {"text for a number", ReplaceOnce(year, "max_test_income                 999999", "max_test_income 999.999,00"),
         "not a whole number"},
    };
    const fs::path folder = MakeTestScratchFolder("amounts");
    ASSERT_FALSE(folder.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const fs::path table = folder / "table.txt";
        const fs::path output = folder / "qv2008.bdr";
        // Removing any earlier output makes the check that nothing was written depend on this run
        // alone.
        fs::remove(output);
        WriteText(table, c.table);
        std::string message;
        EXPECT_EQ(RunBuilder(table, output, message), 1);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // The fault must be reported after the table's file name and a colon.
        EXPECT_NE(message.find("table.txt:"), std::string::npos) << "names file and line: " << message;
        EXPECT_FALSE(fs::exists(output));
    }

    // The year's own table passes.
    WriteText(folder / "table.txt", year);
    std::string message;
    // The unedited table must build with exit status 0 and leave the output file.
    EXPECT_EQ(RunBuilder(folder / "table.txt", folder / "qv2008.bdr", message), 0) << message;
    EXPECT_TRUE(fs::exists(folder / "qv2008.bdr"));
}

}  // namespace
