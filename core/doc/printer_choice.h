// The print choices of the "PRINT" screen: what to print, where to, and how.
// The product derives its own node from it and supplies the rules that
// depend on its persons.
#pragma once

#include <string_view>

#include "core/node/data_node.h"

class CPrinterInst : public CDataNode {
    QV_NODE_CLASS(CPrinterInst, CDataNode)
public:
    QV_FIELD(aangifte, CharField())
    // "P" preview, "B" a file.
    QV_FIELD(destination, CharField())
    QV_FIELD(filename, StringField(35))
    QV_FIELD(pagWait, CharField())
    QV_FIELD(preview, BooleanField())

    QV_RULE(VISPrinter);
    QV_RULE(VISBestand);
    QV_RULE(VISPreview);
    // True when the print file's name is wrong.
    QV_RULE(ERRBestandsNaamFout);
    // The product's; the Number 0 here.
    virtual QV_RULE(VISGeenPartner);
    virtual QV_RULE(VISGeenPartnerGeenHandtekening);
    virtual QV_RULE(VISGeenAangifteWelHandtekening);
    virtual QV_RULE(VISAangifteEnHandtekening);
    virtual QV_RULE(VISAangifteGeenHandtekening);
    QV_RULE(VISPrintVoorEigenGebruik);

protected:
    void CreateChildren() override;

private:
    bool DestinationIs(char letter);
};

// Whether a print file name is unusable: after trimming and upper-casing,
// an empty name part, or name and extension together longer than 80
// characters. A name holding a byte above 127 is not judged (false).
bool IsBadPrintFileName(std::string_view fileName);
