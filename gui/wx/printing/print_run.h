// One run of the toolkit's printer, with or without the platform's printer
// dialog: a file it writes (print to file) is readable by its owner only,
// a name the text print refuses is refused as well, it offers a file in the
// documents folder first, and what goes wrong is handed back instead of
// shown in the toolkit's own error box.
#pragma once

#include <string>

class wxPrinter;
class wxPrintData;
class wxPrintout;
class wxWindow;

struct PrintRunOutcome {
    bool printed = false;
    bool cancelled = false;
    // The file chosen in the printer dialog may not be printed into (a
    // link, another user's file, no plain file); its message is queued.
    bool refused = false;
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
