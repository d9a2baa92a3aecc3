/*
 * Registers the node's unsaved choice field and its one rule, which is true only when a document
 * context exists and reports via mode.
 */
#include "core/doc/management_node.h"

#include "core/doc/document_context.h"

QV_BEGIN_MEMBERS(CBeheer)
    QV_MEMBER(keuze, UnsavedField)
    QV_MEMBER(VISVia, Rule)
QV_END_MEMBERS

void CBeheer::CreateChildren() {}

CValue& CBeheer::VISVia(CValue& result, const CValue&, bool, bool) {
    const CDocumentContext* context = GetDocumentContext();
    return result = CValue::FromBool(context && context->IsViaMode());
}
