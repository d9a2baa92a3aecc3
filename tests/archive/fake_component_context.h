// The environment's part in naming component files, with plain fields.
#pragma once

#include <string>

#include "core/archive/component_file.h"

// Each getter returns a reference to its public field, so a test changes what the naming code sees
// by assigning that field; the references stay valid only as long as the object lives.
struct FakeComponentContext : CComponentFileContext {
    const std::string& GetProgramFolder() const override { return programFolder; }
    const std::string& GetComponentFolder() const override { return componentFolder; }
    const std::string& GetDataFolder() const override { return dataFolder; }
    const std::string& GetProductCode() const override { return productCode; }
    int32_t GetProductCodeWord() const override { return productCodeWord; }
    int32_t ProgramYear() const override { return programYear; }

    // All three folder values end with "/".
    std::string programFolder = "/opt/qv/";
    std::string componentFolder = "/opt/qv/components/";
    std::string dataFolder = "/home/an/Documenten/Tarvelonkantoor/Kroostvergoeding/2008/";
    std::string productCode = "QV";
    int32_t productCodeWord = 0x5156;
    int32_t programYear = 2008;
};
