// A small document around the children list: a root with an applicant and a
// partner whose neighbouring screens are stand-ins answering fixed values
// (right to the allowance, work and target group, the start date, the
// change questions, the test income, the names of the texts node), so that
// the children's, childcare and allowance rules can be driven one input at
// a time. The amounts come from the table the build produced.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/doc/birth_date.h"
#include "core/doc/citizen_number.h"
#include "core/doc/yes_no_question.h"
#include "core/files/amounts_record.h"
#include "core/node/node.h"
#include "form/children.h"

namespace kidsfixture {

// A node that answers its rules from values the test sets.
class CStubNode : public CDataNode {
public:
    void Set(const std::string& rule, const CValue& value);

protected:
    CValue& Answer(const char* rule, CValue& result);
    void CreateChildren() override {}

private:
    std::vector<std::pair<std::string, CValue>> m_answers;
};

// A yes/no question below a path node, as the change questions are built.
class CStubPathQuestion : public CDataNode {
    QV_NODE_CLASS(CStubPathQuestion, CDataNode)
public:
    CYesNoQuestion* Vraag() const { return m_vraag.At(0); }

protected:
    void CreateChildren() override { m_vraag.Create(1, "vraag", this); }

private:
    CNodeArrayOf<CYesNoQuestion> m_vraag;
};

class CStubBenefit : public CStubPathQuestion {
    QV_NODE_CLASS(CStubBenefit, CStubPathQuestion)
public:
    bool takesPart = false;
    bool IsActive() override { return takesPart; }
};

class CStubWork : public CStubNode {
    QV_NODE_CLASS(CStubWork, CStubNode)
public:
    QV_RULE(Werkt);
    QV_RULE(BehoortTotDoelgroep);
    CStubBenefit* UitkeringBetaald() const { return m_uitkeringBetaald.At(0); }

protected:
    void CreateChildren() override { m_uitkeringBetaald.Create(1, "uitkeringBetaald", this); }

private:
    CNodeArrayOf<CStubBenefit> m_uitkeringBetaald;
};

class CStubRequest : public CStubNode {
    QV_NODE_CLASS(CStubRequest, CStubNode)
public:
    QV_RULE(Ingangsdatum);
    QV_RULE(IsAanvraag);
    CYesNoQuestion* EerderAangevraagd() const { return m_eerderAangevraagd.At(0); }

protected:
    void CreateChildren() override { m_eerderAangevraagd.Create(1, "eerderAangevraagd", this); }

private:
    CNodeArrayOf<CYesNoQuestion> m_eerderAangevraagd;
};

class CStubChanges : public CDataNode {
    QV_NODE_CLASS(CStubChanges, CDataNode)
public:
    // "helemaalBijwerken", "kinderenAanvragen", "kinderenWijzigen", "kinderenStopzetten".
    CYesNoQuestion* Question(const std::string& name) const;

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CStubPathQuestion> m_helemaalBijwerken;
    CNodeArrayOf<CStubPathQuestion> m_kinderenWijzigen;
    CNodeArrayOf<CStubPathQuestion> m_kinderenStopzetten;
    CNodeArrayOf<CStubPathQuestion> m_kinderenAanvragen;
};

class CStubOverview : public CStubNode {
    QV_NODE_CLASS(CStubOverview, CStubNode)
public:
    QV_RULE(Toetsingsinkomen);
};

class CStubTexts : public CStubNode {
    QV_NODE_CLASS(CStubTexts, CStubNode)
public:
    QV_RULE(NaamAang);
    QV_RULE(NaamFiPa);
};

class CStubPerson : public CStubNode {
    QV_NODE_CLASS(CStubPerson, CStubNode)
public:
    QV_RULE(HeeftRechtOpToeslagRvw);

    bool takesPart = true;
    bool IsActive() override { return takesPart && CDataNode::IsActive(); }

