#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
    return pattern + "/";
}
