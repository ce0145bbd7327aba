/*
 * Runs a print job into a PostScript file through the toolkit's PostScript printer, converts it
 * with ps2pdf, and reads page counts and page text back with pdfinfo and pdftotext. Each of these
 * tools runs through a shell pipe whose output is collected and whose exit status is ignored.
 */
#include "tests/app_main/print_to_file.h"

#include "state/globals.h"

#include <wx/cmndata.h>
#include <wx/generic/printps.h>
#include <wx/log.h>
#include <wx/print.h>

#include <cstdio>

namespace app_test {

namespace {

std::string RunCommand(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

}  // namespace

PrintOutcome PostScriptPrinter::operator()(wxWindow*, wxPrintDialogData& data, wxPrintout& printout)
{
    ++runs;
    recordIndexes.clear();
    // Pages count from 1, and the record index of each page is copied before the job runs, so
    // tests see the table as it stood.
    for (int page = 1; page <= m_PrinterNumPages; ++page)
        recordIndexes.push_back(m_PrinterPageCanvas[page].file);
    wxPrintData printData = data.GetPrintData();
    printData.SetPrintMode(wxPRINT_MODE_FILE);
    printData.SetFilename(wxString::FromUTF8(ps));
    wxPrintDialogData job(printData);
    job.SetFromPage(from);
    // A to of 0 means through the last page of the table.
    job.SetToPage(to > 0 ? to : m_PrinterNumPages);
    wxPostScriptPrinter printer(&job);
    // The PostScript context has no font metrics here and says so per text.
    wxLogNull quiet;
    if (!printer.Print(nullptr, &printout, false))
        return PrintOutcome::Failed;
    RunCommand("ps2pdf '" + ps + "' '" + pdf + "' 2>/dev/null");
    // Setting the caller's copies to 3 lets tests tell whether the program keeps what a finished
    // job left.
    data.GetPrintData().SetNoCopies(3);   // what the dialog would have chosen
    return PrintOutcome::Printed;
}

int PdfPageCount(const std::string& pdf)
{
    const std::string info = RunCommand("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    // Gives -1 when pdfinfo prints no Pages line, as for a missing PDF.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string PdfPageText(const std::string& pdf, int page)
{
    const std::string number = std::to_string(page);
    return RunCommand("pdftotext -f " + number + " -l " + number + " '" + pdf + "' - 2>/dev/null");
}

}  // namespace app_test
