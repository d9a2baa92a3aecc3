/*
 * Builds the screens' test document and its helpers: member tables and rules for a root with one
 * applicant and one partner, each with two children; a host that queues model errors as "melding
 * <n>" error messages; a template link that expands "@@" markers; and path helpers.
 * ScreenTestTree's constructor resets every screens singleton and the node state, sets its host,
 * allocates the root, creates the calc cache and makes the root the root. Its destructor deletes
 * the root between two resets and clears the host last. The path helpers resolve a text path with
 * LookUpPath into node and member indexes, then read with GetValue or write with AccessValue.
 */
#include "screen_test_tree.h"

#include "core/node/node_state.h"
#include "core/text/message_queue.h"
#include "screens/elements/element_container.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view.h"

namespace screentest {

QV_BEGIN_MEMBERS(CScrChild)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(iLeeftijd, SavedField)
QV_END_MEMBERS

QV_BEGIN_MEMBERS(CScrPerson)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(wBedrag, SavedField)
    QV_MEMBER(bKeuze, SavedField)
    QV_MEMBER(iAantal, SavedField)
    QV_MEMBER(sPin, UnsavedField)
    QV_MEMBER(TXTGroet, Rule)
    QV_MEMBER(Dubbel, Rule)
    QV_MEMBER(VISBedrag, Rule)
    QV_MEMBER(ACTNee, Rule)
    QV_MEMBER(ACTMeld, Rule)
    QV_MEMBER(ACTOvernemen, Rule)
QV_END_MEMBERS

CValue& CScrPerson::TXTGroet(CValue& result, const CValue&, bool, bool) {
    CValue name;
    // The name "Piet" gives "Hallo Piet".
    return result = CValue::FromText("Hallo " + sNaam(name).ToText());
}

CValue& CScrPerson::Dubbel(CValue& result, const CValue&, bool, bool) {
    CValue amount;
    wBedrag(amount);
    // An empty amount is passed on empty, not doubled to zero; 12.5 gives 25.
    if (amount.IsEmpty()) return result = amount;
    return result = CValue::FromDouble(amount.number * 2);
}

CValue& CScrPerson::VISBedrag(CValue& result, const CValue&, bool, bool) {
    CValue choice;
    // True only when the choice reads as true; an empty choice gives false.
    return result = CValue::FromBool(ValueIsTrue(bKeuze(choice)));
}

CValue& CScrPerson::ACTNee(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(false);
}

CValue& CScrPerson::ACTMeld(CValue& result, const CValue&, bool, bool) {
    QueueMessage(MessageKindInfo, "melding 7001", nullptr, MessageButtonsOk);
    return result = CValue::FromBool(true);
}

CValue& CScrPerson::ACTOvernemen(CValue& result, const CValue&, bool, bool) {
    CValue name;
    CValue ignored;
    // Child(0) is the first of the two "kind" children that CreateChildren makes, and the read's
    // result is the value written.
    sNaam(ignored, Child(0)->sNaam(name), false, true);
    bKeuze(ignored, CValue::FromBool(true), false, false);
    return result = CValue::FromBool(true);
}

bool CScrPerson::IsActive() {
    if (!CDataNode::IsActive()) return false;
    // Only the node named "partner" depends on the root; every other active person is active.
    if (Name() != "partner") return true;
    CValue with;
    // The parent is a CScrDocument because CScrDocument::CreateChildren creates both persons.
    return ValueIsTrue(static_cast<CScrDocument*>(Parent())->bMetPartner(with));
}

bool CScrPerson::ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) {
    // Comparing with the thunk for wBedrag picks out that field: -1 queues 9001 and is refused,
    // while 0 passes on.
    if (member == &MemberThunk<CScrPerson, &CScrPerson::wBedrag> && ValueToDouble(value) < 0) {
        GetNodeHost().QueueError(9001, subject);
        return false;
    }
    return CDataNode::ValidateMember(member, value, subject);
}

