// Summary report page: the record browser's table, 50 rows to a page.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/print_pages.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/dc.h>
#include <wx/pen.h>

namespace {

// Left and right edges of the table, which the closing border also uses.
constexpr int kLeft = 350, kRight = 1950;
constexpr int kHeaderTop = 300, kHeaderBottom = 350, kHeaderTextY = 325;
constexpr int kRowHeight = 50;
constexpr int kHeaderTextHeight = 22, kCellTextHeight = 15;
constexpr int kPageLineX = 1820, kPageLineY = 265;
// Vertical column lines. The channel columns fill the space from the last one, at 1300, to kRight.
constexpr int kSeparators[] = {425, 575, 775, 1000, 1225, 1300};
// Centres of the number, file, date, note 1, note 2 and length columns.
constexpr int kListCentres[] = {390, 500, 675, 890, 1110, 1260};
// The first channel centre sits 46 units past the 1300 separator; with a step of 93, the seven
// centres run from 1346 to 1904.
constexpr int kFirstChannelCentre = 1346, kChannelStep = 93, kChannels = 7;
constexpr int kPeakTitleX = 1624, kPeakTitleY = 315, kChannelTitleY = 337;
constexpr int kOneLineOffset = 25, kFirstLineOffset = 17, kSecondLineOffset = 33;
constexpr int kClosingPenWidth = 4;

}  // namespace

void GraphsFunctions::ShowSummaryReport(wxDC& dc)
{
    Languages texts;
    DrawTremolinkFrame(texts.GetString(kIdProduct), texts.GetString(kIdSummarySheet), dc);

    // m_PrinterActPage counts from 0, and the page shown and passed on counts from 1.
    const int page = m_PrinterActPage + 1;
    m_TxtHeight = kHeaderTextHeight;
    m_TxtBold = true;
    m_TxtItalic = true;
    // For example, the third of five pages prints the page text followed by " 3/5".
    PutText(texts.GetString(kIdPage) + wxString::Format(" %d/%d", page, m_PrinterNumPages),
            kPageLineX, kPageLineY, dc);

    Rectangle(kLeft, kHeaderTop, kRight, kHeaderBottom, dc);
    const wxString headings[] = {
        wxString::FromUTF8("N\xC2\xBA"),
        texts.GetString(kIdFile),
        texts.GetString(kIdDate) + " - " + texts.GetString(kIdTime),
        texts.GetString(kIdNote) + " 1",
        texts.GetString(kIdNote) + " 2",
        texts.GetString(kIdLength),
    };
    // The six list headings are centred in the 50-unit header band between 300 and 350.
    for (int column = 0; column < 6; ++column)
        CenterText(headings[column], kListCentres[column], kHeaderTextY, dc);
    CenterText(texts.GetString(kIdPeakValues), kPeakTitleX, kPeakTitleY, dc);
    for (int channel = 0; channel < kChannels; ++channel)
        CenterText(wxString::Format("Ch %d", channel + 1), kFirstChannelCentre + kChannelStep * channel,
                   kChannelTitleY, dc);

    m_TxtHeight = kCellTextHeight;
    m_TxtBold = false;
    m_TxtItalic = false;
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    wxString text;
    // Without an app there is no grid, so the row count is 0. Otherwise the count is the return
    // value of this call for row 1, column 1.
    const int rows = m_app != nullptr ? m_app->GetGridSummaryValues(1, 1, text) : 0;
    int first = 0;
    int count = 0;
    // Given the page and the row count, SummaryReportRows returns through its references the first
    // row and the number of rows on this page.
    SummaryReportRows(page, rows, first, count);

    for (int k = 0; k < count; ++k) {
        const int row = first + k;
        const int top = kHeaderBottom + kRowHeight * k;
        // Each separator spans the row above as well as this one; for the first row it also
        // crosses the header, from 300 to 400.
        for (int x : kSeparators)
            dc.DrawLine(x, top - kRowHeight, x, top + kRowHeight);
        dc.DrawLine(kLeft, top + kRowHeight, kRight, top + kRowHeight);

        // The number column shows the row counted from 1.
        CenterText(wxString::Format("%d", row + 1), kListCentres[0], top + kOneLineOffset, dc);
        for (int column = 1; column <= 5; ++column) {
            m_app->GetGridSummaryValues(row, column, text);
            CenterText(text, kListCentres[column], top + kOneLineOffset, dc);
        }
        // A channel cell can hold two lines split at its first newline. A one-line cell draws its
        // text at the first offset and an empty string at the second.
        for (int channel = 0; channel < kChannels; ++channel) {
            m_app->GetGridSummaryValues(row, 6 + channel, text);
            const int x = kFirstChannelCentre + kChannelStep * channel;
            CenterText(text.BeforeFirst('\n'), x, top + kFirstLineOffset, dc);
            CenterText(text.Contains("\n") ? text.AfterFirst('\n') : wxString(), x,
                       top + kSecondLineOffset, dc);
        }
    }

    // A 4-wide pen redraws the bottom edge and both sides, from the header top down to the last
    // row drawn.
    dc.SetPen(wxPen(*wxBLACK, kClosingPenWidth, wxPENSTYLE_SOLID));
    const int bottom = kHeaderBottom + kRowHeight * count;
    dc.DrawLine(kLeft, bottom, kRight, bottom);
    dc.DrawLine(kLeft, kHeaderTop, kLeft, bottom);
    dc.DrawLine(kRight, kHeaderTop, kRight, bottom);
}
