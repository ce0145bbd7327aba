// A printer for tests: the print job goes to a PostScript file through the
// toolkit's PostScript printer (the GTK printer needs a print server), then
// to a PDF whose pages and texts the tests read.
#pragma once

#include "app/print_commands.h"

#include <string>
#include <vector>

namespace app_test {

struct PostScriptPrinter {
    std::string ps, pdf;
    int from = 1, to = 0;   // to 0: the last page of the table
    int runs = 0;
    // The record index of every page while the job ran.
    std::vector<int> recordIndexes;

    PrintOutcome operator()(wxWindow* parent, wxPrintDialogData& data, wxPrintout& printout);
};

int PdfPageCount(const std::string& pdf);
// The text of one page (from 1), as pdftotext reads it.
std::string PdfPageText(const std::string& pdf, int page);

}  // namespace app_test
