// Texts shared by screens, prints and messages: names, years relative to the
// program year, send times. Every rule answers a String, an empty one while
// the node does not take part. The product derives its own texts node and
// supplies the rules that need its persons.
#pragma once

#include "core/node/data_node.h"

class CTxt : public CDataNode {
    QV_NODE_CLASS(CTxt, CDataNode)
public:
    virtual QV_RULE(NaamAang);
    QV_RULE(NaamAangIndienFiPa);
    // The product's; the Number 0 here.
    virtual QV_RULE(NaamFiPa);
    virtual QV_RULE(NaamFiPaIndienFiPa);
    // The product's; the Number 0 here.
    virtual QV_RULE(GebJaarAangever);
    virtual QV_RULE(GebJaarPartner);
    QV_RULE(BelJaar);
    QV_RULE(BelJaarPlus1);
    QV_RULE(BelJaarMin1);
    QV_RULE(BelJaarMin2);
    QV_RULE(BelJaarMin3);
    QV_RULE(BelJaarMin4);
    QV_RULE(BelJaarPlus121);
    QV_RULE(BelJaarMin121);
    QV_RULE(UitersteVerzendJaar);
    QV_RULE(KorteProduktNaam);
    QV_RULE(DatumJonger27Jonger18);
    QV_RULE(InBelJaar18);
    QV_RULE(InBelJaar27);
    QV_RULE(Geboortedatum);
    QV_RULE(VerzendTijdAangever);
    QV_RULE(VerzendTijdPartner);
    // The product's; the Number 0 here.
    virtual QV_RULE(SofiNr);
    // The product's; empty here.
    virtual QV_RULE(NaamAangGezamenlijk);
    virtual QV_RULE(NaamFiPaGezamenlijk);
    QV_RULE(EuroTeken);
    virtual QV_RULE(PrintBestand);

protected:
    void CreateChildren() override;

private:
    // The program year plus offset as a String; empty when inactive.
    CValue& YearText(CValue& result, int offset);
};
