/*
 * Keeps one process-wide services pointer for NumberedMessageText; without it, found is set false
 * when given and kMessageNotFoundText is answered.
 */
#include "core/text/text_services.h"

#include <utility>

#include "core/text/numbered_messages.h"

namespace {

CTextServices* g_services = nullptr;

}  // namespace

CTextServices* SetTextServices(CTextServices* services) {
    // Returns the replaced services so a caller can restore them.
    return std::exchange(g_services, services);
}

CTextServices* GetTextServices() {
    return g_services;
}

const char* NumberedMessageText(int number, bool* found) {
    if (g_services != nullptr) {
        return g_services->MessageText(number, found);
    }
    if (found != nullptr) {
        *found = false;
    }
    return kMessageNotFoundText;
}
