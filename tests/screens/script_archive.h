// Screen scripts for tests in a real component archive: built by the
// archive builder into a scratch folder, opened read-only, and served as the
// text services' items while the object lives. Like the program's archive
// it holds one loaded item at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/text/text_services.h"
#include "tools/archive_builder/archive_sources.h"

class CComponentArchive;

namespace screentest {

using ScriptItems = std::vector<ArchiveItemSource>;

class ScriptArchive : public CTextServices {
public:
    // Items of section sectionId ("SCR" or "PRT"); names as in the archive.
    ScriptArchive(const ScriptItems& items, const std::string& sectionId = "SCR");
    ~ScriptArchive() override;
    ScriptArchive(const ScriptArchive&) = delete;
    ScriptArchive& operator=(const ScriptArchive&) = delete;

    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override;
    const char* MessageText(int number, bool* found = nullptr) override;

    bool IsOpen() const;
    int loads = 0;

private:
    CTextServices* m_previous;
    std::string m_folder;
    std::string m_section;
    std::unique_ptr<CComponentArchive> m_archive;
};

}  // namespace screentest
