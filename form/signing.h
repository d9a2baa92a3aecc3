// The form's send and signature nodes: each person's send node "verzend"
// with the person's signature and the co-residents' block below it, and
// the shared node that turns a sent document into a new change request.
#pragma once

#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/doc/yes_no_question.h"
#include "core/node/node.h"

class CFormSignature : public CHandtekening {
    QV_NODE_CLASS(CFormSignature, CHandtekening)
public:
    // Filled and equal to the other person's, or to a co-resident's.
    CValue& ERRDigiDAccountsGelijk(CValue& result, const CValue& newValue = g_undefinedValue,
                                   bool evenIfInactive = false, bool notify = false) override;

    // Its send node takes part; cached for the pass.
    bool IsActive() override;

    CYesNoQuestion* PincodeBekendVraag() const { return m_pincodeBekendVraag.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CYesNoQuestion> m_pincodeBekendVraag;
};

// The signature of co-resident `slot` (0 to 5). This product knows no
// co-residents, so these nodes never take part.
class CMedebewonerHandtekening : public CHandtekening {
    QV_NODE_CLASS(CMedebewonerHandtekening, CHandtekening)
public:
    QV_RULE(TXTNaam);
    QV_RULE(Sofinummer);
    CValue& ERRDigiDAccountsGelijk(CValue& result, const CValue& newValue = g_undefinedValue,
                                   bool evenIfInactive = false, bool notify = false) override;

    bool IsActive() override;

    int Slot() const { return m_slot; }
    void SetSlot(int slot) { m_slot = slot; }

private:
    int m_slot = 0;
};

// The co-residents' signatures: six nodes in one container shared by both
// send nodes.
class CMedebewoners : public CDataNode {
    QV_NODE_CLASS(CMedebewoners, CDataNode)
public:
    static constexpr int kSigners = 6;

    QV_RULE(VISOndertekenen);

    // Always takes part.
    bool IsActive() override { return true; }
    // The co-resident signature nodes that take part.
    int CountSigners();
    CMedebewonerHandtekening* Signer(int slot) const;

    // Registers the shared container of the six signatures; the product
    // calls it among its static containers.
    static void RegisterSharedContainer();

protected:
    void CreateChildren() override;
};

class CFormSend : public CVerzend {
    QV_NODE_CLASS(CFormSend, CVerzend)
public:
    // Signer slots of XMLSofiNummer and XMLPinCode: 0 the applicant, 1 the
    // partner, 2..7 the co-residents.
    static constexpr int kSignerSlots = 8;

    QV_FIELD(bVerzondenEnGewijzigd, BooleanField())

    QV_RULE(ACTDoVerzend);
    virtual QV_RULE(XMLSofiNummer);
    virtual QV_RULE(XMLPinCode);
    virtual QV_RULE(XMLCustIdType);
    virtual QV_RULE(XMLPinProvider);
    virtual QV_RULE(XMLPinType);
    QV_RULE(TXTAnderenStemmenIn);
    QV_RULE(TXTHeeftAlEerder);
    QV_RULE(TXTVerklaring);
    QV_RULE(TXTTekenen);
    QV_RULE(VISPin);
    QV_RULE(ERRTeVroegVerzenden);
    QV_RULE(LaatstVerzondenMinderDan1DagGeleden);
    QV_RULE(ERRVerzendenNaAprilJaarPlus2);

    // Active, the applicant's send node, and sent by internet.
    CValue& VISAkkoord(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                       bool notify = false) override;

    // The person takes part and is ready to send; cached for the pass.
    bool IsActive() override;
    bool IsInternetOnly() override { return false; }
    // Medium "I", the send defaults, then the form's number of attempts.
    void SetDefaults() override;

    // The active signatures of both persons and the co-residents.
    int CountSigners();

    CFormSignature* Signature() const;
    CMedebewoners* Medebewoners() const { return m_medebewoners.At(0); }

protected:
    void CreateChildren() override;

private:
    // Which parties sign besides the applicant.
    bool PartnerSigns();
    bool CoResidentsSign();
    CValue& PartyText(CValue& result, const char* both, const char* partner, const char* coResidents, const char* none);
    CValue& TextWhenPin(CValue& result, const char* text);

    // The signature of signer slot 0 (applicant), 1 (partner) or 2..7
    // (co-residents); null for another slot.
    CHandtekening* SignerSignature(int slot) const;
    // Under PIN signing: the citizen number (or the PIN digest) of the
    // signer slot given as the rule's argument, "NIL" when there is none;
    // without PIN signing the empty String.
    CValue& SignerValue(CValue& result, const CValue& slotArgument, bool digest);

    CNodeArrayOf<CMedebewoners> m_medebewoners;
};

// "Change again after sending": a sent document becomes the start of a new
// change request.
class CVerzondenOpnieuwWijzigen : public CDataNode {
    QV_NODE_CLASS(CVerzondenOpnieuwWijzigen, CDataNode)
public:
    QV_FIELD(cWijzigen, CharField())

    QV_RULE(ACTNieuweWijziging);

protected:
    void CreateChildren() override {}
};

// Today lies after 31 March of the program year plus 2, the last day this
// program lets a send through.
bool IsSendingClosed();
