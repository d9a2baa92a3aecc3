/*
 * Makes a uniquely named folder under /tmp and removes it with all its content on destruction.
 */
#include "reachable_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

CReachableFolder::CReachableFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp fills in the XXXXXX in place; chmod then lets other users pass through.
    if (!::mkdtemp(pattern.data()) || ::chmod(pattern.c_str(), 0711) != 0) {
        ADD_FAILURE() << "cannot make a folder under /tmp that another user can reach";
        return;
    }
    m_path = pattern + "/";
}

CReachableFolder::~CReachableFolder() {
    // There is nothing to remove when construction failed.
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
