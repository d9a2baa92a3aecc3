// A print layout run by a print job into a text file.
#include "core/text/message_queue.h"
#include "fuzz_support.h"
#include "screens/printing/print_job.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    fuzz::OverlayTexts texts;
    texts.SetItem("PRT", "FUZZ.PRT", fuzz::Text(data, size));
    {
        CPrintJob job;
        job.Run("FUZZ.PRT", false, fuzz::ScratchFolder() + "print.txt", false);
    }
    ResetMessageQueue();
    return 0;
}
