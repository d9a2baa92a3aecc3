/*
 * Holds the registered document context in a global; registering replaces it and answers the
 * previous one.
 */
#include "core/doc/document_context.h"

namespace {

CDocumentContext* g_context = nullptr;

}  // namespace

CDocumentContext* SetDocumentContext(CDocumentContext* context) {
    CDocumentContext* previous = g_context;
    g_context = context;
    return previous;
}

CDocumentContext* GetDocumentContext() {
    return g_context;
}
