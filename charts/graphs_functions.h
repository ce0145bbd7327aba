// The drawing routines of every screen view and printed sheet. The class
// holds nothing: create one per paint or printed page. Every routine draws
// at once on the context it is given, in that context's logical units
// (page units of the 2100 x 2970 page on sheets), and leaves the pens and
// brushes it selected in place.
// Its members are defined across the folder's sources, each named after
// its theme.
#pragma once

#include "state/types.h"

#include <wx/string.h>

#include <vector>

class wxDC;

class GraphsFunctions {
public:
    GraphsFunctions() {}

    // --- Texts and boxes --------------------------------------------------
    // Texts take their height (page units), weight and slant from
    // m_TxtHeight, m_TxtBold and m_TxtItalic.
    void Rectangle(int x1, int y1, int x2, int y2, wxDC& dc);
    // Sizes m_Conf_Font for the next text and selects it.
    void SetText(wxDC& dc);
    void CenterText(wxString text, int x, int y, wxDC& dc);
    void PutText(wxString text, int x, int y, wxDC& dc);
    // Reads upwards from y, its band centred on x.
    void PutVertText(wxString text, int x, int y, wxDC& dc);
    // Every attribute of the next texts at once: a view or sheet starts
    // with it, so nothing a drawing before it left behind shows through.
    void SetTextStyle(int height, bool bold, bool italic);
    // Width of the text in the attributes set, in logical units.
    int TextWidth(wxString text, wxDC& dc);
    // The largest height up to m_TxtHeight at which the text is at most
    // `room` wide (at least 1); m_TxtHeight is left as it was.
    int FittingTextHeight(const wxString& text, int room, wxDC& dc);
    // The same for texts of one kind, which share one height: the largest
    // at which every one of them fits.
    int FittingTextHeight(const std::vector<wxString>& texts, int room, wxDC& dc);
    // PutText, smaller where it would cross `right`; returns the x where
    // it ends. The attributes are left as they were.
    int PutTextWithin(wxString text, int x, int y, int right, wxDC& dc);
    // CenterText, smaller where it would cross `left` or `right`; returns
    // the x where it starts. The attributes are left as they were.
    int CenterTextWithin(wxString text, int x, int y, int left, int right, wxDC& dc);

    // --- Sheet frame ------------------------------------------------------
    void DrawTremolinkFrame(wxString title1, wxString title2, wxDC& dc);

    // --- Chart scales and legends -----------------------------------------
    void PrintBackScale(int x, int y, int width, int height, int divisionsAcross,
                        int divisionsDown, bool bands, bool labels, wxDC& dc);
    void PrintLogBackScale(int x, int y, int width, int height, float minimum, float maximum,
                           bool vertical, bool second, wxString unit, wxDC& dc);
    void PrintScaleVert(int x, int y, int height, int first, int last, int steps,
                        wxString unit, wxDC& dc);
    void PrintScaleHor(int x, int y, int width, int first, int last, int steps, wxString unit,
                       wxDC& dc);
    // The legend has m_SISNumCh columns; channels is not read.
    void PrintLegendHor(int x, int y, int width, int channels, wxDC& dc);

    // --- Chart line and point markers -------------------------------------
    void DrawLogLine(int x0, int y0, int w, int h, float xmin, float xmax, float ymin,
                     float ymax, float x1, float y1, float x2, float y2, wxDC& dc);
    void DrawCritPoint(int x0, int y0, int w, int h, float xmin, float xmax, float ymin,
                       float ymax, float x, float y, int axis, int s, bool linear, wxDC& dc);

    // --- Waveform and spectrum traces -------------------------------------
    // Rows first..end-1 of samples across the chart, one band per shown
    // channel; horizontal: time along x.
    void PrintWaveForm(float (*samples)[kMaxChannels], int left, int top, int width, int height,
                       bool* shown, int channels, int firstRow, int endRow, int* fullScales,
                       bool horizontal, wxDC& dc);
    void PrintFFT(int x, int y, int width, int height, bool* shown, bool joined, wxDC& dc);
    void PrintFFTAcum(int x, int y, int width, int height, bool* shown, wxDC& dc);

    // --- Prevention criteria ----------------------------------------------
    // table rows: {peak, frequency in Hz, AxisCode}.
    void PreventionCrit(int x0, int y0, int w, int h, int criterion, float table[7][3],
                        int scales[7], int s, wxDC& dc);
    void ShowPreventionCriteria(wxDC& dc);    // view 210
    void PrintPreventionCriteria(wxDC& dc);   // view and page 220

    // --- Screen views -----------------------------------------------------
    void ShowSummaryStart(wxDC& dc);   // 102
    void ShowAnalisys(wxDC& dc);       // 300 and 180
    void ShowKBfLong(wxDC& dc);        // 170
    void ShowAnalisysFFT(wxDC& dc);    // 310
    void ShowSummaryWave(wxDC& dc);    // 400

    // --- Attenuation law --------------------------------------------------
    void ShowRegressionScreen(wxDC& dc);    // view 600
    void ShowRegressionPrinter(wxDC& dc);   // printed pages of 600
    void DrawRegressionFrame(int x, int y, int width, int height, wxDC& dc);

    // --- Printable sheets -------------------------------------------------
    void ShowSummaryText(wxDC& dc);      // 100
    void ShowSummaryGraphic(wxDC& dc);   // 110
    // 120; pages == m_SISTime draws one second per page.
    void ShowDetailedSheet(int pages, int titleId, wxDC& dc);
    void ShowFrequencySheet(wxDC& dc);   // 130
    // 140, 150, 160: kind 0 acceleration, 1 displacement, 2 RMS.
    void ShowMathSheet(int kind, wxDC& dc);
    void ShowSummaryKBfLong(wxDC& dc);   // 170 printed
    void ShowSummaryMonitor(wxDC& dc);   // 180 printed
    void ShowSummaryReport(wxDC& dc);    // 500
    // The printed sheet of a view code (as on paper: 170, 180 and 600 are
    // their printed forms); false for a view that prints nothing.
    bool DrawSheet(int view, wxDC& dc);
};
