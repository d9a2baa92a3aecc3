/*
 * Switches the effective user only when running as root, and switches back.
 */
#include "ordinary_user.h"

#include <unistd.h>

COrdinaryUser::COrdinaryUser() {
    if (::geteuid() == 0) m_switched = ::seteuid(kUid) == 0;
}

COrdinaryUser::~COrdinaryUser() {
    if (m_switched) ::seteuid(0);
}
