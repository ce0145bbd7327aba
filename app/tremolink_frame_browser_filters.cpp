// The record browser's filters, its clicks (selection and the quick
// waveform of a row) and showing all or the selected records.
#include "app/tremolink_frame.h"

#include "app/browser_grid.h"
#include "catalogue/languages.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "recording/record_files.h"
#include "state/globals.h"

#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/textctrl.h>

namespace {

// A row whose length cell gives more seconds than this gets a notice instead of a quick waveform:
// a 32-second record loads, a 33-second one does not.
constexpr int kLongestQuickWaveform = 32;

// The view code is stored even when no canvas exists, so that the next canvas draws that view;
// only an existing canvas is repainted.
void ShowOnCanvas(int view)
{
    m_CtrlCanvas = view;
    if (canvas != nullptr)
        canvas->Refresh(true);
}

}  // namespace

// The filters are applied to a fresh rescan, so each run narrows the whole list and not an earlier
// result. Every ticked filter removes rows in turn, so a row must pass all of them to stay.
void TremolinkFrame::OnSummaryFilter(wxCommandEvent&)
{
    RescanBrowser();
    if (m_checkFilterDate->GetValue()) {
        // The month chosen by name is compared with the month read from each date cell in the
        // configured date format.
        const int month = MonthOfName(m_comboFilterMonth->GetValue());
        browser_grid::KeepRowsWhere(m_gridBrowser, BROWSER_DATE, [month](const wxString& cell) {
            return MonthOfDateCell(cell, m_Conf_DateFormat) == month;
        });
    }
    // Each ticked box keeps only the rows whose cell in its column begins with the text typed next
    // to it.
    const struct {
        wxCheckBox* box;
        wxTextCtrl* text;
        int column;
    } prefixes[] = {{m_checkFilterNote1, m_textFilterNote1, BROWSER_NOTE1},
                    {m_checkFilterNote2, m_textFilterNote2, BROWSER_NOTE2},
                    {m_checkFilterSerial, m_textFilterSerial, BROWSER_SERIAL}};
    for (const auto& filter : prefixes) {
        if (!filter.box->GetValue())
            continue;
        const wxString prefix = filter.text->GetValue();
        browser_grid::KeepRowsWhere(m_gridBrowser, filter.column, [&prefix](const wxString& cell) {
            return CellBeginsWith(cell, prefix);
        });
    }
    // The calendar is set back to today after filtering. It takes no part in these filters; only
    // the by-date handler reads it.
    m_calendar->SetDate(wxDateTime::Today());
}

// The list is rescanned first, so a date choice replaces any earlier filter instead of narrowing
// it.
void TremolinkFrame::OnSummaryFilterByDate(wxCalendarEvent&)
{
    const wxDateTime day = m_calendar->GetDate();
    // The months of wxDateTime count from zero, so one is added: March is 2, which becomes 3.
    const wxString date = Functions().GetFormatedDate(day.GetDay(), static_cast<int>(day.GetMonth()) + 1,
                                                      day.GetYear());
    RescanBrowser();
    browser_grid::KeepRowsWhere(m_gridBrowser, BROWSER_DATE, [&date](const wxString& cell) {
        // The cell only has to contain the date, so a date cell with more text after it still
        // matches.
        return cell.find(date) != wxString::npos;
    });
}

// A left click only selects and shows the empty browser view. Any other grid event that reaches
// this handler loads the row's record as a quick waveform.
void TremolinkFrame::OnSummaryShowWave(wxGridEvent& event)
{
    const int row = event.GetRow();
    if (event.GetEventType() == wxEVT_GRID_CELL_LEFT_CLICK) {
        // A Ctrl+click is the grid's own to add or take away: selecting the
        // row first would have the grid take it straight away again.
        if (row >= 0 && row < m_gridBrowser->GetNumberRows() && !event.CmdDown())
            m_gridBrowser->SelectRow(row, true);
        ShowOnCanvas(VIEW_BROWSER);
        event.Skip();
        return;
    }
    // A column label or the corner: nothing.
    if (row < 0 || row >= m_gridBrowser->GetNumberRows())
        return;

    // The selection becomes this row alone.
    m_gridBrowser->SelectRow(row, false);
    const int seconds = SecondsOfLengthCell(m_gridBrowser->GetCellValue(row, BROWSER_LENGTH));
    m_FileName = m_gridBrowser->GetCellValue(row, BROWSER_FILE);
    // A record with the long-record mark, or one longer than the limit, is refused with a notice
    // instead.
    if (HasLongRecordMark(m_FileName) || seconds > kLongestQuickWaveform) {
        m_prompts.tell(nullptr, Languages().GetString(kIdNotForLongRecords), kProgramName);
        ShowOnCanvas(VIEW_BROWSER);
    } else {
        EnterRecordFolder(m_Dir);
        // A record that fails to load leaves the globals as they were, which
        // need not be the record the canvas showed: back to the empty canvas.
        ShowOnCanvas(Functions().LoadSIStoMEM(true) ? VIEW_BROWSER_WAVEFORM : VIEW_BROWSER);
    }
    // The grid still does its own handling of the event.
    event.Skip();
}

// The list is built from every row or only the selected rows, and it is noted as the record list
// even when it is empty.
void TremolinkFrame::OnSummaryShow(wxCommandEvent& event)
{
    m_ASt_Name.Clear();
    const bool all = event.GetId() == ID_BUTTON_SHOW_ALL;
    if (all) {
        for (int row = 0; row < m_gridBrowser->GetNumberRows(); ++row)
            m_ASt_Name.Add(m_gridBrowser->GetCellValue(row, BROWSER_FILE));
    } else {
        for (int row : browser_grid::SelectedRows(m_gridBrowser))
            m_ASt_Name.Add(m_gridBrowser->GetCellValue(row, BROWSER_FILE));
    }
    // This runs before the load, so ShowSIS's NoteRecordList finds the list already noted and
    // keeps m_Dir as its folder for previous and next.
    SetRecordListFolder(m_Dir);
    if (m_ASt_Name.empty()) {
        m_prompts.tell(nullptr, Languages().GetString(kIdNothingSelected), kProgramName);
        return;
    }
    // The first name is shown; previous and next step on from it.
    m_FileName = m_ASt_Name[0];
    // The shown view is closed first, which destroys the canvas, so that ShowSIS builds a new one.
    // If the load fails, the window stays at the start state.
    wxCommandEvent close(wxEVT_COMMAND_MENU_SELECTED, ID_MENU_CLOSE);
    OnPanelExit(close);
    EnterRecordFolder(m_Dir);
    if (Functions().LoadSIStoMEM(true))
        ShowSIS();
}
