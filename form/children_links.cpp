/*
 * Finds, by fixed names, the nodes and members of the tree that the children's code reads, and
 * offers them through free functions. The table kNodeSteps gives each node as a named child of a
 * parent found before it, and kMemberSteps gives each member as a named rule or saved field of one
 * of those nodes. CLinks::Current keeps one static instance, which runs Find on first use and
 * again whenever TreeShape reports a different value. Find fills the arrays of nodes, yes/no
 * questions and member indices that every accessor reads. MissingChildrenLinks turns whatever
 * stayed unfound into dotted paths.
 */
#include "form/children_links.h"

#include <array>

#include "core/doc/yes_no_question.h"
#include "core/node/data_node.h"
#include "core/node/node_tree.h"
#include "form/form_document.h"

namespace {

// Indexes m_nodes and m_questions, and kNodeIds is their size. Find sets kRoot, kApplicant and
// kPartner directly, and reaches every other id through a step.
enum NodeId : int {
    kRoot,
    kApplicant,
    kPartner,
    kChange,
    kUpdateEverything,
    kRequestChildren,
    kChangeChildren,
    kStopChildren,
    kRequest,
    kRequestedBefore,
    kOverview,
    kTexts,
    kApplicantWork,
    kPartnerWork,
    kBenefitPaid,
    kBenefitQuestion,
    kApplicantSofi,
    kPartnerSofi,
    kApplicantBirth,
    kPartnerBirth,
    kNodeIds
};

// A node by its name below another; parents come first. The shared nodes
// hang below either person and are found below the applicant.
struct NodeStep {
    NodeId node;
    NodeId parent;
    const char* name;
};
// Find walks this table once, from top to bottom, so each parent must come before its children.
// For example, kApplicantWork has to come before kBenefitPaid, and kBenefitPaid before
// kBenefitQuestion. A parent that is not found leaves all of its descendants null.
constexpr NodeStep kNodeSteps[] = {
    {kChange, kApplicant, "wijzig"},
    {kUpdateEverything, kChange, "helemaalBijwerken"},
    {kRequestChildren, kChange, "kinderenAanvragen"},
    {kChangeChildren, kChange, "kinderenWijzigen"},
    {kStopChildren, kChange, "kinderenStopzetten"},
    {kRequest, kApplicant, "gaatDoen"},
    {kRequestedBefore, kRequest, "eerderAangevraagd"},
    {kOverview, kApplicant, "overzicht"},
    {kTexts, kRoot, "txt"},
    {kApplicantWork, kApplicant, "werkInkomen"},
    {kPartnerWork, kPartner, "werkInkomen"},
    {kBenefitPaid, kApplicantWork, "uitkeringBetaald"},
    {kBenefitQuestion, kBenefitPaid, "vraag"},
    {kApplicantSofi, kApplicant, "soFi"},
    {kPartnerSofi, kPartner, "soFi"},
    {kApplicantBirth, kApplicant, "geboorte"},
    {kPartnerBirth, kPartner, "geboorte"},
};

// The yes/no questions read: the node itself or its child "vraag".
constexpr NodeId kQuestions[] = {kUpdateEverything, kRequestChildren, kChangeChildren, kStopChildren, kRequestedBefore};

// Each id is both the position of its step in kMemberSteps and its slot in m_members. Read indexes
// kMemberSteps directly by id, and the static_assert below guards that.
enum MemberId : int {
    kStartDate,
    kIsRequest,
    kRightToAllowance,
    kApplicantWorks,
    kPartnerWorks,
    kApplicantTargetGroup,
    kPartnerTargetGroup,
    kApplicantSofiNumber,
    kPartnerSofiNumber,
    kApplicantBirthDate,
    kPartnerBirthDate,
    kTestIncome,
    kApplicantName,
    kPartnerName,
    kMemberIds
};

struct MemberStep {
    MemberId member;
    NodeId node;
    const char* name;
    MemberKind kind;
};
// The kind tells FindMemberByName whether to look for a rule or a saved field. Here only the two
// `sNr` entries are saved fields.
constexpr MemberStep kMemberSteps[] = {
    {kStartDate, kRequest, "Ingangsdatum", MemberKind::Rule},
    {kIsRequest, kRequest, "IsAanvraag", MemberKind::Rule},
    {kRightToAllowance, kApplicant, "HeeftRechtOpToeslagRvw", MemberKind::Rule},
    {kApplicantWorks, kApplicantWork, "Werkt", MemberKind::Rule},
    {kPartnerWorks, kPartnerWork, "Werkt", MemberKind::Rule},
    {kApplicantTargetGroup, kApplicantWork, "BehoortTotDoelgroep", MemberKind::Rule},
    {kPartnerTargetGroup, kPartnerWork, "BehoortTotDoelgroep", MemberKind::Rule},
    {kApplicantSofiNumber, kApplicantSofi, "sNr", MemberKind::SavedField},
    {kPartnerSofiNumber, kPartnerSofi, "sNr", MemberKind::SavedField},
    {kApplicantBirthDate, kApplicantBirth, "Geboorte", MemberKind::Rule},
    {kPartnerBirthDate, kPartnerBirth, "Geboorte", MemberKind::Rule},
    {kTestIncome, kOverview, "Toetsingsinkomen", MemberKind::Rule},
    {kApplicantName, kTexts, "NaamAang", MemberKind::Rule},
    {kPartnerName, kTexts, "NaamFiPa", MemberKind::Rule},
};

// The members are looked up by their id.
constexpr bool MembersInIdOrder() {
    // The check fails at the first entry out of place, and also when the table ends before
    // kMemberIds. For example, swapping the first two entries fails at once, because kIsRequest is
    // not 0.
    int id = 0;
    for (const MemberStep& step : kMemberSteps) {
        if (step.member != id++) return false;
    }
    return id == kMemberIds;
}
static_assert(MembersInIdOrder(), "kMemberSteps must list every member in MemberId order");

// The nodes, questions and member indices of the current tree.
class CLinks {
public:
    // Found again when the tree changed shape since the last time.
    static const CLinks& Current() {
        // This is a single instance, shared by every accessor below for the whole program run.
        static CLinks links;
        // Between shape changes the stored pointers and indices are reused as they are, without
        // any new lookup.
        if (!links.m_found || links.m_shape != TreeShape()) links.Find();
        return links;
    }

