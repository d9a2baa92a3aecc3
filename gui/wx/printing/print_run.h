// One run of the toolkit's printer, with or without the platform's printer
// dialog: a file it writes (print to file) is readable by its owner only,
// a name the text print refuses is refused as well, the file is put in
// place as the text print puts its own, it offers a file in the documents
// folder first, and what goes wrong is handed back instead of shown in the
// toolkit's own error box.
#pragma once

#include <functional>
#include <string>

class wxPrinter;
class wxPrintData;
class wxPrintout;
class wxWindow;

struct PrintRunOutcome {
    bool printed = false;
    bool cancelled = false;
    // The file chosen in the printer dialog may not be printed into (a
    // link, another user's file, no plain file) or could not be put in
    // place; its message is queued.
    bool refused = false;
    // The file printed into (a path), when the print went to a file.
    std::string file;
    // Why it failed, in the platform's words; may be empty.
    std::string problem;
};

// Offers the file as the printer dialog's print-to-file target, unless a
// target was chosen already (an earlier print of the same data).
void OfferPrintFile(wxPrintData& data, const std::string& path);

// Prints the printout with the printer's dialog data.
PrintRunOutcome RunPrinter(wxPrinter& printer, wxWindow* parent, wxPrintout* printout, bool prompt);

// The message for a failed print: what failed and, when known, why.
std::string PrintProblemText(const std::string& problem);

// Called with the chosen file once it passed the check, before any page is
// made; lets a test put something at the name before the print is written.
using PrintFileCheckedHook = std::function<void(const std::string& path)>;
void SetPrintFileCheckedHookForTesting(PrintFileCheckedHook hook);
