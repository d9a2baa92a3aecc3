/*
 * Adjusts the process environment and locale around the toolkit's start. PrepareToolkitEnvironment
 * sets GDK_GL only when it is absent and records that in g_glSetHere, so RestoreUserEnvironment
 * removes only a value set here. UseDutchPlatformTexts tries the Dutch locales in turn and puts
 * Dutch in front of the LANGUAGE list.
 */
#include "gui/wx/system/toolkit_environment.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

const char kGlVariable[] = "GDK_GL";
bool g_glSetHere = false;

const char kLanguageList[] = "LANGUAGE";
const char* const kDutchLocales[] = {"nl_NL.UTF-8", "nl_NL.utf8", "nl_BE.UTF-8", "nl_BE.utf8"};

}  // namespace

void PrepareToolkitEnvironment() {
    if (std::getenv(kGlVariable)) return;
    // The flag is true only when setenv succeeded; overwrite 0 leaves a value that appeared
    // meanwhile untouched.
    g_glSetHere = setenv(kGlVariable, "disable", 0) == 0;
}

void RestoreUserEnvironment() {
    if (!g_glSetHere) return;
    unsetenv(kGlVariable);
    g_glSetHere = false;
}

bool UseDutchPlatformTexts() {
    const char* dutch = nullptr;
    for (const char* name : kDutchLocales) {
        // The first name the C library accepts wins, nl_NL before nl_BE; setlocale returns null
        // for a locale the machine lacks.
        if (std::setlocale(LC_MESSAGES, name)) {
            dutch = name;
            break;
        }
    }
    if (!dutch) return false;
    // The platform's texts come in UTF-8; the toolkit reads them (error
    // texts among them) through the character locale.
    std::setlocale(LC_CTYPE, dutch);
    const char* languages = std::getenv(kLanguageList);
    // LANGUAGE "de:en" becomes "nl:de:en"; a list that is unset, empty or already starts with "nl"
    // stays as it is.
    if (languages && *languages && std::string(languages).compare(0, 2, "nl") != 0)
        setenv(kLanguageList, ("nl:" + std::string(languages)).c_str(), 1);
    return true;
}
