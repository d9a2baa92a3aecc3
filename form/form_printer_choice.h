// The form's print choices (node "printerInst"): the generic print choice
// with the product's answers about the partner and the signatures.
#pragma once

#include "core/doc/printer_choice.h"

class CFormPrinterChoice : public CPrinterInst {
    QV_NODE_CLASS(CFormPrinterChoice, CPrinterInst)
public:
    // The application ("A") or the calculation ("Y") is printed.
    QV_RULE(VISAfdrukVoorEigenGebruik);

    // True when the document is known to have no fiscal partner.
    CValue& VISGeenPartner(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                           bool notify = false) override;
};
