// Documents of last year's program for the take-over tests, made from a
// document this program wrote.
#pragma once

#include <string>

// The records of a document file under last year's header ("Aanvraag
// QV2007") and another build's date, as last year's program would have
// written them; empty when the bytes are no document file.
std::string AsLastYearsDocument(const std::string& bytes);
