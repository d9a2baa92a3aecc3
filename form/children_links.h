// What the children's nodes read from the rest of the document: the
// persons, the request and change questions, work, the test income and the
// product texts. They reach those nodes by their fixed node and member names,
// as the screens do, so the children's classes do not depend on how the
// other form classes are built. The names are looked up once per tree and
// again only after the tree changed shape. A missing node or member reads as
// an Undefined value (false for a truth).
#pragma once

#include <string>
#include <vector>

#include "core/value/value.h"

// The partner's node exists and takes part.
bool IsPartnerNodeActive();

// The change questions of the shared node "wijzig" that the children read.
enum class ChangeQuestion {
    UpdateEverything,  // "helemaalBijwerken"
    RequestChildren,   // "kinderenAanvragen"
    ChangeChildren,    // "kinderenWijzigen"
    StopChildren,      // "kinderenStopzetten"
};
bool ChangeQuestionIsYes(ChangeQuestion question);
bool ChangeQuestionIsNo(ChangeQuestion question);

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
// `sNr` of the person's "soFi"; an empty String for a partner who takes no
// part.
CValue PersonSofiNumber(bool partner);
// Rule `Geboorte` of the person's "geboorte".
CValue PersonBirthDate(bool partner);
// Rule `Toetsingsinkomen` of the shared node "overzicht".
CValue HouseholdTestIncome();
// The person's name as the root's texts node "txt" gives it (rules
// `NaamAang` and `NaamFiPa`).
CValue PersonNameText(bool partner);

// Whole years from the birth date to the reference date (the root
// document's age computation); empty when either date is empty.
CValue AgeInYears(const CValue& birthDate, const CValue& referenceDate);

// The dotted paths of the nodes and members above that the current tree
// does not have; empty when every one is found.
std::vector<std::string> MissingChildrenLinks();
