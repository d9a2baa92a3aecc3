// A document file as the program opens it: its header read as the option
// file's is, then the whole file opened into the product's document.
#include "core/doc/document_header_outputs.h"
#include "core/env/environment.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    const std::string path = fuzz::WriteScratchFile("FUZZ.QVD", data, size);
    CProgramEnvironment* environment = GetEnvironment();
    environment->ReadForeignDocumentHeader(path, CDocumentHeaderOutputs{});
    environment->OpenDocument(path, false);
    fuzz::ResetDocument();
    return 0;
}
