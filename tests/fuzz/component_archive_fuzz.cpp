// A component archive opened as the program opens it, then every item read.
#include "core/archive/archive_failure.h"
#include "core/archive/component_archive.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (SetArchiveFailureHandler([](const std::string&) {}), true);
    (void)quiet;
    const std::string path = fuzz::WriteScratchFile("qv2008.scr", data, size);
    CComponentArchive archive(path, "", 'R');
    for (uint16_t i = 0; i < archive.GetEntryCount(); ++i) {
        size_t itemSize = 0;
        archive.LoadItem(archive.GetEntry(i)->name, &itemSize);
    }
    return 0;
}
