// The send state and medium of a person, with the person's signature below
// it. `bDone`, `cMedium` and `bMsgModem` are one value each for every send
// node of the document; the central-line question and the outside-line
// number exist once, in containers shared by both send nodes.
#pragma once

#include "core/doc/derivable_node_array.h"
#include "core/doc/signature.h"
#include "core/doc/yes_no_question.h"
#include "core/node/data_node.h"

class CVerzCentraleVraag;
class CBuitenlijn;

class CVerzend : public CDataNode {
    QV_NODE_CLASS(CVerzend, CDataNode)
public:
    // Shared by every send node.
    CValue& bDone(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                  bool notify = false);
    CValue& cMedium(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                    bool notify = false);
    CValue& bMsgModem(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                      bool notify = false);
    QV_FIELD(bEdiDone, BooleanField())
    QV_FIELD(aEdiPoging, NumberField(0, false))
    QV_FIELD(cEdiMedium, CharField())
    QV_FIELD(sEdiTijdstip, StringField(25))
    QV_FIELD(bVerzendOk, BooleanField())
    QV_FIELD(cVerzendType, CharField())
    QV_FIELD(sVerzendTijdstip, StringField(25))

    virtual QV_RULE(ViaInternet);
    virtual QV_RULE(PerModem);
    // Medium "I"; with DigiD available, the signature type "D". True.
    virtual QV_RULE(ACTInitVerzenden);
    // Sets the change-confirmation flag to bDone. True.
    virtual QV_RULE(ACTAangifteVerzonden);
    // Empties the PINs of both persons' signatures. True.
    virtual QV_RULE(ACTResetVerzendScherm);
    // Saves and sends through the environment.
    QV_RULE(ACTVerzend);
    // The form's; the Number 0 here.
    virtual QV_RULE(VISAkkoord);
    virtual QV_RULE(VISViaInternet);
    virtual QV_RULE(VISPerModem);
    virtual QV_RULE(VISPerDiskette);
    virtual QV_RULE(VISIsVerzonden);
    virtual QV_RULE(VISVerzendenIsOK);
    virtual QV_RULE(VISVerzendenDone);
    virtual QV_RULE(VISMediumKeuze);

    // Whether the internet is the only medium (no choice offered).
    virtual bool IsInternetOnly();

    // Takes part while its parent does and the document is done.
    bool IsActive() override;
    // Five attempts; medium "I" when the internet is the only medium.
    void SetDefaults() override;

    CHandtekening* Handtekening() const { return m_handtekening.At(0); }
    CVerzCentraleVraag* CentralQuestion() const;
    CBuitenlijn* OutsideLine() const;

    // Registers the two shared containers as static containers, in this
    // order: verzCentraleVraag, buitenlijn. The product calls it among its
    // own static containers, before the root document is allocated.
    static void RegisterSharedContainers();
    // Empties the shared values: the state of a fresh process.
    static void ResetSharedForTesting();

protected:
    // The shared question and line once, then `handtekening` unless a
    // derived send node created it already.
    void CreateChildren() override;

    CDerivableNodeArray<CHandtekening> m_handtekening;

private:
    bool MediumIs(char letter);
    bool IsSentVia(char medium);
};

// "Uses a central line?": asked only for a modem send.
class CVerzCentraleVraag : public CYesNoQuestion {
    QV_NODE_CLASS(CVerzCentraleVraag, CYesNoQuestion)
public:
    // The send node takes part and sends by modem; cached for the pass.
    bool IsActive() override;
};

// The number that reaches the outside line.
class CBuitenlijn : public CDataNode {
    QV_NODE_CLASS(CBuitenlijn, CDataNode)
public:
    QV_FIELD(sNummer, StringField(3))

    // The parent takes part and the central-line question is answered yes;
    // cached for the pass.
    bool IsActive() override;

protected:
    void CreateChildren() override;
};