void CScrPerson::CreateChildren() {
    // Two children, both named "kind".
    m_kind.Create(2, "kind", this);
}

QV_BEGIN_MEMBERS(CScrDocument)
    QV_MEMBER(sTitel, SavedField)
    QV_MEMBER(bMetPartner, SavedField)
    QV_MEMBER(bKlaar, SavedField)
QV_END_MEMBERS

void CScrDocument::CreateChildren() {
    m_aangever.Create(1, "aangever", this);
    m_partner.Create(1, "partner", this);
}

void CScrHost::QueueError(int messageNumber, CScreenElement* subject) {
    // 9001 becomes "melding 9001", tied to subject.
    QueueMessage(MessageKindError, "melding " + std::to_string(messageNumber), subject);
}

void CScrHost::QueueErrorTexts(const int* messageNumbers, CScreenElement* subject) {
    std::string text = "melding";
    // The list ends at -1: {12, 34, -1} gives "melding 12 34", and a lone -1 gives plain
    // "melding".
    for (; *messageNumbers != -1; ++messageNumbers) text += " " + std::to_string(*messageNumbers);
    QueueMessage(MessageKindError, text, subject);
}

bool CScrHost::CheckBeforeDiscard() {
    // Counts each question so tests can see how often a discard was asked about, and answers with
    // allowChange.
    ++questions;
    return allowChange;
}

void ResetScreensState() {
    ResetCurrentRegistryForTesting();
    ResetCurrentViewForTesting();
    ResetContainerStackForTesting();
    ResetTaskListForTesting();
    SetMessageMode(0);
    ResetMessageQueue();
}

// Registration is a stack: the destructor restores m_previous, so instances must end in the
// reverse order of their creation.
CScrTemplates::CScrTemplates() : m_previous(SetTemplateLink(this)) {}

CScrTemplates::~CScrTemplates() {
    SetTemplateLink(m_previous);
}

bool CScrTemplates::ExpandPlaceholders(std::string& text, size_t maxLength) {
    ++expansions;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "@@") != 0) {
            out += text[i++];
            continue;
        }
        // A marker cut short at the end, such as "@@0", matches neither case and gives "[?]";
        // stepping 4 then passes the end and ends the loop.
        const std::string marker = text.substr(i, 4);
        if (marker == "@@05")
            out += "Verzenden";
        else if (marker == "@@07")
            out += ReadText("aangever.sNaam");
        else
            out += "[?]";
        i += 4;
    }
    // The result is cut to maxLength and the answer is false when cutting was needed: "@@05" with
    // maxLength 5 gives "Verze" and false.
    text = out.substr(0, maxLength);
    return out.size() <= maxLength;
}

ScreenTestTree::ScreenTestTree() : environment(std::make_unique<CScrEnvironment>()) {
    ResetScreensState();
    ResetNodeStateForTesting();
    SetNodeHost(&host);
    root = AllocateDocumentNode<CScrDocument>();
    CCalcCache::Create(64);
    root->MakeRoot();
}

ScreenTestTree::~ScreenTestTree() {
    ResetScreensState();
    // The root is deleted after the screens state is reset and before the node state it was
    // registered in.
    delete root;
    ResetNodeStateForTesting();
    environment.reset();
    SetNodeHost(nullptr);
}

int NodeOf(const std::string& path) {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    return node;
}

int MemberOf(const std::string& path, int* node) {
    int n = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, n, member, -1, kind);
    // The node index is optional: a null pointer returns only the member.
    if (node) *node = n;
    return member;
}

std::string ReadText(const std::string& path) {
    int node = -1;
    const int member = MemberOf(path, &node);
    CValue value;
    GetValue(value, node, member, true);
    return value.ToText();
}

void Write(const std::string& path, const CValue& value) {
    int node = -1;
    const int member = MemberOf(path, &node);
    CValue result;
    AccessValue(result, node, member, value, true);
}

}  // namespace screentest
