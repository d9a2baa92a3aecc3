// A test run as root acts as the ordinary user "nobody" while the object
// lives, so that file permissions hold for it as they do for a person. The
// real user stays root, so that the destructor can come back. A test run
// by an ordinary user is that user already: nothing changes. That user may
// not reach the checkout or its build (a clone is often root's alone): what
// it needs goes into a CReachableFolder.
#pragma once

#include <sys/types.h>

class COrdinaryUser {
public:
    COrdinaryUser();
    ~COrdinaryUser();
    COrdinaryUser(const COrdinaryUser&) = delete;
    COrdinaryUser& operator=(const COrdinaryUser&) = delete;

    // The user a root test acts as.
    static constexpr uid_t kUid = 65534;

private:
    bool m_switched = false;
};
