// The choice screens: "gaatDoen" (applied before, stop, childcare used,
// apply, starting date) decides whether the document is an application, a
// change, a stop or nothing; "wijzig" asks which of thirteen things changed.
// Both are shared containers that hang under the applicant.
#pragma once

#include "core/node/node.h"
#include "form/answer_path.h"

// Day and month of the starting date.
class CDdmm : public CDataNode {
    QV_NODE_CLASS(CDdmm, CDataNode)
public:
    QV_FIELD(dmDagMnd, DayMonthField())
    // The day and month in the program year; empty when inactive.
    QV_RULE(Datum);

    bool IsActive() override;

protected:
    void CreateChildren() override {}
};

// The starting date: a path node whose value is its day and month.
class CIngangsdatum : public CPathNode {
public:
    CDdmm* Ddmm() const { return m_ddmm.At(0); }

    CValue& Value(CValue& result) override;
    char AnswerCode() override;

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CDdmm> m_ddmm;
};

// The first question of the form: asked whenever the applicant takes part.
class CEerderAangevraagd : public CPathQuestion {
public:
    bool IsActive() override;
};

class CGaatDoen : public CDataNode {
    QV_NODE_CLASS(CGaatDoen, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_RULE(txtIngangsdatum);
    QV_RULE(IsAanvraag);
    QV_RULE(IsWijziging);
    QV_RULE(IsStopzetting);
    QV_RULE(IsNiets);
    QV_RULE(Ingangsdatum);
    QV_RULE(ACTResetVerzendscherm);
    QV_RULE(VISIetsMetHuur);

    bool IsActive() override;

    // Marks the document as following an earlier application (a new change
    // after a sent one).
    void SetEerderAangevraagd();

    CEerderAangevraagd* EerderAangevraagd() const { return m_eerderAangevraagd.At(0); }
    CPathQuestion* Stopzetten() const { return m_stopzetten.At(0); }
    CPathQuestion* GebruikKinderopvang() const { return m_gebruikKinderopvang.At(0); }
    CPathQuestion* Aanvragen() const { return m_aanvragen.At(0); }
    CIngangsdatum* IngangsdatumNode() const { return m_ingangsdatum.At(0); }

    // The predicates as plain truths.
    bool Aanvraag();
    bool Wijziging();
    bool Stopzetting();

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CEerderAangevraagd> m_eerderAangevraagd;
    CNodeArrayOf<CPathQuestion> m_stopzetten;
    CNodeArrayOf<CPathQuestion> m_gebruikKinderopvang;
    CNodeArrayOf<CPathQuestion> m_aanvragen;
    CNodeArrayOf<CIngangsdatum> m_ingangsdatum;
};

class CWijzig : public CScherm {
    QV_NODE_CLASS(CWijzig, CScherm)
public:
    QV_RULE(ERRGeenWijzigingen);

    // Something other than the bank account changed.
    bool OtherThanAccountChanged();
    // Only the bank account changed.
    bool OnlyAccountChanged();

    CPathQuestion* HelemaalBijwerken() const { return m_helemaalBijwerken.At(0); }
    CPathQuestion* WerkGewijzigd() const { return m_werkGewijzigd.At(0); }
    CPathQuestion* InkomenWijzigen() const { return m_inkomenWijzigen.At(0); }
    CPathQuestion* HeeftToeslagpartner() const { return m_heeftToeslagpartner.At(0); }
    CPathQuestion* HadToeslagpartner() const { return m_hadToeslagpartner.At(0); }
    CPathQuestion* ToeslagpartnerOpgegeven() const { return m_toeslagpartnerOpgegeven.At(0); }
    CPathQuestion* WerkPartnerGewijzigd() const { return m_werkPartnerGewijzigd.At(0); }
    CPathQuestion* InkomenPartnerWijzigen() const { return m_inkomenPartnerWijzigen.At(0); }
    CPathQuestion* KinderenWijzigen() const { return m_kinderenWijzigen.At(0); }
    CPathQuestion* KinderenStopzetten() const { return m_kinderenStopzetten.At(0); }
    CPathQuestion* KinderenAanvragen() const { return m_kinderenAanvragen.At(0); }
    CPathQuestion* RekeningWijzigen() const { return m_rekeningWijzigen.At(0); }
    CPathQuestion* IntermediairWijzigen() const { return m_intermediairWijzigen.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CPathQuestion> m_helemaalBijwerken;
    CNodeArrayOf<CPathQuestion> m_werkGewijzigd;
    CNodeArrayOf<CPathQuestion> m_inkomenWijzigen;
    CNodeArrayOf<CPathQuestion> m_heeftToeslagpartner;
    CNodeArrayOf<CPathQuestion> m_hadToeslagpartner;
    CNodeArrayOf<CPathQuestion> m_toeslagpartnerOpgegeven;
    CNodeArrayOf<CPathQuestion> m_werkPartnerGewijzigd;
    CNodeArrayOf<CPathQuestion> m_inkomenPartnerWijzigen;
    CNodeArrayOf<CPathQuestion> m_kinderenWijzigen;
    CNodeArrayOf<CPathQuestion> m_kinderenStopzetten;
    CNodeArrayOf<CPathQuestion> m_kinderenAanvragen;
    CNodeArrayOf<CPathQuestion> m_rekeningWijzigen;
    CNodeArrayOf<CPathQuestion> m_intermediairWijzigen;
};