    CDataNode* Node(NodeId id) const { return m_nodes[id]; }
    CYesNoQuestion* Question(NodeId id) const { return m_questions[id]; }
    // The member's index in its node's class; -1 when it has none.
    int Member(MemberId id) const { return m_members[id]; }

    // With no node, result is reset to a default CValue. The returned reference lets callers
    // return the result of Read directly.
    CValue& Read(MemberId id, CValue& result, bool evenIfInactive = false) const {
        CDataNode* node = m_nodes[kMemberSteps[id].node];
        if (node == nullptr) return result = CValue();
        return node->AccessMember(result, m_members[id], g_undefinedValue, evenIfInactive);
    }

    // When the node is missing, this tests the default CValue that Read produced.
    bool IsTrue(MemberId id) const {
        CValue value;
        return ValueIsTrue(Read(id, value));
    }

    // The dotted path of a node, by the names of its steps.
    static std::string PathOf(NodeId id) {
        // The root has an empty path, so a step directly below it, such as "txt", gets no leading
        // dot. The two persons are named here because they have no step. For example,
        // kBenefitQuestion gives "aangever.werkInkomen.uitkeringBetaald.vraag".
        if (id == kRoot) return std::string();
        if (id == kApplicant) return "aangever";
        if (id == kPartner) return "partner";
        const NodeStep& step = StepOf(id);
        const std::string parent = PathOf(step.parent);
        return parent.empty() ? step.name : parent + "." + step.name;
    }

private:
    // This is a linear search. An id with no step falls back to the first step, but PathOf never
    // asks for the three ids without a step.
    static const NodeStep& StepOf(NodeId id) {
        for (const NodeStep& step : kNodeSteps) {
            if (step.node == id) return step;
        }
        return kNodeSteps[0];
    }

    void Find() {
        // Clearing first means that a node missing after a shape change reads as null instead of
        // keeping its old pointer.
        m_nodes.fill(nullptr);
        m_questions.fill(nullptr);
        m_nodes[kRoot] = GetNode(GetRootIndex());
        m_nodes[kApplicant] = GetNode(ApplicantNodeIndex());
        m_nodes[kPartner] = GetNode(PartnerNodeIndex());
        for (const NodeStep& step : kNodeSteps) {
            const CDataNode* parent = m_nodes[step.parent];
            if (parent != nullptr) m_nodes[step.node] = GetNode(FindChild(step.name, parent->Index()));
        }
        for (NodeId id : kQuestions) {
            CDataNode* node = m_nodes[id];
            if (node == nullptr) continue;
            // The question is the node itself when that node is a yes/no question. Otherwise it is
            // the node's child "vraag".
            m_questions[id] = dynamic_cast<CYesNoQuestion*>(node);
            if (m_questions[id] == nullptr)
                m_questions[id] = dynamic_cast<CYesNoQuestion*>(GetNode(FindChild("vraag", node->Index())));
        }
        for (const MemberStep& step : kMemberSteps) {
            const CDataNode* node = m_nodes[step.node];
            // A member of a missing node gets -1. MissingChildrenLinks then reports only the node,
            // not the member as well.
            m_members[step.member] = node != nullptr ? node->FindMemberByName(step.name, step.kind) : -1;
        }
        // The shape is recorded only after every lookup, so the next Current call compares against
        // the tree that was actually searched.
        m_shape = TreeShape();
        m_found = true;
    }

