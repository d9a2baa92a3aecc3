// The open component archives of a program run, one per section:
// "SCR" screens, "MLD" messages, "EFR" message templates, "PRT" print
// layouts, "TOP" explanations, "GUI" resources.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "core/archive/component_archive.h"
#include "core/archive/component_file.h"

// The descriptors of the archives OpenArchives opens.
struct CComponentArchiveFiles {
    CComponentFile& screens;
    CComponentFile& prints;
    CComponentFile& explanations;
    CComponentFile& resources;
    CComponentFile& templates;
};

class CComponentSet {
public:
    CComponentSet() = default;
    CComponentSet(const CComponentSet&) = delete;
    CComponentSet& operator=(const CComponentSet&) = delete;
    ~CComponentSet() { CloseArchives(true); }

    void SetFolder(const std::string& folder) { m_folder = folder; }
    const std::string& GetFolder() const { return m_folder; }

    // Opens folder + the descriptor's file name, expecting its description
    // line as header name. False when the archive could not be opened.
    bool OpenMessages(CComponentFile& messagesFile);
    // Opens the resources alone, before the other archives: the splash needs
    // its picture first. False when the archive could not be opened.
    bool OpenResources(CComponentFile& resourcesFile);
    // Closes every archive but the messages, then opens screens, print
    // layouts, explanations and resources, and the message templates unless
    // the variant code is "QLAN". Resources opened early from the same file
    // stay open as they are. False as soon as one does not open.
    bool OpenArchives(const CComponentArchiveFiles& files, const std::string& variantCode);
    void CloseArchives(bool includeMessages);

    // The open archive of the section, or null (unknown id, closed section).
    CComponentArchive* SelectArchive(const std::string& sectionId) const;
    // As CArchiveIndex::LoadItem; null when the section is not open.
    const char* LoadItem(const std::string& name, const std::string& sectionId, size_t* size);
    void FreeItem(const std::string& sectionId);
    bool HasItem(const std::string& name, const std::string& sectionId) const;

private:
    enum Section { Screens, Messages, Templates, Prints, Explanations, Resources, SectionCount };

    static std::unique_ptr<CComponentArchive> OpenArchive(const std::string& path, const std::string& headerName);
    bool OpenSection(Section section, CComponentFile& file);

    std::string m_folder;
    std::array<std::unique_ptr<CComponentArchive>, SectionCount> m_archives;
};
