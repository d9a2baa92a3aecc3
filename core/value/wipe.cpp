#include "core/value/wipe.h"

#include <string.h>

void WipeText(std::string& text) {
    // explicit_bzero is not optimised away like a memset before free.
    if (!text.empty()) explicit_bzero(&text[0], text.size());
    text.clear();
}

void WipeValue(CValue& value) {
    WipeText(value.text);
}
