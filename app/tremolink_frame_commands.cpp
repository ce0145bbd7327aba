// Commands of the main window that other parts of the program carry out:
// the record browser, printing, export, the
// dialogs and the regression panel. Until they arrive each lets its event
// pass, as the layout does.
#include "app/tremolink_frame.h"

#include <wx/calctrl.h>
#include <wx/grid.h>
#include <wx/treebase.h>

void TremolinkFrame::OnShowSummary(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnExport(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnConnexionDialog(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnConfigDialog(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnRegression(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnAbout(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryChangeDir(wxTreeEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryDelete(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryCopyMove(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryShowWave(wxGridEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryChangeName(wxGridEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryShow(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryPrintSelection(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryFilter(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnSummaryFilterByDate(wxCalendarEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnLeyDialogData(wxCommandEvent& event)
{
    event.Skip();
}

void TremolinkFrame::OnLeyCalc(wxCommandEvent& event)
{
    event.Skip();
}
