// A scratch folder that the ordinary user a root test acts as (COrdinaryUser)
// can reach, wherever the checkout and its build stand: a clean clone is
// often a folder only root may enter. It lies under /tmp, which every user
// may enter; others may pass through it but not list it. It goes, with
// everything in it, when the object goes.
#pragma once

#include <string>

class CReachableFolder {
public:
    // "/tmp/<prefix>-XXXXXX/"; the test fails when none can be made.
    explicit CReachableFolder(const std::string& prefix);
    ~CReachableFolder();
    CReachableFolder(const CReachableFolder&) = delete;
    CReachableFolder& operator=(const CReachableFolder&) = delete;

    // With a trailing "/"; empty when none could be made.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
