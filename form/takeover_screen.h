// The take-over screen ("overTeNemenGegevens"): data found in the previous
// year's document. Reading such a document fills these nodes instead of
// the application; the user ticks what to take over and ACTDoOk copies it.
#pragma once

#include "core/doc/check_item.h"
#include "core/node/node.h"
#include "form/bank_address.h"

class CAangever;
class CKind;

// Writes a value through the node's member operation, even while the node
// takes no part, with notification: how take-over values reach their fields.
template <class Node, class Member>
void WriteTakenOver(Node* node, Member member, const CValue& value) {
    if (!node) return;
    CValue ignored;
    (node->*member)(ignored, value, true, true);
}

class CGevondenAdres : public CDataNode {
    QV_NODE_CLASS(CGevondenAdres, CDataNode)
public:
    QV_FIELD(bOvernemen, BooleanField())
    QV_FIELD(sStraat, StringField(35))
    QV_FIELD(sHuisnummer, StringField(6))
    QV_FIELD(sPostcode, StringField(9))
    QV_FIELD(sPlaats, StringField(35))
    QV_FIELD(sTelefoon, StringField(25))
    QV_FIELD(cLand, CharField())
    QV_RULE(TXTLand);
    QV_RULE(VISLand);

    // An address was found; cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};

class CGevondenPersoon : public CDataNode {
    QV_NODE_CLASS(CGevondenPersoon, CDataNode)
public:
    QV_FIELD(bOvernemen, BooleanField())
    QV_FIELD(sVoorletters, StringField(10))
    QV_FIELD(sAchternaam, StringField(35))
    QV_FIELD(soFiNr, StringField(9))
    QV_FIELD(dGeboorte, DateField(false, true))

    // A partner was found; cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};

class CGevondenOpvang : public CDataNode {
    QV_NODE_CLASS(CGevondenOpvang, CDataNode)
public:
    QV_FIELD(sNaam, StringField(35))
    // As long as the application's own childcare postcode, so that a
    // postcode with its blank ("1234 AB") is not cut.
    QV_FIELD(sPostcode, StringField(7))
    QV_FIELD(sHuisnummer, StringField(6))
    QV_FIELD(sHuisnummerToevoeging, StringField(8))
    QV_FIELD(bInBuitenland, BooleanField())
    QV_FIELD(cSoortOpvang, CharField())
    QV_RULE(TXTSoortOpvang);
    QV_RULE(TXTInBuitenland);

    // Its found child takes part; cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};

class CGevondenKind : public CGevondenPersoon {
    QV_NODE_CLASS(CGevondenKind, CGevondenPersoon)
public:
    QV_FIELD(sVoornaam, StringField(35))

    // Ticked in kindGevonden; cached for the pass.
    bool IsActive() override;

    int ElementIndex() const { return m_elementIndex; }
    void SetElementIndex(int index) { m_elementIndex = index; }
    CGevondenOpvang* Opvang() const { return m_opvang.At(0); }

protected:
    void CreateChildren() override;

private:
    int m_elementIndex = 0;
    CNodeArrayOf<CGevondenOpvang> m_opvang;
};

class CGevondenRekeningnummer : public CDataNode {
    QV_NODE_CLASS(CGevondenRekeningnummer, CDataNode)
public:
    QV_FIELD(bOvernemen, BooleanField())
    QV_FIELD(sNr, StringField(9))

    // An account number was found; cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};

class CGevondenTussenpersoon : public CTussenpersoonGegevens {
    QV_NODE_CLASS(CGevondenTussenpersoon, CTussenpersoonGegevens)
public:
    QV_FIELD(bOvernemen, BooleanField())

    // An intermediary was found; cached for the pass.
    bool IsActive() override;
};

class COverTeNemenGegevens : public CDataNode {
    QV_NODE_CLASS(COverTeNemenGegevens, CDataNode)
public:
    static constexpr int kChildren = 10;

    QV_FIELD(bDone, BooleanField())
    QV_FIELD(sVoorlettersAangever, StringField(35))
    QV_FIELD(sAchternaamAangever, StringField(35))
    QV_FIELD(soFiNrAangever, StringField(9))
    QV_FIELD(dGeboorteAangever, DateField(false, true))
    QV_FIELD(bAdresGevonden, BooleanField())
    QV_FIELD(bPartnerGevonden, BooleanField())
    QV_FIELD(bRekeningnummerGevonden, BooleanField())
    QV_FIELD(bTussenpersoonGevonden, BooleanField())
    // Copies the applicant's found data and what is ticked into the
    // application and hides the screen; answers true.
    QV_RULE(ACTDoOk);

    CGevondenAdres* Adres() const { return m_adres.At(0); }
    CGevondenPersoon* Partner() const { return m_partner.At(0); }
    // nullptr outside 0 to 9.
    CCheckItem* KindGevonden(int i) const;
    CGevondenKind* Kind(int i) const;
    CGevondenRekeningnummer* Rekeningnummer() const { return m_rekeningnummer.At(0); }
    CGevondenTussenpersoon* Tussenpersoon() const { return m_tussenpersoon.At(0); }

    // One found flag as a truth.
    bool Found(CValue& (COverTeNemenGegevens::*flag)(CValue&, const CValue&, bool, bool));

protected:
    void CreateChildren() override;

private:
    // The steps of ACTDoOk, each for one part of the application.
    void CopyApplicant(CAangever* applicant);
    void CopyAddress();
    void CopyPartner(CAangever* partner);
    void CopyChildren();
    void CopyChild(CGevondenKind& found, CKind& target);
    void CopyAccount();
    void CopyIntermediary();

    CNodeArrayOf<CGevondenAdres> m_adres;
    CNodeArrayOf<CGevondenPersoon> m_partner;
    CNodeArrayOf<CCheckItem> m_kindGevonden;
    CNodeArrayOf<CGevondenKind> m_kind;
    CNodeArrayOf<CGevondenRekeningnummer> m_rekeningnummer;
    CNodeArrayOf<CGevondenTussenpersoon> m_tussenpersoon;
};
