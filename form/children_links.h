// What the children's nodes read from the rest of the document: the
// persons, the request and change questions, work, the test income and the
// product texts. They reach those nodes by their fixed node and member names,
// as the screens do, so the children's classes do not depend on how the
// other form classes are built. A missing node or member reads as an
// Undefined value (false for a truth).
#pragma once

#include <string_view>

#include "core/value/value.h"

class CDataNode;

// The root's "aangever" and "partner"; nullptr before the tree is indexed.
CDataNode* ApplicantNode();
CDataNode* PartnerNode();
bool IsPartnerNodeActive();
// The person's node (partner or applicant).
CDataNode* PersonNode(bool partner);

// The child `name` of `parent`; nullptr when there is none.
CDataNode* ChildNodeNamed(const CDataNode* parent, std::string_view name);
// Rule or field of a node by name, read as the screens read it.
CValue& ReadRuleNamed(CDataNode* node, std::string_view rule, CValue& result);
CValue& ReadFieldNamed(CDataNode* node, std::string_view field, CValue& result, bool evenIfInactive = false);

// A yes/no question, or a path question through its child "vraag".
bool IsAnsweredYes(CDataNode* question);
bool IsAnsweredNo(CDataNode* question);
// The change question `name` of the shared node "wijzig".
bool ChangeQuestionIsYes(std::string_view name);
bool ChangeQuestionIsNo(std::string_view name);

// Rule `Ingangsdatum` of the shared node "gaatDoen".
CValue RequestStartDate();
// Rule `IsAanvraag` of "gaatDoen".
bool IsNewRequest();
// The question "eerderAangevraagd" of "gaatDoen" answered yes.
bool WasRequestedBefore();
// The applicant's rule `HeeftRechtOpToeslagRvw`.
bool ApplicantHasRightToAllowance();
// Rules `Werkt` and `BehoortTotDoelgroep` of the person's "werkInkomen".
bool PersonWorks(bool partner);
bool PersonInTargetGroup(bool partner);
// The applicant's question "uitkeringBetaald" under "werkInkomen" takes
// part (its child "vraag" is active).
bool ApplicantBenefitQuestionTakesPart();
// `sNr` of the person's "soFi".
CValue PersonSofiNumber(bool partner);
// Rule `Geboorte` of the person's "geboorte".
CValue PersonBirthDate(bool partner);
// Rule `Toetsingsinkomen` of the shared node "overzicht".
CValue HouseholdTestIncome();
// A rule of the root's texts node "txt" (NaamAang, NaamFiPa).
CValue ProductText(std::string_view rule);

// Whole years from the birth date to the reference date (the root
// document's age computation); empty when either date is empty.
CValue AgeInYears(const CValue& birthDate, const CValue& referenceDate);
