// How the main window hands a print job to a printer: the toolkit's printer
// with its print dialog, unless replaced (tests print to a PostScript file).
#pragma once

#include <functional>

class wxPrintDialogData;
class wxPrintout;
class wxWindow;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Runs the job on data; on Printed, data holds what the dialog chose.
using PrintRunner =
    std::function<PrintOutcome(wxWindow* parent, wxPrintDialogData& data, wxPrintout& printout)>;

PrintOutcome RunToolkitPrinter(wxWindow* parent, wxPrintDialogData& data, wxPrintout& printout);
