// The message template of the electronic send, filled from the product's
// document.
#include "fuzz_support.h"
#include "submission/message_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartProduct();
    const std::string text = fuzz::Text(data, size);
    CBuiltMessage message;
    BuildMessageFromTemplate(text.c_str(), message);
    return 0;
}
