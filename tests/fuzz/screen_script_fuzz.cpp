// A screen script parsed into a screen page against the product's document,
// its includes served from the built screens.
#include "fuzz_support.h"
#include "screens/containers/page_screen.h"
#include "screens/script/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    const std::string text = fuzz::Text(data, size);
    {
        CScreenPage page;
        page.SetName("FUZZ");
        ParseScript(text.c_str(), &page, true);
    }
    fuzz::EndInput();
    return 0;
}
