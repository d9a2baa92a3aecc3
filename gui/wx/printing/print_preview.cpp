/*
 * Prints from the preview through RunPrinter and reports the outcome itself. A refusal shows the
 * message already queued, a failure that is not a cancel shows the problem text, and a print to a
 * file tells the file's path.
 */
#include "gui/wx/printing/print_preview.h"

#include "core/text/message_queue.h"
#include "core/text/placeholder.h"
#include "core/text/text_services.h"
#include "core/util/path_text.h"
#include "gui/wx/printing/print_run.h"

namespace {

// "De afdruk is bewaard in het bestand %s."
constexpr int kFileWrittenMessage = 2919;

}  // namespace

bool WxPrintPreview::Print(bool interactive) {
    wxPrintout* printout = GetPrintoutForPrinting();
    if (!printout) return false;
    wxPrinter printer(&GetPrintDialogData());
    const PrintRunOutcome outcome = RunPrinter(printer, GetFrame(), printout, interactive);
    // Refused is tested first because a refused print is neither printed nor cancelled, and the
    // generic problem message would otherwise be added to the queued one.
    if (outcome.refused)
        ShowQueuedMessages(false);
    else if (!outcome.printed && !outcome.cancelled)
        ShowMessageNow(MessageKindError, PrintProblemText(outcome.problem));
    else if (!outcome.file.empty())
        ShowMessageNow(MessageKindInfo,
                       ReplacePlaceholder(NumberedMessageText(kFileWrittenMessage), TextFromPath(outcome.file)));
    return outcome.printed;
}
