/*
 * Keeps one open archive per section and routes item requests to it by section id. Each archive
 * opens read-only and checks itself on construction, and OpenArchive keeps only one that opened.
 * OpenArchives replaces every section but the messages, which OpenMessages manages and only
 * CloseArchives(true) closes.
 */
#include "core/archive/component_set.h"

namespace {

// Indexed by Section, so this order must follow the enum: Screens, Messages, Templates, Prints,
// Explanations, Resources.
const char* const kSectionIds[] = {"SCR", "MLD", "EFR", "PRT", "TOP", "GUI"};

}  // namespace

std::unique_ptr<CComponentArchive> CComponentSet::OpenArchive(const std::string& path, const std::string& headerName) {
    auto archive = std::make_unique<CComponentArchive>(path, headerName, 'R');
    if (!archive->IsOpen()) archive.reset();
    return archive;
}

bool CComponentSet::OpenSection(Section section, CComponentFile& file) {
    // The descriptor's description line is the header name the archive must carry.
    m_archives[section] = OpenArchive(file.GetFullPath(), file.GetDescriptionLine());
    return m_archives[section] != nullptr;
}

bool CComponentSet::OpenMessages(CComponentFile& messagesFile) {
    // Unlike the other sections, the path is the set's folder, not the descriptor's own.
    m_archives[Messages] = OpenArchive(m_folder + messagesFile.GetFileName(), messagesFile.GetDescriptionLine());
    return m_archives[Messages] != nullptr;
}

bool CComponentSet::OpenResources(CComponentFile& resourcesFile) {
    return OpenSection(Resources, resourcesFile);
}

bool CComponentSet::OpenArchives(const CComponentArchiveFiles& files, const std::string& variantCode) {
    // Opening reads and checks every item, so the large resource file is
    // not read a second time when the splash opened it already.
    std::unique_ptr<CComponentArchive> early = std::move(m_archives[Resources]);
    // A resources archive from another file is dropped and opened anew.
    if (early && early->GetPath() != files.resources.GetFullPath()) early.reset();
    // Templates closed here stay closed for "QLAN", so "EFR" lookups answer null.
    CloseArchives(false);
    m_archives[Resources] = std::move(early);
    // Stops at the first failure; sections opened before it stay open.
    if (!OpenSection(Screens, files.screens) || !OpenSection(Prints, files.prints) ||
        !OpenSection(Explanations, files.explanations) ||
        (!m_archives[Resources] && !OpenSection(Resources, files.resources)))
        return false;
    // This variant cannot send, so it ships without message templates.
    if (variantCode == "QLAN") return true;
    return OpenSection(Templates, files.templates);
}

void CComponentSet::CloseArchives(bool includeMessages) {
    for (int section = 0; section < SectionCount; ++section) {
        if (section != Messages || includeMessages) m_archives[section].reset();
    }
}

CComponentArchive* CComponentSet::SelectArchive(const std::string& sectionId) const {
    for (int section = 0; section < SectionCount; ++section) {
        if (sectionId == kSectionIds[section]) return m_archives[section].get();
    }
    return nullptr;
}

const char* CComponentSet::LoadItem(const std::string& name, const std::string& sectionId, size_t* size) {
    CComponentArchive* archive = SelectArchive(sectionId);
    return archive ? archive->LoadItem(name, size) : nullptr;
}

void CComponentSet::FreeItem(const std::string& sectionId) {
    if (CComponentArchive* archive = SelectArchive(sectionId)) archive->FreeItem();
}

bool CComponentSet::HasItem(const std::string& name, const std::string& sectionId) const {
    const CComponentArchive* archive = SelectArchive(sectionId);
    return archive != nullptr && archive->FindEntry(name) != nullptr;
}
