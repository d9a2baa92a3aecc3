// What a send must not leave behind when the program is ended by a signal
// (SIGTERM or SIGHUP at a logout, SIGINT from a terminal): the child it
// started is killed and the files it names are removed, and the program
// then ends by the signal as it would have without. A signal the program
// ignored stays ignored. One guard at a time.
#pragma once

#include <sys/types.h>

#include <string>

class CEndingSignalGuard {
public:
    // Catches the signals until destroyed.
    CEndingSignalGuard();
    // Puts the signals' previous handling back.
    ~CEndingSignalGuard();
    CEndingSignalGuard(const CEndingSignalGuard&) = delete;
    CEndingSignalGuard& operator=(const CEndingSignalGuard&) = delete;

    // The file (a socket) to unlink and the folder to remove; either may be
    // empty.
    void SetFiles(const std::string& file, const std::string& folder);
    // The child to kill; 0 for none.
    void SetChild(pid_t pid);
};
