// Descriptors of the program's component files: from prefix, product code,
// year, suffix and extension they build the file name, and from the
// description the header line that files of the component begin with.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/owned_string.h"

// What the descriptors need from the program environment. Folders end with
// the path separator. The environment implements this and hands itself to
// every descriptor it owns.
class CComponentFileContext {
public:
    virtual const std::string& GetProgramFolder() const = 0;
    virtual const std::string& GetComponentFolder() const = 0;
    virtual const std::string& GetDataFolder() const = 0;
    // The two-letter code as text ("QV") and as a word, first letter in the
    // high byte (0x5156).
    virtual const std::string& GetProductCode() const = 0;
    virtual int32_t GetProductCodeWord() const = 0;
    virtual int32_t ProgramYear() const = 0;

protected:
    ~CComponentFileContext() = default;
};

class CComponentFile {
public:
    explicit CComponentFile(const CComponentFileContext& context) : m_context(context) {}
    virtual ~CComponentFile() = default;

    // Prefix, product code, year, suffix and extension, lower case. Built on
    // the first request and kept until Set.
    virtual const std::string& GetFileName();
    // Folder of the descriptor's kind plus the file name.
    virtual std::string GetFullPath() = 0;
    virtual const std::string& GetPrefix() const { return m_prefix.Get(); }
    virtual const std::string& GetSuffix() const { return m_suffix.Get(); }
    // Description, a blank, product code, year, CR, LF and character 26.
    // Built on the first request and kept until Set.
    virtual const std::string& GetDescriptionLine();
    virtual bool Exists();

    // A non-empty extension gets its dot here.
    void Set(const std::string& prefix, const std::string& suffix, const std::string& extension,
             const std::string& description);
    const std::string& GetExtension() const { return m_extension.Get(); }
    std::string GetExtensionWithoutDot() const;
    // Replaces the built file name (the non-fiscal data file is named per
    // citizen service number).
    void SetFileName(const std::string& fileName) { m_fileName.Assign(fileName); }

protected:
    const CComponentFileContext& Context() const { return m_context; }
    const std::string& GetDescription() const { return m_description.Get(); }

    COwnedString m_fileName;
    COwnedString m_descriptionLine;

private:
    const CComponentFileContext& m_context;
    COwnedString m_suffix;
    COwnedString m_prefix;
    COwnedString m_extension;
    COwnedString m_description;
};

class CProgramFolderFile : public CComponentFile {
public:
    using CComponentFile::CComponentFile;
    std::string GetFullPath() override;
};

class CComponentFolderFile : public CComponentFile {
public:
    using CComponentFile::CComponentFile;
    std::string GetFullPath() override;
};

class CDataFolderFile : public CComponentFile {
public:
    using CComponentFile::CComponentFile;
    std::string GetFullPath() override;
};

// Lies two folders above the data folder and is shared by every product
// and year, so its header line carries neither.
class CParentDataFile : public CComponentFile {
public:
    using CComponentFile::CComponentFile;
    std::string GetFullPath() override;
    const std::string& GetDescriptionLine() override;
};
