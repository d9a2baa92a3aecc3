#include "core/env/environment.h"

#include <cstdio>

#include "core/doc/document_base.h"
#include "core/env/template_link.h"
#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "core/util/path_text.h"
#include "platform/documents_folder.h"
#include "platform/file_search.h"
#include "platform/make_folders.h"
#include "platform/profile_value.h"

namespace {

EnvironmentFactory g_factory = nullptr;

// Longest data folder accepted: a document name and the ".tmp" copy of the
// program-data file must still fit the platform's path limit of old.
constexpr size_t kMaxDataFolder = 235;

const char kProfileMissingText[] =
    "De benodigde registry/ini instelling is niet gevonden.\r\nHet programma wordt beeindigd.";
const char kPathTooLongText[] = "Het pad waar de data bestanden worden geplaatst is te lang.\n\n";
const char kPathTooLongTitle[] = "Pad te lang!";
const char kFolderNotCreatedText[] = "Document map kon niet aangemaakt worden";

void AppendSeparator(std::string& folder) {
    if (folder.empty() || folder.back() != GetPathSeparator()) folder += GetPathSeparator();
}

bool CheckDataFolderLength(const std::string& folder) {
    if (folder.size() <= kMaxDataFolder) return true;
    QueueMessage(MessageKindError, kPathTooLongText + TextFromPath(folder), nullptr, MessageButtonsOk,
                 kPathTooLongTitle);
    return false;
}

// The program's name: its file name without extension.
std::string ProgramName(CProgramEnvironment& environment) {
    std::string name = environment.GetProgramFile().GetFileName();
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

void SetEnvironmentFactory(EnvironmentFactory factory) {
    g_factory = factory;
}

bool StartEnvironment(const std::string& programFolder) {
    if (HasEnvironment() || !g_factory) return false;
    CProgramEnvironment* environment = g_factory();
    if (!environment) return false;
    if (!environment->CreateDocument()) return false;
    environment->SetProgramFolder(programFolder);
    environment->SetComponentFolderFromProgram();
    if (!environment->OpenMessageArchive()) return false;
    environment->OnStarted();
    if (!environment->SetUpDataFolder()) return false;
    if (CTemplateLink* templates = GetTemplateLink()) templates->CreateContext();
    return true;
}

void StopEnvironment() {
    if (CTemplateLink* templates = GetTemplateLink()) templates->DeleteContext();
    ClearMessages();
    delete GetEnvironment();
}

void ResetEnvironmentForTesting() {
    // The document the environment made goes first, as at the program's end.
    // The node state goes too: the next start registers the shared screens
    // as static containers again and numbers the nodes as a fresh process
    // does, which is what the files it reads were written with.
    if (GetCurrentDocument()) CloseDocument();
    StopEnvironment();
    g_factory = nullptr;
    ResetNodeStateForTesting();
}

void CProgramEnvironment::SetProgramFolder(const std::string& folder) {
    m_programFolder = folder;
    AppendSeparator(m_programFolder);
}

void CProgramEnvironment::SetComponentFolderFromProgram() {
    m_componentFolder = m_programFolder;
    m_components.SetFolder(m_componentFolder);
}

bool CProgramEnvironment::OpenMessageArchive() {
    if (!m_messagesFile.Exists() || !m_components.OpenMessages(m_messagesFile)) return false;
    SetVariantCode(MessageText(1500));
    return true;
}

bool CProgramEnvironment::SetUpDataFolder() {
    std::string folder;
    const bool ok = (GetVariantCodeText() == "QLAN" || IsProfileFolderVariant()) ? UseProfileDataFolder(folder)
                                                                                 : UseDocumentsDataFolder(folder);
    if (!ok) return false;
    m_dataFolder = folder;
    m_dataFolderReadable = CanReadFolder(m_dataFolder);
    return !m_dataFolder.empty();
}

bool CProgramEnvironment::UseProfileDataFolder(std::string& folder) {
    folder = ReadProfileValue(ProgramName(*this), "Bestanden", "Data");
    if (folder.empty()) {
        QueueMessage(MessageKindError, kProfileMissingText, nullptr, MessageButtonsOk);
        return false;
    }
    // The administrator chose this folder; it is not created. It goes in
    // front of every document name, so it is held to the same limit as the
    // documents folder.
    AppendSeparator(folder);
    return CheckDataFolderLength(folder);
}

std::string CProgramEnvironment::DataFolderBelow(const std::string& documents) const {
    std::string folder = documents;
    AppendSeparator(folder);
    folder += "Tarvelonkantoor";
    AppendSeparator(folder);
    if (!m_documentKinds.empty() && !m_documentKinds[0].folderName.empty()) {
        folder += m_documentKinds[0].folderName;
        AppendSeparator(folder);
    }
    char year[16];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(m_programYear));
    folder += year;
    AppendSeparator(folder);
    return folder;
}

bool CProgramEnvironment::HoldsProgramFiles(const std::string& folder) {
    if (FileExists(folder + m_programDataFile.GetFileName())) return true;
    for (const CComponentFile* document : {&m_documentFile, &m_secondDocumentFile}) {
        if (document->GetExtension().empty()) continue;
        CFileSearch search;
        for (bool found = search.FindFirst(folder + "*" + document->GetExtension()); found; found = search.FindNext())
            if (!search.IsFolder()) return true;
    }
    return false;
}

bool CProgramEnvironment::UseDocumentsDataFolder(std::string& folder) {
    folder = DataFolderBelow(DocumentsFolder());
    // The desktop often names its documents folder only after the program's
    // first start. Until a data folder exists at the new place, one that
    // holds the applications at the place used before stays in use, so that
    // they do not seem to vanish and no second file of a person is made.
    if (!FolderExists(folder)) {
        for (const std::string& earlier : UnnamedDocumentsFolders()) {
            const std::string candidate = DataFolderBelow(earlier);
            if (candidate != folder && HoldsProgramFiles(candidate)) {
                folder = candidate;
                break;
            }
        }
    }

    if (!CheckDataFolderLength(folder)) return false;
    if (!FolderExists(folder) && !MakeFolders(folder)) {
        QueueMessage(MessageKindError, kFolderNotCreatedText, nullptr, MessageButtonsDefault, TextFromPath(folder));
        return false;
    }
    return true;
}

bool CProgramEnvironment::CheckRequiredFiles() {
    CComponentFile* required[] = {&m_resourceFile, &m_explanationsFile, &m_printFile,
                                  &m_amountsFile,  &m_screensFile,      &m_helpFile};
    for (CComponentFile* file : required) {
        if (!file->Exists()) return false;
    }
    std::string missingFile;
    return CheckComponentFiles(missingFile);
}

bool CProgramEnvironment::OpenComponentArchives() {
    if (!CheckRequiredFiles()) return false;
    const CComponentArchiveFiles files{m_screensFile, m_printFile, m_explanationsFile, m_resourceFile, m_edifactFile};
    if (!m_components.OpenArchives(files, m_variantCode)) return false;
    // Loads the message list when it is not loaded yet; the variant code is
    // not stored again.
    MessageText(1500);
    return true;
}
