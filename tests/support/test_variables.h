// Environment variables changed for one test. The first change of a name
// remembers its value; RestoreAll (also run on destruction) puts every one
// back, so that a test that stops early leaks nothing into the next.
#pragma once

#include <map>
#include <optional>
#include <string>

class CTestVariables {
public:
    CTestVariables() = default;
    ~CTestVariables() { RestoreAll(); }
    CTestVariables(const CTestVariables&) = delete;
    CTestVariables& operator=(const CTestVariables&) = delete;

    void Set(const char* name, const std::string& value);
    void Unset(const char* name);
    // HOME, with the configuration folder (XDG_CONFIG_HOME) and the
    // documents folder (XDG_DOCUMENTS_DIR) below it.
    void SetHome(const std::string& home);
    void RestoreAll();

private:
    void Remember(const char* name);

    std::map<std::string, std::optional<std::string>> m_saved;
};
