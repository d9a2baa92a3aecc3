/*
 * Answers the home folder plus "/Tarvkan/", or empty without a home.
 */
#include "platform/legacy_folder.h"

#include "platform/home_folder.h"

std::string LegacyFolder() {
    const std::string home = HomeFolder();
    if (home.empty()) return std::string();
    return home + "/Tarvkan/";
}