    std::array<CDataNode*, kNodeIds> m_nodes{};
    std::array<CYesNoQuestion*, kNodeIds> m_questions{};
    std::array<int, kMemberIds> m_members{};
    unsigned m_shape = 0;
    bool m_found = false;
};

// Maps the public enum onto node ids. The return after the switch covers values outside the four
// enumerators.
NodeId QuestionNode(ChangeQuestion question) {
    switch (question) {
        case ChangeQuestion::UpdateEverything:
            return kUpdateEverything;
        case ChangeQuestion::RequestChildren:
            return kRequestChildren;
        case ChangeQuestion::ChangeChildren:
            return kChangeChildren;
        case ChangeQuestion::StopChildren:
            return kStopChildren;
    }
    return kUpdateEverything;
}

CYesNoQuestion* ChangeQuestionNode(ChangeQuestion question) {
    return CLinks::Current().Question(QuestionNode(question));
}

// Picks the partner's member when partner is true and the applicant's member otherwise.
MemberId ForPerson(bool partner, MemberId applicant, MemberId other) {
    return partner ? other : applicant;
}

}  // namespace

bool IsPartnerNodeActive() {
    CDataNode* partner = CLinks::Current().Node(kPartner);
    return partner != nullptr && partner->IsActive();
}

// False also when the question is not found, so a false result here does not mean the answer was
// no.
bool ChangeQuestionIsYes(ChangeQuestion question) {
    CYesNoQuestion* yesNo = ChangeQuestionNode(question);
    return yesNo != nullptr && yesNo->IsYes();
}

bool ChangeQuestionIsNo(ChangeQuestion question) {
    CYesNoQuestion* yesNo = ChangeQuestionNode(question);
    return yesNo != nullptr && yesNo->IsNo();
}

CValue RequestStartDate() {
    CValue date;
    return CLinks::Current().Read(kStartDate, date);
}

bool IsNewRequest() {
    return CLinks::Current().IsTrue(kIsRequest);
}

// This question is read directly by its node id, because it is not one of the change questions.
bool WasRequestedBefore() {
    CYesNoQuestion* yesNo = CLinks::Current().Question(kRequestedBefore);
    return yesNo != nullptr && yesNo->IsYes();
}

bool ApplicantHasRightToAllowance() {
    return CLinks::Current().IsTrue(kRightToAllowance);
}

bool PersonWorks(bool partner) {
    return CLinks::Current().IsTrue(ForPerson(partner, kApplicantWorks, kPartnerWorks));
}

bool PersonInTargetGroup(bool partner) {
    return CLinks::Current().IsTrue(ForPerson(partner, kApplicantTargetGroup, kPartnerTargetGroup));
}

bool ApplicantBenefitQuestionTakesPart() {
    CDataNode* question = CLinks::Current().Node(kBenefitQuestion);
    return question != nullptr && question->IsActive();
}

CValue PersonSofiNumber(bool partner) {
    // The partner check comes before any lookup of the partner's "soFi".
    if (partner && !IsPartnerNodeActive()) return CValue::OfKind(ValueKind::String);
    CValue number;
    return CLinks::Current().Read(ForPerson(partner, kApplicantSofiNumber, kPartnerSofiNumber), number);
}

CValue PersonBirthDate(bool partner) {
    CValue date;
    return CLinks::Current().Read(ForPerson(partner, kApplicantBirthDate, kPartnerBirthDate), date);
}

CValue HouseholdTestIncome() {
    CValue income;
    return CLinks::Current().Read(kTestIncome, income);
}

CValue PersonNameText(bool partner) {
    CValue text;
    return CLinks::Current().Read(ForPerson(partner, kApplicantName, kPartnerName), text);
}

CValue AgeInYears(const CValue& birthDate, const CValue& referenceDate) {
    return CFormDocument::AgeOn(birthDate, referenceDate);
}

// The report lists the missing roots first, then the steps, then the nodes that exist but have no
// yes/no question, and finally the members of existing nodes. A rule gets "()" appended, so a
// missing `Werkt` reads "aangever.werkInkomen.Werkt()".
std::vector<std::string> MissingChildrenLinks() {
    const CLinks& links = CLinks::Current();
    std::vector<std::string> missing;
    for (NodeId id : {kRoot, kApplicant, kPartner}) {
        // The root's path is empty, so it is reported under a fixed label instead.
        if (links.Node(id) == nullptr) missing.push_back(id == kRoot ? "(root)" : CLinks::PathOf(id));
    }
    for (const NodeStep& step : kNodeSteps) {
        if (links.Node(step.node) == nullptr) missing.push_back(CLinks::PathOf(step.node));
    }
    for (NodeId id : kQuestions) {
        if (links.Node(id) != nullptr && links.Question(id) == nullptr)
            missing.push_back(CLinks::PathOf(id) + ".vraag");
    }
    for (const MemberStep& step : kMemberSteps) {
        if (links.Node(step.node) != nullptr && links.Member(step.member) < 0) {
            const std::string suffix = step.kind == MemberKind::Rule ? "()" : "";
            missing.push_back(CLinks::PathOf(step.node) + "." + step.name + suffix);
        }
    }
    return missing;
}
