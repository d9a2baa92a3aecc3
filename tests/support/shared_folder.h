// A shared folder like /tmp (mode 1777: everyone may add files, only a
// file's owner may replace or remove it) in which the test acts as an
// ordinary user while another user plants names. Only a test run as root
// can play both users; elsewhere Available() is false and says why.
#pragma once

#include <memory>
#include <string>

#include "ordinary_user.h"

class CSharedFolder {
public:
    CSharedFolder();
    // Takes back the root user and removes the folder.
    ~CSharedFolder();
    CSharedFolder(const CSharedFolder&) = delete;
    CSharedFolder& operator=(const CSharedFolder&) = delete;

    // False, with the reason in SkipReason, when the run cannot act as two
    // users.
    bool Available() const { return !m_path.empty(); }
    const std::string& SkipReason() const { return m_skipReason; }
    // With a trailing "/".
    const std::string& Path() const { return m_path; }

    // From now on the process acts as the ordinary user.
    void ActAsUser();
    // Back to root, as the test started.
    void ActAsRoot();
    // Another user (root) plants a file with the text at the name, writable
    // for everyone; the process goes on acting as it did.
    void PlantOthersFile(const std::string& name, const std::string& text);

private:
    std::string m_path;
    std::string m_skipReason;
    std::unique_ptr<COrdinaryUser> m_user;
};
