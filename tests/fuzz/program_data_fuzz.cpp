// The program-data file as a start reads it (the last document and the
// take-over flag), then a record written into it: a file that cannot be
// read back must stay as it was.
#include "core/archive/component_file.h"
#include "core/env/environment.h"
#include "core/files/document_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    CProgramEnvironment* environment = GetEnvironment();
    CComponentFile& file = environment->GetProgramDataFile();
    const std::string path = file.GetFullPath();
    fuzz::WriteFile(path, data, size);
    environment->LoadSessionState();
    CDocumentFile(nullptr).WriteNumberedRecord(path, file.GetDescriptionLine(), 3, "J");
    return 0;
}
