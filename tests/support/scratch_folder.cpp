#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Removes the scratch folders of a test that passed when it ends, and
// those made outside any test when the whole run passed; a failure's
// folders stay, with whatever they hold (a screenshot, the program's
// files), for looking into it. A window test's folder holds a program
// home and pictures, so a run that kept them all filled the disk.
class ScratchCleaner : public testing::EmptyTestEventListener {
public:
    void Add(const std::string& folder) {
        (testing::UnitTest::GetInstance()->current_test_info() ? m_ofTest : m_ofRun).push_back(folder);
    }

private:
    void OnTestEnd(const testing::TestInfo& info) override {
        if (info.result() && !info.result()->Failed()) RemoveAll(m_ofTest);
        m_ofTest.clear();
    }
    void OnTestProgramEnd(const testing::UnitTest& run) override {
        if (run.Passed()) RemoveAll(m_ofRun);
        m_ofRun.clear();
    }
    static void RemoveAll(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    std::vector<std::string> m_ofTest;
    std::vector<std::string> m_ofRun;
};

ScratchCleaner& Cleaner() {
    // The listener list owns it once appended.
    static ScratchCleaner* cleaner = [] {
        auto* made = new ScratchCleaner;
        testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *cleaner;
}

}  // namespace

std::string MakeTestScratchFolder(const std::string& prefix) {
    const char* base = std::getenv("QV_TEST_TMP");
    const std::string root = base && *base ? base : "/tmp";
    std::error_code ignored;
    std::filesystem::create_directories(root, ignored);
    std::string pattern = root + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot create a scratch folder under " << root;
        return std::string();
    }
    Cleaner().Add(pattern);
    return pattern + "/";
}
