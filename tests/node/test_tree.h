// A small document tree shaped like the product's: a root with an applicant
// and a partner of equal shape, two static containers shared by both
// persons' send nodes, an administration node with a base class, and a
// chain of steps whose rule is exponential without the cache.
//
// Index order of the built tree:
//    0 aangever.verzend.verzVraag            (static, registered first)
//    1 aangever.verzend.buitenlijn(0)        (static, each element depth first)
//    2 aangever.verzend.buitenlijn(0).toestel
//    3 aangever.verzend.buitenlijn(1)
//    4 aangever.verzend.buitenlijn(1).toestel
//    5 root "DNM"
//    6 aangever   7 aangever.kind(0)   8 aangever.kind(1)   9 aangever.verzend
//   10 partner   11 partner.kind(0)   12 partner.kind(1)   13 partner.verzend
//   14 beheer
//   15 stap(0) ... 15 + kStepCount - 1
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/node/node.h"

namespace testtree {

constexpr int kVraag = 0, kLine0 = 1, kDevice0 = 2, kLine1 = 3, kDevice1 = 4;
constexpr int kRoot = 5;
constexpr int kApplicant = 6, kChild0A = 7, kChild1A = 8, kSendA = 9;
constexpr int kPartner = 10, kChild0P = 11, kChild1P = 12, kSendP = 13;
constexpr int kBeheer = 14, kFirstStep = 15;
constexpr int kStepCount = 20;
constexpr int kNodeCount = kFirstStep + kStepCount;

class CTestDevice : public CDataNode {
    QV_NODE_CLASS(CTestDevice, CDataNode)
public:
    QV_FIELD(sType, StringField(8))

protected:
    void CreateChildren() override {}
};

class CTestLine : public CDataNode {
    QV_NODE_CLASS(CTestLine, CDataNode)
public:
    QV_FIELD(sNummer, StringField(12))

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CTestDevice> m_toestel;
};

class CTestQuestion : public CDataNode {
    QV_NODE_CLASS(CTestQuestion, CDataNode)
public:
    QV_FIELD(cAntwoord, CharField())

protected:
    void CreateChildren() override {}
};

class CTestChild : public CDataNode {
    QV_NODE_CLASS(CTestChild, CDataNode)
public:
    QV_FIELD(wBedrag, NumberField())
    QV_FIELD(dGeboorte, DateField())
    QV_FIELD(bGeselecteerd, BooleanField())
    QV_RULE(Groot);  // Number far out of range when wBedrag is 1

    bool ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) override;

protected:
    void CreateChildren() override {}
};

class CTestSend : public CDataNode {
    QV_NODE_CLASS(CTestSend, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_FIELD(sPin, StringField(5))

    std::vector<std::pair<bool, MemberOperation>> notices;  // (before, member)
    void BeforeMemberChange(MemberOperation member) override { notices.emplace_back(true, member); }
    void AfterMemberChange(MemberOperation member) override { notices.emplace_back(false, member); }

protected:
    void CreateChildren() override;
};

class CTestPerson : public CDataNode {
    QV_NODE_CLASS(CTestPerson, CDataNode)
public:
    QV_FIELD(sNaam, StringField(10))
    QV_FIELD(wInkomen, NumberField())
    QV_RULE(Inkomen);       // cached: wInkomen plus the children's wBedrag
    QV_RULE(InkomenRegel);  // named "wInkomen" in the table: the field's name
    bool IsActive() override;
    void SetDefaults() override;

    int incomeEvaluations = 0;
    CTestChild* Child(int i) const { return m_kind.At(i); }
    CTestSend* Send() const { return m_verzend.At(0); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CTestChild> m_kind;
    CNodeArrayOf<CTestSend> m_verzend;
};

// A base class's table chains below its derived class's.
class CTestBase : public CDataNode {
    QV_NODE_CLASS(CTestBase, CDataNode)
public:
    QV_FIELD(sBasis, StringField())
    virtual QV_RULE(BasisRegel);
};

class CTestBeheer : public CTestBase {
    QV_NODE_CLASS(CTestBeheer, CTestBase)
public:
    QV_FIELD(sEigen, StringField())
    QV_RULE(EigenRegel);
    QV_RULE(BasisRegel) override;

    // Stored as the program stores what it reads from the desktop.
    void SetEigenQuietly(const CValue& value) { SetFieldQuietly(m_sEigen, value); }

protected:
    void CreateChildren() override {}
};

// Each step's Waarde asks the previous step's twice.
class CTestStep : public CDataNode {
    QV_NODE_CLASS(CTestStep, CDataNode)
public:
    QV_RULE(Waarde);
    CTestStep* previous = nullptr;
    static long evaluations;

protected:
    void CreateChildren() override {}
};

class CTestDocument : public CDataNode {
    QV_NODE_CLASS(CTestDocument, CDataNode)
public:
    QV_FIELD(sTitel, StringField(10))
    QV_FIELD(bMetPartner, BooleanField())  // the partner takes part
    QV_RULE(Totaal);                       // cached: both persons' Inkomen

    int totalEvaluations = 0;
    // "alias..." is another name of the applicant.
    int FindChildIndex(std::string_view name) const override;

    CTestPerson* Applicant() const { return m_aangever.At(0); }
    CTestPerson* Partner() const { return m_partner.At(0); }
    CTestBeheer* Beheer() const { return m_beheer.At(0); }
    CTestStep* Step(int i) const { return m_stap.At(i); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CTestPerson> m_aangever;
    CNodeArrayOf<CTestPerson> m_partner;
    CNodeArrayOf<CTestBeheer> m_beheer;
    CNodeArrayOf<CTestStep> m_stap;
};

// The static containers of the send nodes.
extern CNodeArrayOf<CTestLine> g_buitenlijn;
extern CNodeArrayOf<CTestQuestion> g_verzVraag;

// Records what the model asks of its host.
class CRecordingHost : public CNodeHost {
public:
    void RefreshField(int node, int member) override { refreshed.emplace_back(node, member); }
    void QueueError(int messageNumber, CScreenElement*) override { errors.push_back(messageNumber); }
    void QueueErrorTexts(const int* numbers, CScreenElement*) override {
        for (; *numbers != -1; ++numbers) errors.push_back(*numbers);
    }
    bool CheckBeforeDiscard() override {
        ++discardQuestions;
        return allowDiscard;
    }

    std::vector<std::pair<int, int>> refreshed;
    std::vector<int> errors;
    int discardQuestions = 0;
    bool allowDiscard = true;
};

// Builds and indexes the tree with a recording host; tears everything down.
class TestTree {
public:
    TestTree();
    ~TestTree();

    CTestDocument* root = nullptr;
    CRecordingHost host;
    int makeRootResult = -1;
};

// The member index of a field or rule by name on a node index.
int MemberOf(int node, const char* name, MemberKind kind = MemberKind::SavedField);
// Typed values in one call.
CValue Text(const char* text);
CValue Number(double value);

}  // namespace testtree
