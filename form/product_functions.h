// The product hooks: plain functions the engine calls by name at fixed
// points (exit question, change check on a sent application, document
// header fields, the management choice, one screen action code).
#pragma once

#include "core/value/value.h"

// Asks whether to stop the program, in words that fit how far the
// application is; true when the user answers Yes.
bool ConfirmExit();
// Whether a change to the document may go ahead; a signed or sent
// application refuses with its message shown at once.
bool CheckBeforeDiscard();
// Truth of the root rule HeeftFiscalePartner.
bool HasFiscalPartner();
// The root's leveranciersCode and versieNummer (not even if inactive, no
// notification).
void SetSupplierCode(const CValue& value);
void SetDocumentVersion(const CValue& value);
// The field keuze of the root's "beheer" node.
CValue GetManagementChoice();
// The value at "aangever.soFi.sNr".
CValue GetApplicantSofiNumber();
// Code 406 resets the send screen of a sent document (when allowed); any
// other code answers true.
bool HandleProductAction(int actionCode);
