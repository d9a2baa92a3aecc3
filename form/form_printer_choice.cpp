/*
 * Gives the form's print choices the product's answers: whether the printout is for own use, and
 * whether the document has no fiscal partner.
 */
#include "form/form_printer_choice.h"

#include "core/doc/document_base.h"

QV_BEGIN_MEMBERS(CFormPrinterChoice)
    QV_MEMBER(VISAfdrukVoorEigenGebruik, Rule)
QV_END_MEMBERS

CValue& CFormPrinterChoice::VISAfdrukVoorEigenGebruik(CValue& result, const CValue&, bool, bool) {
    CValue what;
    aangifte(what);
    // An empty answer becomes a blank, which matches neither letter.
    const char letter = what.IsEmpty() ? ' ' : ValueToChar(what);
    return result = CValue::FromBool(letter == 'A' || letter == 'Y');
}

CValue& CFormPrinterChoice::VISGeenPartner(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    CValue partner;
    if (document) document->HeeftFiscalePartner(partner);
    return result = CValue::FromBool(ValueIsFalse(partner));
}
