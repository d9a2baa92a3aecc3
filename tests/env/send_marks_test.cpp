/*
 * Checks that ResetSendMarks clears a person's bEdiDone mark only when that person's send node
 * agrees, and clears the applicant's bDone mark in every case. A small document tree is built from
 * test node classes: each person gets a CAgreeingSend whose agreement the test sets directly. The
 * partner reports itself as not the applicant, and the document always has a fiscal partner taking
 * part. Fields are written and read by name through the node member access functions.
 */
#include "env_test_support.h"

#include "core/doc/document_base.h"
#include "core/doc/send_node.h"
#include "core/doc/signature.h"
#include "core/node/calc_cache.h"
#include "core/node/field_access.h"
#include "core/node/node_state.h"
#include "core/node/node_tree.h"

namespace {

// A send node whose agreement the test decides.
class CAgreeingSend : public CVerzend {
    QV_NODE_CLASS(CAgreeingSend, CVerzend)
public:
    // Returns the agreed field, so each loop pass decides the outcome per person.
    QV_RULE(VISAkkoord) override;
    bool agreed = false;
};

class CSendPerson : public CPersonBase {
    QV_NODE_CLASS(CSendPerson, CPersonBase)
protected:
    // Makes the send child a CAgreeingSend before the base creates the other children; the cast in
    // SendOf relies on this.
    void CreateChildren() override {
        m_verzend.CreateAs<CAgreeingSend>(1, "verzend", this);
        CPersonBase::CreateChildren();
    }
};

class CSendPartner : public CSendPerson {
    QV_NODE_CLASS(CSendPartner, CSendPerson)
public:
    bool IsApplicant() override { return false; }
};

class CSendDocument : public CDocumentBase {
    QV_NODE_CLASS(CSendDocument, CDocumentBase)
public:
    // Fixed answers: there is a fiscal partner, and VDone is false.
    QV_RULE(HeeftFiscalePartner) override;
    QV_RULE(VDone) override;
    bool IsPartnerTakingPart() override { return true; }
    void SetNonFiscalItem(int, const std::string&) override {}
    std::string GetNonFiscalItem(int) override { return std::string(); }

protected:
    void CreateChildren() override {
        m_aangever.CreateAs<CSendPerson>(1, "aangever", this);
        m_partner.CreateAs<CSendPartner>(1, "partner", this);
        m_printerInst.CreateAs<CPrinterInst>(1, "printerInst", this);
        CDocumentBase::CreateChildren();
    }
};

CValue& CAgreeingSend::VISAkkoord(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(agreed);
}

CValue& CSendDocument::HeeftFiscalePartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(true);
}

CValue& CSendDocument::VDone(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(false);
}

}  // namespace

QV_NO_MEMBERS(CAgreeingSend)
QV_NO_MEMBERS(CSendPerson)
QV_NO_MEMBERS(CSendPartner)
QV_NO_MEMBERS(CSendDocument)

namespace {

class SendMarksTest : public EnvironmentTest {
protected:
    // Shared node, send and signature state is reset before the environment, shared containers,
    // document and calculation cache are set up, so nothing from an earlier test carries over. The
    // document is allocated before InitialiseDocument runs on it.
    void SetUp() override {
        EnvironmentTest::SetUp();
        ResetNodeStateForTesting();
        CVerzend::ResetSharedForTesting();
        CHandtekening::ResetSharedForTesting();
        environment = CreateTestEnvironment();
        CVerzend::RegisterSharedContainers();
        document = AllocateDocumentNode<CSendDocument>();
        CCalcCache::Create(625);
        ASSERT_TRUE(environment->InitialiseDocument());
    }

    // Closes the document, then clears the same shared state again for the next test.
    void TearDown() override {
        CloseDocument();
        ResetEnvironmentForTesting();
        ResetNodeStateForTesting();
        CVerzend::ResetSharedForTesting();
        CHandtekening::ResetSharedForTesting();
        EnvironmentTest::TearDown();
    }

    CAgreeingSend* SendOf(CPersonBase* person) { return static_cast<CAgreeingSend*>(person->Verzend()); }

    // Writes true into the saved field of that name on the send node; the result value is not
    // needed.
    void Mark(CVerzend* send, const char* field) {
        CValue ignored;
        AccessNodeMember(ignored, send->Index(), send->FindMemberByName(field, MemberKind::SavedField),
                         CValue::FromBool(true), true);
    }

    bool Marked(CVerzend* send, const char* field) {
        CValue value;
        return ValueIsTrue(GetValue(value, send->Index(), send->FindMemberByName(field, MemberKind::SavedField), true));
    }

    CProgramEnvironment* environment = nullptr;
    CSendDocument* document = nullptr;
};

TEST_F(SendMarksTest, OnlyAgreedPersonsLoseTheirSentMarkAndTheSendScreenIsUndone) {
    CAgreeingSend* applicant = SendOf(document->Applicant());
    CAgreeingSend* partner = SendOf(document->Partner());
    for (bool applicantAgreed : {false, true}) {
        for (bool partnerAgreed : {false, true}) {
            SCOPED_TRACE(std::to_string(applicantAgreed) + std::to_string(partnerAgreed));
            // All marks are set again on every pass, because the previous pass cleared some of
            // them.
            Mark(applicant, "bEdiDone");
            Mark(partner, "bEdiDone");
            Mark(applicant, "bDone");
            applicant->agreed = applicantAgreed;
            partner->agreed = partnerAgreed;

            environment->ResetSendMarks();

            // bEdiDone is cleared only where the person agreed. For example, applicant agreed and
            // partner not leaves only the partner's mark set.
            EXPECT_EQ(!applicantAgreed, Marked(applicant, "bEdiDone"));
            EXPECT_EQ(!partnerAgreed, Marked(partner, "bEdiDone"));
            // bDone is cleared in all four combinations.
            EXPECT_FALSE(Marked(applicant, "bDone"));
        }
    }
}

}  // namespace
