#include "core/text/text_services.h"

#include "core/text/meldingen_list.h"

namespace {

CTextServices* g_services = nullptr;

}  // namespace

CTextServices* SetTextServices(CTextServices* services)
{
    CTextServices* previous = g_services;
    g_services = services;
    return previous;
}

CTextServices* GetTextServices()
{
    return g_services;
}

const char* NumberedMessageText(int number, bool* found)
{
    if (g_services != nullptr) {
        return g_services->MessageText(number, found);
    }
    if (found != nullptr) {
        *found = false;
    }
    return kMessageNotFoundText;
}
