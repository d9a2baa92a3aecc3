/*
 * Builds a component archive from the given items in a scratch folder, opens it and registers
 * itself as the text services, keeping the previous ones. The destructor closes the archive,
 * restores the previous services and removes the folder.
 */
#include "script_archive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/component_archive.h"
#include "support/scratch_folder.h"
#include "tools/archive_builder/archive_build.h"

namespace screentest {

ScriptArchive::ScriptArchive(const ScriptItems& items, const std::string& sectionId)
    : m_previous(SetTextServices(this)), m_folder(MakeTestScratchFolder("screens")), m_section(sectionId) {
    const std::string path = m_folder + "qv2008.scr";
    const std::string header = ArchiveHeaderName("Schermen QV2008");
    std::string error;
    // A failed build is a test failure carrying the error text, but construction goes on; IsOpen
    // then tells whether the archive opened.
    EXPECT_TRUE(BuildComponentArchive(path, header, items, error)) << error;
    m_archive = std::make_unique<CComponentArchive>(path, header, 'R');
}

ScriptArchive::~ScriptArchive() {
    m_archive.reset();
    SetTextServices(m_previous);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ignored);
}

bool ScriptArchive::IsOpen() const {
    return m_archive && m_archive->IsOpen();
}

bool ScriptArchive::LoadItemText(const char* itemName, const char* sectionId, std::string& text) {
    // Only the section given at construction is served: a "PRT" request on the default "SCR"
    // answers false.
    if (m_section != sectionId || !IsOpen()) return false;
    size_t size = 0;
    const char* bytes = m_archive->LoadItem(itemName, &size);
    if (!bytes) return false;
    // Counts successful loads only.
    ++loads;
    text.assign(bytes, size);
    return true;
}

const char* ScriptArchive::MessageText(int, bool* found) {
    if (found) *found = false;
    return "";
}

}  // namespace screentest
