/*
 * Builds and caches the names and header lines of component files and places them in the folder
 * their kind belongs to. GetFileName and GetDescriptionLine fill their cache on the first call,
 * and Set empties both so the next call rebuilds from the new parts. The data-folder kinds give an
 * empty path when no data folder is set.
 */
#include "core/archive/component_file.h"

#include <unistd.h>

namespace {

const char kLineEnd[] = "\r\n\x1a";

}  // namespace

const std::string& CComponentFile::GetFileName() {
    if (m_fileName.IsEmpty()) {
        const int32_t word = m_context.GetProductCodeWord();
        std::string code;
        // High byte first: 0x5156 gives "QV"; a zero byte is skipped, so 0x0051 gives "Q".
        for (int shift : {8, 0}) {
            const char letter = static_cast<char>((word >> shift) & 0xFF);
            if (letter != '\0') code += letter;
        }
        m_fileName.Assign(m_prefix.Get());
        m_fileName.Append(code);
        m_fileName.AppendYear(m_context.ProgramYear());
        m_fileName.Append(m_suffix.Get());
        m_fileName.Append(m_extension.Get());
        m_fileName.ToLower();
    }
    return m_fileName.Get();
}

const std::string& CComponentFile::GetDescriptionLine() {
    if (m_descriptionLine.IsEmpty()) {
        m_descriptionLine.Assign(m_description.Get());
        m_descriptionLine.Append(" ");
        m_descriptionLine.Append(m_context.GetProductCode());
        m_descriptionLine.AppendYear(m_context.ProgramYear());
        m_descriptionLine.Append(kLineEnd);
    }
    return m_descriptionLine.Get();
}

bool CComponentFile::Exists() {
    // For a data-folder file without a data folder the path is empty, and access then fails, so
    // Exists answers false.
    return access(GetFullPath().c_str(), F_OK) == 0;
}

void CComponentFile::Set(const std::string& prefix, const std::string& suffix, const std::string& extension,
                         const std::string& description) {
    m_prefix.Assign(prefix);
    m_suffix.Assign(suffix);
    m_extension.Assign(extension.empty() ? extension : "." + extension);
    m_description.Assign(description);
    // Freeing both caches also drops a name given through SetFileName.
    m_fileName.Free();
    m_descriptionLine.Free();
}

std::string CComponentFile::GetExtensionWithoutDot() const {
    const std::string& extension = m_extension.Get();
    // Drops the dot that Set added.
    return extension.empty() ? extension : extension.substr(1);
}

std::string CProgramFolderFile::GetFullPath() {
    return Context().GetProgramFolder() + GetFileName();
}

std::string CComponentFolderFile::GetFullPath() {
    return Context().GetComponentFolder() + GetFileName();
}

// Files of the data folder hold personal data: without a data folder they
// have no place at all, rather than one relative to the working folder.
std::string CDataFolderFile::GetFullPath() {
    const std::string& folder = Context().GetDataFolder();
    return folder.empty() ? std::string() : folder + GetFileName();
}

std::string CParentDataFile::GetFullPath() {
    const std::string& folder = Context().GetDataFolder();
    // The data folder ends with the separator, so "../../" climbs two folders.
    return folder.empty() ? std::string() : folder + "../../" + GetFileName();
}

const std::string& CParentDataFile::GetDescriptionLine() {
    if (m_descriptionLine.IsEmpty()) {
        m_descriptionLine.Assign(GetDescription());
        m_descriptionLine.Append(kLineEnd);
    }
    return m_descriptionLine.Get();
}
