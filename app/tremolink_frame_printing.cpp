// Printing and previewing what is shown: a record's report sheets, the
// browser's summary report, or the pages the attenuation-law and criterion
// calculator commands wrote into the page table.
#include "app/tremolink_frame.h"

#include "app/print_preview_frame.h"
#include "catalogue/languages.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "charts/my_printout.h"
#include "state/globals.h"

#include <wx/cmndata.h>
#include <wx/msgdlg.h>
#include <wx/print.h>

namespace {

void SetCursorIfAny(wxWindow* window, const wxCursor& cursor)
{
    if (window)
        window->SetCursor(cursor);
}

}  // namespace

// True means the id was handled, which lets OnButtonsManager stop; false lets the next command
// group try.
bool TremolinkFrame::RunPrintOrLoggerCommand(int id)
{
    switch (id) {
    case ID_MENU_PRINT:
    case ID_TOOL_PRINT:
        PrintShownPages();
        return true;
    case ID_MENU_PREVIEW:
    case ID_TOOL_PREVIEW:
        PreviewShownPages();
        return true;
    case ID_MENU_LOGGER:
    case ID_TOOL_LOGGER:
        ShowLoggerView();
        return true;
    default:
        return false;
    }
}

// The analysis panel is checked first, so a record's pages win when both panels are shown. When
// neither is shown the mode is 0.
int TremolinkFrame::ShownPrintMode() const
{
    if (m_panelAnalysis != nullptr && m_panelAnalysis->IsShown())
        return PRINT_RESTART_WITH_RECORD;
    if (m_panelBrowser != nullptr && m_panelBrowser->IsShown())
        return PRINT_SUMMARY_REPORT;
    return 0;
}

void TremolinkFrame::SetPrintRunner(PrintRunner runner)
{
    // An empty runner falls back to RunToolkitPrinter, so m_runPrinter can always be called.
    m_runPrinter = runner ? std::move(runner) : PrintRunner(RunToolkitPrinter);
}

bool TremolinkFrame::RunPrinter(MyPrintout& printout)
{
    // This works on a copy of the shared print settings, or on defaults. The copy is written back
    // only after a print, so a cancelled or failed dialog leaves the settings as they were.
    wxPrintDialogData data(g_printData ? *g_printData : wxPrintData());
    switch (m_runPrinter(this, data, printout)) {
    case PrintOutcome::Printed:
        if (g_printData)
            *g_printData = data.GetPrintData();
        return true;
    case PrintOutcome::Failed: {
        Languages text;
        wxMessageBox(text.GetString(kIdPrintError), kProgramName, wxOK);
        return false;
    }
    case PrintOutcome::Cancelled:
        break;
    }
    return false;
}

void TremolinkFrame::ReportUnfittedPages()
{
    Languages text;
    wxMessageBox(text.GetString(kIdPrintError), kProgramName, wxOK | wxICON_WARNING, this);
}

void TremolinkFrame::PrintShownPages()
{
    MyPrintout printout(kProgramName);
    // A wait cursor is set on each window that exists, and each is restored afterwards; the canvas
    // gets back the cross cursor it had.
    SetCursorIfAny(this, wxCursor(wxCURSOR_WAIT));
    SetCursorIfAny(canvas, wxCursor(wxCURSOR_WAIT));
    SetCursorIfAny(m_panelAnalysis, wxCursor(wxCURSOR_WAIT));
    SetCursorIfAny(m_panelBrowser, wxCursor(wxCURSOR_WAIT));

    m_IsPreview = false;
    m_PrinterActPage = 0;
    // When PrinterManager returns false, the pages are reported and nothing is printed; zero pages
    // also print nothing.
    if (!printout.PrinterManager(ShownPrintMode()))
        ReportUnfittedPages();
    else if (m_PrinterNumPages > 0)
        RunPrinter(printout);

    SetCursorIfAny(this, wxCursor(wxCURSOR_ARROW));
    SetCursorIfAny(canvas, wxCursor(wxCURSOR_CROSS));
    SetCursorIfAny(m_panelAnalysis, wxCursor(wxCURSOR_ARROW));
    SetCursorIfAny(m_panelBrowser, wxCursor(wxCURSOR_ARROW));
    if (canvas)
        canvas->Refresh();
}

void TremolinkFrame::PreviewShownPages()
{
    m_PrinterActPage = 0;
    {
        // This printout only checks the pages for the current mode. Its block ends before the
        // preview is built, so it is gone by then.
        MyPrintout planner(kProgramName);
        if (!planner.PrinterManager(ShownPrintMode())) {
            ReportUnfittedPages();
            return;
        }
    }
    m_IsPreview = true;
    // m_IsPreview is set only after planning. With no pages, no preview window opens.
    if (m_PrinterNumPages <= 0)
        return;

    wxPrintDialogData data(g_printData ? *g_printData : wxPrintData());
    // One printout draws the preview and the other is for printing from it; the wxPrintPreview
    // owns both.
    auto* preview = new wxPrintPreview(new MyPrintout(kProgramName), new MyPrintout(kProgramName), &data);
    if (!preview->IsOk()) {
        // Deleting the preview deletes both of its printouts.
        delete preview;
        Languages text;
        wxMessageBox(text.GetString(kIdPreviewFailed), text.GetString(kIdProduct), wxOK);
        return;
    }
    auto* frame = new PrintPreviewFrame(preview, this);
    frame->Centre(wxBOTH);
    // Modal to this window: no command may change what its pages draw.
    frame->InitializeWithModality(wxPreviewFrame_WindowModal);
    frame->Show(true);
    if (canvas)
        canvas->Refresh();
}
