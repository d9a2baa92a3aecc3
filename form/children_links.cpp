#include "form/children_links.h"

#include "core/doc/yes_no_question.h"
#include "core/node/data_node.h"
#include "core/node/node_tree.h"
#include "form/form_document.h"

CDataNode* ApplicantNode() {
    return GetNode(ApplicantNodeIndex());
}

CDataNode* PartnerNode() {
    return GetNode(PartnerNodeIndex());
}

bool IsPartnerNodeActive() {
    CDataNode* partner = PartnerNode();
    return partner != nullptr && partner->IsActive();
}

CDataNode* PersonNode(bool partner) {
    return partner ? PartnerNode() : ApplicantNode();
}

CDataNode* ChildNodeNamed(const CDataNode* parent, std::string_view name) {
    return parent != nullptr ? GetNode(FindChild(name, parent->Index())) : nullptr;
}

CValue& ReadRuleNamed(CDataNode* node, std::string_view rule, CValue& result) {
    if (node == nullptr) return result = CValue();
    return node->AccessMember(result, node->FindMemberByName(rule, MemberKind::Rule), g_undefinedValue, false);
}

CValue& ReadFieldNamed(CDataNode* node, std::string_view field, CValue& result, bool evenIfInactive) {
    if (node == nullptr) return result = CValue();
    return node->AccessMember(result, node->FindMemberByName(field, MemberKind::SavedField), g_undefinedValue,
                              evenIfInactive);
}

namespace {

CYesNoQuestion* AsQuestion(CDataNode* node) {
    if (auto* question = dynamic_cast<CYesNoQuestion*>(node)) return question;
    return dynamic_cast<CYesNoQuestion*>(ChildNodeNamed(node, "vraag"));
}

bool RuleIsTrue(CDataNode* node, std::string_view rule) {
    CValue value;
    return ValueIsTrue(ReadRuleNamed(node, rule, value));
}

CDataNode* SharedNode(std::string_view name) {
    return ChildNodeNamed(ApplicantNode(), name);
}

CDataNode* WorkNode(bool partner) {
    return ChildNodeNamed(PersonNode(partner), "werkInkomen");
}

}  // namespace

bool IsAnsweredYes(CDataNode* question) {
    CYesNoQuestion* yesNo = AsQuestion(question);
    return yesNo != nullptr && yesNo->IsYes();
}

bool IsAnsweredNo(CDataNode* question) {
    CYesNoQuestion* yesNo = AsQuestion(question);
    return yesNo != nullptr && yesNo->IsNo();
}

bool ChangeQuestionIsYes(std::string_view name) {
    return IsAnsweredYes(ChildNodeNamed(SharedNode("wijzig"), name));
}

bool ChangeQuestionIsNo(std::string_view name) {
    return IsAnsweredNo(ChildNodeNamed(SharedNode("wijzig"), name));
}

CValue RequestStartDate() {
    CValue date;
    return ReadRuleNamed(SharedNode("gaatDoen"), "Ingangsdatum", date);
}

bool IsNewRequest() {
    return RuleIsTrue(SharedNode("gaatDoen"), "IsAanvraag");
}

bool WasRequestedBefore() {
    return IsAnsweredYes(ChildNodeNamed(SharedNode("gaatDoen"), "eerderAangevraagd"));
}

bool ApplicantHasRightToAllowance() {
    return RuleIsTrue(ApplicantNode(), "HeeftRechtOpToeslagRvw");
}

bool PersonWorks(bool partner) {
    return RuleIsTrue(WorkNode(partner), "Werkt");
}

bool PersonInTargetGroup(bool partner) {
    return RuleIsTrue(WorkNode(partner), "BehoortTotDoelgroep");
}

bool ApplicantBenefitQuestionTakesPart() {
    CDataNode* question = ChildNodeNamed(ChildNodeNamed(WorkNode(false), "uitkeringBetaald"), "vraag");
    return question != nullptr && question->IsActive();
}

CValue PersonSofiNumber(bool partner) {
    CValue number;
    if (partner && !IsPartnerNodeActive()) return CValue::OfKind(ValueKind::String);
    return ReadFieldNamed(ChildNodeNamed(PersonNode(partner), "soFi"), "sNr", number);
}

CValue PersonBirthDate(bool partner) {
    CValue date;
    return ReadRuleNamed(ChildNodeNamed(PersonNode(partner), "geboorte"), "Geboorte", date);
}

CValue HouseholdTestIncome() {
    CValue income;
    return ReadRuleNamed(SharedNode("overzicht"), "Toetsingsinkomen", income);
}

CValue ProductText(std::string_view rule) {
    CValue text;
    return ReadRuleNamed(GetNode(FindChild("txt", GetRootIndex())), rule, text);
}

CValue AgeInYears(const CValue& birthDate, const CValue& referenceDate) {
    return CFormDocument::AgeOn(birthDate, referenceDate);
}
