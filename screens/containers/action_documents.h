// The document-management actions of a screen script: choosing an earlier
// document, the documents of another kind, starting a new document, and the
// accept hook through which the product's management screen runs.
#pragma once

// The step the document's management choice names: 'M' an earlier
// document, 'V' documents opened through the alternative route, 'Z' a new
// document, anything else this program's documents. Answers what the step
// answers; false when the open screen refused to give way.
bool RunDocumentManagement();
// Appends to the event list of the top container's screen content an accept
// hook that runs the product's management rule. True.
bool AddDocumentManagementHook();
