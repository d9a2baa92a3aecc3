/*
 * Saves each variable's prior value in m_saved, once and before its first change, with nullopt for
 * a variable that was unset. RestoreAll replays the saved values and then forgets them.
 */
#include "test_variables.h"

#include <stdlib.h>

#include <cstdlib>

void CTestVariables::Set(const char* name, const std::string& value) {
    Remember(name);
    setenv(name, value.c_str(), 1);
}

void CTestVariables::Unset(const char* name) {
    Remember(name);
    unsetenv(name);
}

void CTestVariables::SetHome(const std::string& home) {
    Set("HOME", home);
    Set("XDG_CONFIG_HOME", home + "/.config");
    Set("XDG_DOCUMENTS_DIR", home + "/Documenten");
}

void CTestVariables::RestoreAll() {
    for (const auto& [name, value] : m_saved) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    m_saved.clear();
}

void CTestVariables::Remember(const char* name) {
    // A later change keeps the first saved value, so restoring returns to the state from before
    // the test.
    if (m_saved.count(name)) return;
    const char* old = std::getenv(name);
    m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
}
