// The checks a receiving service makes on an electronic message, kept apart
// so the message tests and the loopback receiving service apply the same
// ones. Only the standard library: any test program can compile it in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Empty when the message is a well-formed UTF-8 XML document in the form the
// shipped template gives: the document element m:AanvraagKinderopvangtoeslag
// bound to "urn:Upload_RVW_Service", a header with a known message model, an
// applicant with a nine-digit citizen number, one or two signers (the
// second may be empty), texts only in the message's character set, dates
// as JJJJ-MM-DD and amounts as digits with a decimal comma. Otherwise the
// first problem found, in English.
std::string CheckElectronicMessage(std::string_view message);

// Only the XML rules: empty when well-formed, else the first problem.
std::string CheckWellFormedXml(std::string_view xml);

// The texts of every element with this name (prefix included), in document
// order, with the entities resolved. Empty for a message that is not
// well-formed.
std::vector<std::string> MessageElementTexts(std::string_view message, std::string_view name);

// The same below the first element named `within` only.
std::vector<std::string> MessageElementTexts(std::string_view message, std::string_view within, std::string_view name);
