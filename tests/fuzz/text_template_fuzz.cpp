// A message or explanation text with "@@" placeholders, expanded against
// the product's document.
#include "fuzz_support.h"
#include "screens/templates/text_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    std::string text = fuzz::Text(data, size);
    ExpandPlaceholders(text, 1024);
    fuzz::EndInput();
    return 0;
}
