#include "core/value/wipe.h"

#include <string.h>

void WipeBytes(void* bytes, std::size_t length) {
    // explicit_bzero is not optimised away like a memset before free.
    if (bytes && length > 0) explicit_bzero(bytes, length);
}

void WipeText(std::string& text) {
    // Growing to the capacity makes the whole buffer addressable without
    // moving it, inline buffer included.
    text.resize(text.capacity());
    WipeBytes(text.data(), text.size());
    text.clear();
}

void WipeValue(CValue& value) {
    value.text.clear();
}
