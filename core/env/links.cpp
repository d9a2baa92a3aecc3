/*
 * Holds one process-wide pointer each for the GUI, screen and template links. Each setter stores
 * the new pointer, with null removing it, and returns the one it replaced so that a caller can put
 * it back.
 */
#include "core/env/gui_link.h"
#include "core/env/screen_link.h"
#include "core/env/template_link.h"

namespace {

CGuiLink* g_guiLink = nullptr;
CScreenLink* g_screenLink = nullptr;
CTemplateLink* g_templateLink = nullptr;

template <class T>
T* Exchange(T*& slot, T* link) {
    T* previous = slot;
    slot = link;
    return previous;
}

}  // namespace

CGuiLink* SetGuiLink(CGuiLink* link) {
    return Exchange(g_guiLink, link);
}
CGuiLink* GetGuiLink() {
    return g_guiLink;
}

CScreenLink* SetScreenLink(CScreenLink* link) {
    return Exchange(g_screenLink, link);
}
CScreenLink* GetScreenLink() {
    return g_screenLink;
}

CTemplateLink* SetTemplateLink(CTemplateLink* link) {
    return Exchange(g_templateLink, link);
}
CTemplateLink* GetTemplateLink() {
    return g_templateLink;
}
