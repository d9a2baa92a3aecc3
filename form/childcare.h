// The childcare block of one child row ("opvang"): where and how the child
// is cared for, the hourly rates and hours of the two care forms, and the
// municipal contributions for the applicant and the partner. Its rules give
// the actual and the counted costs that the allowance is computed from.
#pragma once

#include "core/doc/amount_field.h"
#include "core/doc/check_item.h"
#include "core/doc/yes_no_question.h"
#include "core/node/data_node.h"
#include "core/node/node_array.h"

class CKind;
class COpvang;

// Where the child is cared for.
class COpvanginstelling : public CDataNode {
    QV_NODE_CLASS(COpvanginstelling, CDataNode)
public:
    QV_FIELD(sNaam, StringField(35))
    QV_FIELD(sHuisnummer, StringField(6))
    QV_FIELD(sHuisnummertoevoeging, StringField(8))
    QV_FIELD(sPostcode, StringField(7))

    QV_RULE(ERROngeldigePostcode);
    QV_RULE(ERRBuitenlandsePostcodeMaxZes);
    QV_RULE(EDIPostcode);
    QV_RULE(ACTOvernemenOpvanginstelling);

    CYesNoQuestion* GevestigdInBuitenland() const { return m_gevestigdInBuitenland.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CYesNoQuestion> m_gevestigdInBuitenland;
};

// Day care ("D") or out-of-school care ("B").
class CSoortKinderopvang : public CDataNode {
    QV_NODE_CLASS(CSoortKinderopvang, CDataNode)
public:
    QV_FIELD(cAntwoord, CharField())

    QV_RULE(IsBeantwoord);
    QV_RULE(IsDagopvang);
    QV_RULE(IsBuitenschoolseOpvang);
    QV_RULE(TeOudVoorDagopvang);
    QV_RULE(TeJongVoorBuitenschoolseOpvang);
    QV_RULE(EDIDagOpvangJ);
    QV_RULE(EDIBuitenschoolseOpvangJ);

    // Plain answers of the rules above.
    bool DayCare();
    bool OutOfSchoolCare();

protected:
    void CreateChildren() override;

private:
    bool AnswerIs(char letter);
    // Whole years of the child on the start date; empty when unknown.
    CValue ChildAge();
};

// Hourly rate and hours of one care form.
class CDetails : public CDataNode {
    QV_NODE_CLASS(CDetails, CDataNode)
public:
    QV_FIELD(wUurtarief, NumberField(2))
    QV_FIELD(aAantalUren, NumberField(0, false))

    QV_RULE(MaximaalUurtarief);
    QV_RULE(BerekendUurtarief);
    QV_RULE(WerkelijkeKosten);
    QV_RULE(BerekendeKosten);
    QV_RULE(ERRUurtariefNul);
    QV_RULE(ERRUrenNul);
    QV_RULE(txtOpvangUur);
    QV_RULE(TXTMaximaalUurtarief);
    QV_RULE(EDIUurtarief);

    // The entered rate lies above the maximum of the kind of care; cached.
    virtual bool IsAboveMaximum();

    // Active when the care form's check box is selected; cached.
    bool IsActive() override;

protected:
    void CreateChildren() override;

private:
    COpvang* Opvang() const;
    // The rate the counted rate starts from, before the cap.
    CValue StartingRate();
};

// One care form (day-care centre or childminder): a check box and, when it
// is selected, the rate and hours.
class CCareCosts : public CDataNode {
    QV_NODE_CLASS(CCareCosts, CDataNode)
public:
    CCheckItem* Check() const { return m_check.At(0); }
    CDetails* Details() const { return m_details.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CCheckItem> m_check;
    CNodeArrayOf<CDetails> m_details;
};

class CBijdrageGemeente;

// One sixth of the child's counted costs, in whole euros.
class CZesde : public CDataNode {
    QV_NODE_CLASS(CZesde, CDataNode)
public:
    virtual CValue Divisor();
    QV_RULE(Bedrag);