    CSoFi* SoFi() const { return m_soFi.At(0); }
    CGeboorte* Geboorte() const { return m_geboorte.At(0); }
    CStubWork* Work() const { return m_werkInkomen.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CSoFi> m_soFi;
    CNodeArrayOf<CGeboorte> m_geboorte;
    CNodeArrayOf<CStubWork> m_werkInkomen;
};

// The applicant also carries the screens the two persons share.
class CStubApplicant : public CStubPerson {
    QV_NODE_CLASS(CStubApplicant, CStubPerson)
public:
    CStubRequest* GaatDoen() const { return m_gaatDoen.At(0); }
    CStubChanges* Wijzig() const { return m_wijzig.At(0); }
    CStubOverview* Overzicht() const { return m_overzicht.At(0); }
    CKinderen* Kinderen() const { return m_kinderen.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CStubRequest> m_gaatDoen;
    CNodeArrayOf<CStubChanges> m_wijzig;
    CNodeArrayOf<CStubOverview> m_overzicht;
    CNodeArrayOf<CKinderen> m_kinderen;
};

class CStubRoot : public CDataNode {
    QV_NODE_CLASS(CStubRoot, CDataNode)
public:
    CStubApplicant* Applicant() const { return m_aangever.At(0); }
    CStubPerson* Partner() const { return m_partner.At(0); }
    CStubTexts* Texts() const { return m_txt.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CStubApplicant> m_aangever;
    CNodeArrayOf<CStubPerson> m_partner;
    CNodeArrayOf<CStubTexts> m_txt;
};

// The built amounts file; fails the test when the build did not make it.
std::unique_ptr<CAmountsRecord> LoadBuiltAmounts();

// A new application with the right to the allowance, applicant and partner
// working in no target group, start date 1 January 2008 and no test income.
class ChildrenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh document, for tables of cases that each need one.
    void Restart() {
        TearDown();
        SetUp();
    }

    CStubApplicant* Applicant() const { return root->Applicant(); }
    CStubPerson* Partner() const { return root->Partner(); }
    CKinderen* List() const { return Applicant()->Kinderen(); }
    CKind* Kind(int i) const { return List()->Kind(i); }
    COpvang* Opvang(int i) const { return Kind(i)->Opvang(); }

    // Writes a field through the access facade (even if inactive), as a
    // screen would, which clears the calculation cache.
    void Write(CDataNode* node, const char* field, const CValue& value);
    // Reads a rule or a field through the access facade.
    CValue Rule(CDataNode* node, const char* rule);
    CValue Field(CDataNode* node, const char* field);
    bool Truth(CDataNode* node, const char* rule) { return ValueIsTrue(Rule(node, rule)); }

    // Inputs of the stand-ins; each clears the calculation cache.
    void SetStub(CStubNode* node, const char* rule, const CValue& value);
    void SetTestIncome(double income) {
        SetStub(Applicant()->Overzicht(), "Toetsingsinkomen", CValue::FromDouble(income));
    }
    void SetWork(bool partner, bool works, bool targetGroup);
    void SetPartnerTakesPart(bool takesPart);
    void Answer(CYesNoQuestion* question, char answer) { Write(question, "cAntwoord", CValue::FromChar(answer)); }

    // Makes `count` new children: aAantal, so rows 0..count-1 take part.
    void NewChildren(int count) { Write(List()->Nieuw(), "aAantal", CValue::FromInt(count)); }
    // One care form of a row: check box, rate and hours.
    void Care(int row, bool childminder, double rate, double hours);
    void KindOfCare(int row, char answer) {
        Write(Opvang(row)->SoortKinderopvang(), "cAntwoord", CValue::FromChar(answer));
    }
    // Types a child's data as the child screen does: the screen first marks
    // the row (ACTSetBestaand), which selects its existing-child entry, so
    // the row keeps taking part once it has a first name.
    void Identity(int row, const char* firstName, const char* initials, const char* surname, CValue birth);
    void FirstName(int row, const char* firstName);
    void SofiNumber(int row, const char* number) { Write(Kind(row)->SoFi(), "sNr", CValue::FromText(number)); }

    CStubRoot* root = nullptr;
    std::unique_ptr<CAmountsRecord> amounts;
};

// Number helpers.
double Amount(const CValue& value);
CValue Plain(double value);

}  // namespace kidsfixture
