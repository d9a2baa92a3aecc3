/*
 * Builds the small node tree the file tests run against and gives them access to it by path. The
 * member tables list each class's saved and unsaved fields and its rules, and each rule adds one
 * to g_ruleEvaluations when it runs. FileTestTree first resets all node state, then registers the
 * shared line container and makes a CFxDocument the root. The root's CreateChildren adds the
 * container (only while it is empty), one applicant, one partner and two children. ReadText and
 * WriteText resolve a path through IndicesOf and go through AccessMember, so they reach only
 * fields and rules.
 */
#include "file_test_tree.h"

#include "core/node/node_state.h"

namespace filetree {

int g_ruleEvaluations = 0;

namespace {

// Every document shares this container. Its registration waits until the fixture has reset node
// state, and CreateChildren fills it only while it has no elements.
CNodeArrayOf<CFxLine> g_buitenlijn{CNodeArray::DeferRegistration};

}  // namespace

QV_BEGIN_MEMBERS(CFxLine)
    QV_MEMBER(sNummer, SavedField)
QV_END_MEMBERS

QV_BEGIN_MEMBERS(CFxPerson)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(sNr, SavedField)
    QV_MEMBER(wInkomen, SavedField)
    QV_MEMBER(dGeboorte, SavedField)
    QV_MEMBER(sPin, UnsavedField)
    QV_MEMBER(Inkomen, Rule)
QV_END_MEMBERS

CValue& CFxPerson::Inkomen(CValue& result, const CValue&, bool, bool) {
    ++g_ruleEvaluations;
    CValue income;
    return result = wInkomen(income, g_undefinedValue, true);
}

bool CFxPerson::IsActive() {
    // The partner node drops out because of its name, whatever its fields hold.
    return Name() != "partner" && CDataNode::IsActive();
}

QV_BEGIN_MEMBERS(CFxChild)
    QV_MEMBER(bGeselecteerd, SavedField)
    QV_MEMBER(cSoort, SavedField)
QV_END_MEMBERS

QV_BEGIN_MEMBERS(CFxDocument)
    QV_MEMBER(versieNummer, SavedField)
    QV_MEMBER(sNotitie, SavedField)
    QV_MEMBER(bOvernemenDone, UnsavedField)
    QV_MEMBER(Geteld, Rule)
QV_END_MEMBERS

CValue& CFxDocument::Geteld(CValue& result, const CValue&, bool, bool) {
    ++g_ruleEvaluations;
    return result = CValue::FromBool(true);
}

void CFxDocument::CreateChildren() {
    if (!g_buitenlijn.HasElements()) g_buitenlijn.Create(1, "buitenlijn", this);
    m_aangever.Create(1, "aangever", this);
    m_partner.Create(1, "partner", this);
    m_kind.Create(2, "kind", this);
}

FileTestTree::FileTestTree() {
    ResetNodeStateForTesting();
    g_buitenlijn.Register();
    root = AllocateDocumentNode<CFxDocument>();
    root->MakeRoot();
    // Counting starts once the tree is built, so no rule run during building is counted.
    g_ruleEvaluations = 0;
}

FileTestTree::~FileTestTree() {
    delete root;
    ResetNodeStateForTesting();
}

void IndicesOf(const std::string& path, int& node, int& member) {
    PathKind kind = PathKind::Nothing;
    node = -1;
    member = -1;
    LookUpPath(path, node, member, -1, kind);
    if (kind != PathKind::SavedField && kind != PathKind::UnsavedField && kind != PathKind::Rule) {
        node = -1;
        member = -1;
    }
}

std::string ReadText(const std::string& path) {
    int node, member;
    IndicesOf(path, node, member);
    if (node < 0) return std::string();
    CValue value;
    GetNode(node)->AccessMember(value, member, g_undefinedValue, true);
    return value.ToText();
}

void WriteText(const std::string& path, const std::string& text) {
    int node, member;
    IndicesOf(path, node, member);
    if (node < 0) return;
    CValue value = CValue::OfKind(ValueKind::String);
    value.text = text;
    CValue result;
    GetNode(node)->AccessMember(result, member, value, true);
}

void ClearAllFields() {
    for (int i = 0; i < GetNodeCount(); ++i) {
        if (CDataNode* node = GetNode(i)) node->ResetMembers(false);
    }
}

}  // namespace filetree
