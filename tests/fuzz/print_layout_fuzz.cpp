// A print layout run by a print job into a text file.
#include <cstdio>

#include "fuzz_support.h"
#include "screens/printing/print_job.h"
#include "support/in_memory_text_services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    // The layout under test; everything else from the product's archives.
    CInMemoryTextServices texts;
    texts.PassOnMissing();
    texts.SetItem("PRT", "FUZZ.PRT", fuzz::Text(data, size));
    // An existing file would be asked about before it is overwritten.
    const std::string output = fuzz::ScratchFolder() + "print.txt";
    std::remove(output.c_str());
    {
        CPrintJob job;
        job.Run("FUZZ.PRT", false, output, false);
    }
    fuzz::EndInput();
    return 0;
}