    // Active when the contribution is one sixth ("6").
    bool IsActive() override;

protected:
    void CreateChildren() override;

private:
    CBijdrageGemeente* Contribution() const;
};

// Another amount, entered.
class CAnders : public CAmountField {
    QV_NODE_CLASS(CAnders, CAmountField)
public:
    // Active when the contribution is another amount ("A").
    bool IsActive() override;
};

// The municipality's contribution: one sixth of the counted costs or an
// entered amount.
class CBijdrageGemeente : public CDataNode {
    QV_NODE_CLASS(CBijdrageGemeente, CDataNode)
public:
    QV_FIELD(cDeel, CharField())
    // BerekendeKosten of the childcare block above.
    virtual CValue ChildCountedCosts();
    QV_RULE(Bedrag);
    QV_RULE(XMLBedrag);

    // Shared activity of both contributions; the derived classes say whose
    // target group counts.
    bool IsActive() override;

    COpvang* Opvang() const;
    CZesde* Zesde() const { return m_zesde.At(0); }
    CAnders* Anders() const { return m_anders.At(0); }

protected:
    void CreateChildren() override;
    // Whether the contribution applies to this person.
    virtual bool PersonQualifies() = 0;
    virtual bool IsPartnerContribution() const = 0;

private:
    CNodeArrayOf<CZesde> m_zesde;
    CNodeArrayOf<CAnders> m_anders;
};

class CBijdrageAangeverGemeente : public CBijdrageGemeente {
    QV_NODE_CLASS(CBijdrageAangeverGemeente, CBijdrageGemeente)
protected:
    bool PersonQualifies() override;
    bool IsPartnerContribution() const override { return false; }
};

class CBijdragePartnerGemeente : public CBijdrageGemeente {
    QV_NODE_CLASS(CBijdragePartnerGemeente, CBijdrageGemeente)
protected:
    bool PersonQualifies() override;
    bool IsPartnerContribution() const override { return true; }
};

class COpvang : public CDataNode {
    QV_NODE_CLASS(COpvang, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())

    // Both care forms carry a rate and exactly one of them lies above the
    // maximum: both then start from the average actual rate.
    virtual bool UsesAverageRate();
    // Actual costs over total hours, rounded to 2 decimals.
    virtual CValue AverageHourlyRate();

    QV_RULE(WerkelijkeKosten);
    QV_RULE(BerekendeKosten);
    QV_RULE(MeerDan1RegelIngevuld);
    QV_RULE(ERRGeenKeuze);
    QV_RULE(VISBijdragenZichtbaar);
    QV_RULE(TXTDagopvangOfBuitenschools);
    QV_RULE(WRNTeVeelOpvanguren);

    // Hours of both care forms together; cached.
    CValue TotalHours();

    // Takes part unless the child's allowance is being stopped; cached.
    bool IsActive() override;

    CKind* Kind() const;
    COpvanginstelling* Opvanginstelling() const { return m_opvanginstelling.At(0); }
    CSoortKinderopvang* SoortKinderopvang() const { return m_soortKinderopvang.At(0); }
    CCareCosts* Kindercentrum() const { return m_kindercentrum.At(0); }
    CCareCosts* Gastouder() const { return m_gastouder.At(0); }
    CBijdrageGemeente* BijdrageAangeverGemeente() const { return m_bijdrageAangeverGemeente.At(0); }
    CBijdrageGemeente* BijdragePartnerGemeente() const { return m_bijdragePartnerGemeente.At(0); }

protected:
    void CreateChildren() override;

private:
    // The same rule of both care forms, added.
    using DetailsRule = CValue& (CDetails::*)(CValue&, const CValue&, bool, bool);
    CValue SumOfDetails(DetailsRule rule);

    CNodeArrayOf<COpvanginstelling> m_opvanginstelling;
    CNodeArrayOf<CSoortKinderopvang> m_soortKinderopvang;
    CNodeArrayOf<CCareCosts> m_kindercentrum;
    CNodeArrayOf<CCareCosts> m_gastouder;
    CNodeArrayOf<CBijdrageAangeverGemeente> m_bijdrageAangeverGemeente;
    CNodeArrayOf<CBijdragePartnerGemeente> m_bijdragePartnerGemeente;
};
