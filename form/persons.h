// The applicant ("aangever") and the allowance partner ("partner"). A person
// holds the name fields, owns the form's screens as children, decides
// whether the household is entitled to the allowance, checks the person's
// age and answers the header values of the electronic message. Both persons
// share one set of screens (see person_containers.h) that hang under the
// applicant.
#pragma once

#include "core/doc/person_base.h"
#include "core/node/node.h"

class CInkomen;
class CScherm;
class CWerkInkomen;

class CAangever : public CPersonBase {
    QV_NODE_CLASS(CAangever, CPersonBase)
public:
    QV_FIELD(sVoorletters, StringField(4))
    QV_FIELD(sAchternaam, StringField(35))

    QV_RULE(IsOuderVolgensDeRvw);
    QV_RULE(HeeftToeslagpartner);
    QV_RULE(HeeftRechtZonderPartner);
    QV_RULE(HeeftRechtMetPartner);
    QV_RULE(HeeftGeenRechtOpToeslagRvw);
    QV_RULE(HeeftRechtOpToeslagRvw);
    QV_RULE(txtNaamZelfdeSoFiNr);
    QV_RULE(ERRTeJong);
    QV_RULE(GeboortedatumInDeToekomst);
    QV_RULE(WRNZeerJong);
    QV_RULE(WRNZeerOud);
    QV_RULE(WRNGeenPartner);
    QV_RULE(EDIVoorletters);
    QV_RULE(EDIStoppen);
    QV_RULE(EDIHeeftToeslagpartnerJ);
    QV_RULE(EDIHeeftToeslagpartnerN);
    QV_RULE(XMLIngangsdatumAanvraag);
    QV_RULE(XMLIngangsdatumWijziging);
    QV_RULE(XMLOperatingSystem);
    QV_RULE(XMLDatumTijdAanmaak);
    QV_RULE(XMLLeveranciersCode);
    QV_RULE(XMLBerichtmodel);
    QV_RULE(XMLGDLnummer);
    QV_RULE(XMLNIAD);
    QV_RULE(XMLProgramExeVer);
    QV_RULE(GeenRechtOpRVWVerzenden);
    QV_RULE(GeenRechtOpRVWStoppen);
    QV_RULE(VISMagNietVerzenden);
    QV_RULE(ACTAccepteerDNMWijzigingen);

    CValue& SofinrsZelfde(CValue& result, const CValue& newValue = g_undefinedValue, bool evenIfInactive = false,
                          bool notify = false) override;

    bool IsActive() override;
    // Writing the initials or the surname writes the person's name as well.
    void AfterMemberChange(MemberOperation member) override;

    // The person's send node may take part: the screens are done and there
    // is an entitlement, a change or a stop to send.
    bool IsReadyToSend();

    // The predicates as plain truths.
    bool HasAllowancePartner();
    bool IsEntitled();

    // The other person: the partner for the applicant, the applicant for
    // the partner; nullptr outside a document.
    CAangever* OtherPerson();

    CWerkInkomen* WerkInkomen() const;
    CInkomen* Inkomen() const;
    CScherm* Scherm() const;

protected:
    void CreateChildren() override;
    // Once sending is closed, the notice says so and what can still be done.
    int SendPeriodNoticeMessage() override;

private:
    bool AllWorkAnswersNo();

    CNodeArrayOf<CWerkInkomen> m_werkInkomen;
    CNodeArrayOf<CInkomen> m_inkomen;
    CNodeArrayOf<CScherm> m_scherm;
};

// The partner: the applicant's node with its own activity (the partner's
// screen is relevant in the answer path); the rules that look at "the other
// person" ask IsApplicant.
class CPartner : public CAangever {
public:
    bool IsApplicant() override { return false; }
    bool IsActive() override;
};

// The two persons of the current document; nullptr when the tree has none.
CAangever* Applicant();
CPartner* Partner();
