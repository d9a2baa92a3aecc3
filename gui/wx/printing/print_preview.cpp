#include "gui/wx/printing/print_preview.h"

#include "core/text/message_queue.h"
#include "gui/wx/printing/print_run.h"

bool WxPrintPreview::Print(bool interactive) {
    wxPrintout* printout = GetPrintoutForPrinting();
    if (!printout) return false;
    wxPrinter printer(&GetPrintDialogData());
    const PrintRunOutcome outcome = RunPrinter(printer, GetFrame(), printout, interactive);
    if (outcome.refused)
        ShowQueuedMessages(false);
    else if (!outcome.printed && !outcome.cancelled)
        ShowMessageNow(MessageKindError, PrintProblemText(outcome.problem));
    return outcome.printed;
}
