/*
 * Reads what the build produced: the used items of the screens, explanations and print archives,
 * as name-to-text maps, and the ID topic numbers of the help book's contents. ReadBuiltScreenData
 * reads each source in turn and adds every failure to one error string, so a source that fails
 * does not stop the others from being read. MissingProductScreens then checks the screens map
 * against a fixed list of names the product needs.
 */
#include "product_data.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/archive/component_archive.h"
#include "tools/archive_builder/archive_build.h"

namespace {

namespace fs = std::filesystem;

// Every used item of a built archive, by its (upper-case) name.
bool ReadArchive(const std::string& fileName, const std::string& description, std::map<std::string, std::string>& items,
                 std::string& error) {
    // The archive is found under QV_BUILD_OUT_DIR, not the working directory.
    const std::string path = (fs::path(QV_BUILD_OUT_DIR) / fileName).string();
    CComponentArchive archive(path, ArchiveHeaderName(description), 'R');
    if (!archive.IsOpen()) {
        error += "cannot open " + path + "\n";
        return false;
    }
    for (int i = 0; i < archive.GetEntryCount(); ++i) {
        const CArchiveEntry* entry = archive.GetEntry(i);
        // Null and unused entries are skipped, so they never appear in items.
        if (!entry || entry->IsUnused()) continue;
        size_t size = 0;
        const char* text = archive.LoadItem(entry->name, &size);
        // An item that cannot be loaded is reported but the loop goes on, and the function still
        // returns true.
        if (!text) {
            error += "cannot read " + entry->name + " of " + path + "\n";
            continue;
        }
        // The loaded size counts one trailing byte that is dropped: a size of 6 keeps 5
        // characters, and a size of 0 gives an empty text.
        items[entry->name].assign(text, size > 0 ? size - 1 : 0);
    }
    return true;
}

// The "ID" parameters of the help book's contents: the topic numbers the
// program opens pages by.
std::set<int> HelpTopics(std::string& error) {
    // The path is relative to this source file, so the test does not depend on where it is run
    // from.
    const fs::path contents = fs::path(__FILE__).parent_path() / "../../data/help/qv2008.hhc";
    std::ifstream in(contents);
    std::set<int> topics;
    if (!in) {
        error += "cannot read " + contents.string() + "\n";
        return topics;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Case-insensitive, but "name" must come before "value"; repeated numbers collapse in the set.
    static const std::regex id(R"re(<param\s+name="ID"\s+value="(\d+)")re", std::regex::icase);
    for (std::sregex_iterator it(all.begin(), all.end(), id), end; it != end; ++it)
        topics.insert(std::stoi((*it)[1].str()));
    return topics;
}

}  // namespace

std::string MissingProductScreens(const ScreenData& data) {
    // Each name is looked up with ".SCR" appended: "MENU" as "MENU.SCR".
    static const char* const screens[] = {"MENU",     "OVERNEEM", "GEVONDEN", "GAATDOEN", "PERSOON",  "WIJZIG",
                                          "AANGEVER", "HUISHDN",  "PARTNER",  "VKIND",    "KIND",     "REKENING",
                                          "INTMED",   "OVERZCHT", "VERZEND",  "PRINT",    "SETTINGS", "BESTAND",
                                          "IBHULP",   "JOHULP",   "LSHULP"};
    // If MENU and PRINT were absent this yields "MENU PRINT"; it is empty when nothing is missing.
    std::string missing;
    for (const char* screen : screens)
        if (!data.screens.count(std::string(screen) + ".SCR"))
            missing += (missing.empty() ? "" : " ") + std::string(screen);
    return missing;
}

ScreenData ReadBuiltScreenData(std::string& error) {
    ScreenData data;
    // The results are ignored; failures only reach the caller through error.
    ReadArchive("qv2008.scr", "Schermen QV2008", data.screens, error);
    ReadArchive("qv2008.top", "Toelichting QV2008", data.explanations, error);
    ReadArchive("qv2008.pfr", "Print QV2008", data.prints, error);
    data.helpTopics = HelpTopics(error);
    return data;
}
