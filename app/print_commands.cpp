/*
 * Runs a job through wxPrinter with its dialog shown and maps the result to a PrintOutcome.
 */
#include "app/print_commands.h"

#include <wx/print.h>

PrintOutcome RunToolkitPrinter(wxWindow* parent, wxPrintDialogData& data, wxPrintout& printout)
{
    wxPrinter printer(&data);
    if (printer.Print(parent, &printout, true)) {
        data = printer.GetPrintDialogData();
        return PrintOutcome::Printed;
    }
    // A failed Print without a printer error counts as cancelled.
    return wxPrinter::GetLastError() == wxPRINTER_ERROR ? PrintOutcome::Failed
                                                         : PrintOutcome::Cancelled;
}
