/*
 * Nodes on the answer path register their index with it when placed and unregister when destroyed,
 * and ask it whether that index is relevant to decide whether they are active. Each node reports a
 * one-character code for its place: 'X' when inactive, the answer character for a question, 'O' or
 * a space for other nodes, and 'J' for an active screen. A path question reads its value from a
 * yes/no child that it creates itself.
 */
#include "form/answer_path.h"

#include "core/node/cached_truth.h"

QV_NO_MEMBERS(CPathNode)

CPathNode::CPathNode() = default;

// The answer path keeps no pointer to a node that is gone.
CPathNode::~CPathNode() {
    GetAnswerPath().Unregister(this);
}

void CPathNode::CreateChildren() {}

void CPathNode::SetPathIndex(int index, bool isQuestion) {
    m_pathIndex = index;
    m_isQuestion = isQuestion;
    // The answer path can find the node by its index only after this call, so a node is inactive
    // until it has been given a place.
    GetAnswerPath().Register(this, index);
}

bool CPathNode::IsActive() {
    static CRuleSlot slot;
    // The relevance of this node's index is cached per node through the static slot.
    return CachedTruth(slot, this, [this] { return GetAnswerPath().IsRelevant(m_pathIndex); });
}

CValue& CPathNode::Value(CValue& result) {
    return result = CValue::OfKind(ValueKind::Char);
}

bool CPathNode::IsAnswered() {
    CValue value;
    return !Value(value).IsEmpty();
}

bool CPathNode::IsFilled() {
    return IsAnswered();
}

char CPathNode::AnswerCode() {
    if (!IsActive()) return 'X';
    if (m_isQuestion) {
        CValue answer;
        Value(answer);
        // An unanswered question shows a space; otherwise its answer is turned into one character.
        return answer.IsEmpty() ? ' ' : ValueToChar(answer);
    }
    return IsFilled() ? 'O' : ' ';
}

QV_NO_MEMBERS(CPathQuestion)

void CPathQuestion::CreateChildren() {
    m_vraag.Create(1, "vraag", this);
}

CValue& CPathQuestion::Value(CValue& result) {
    if (CYesNoQuestion* vraag = Vraag()) return vraag->cAntwoord(result);
    return result = CValue::OfKind(ValueKind::Char);
}

bool CPathQuestion::IsYes() {
    CYesNoQuestion* vraag = Vraag();
    return vraag && vraag->IsYes();
}

bool CPathQuestion::IsNo() {
    CYesNoQuestion* vraag = Vraag();
    return vraag && vraag->IsNo();
}

QV_BEGIN_MEMBERS(CScherm)
    QV_MEMBER(bDone, SavedField)
QV_END_MEMBERS

char CScherm::AnswerCode() {
    return IsActive() ? 'J' : 'X';
}

bool CScherm::IsDone() {
    CValue done;
    return ValueIsTrue(bDone(done));
}
