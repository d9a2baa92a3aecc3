/*
 * Prepares a sticky, world-writable folder under /tmp only when the effective user is root. It
 * switches users by creating and destroying a COrdinaryUser, whose lifetime carries the switch.
 */
#include "shared_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

CSharedFolder::CSharedFolder() {
    if (::geteuid() != 0) {
        m_skipReason = "not run as root: no second user to plant a file";
        return;
    }
    // Under /tmp itself, so that the ordinary user can reach it.
    std::string pattern = "/tmp/qv-shared-XXXXXX";
    if (!::mkdtemp(pattern.data()) || ::chmod(pattern.c_str(), 01777) != 0) {
        m_skipReason = "cannot make a shared folder under /tmp";
        return;
    }
    m_path = pattern + "/";
}

CSharedFolder::~CSharedFolder() {
    // Returns to root before removing, so files root planted in the sticky folder can be deleted.
    ActAsRoot();
    if (!m_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

void CSharedFolder::ActAsUser() {
    // Repeated calls keep the one COrdinaryUser; a second one would find the effective user no
    // longer root and switch nothing.
    if (Available() && !m_user) m_user = std::make_unique<COrdinaryUser>();
}

void CSharedFolder::ActAsRoot() {
    m_user.reset();
}

void CSharedFolder::PlantOthersFile(const std::string& name, const std::string& text) {
    if (!Available()) return;
    // Remembered so that the process goes back to the ordinary user after writing as root.
    const bool wasUser = m_user != nullptr;
    ActAsRoot();
    const std::string path = m_path + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), 0666);
    if (wasUser) ActAsUser();
}
