// The attenuation-law chart: a log-log chart of peak velocity against the
// scaled distance D * Q^(alpha/beta) with the fitted law and its safety
// line, on screen (view 600) and on its printed pages.
#include "charts/graphs_functions.h"
#include "charts/regression_pages.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/regression_table.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace {

// Each printed listing page after the law page holds this many blasts; RegressionPageCount divides
// by it.
constexpr int kRowsPerListingPage = 50;
// There are 19 distances: 10 in the left half of the table and 9 in the right.
constexpr int kTableDistances = 19;
constexpr int kTableRowsLeft = 10;
constexpr int kBlastPointSize = 8;
constexpr int kAxisCount = 3;

// With nothing to place, the chart keeps scales a blast table usually has.
constexpr float kDefaultBottomX = 1.0f, kDefaultTopX = 100.0f;
constexpr float kDefaultBottomY = 0.1f, kDefaultTopY = 100.0f;
// Bounds of the power-of-ten walks: every finite float lies within them.
constexpr int kLowestExponent = -46;
constexpr int kHighestExponent = 39;

struct LogRange {
    float bottom, top;
};

// Log axes need values above zero; this test excludes zero, negatives, NaN and infinities.
bool Usable(double value)
{
    return value > 0.0 && std::isfinite(value);
}

double Power10(int k)
{
    return std::pow(10.0, k);
}

// A law exists only after a fit: CalcRegression leaves R at 0 otherwise.
bool LawFitted()
{
    // The law also needs a finite exponent and a nonzero beta, because the lines are drawn using 1
    // / beta.
    return m_Ley_R > 0.0f && Usable(m_Ley_K) && std::isfinite(m_Ley_ALFA) &&
           std::isfinite(m_Ley_Beta) && m_Ley_Beta != 0.0f;
}

// The ratio alpha/beta of the horizontal axis: the fitted one, or before
// any fit the ratio the regression panel holds.
float ChartRatio()
{
    if (LawFitted())
        return m_Ley_ALFA / m_Ley_Beta;
    // A non-finite panel ratio falls back to 0, which makes the scaled distance equal the plain
    // distance.
    return std::isfinite(m_Ley_AB) ? m_Ley_AB : 0.0f;
}

float ScaledDistance(int entry, float ratio)
{
    const float q = GetRegressionValue(entry, REG_CHARGE);
    const float d = GetRegressionValue(entry, REG_DISTANCE);
    // An unusable charge or distance gives 0, which Extent.Add and the point loop then skip.
    if (!Usable(q) || !Usable(d))
        return 0.0f;
    // Example: d 100, q 25 and ratio 0.5 give 100 * 5 = 500.
    return d * std::pow(q, ratio);
}

// Smallest power of ten not below maximum, never below 10^lowest.
int ExponentAbove(double maximum, int lowest)
{
    int k = lowest;
    // Example: starting from -10, a maximum of 350 stops at k 3 because 350/1000 is not above 1; a
    // maximum of exactly 100 stops at 2.
    while (k < kHighestExponent && maximum / Power10(k) > 1.0)
        ++k;
    return k;
}

// Smallest and largest of the usable values, from the chart's start values.
struct Extent {
    // With these start values, any usable value below a million lowers minimum and any value above
    // zero raises maximum.
    double minimum = 1000000.0;
    double maximum = 0.0;
    bool any = false;

    void Add(double value)
    {
        if (!Usable(value))
            return;
        any = true;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
};

LogRange HorizontalRange(float ratio)
{
    Extent extent;
    const int rows = RegressionRows();
    for (int i = 0; i < rows; ++i)
        extent.Add(ScaledDistance(i, ratio));
    if (!extent.any)
        return {kDefaultBottomX, kDefaultTopX};
    const double minimum = extent.minimum, maximum = extent.maximum;
    // top is found by walking upward from 10^-10. bottom walks downward from 10^30 to the largest
    // power of ten not above minimum.
    const int top = ExponentAbove(maximum, -10);
    int bottom = 30;
    // Example: a minimum of 35 stops at 10^1, because 35/10 is not below 1.
    while (bottom > kLowestExponent && minimum / Power10(bottom) < 1.0)
        --bottom;
    // Every distance on one power of ten: a range of one value has no
    // logarithmic scale, so the decade around it is shown.
    if (bottom >= top)
        return {static_cast<float>(Power10(top - 1)), static_cast<float>(Power10(top + 1))};
    return {static_cast<float>(Power10(bottom)), static_cast<float>(Power10(top))};
}

LogRange VerticalRange()
{
    Extent extent;
    const int rows = RegressionRows();
    for (int i = 0; i < rows; ++i)
        for (int axis = 0; axis < kAxisCount; ++axis)
            extent.Add(GetRegressionValue(i, REG_VELOCITY_V + axis));
    if (!extent.any)
        return {kDefaultBottomY, kDefaultTopY};
    // Both ends start their walk at 10^-1, and the bottom is one decade below the power above the
    // minimum; velocities from 0.35 to 12 give 0.1 to 100.
    const int top = ExponentAbove(extent.maximum, -1);
    const int bottom = ExponentAbove(extent.minimum, -1);
    return {static_cast<float>(Power10(bottom - 1)), static_cast<float>(Power10(top))};
}

// The literals carry non-ASCII characters, so they are read as UTF-8.
wxString Middot(const char* text)
{
    return wxString::FromUTF8(text);
}

wxString NumberOrDash(double value, int decimals)
{
    // NaN and infinities print as a dash, so every column shows '-' wherever no value could be
    // derived.
    return std::isfinite(value) ? DecimalText(value, decimals) : wxString("-");
}

// "Regression Line: V = K · Q^α · D^β", or with "-" before any fit.
wxString LawText(bool safetyLine)
{
    Languages texts;
    const wxString head = texts.GetString(safetyLine ? kIdConfidenceLine : kIdRegressionLine);
    // Before a fit, every number in the law is a dash.
    if (!LawFitted())
        return head + Middot("V = - · Q^- · D^-");
    // The safety line shares alpha and beta with the fitted law and differs only in its constant,
    // m_Ley_KS.
    const float constant = safetyLine ? m_Ley_KS : m_Ley_K;
    return head + "V = " + NumberOrDash(constant, 2) + Middot(" · Q^") + DecimalText(m_Ley_ALFA, 3) +
           Middot(" · D^") + DecimalText(m_Ley_Beta, 3);
}

wxString CorrelationText()
{
    const wxString r = LawFitted() ? DecimalText(m_Ley_R, 2) : wxString("-");
    return FillFormat(Languages().GetString(kIdCorrelation), {r});
}

// The sheet's frame and its "Page k/N" in the corner.
void DrawRegressionPageHead(GraphsFunctions& kit, int frameRight, wxDC& dc)
{
    Languages texts;
    kit.DrawTremolinkFrame(texts.GetString(kIdProduct), texts.GetString(kIdRegressionTitle), dc);
    // These are the shared text attributes the next PutTextWithin uses: the page number prints
    // bold at height 30.
    m_TxtHeight = 30;
    m_TxtBold = true;
    // The page number prints 1-based, because m_PrinterActPage counts from 0.
    kit.PutTextWithin(texts.GetString(kIdPage) + " " +
                          wxString::Format("%d/%d", m_PrinterActPage + 1, m_PrinterNumPages),
                      1830, 260, frameRight, dc);
}

// The charge-distance table's frame, its rules and its column headings.
void DrawChargeDistanceGrid(GraphsFunctions& kit, wxDC& dc)
{
    Languages texts;
    m_TxtBold = true;
    // The outer frame and main rules use a pen 5 wide; the inner rules below use one 2 wide.
    dc.SetPen(wxPen(wxColour("black"), 5, wxPENSTYLE_SOLID));
    kit.Rectangle(400, 2100, 1900, 2800, dc);
    dc.DrawLine(400, 2200, 1900, 2200);
    kit.CenterText(texts.GetString(kIdChargeDistanceTable), 1150, 2150, dc);
    dc.DrawLine(1150, 2200, 1150, 2800);
    dc.SetPen(wxPen(wxColour("black"), 2, wxPENSTYLE_SOLID));
    dc.DrawLine(400, 2300, 1900, 2300);
    dc.DrawLine(775, 2200, 775, 2800);
    // The right column's rule stops at 2750, leaving the bottom strip for the velocity line
    // written at 2775.
    dc.DrawLine(1525, 2200, 1525, 2750);
    dc.DrawLine(1150, 2750, 1900, 2750);
    m_TxtBold = false;

    // The table has two charge/distance column pairs, one in the left half and one in the right.
    kit.CenterText(texts.GetString(kIdCharge), 585, 2250, dc);
    kit.CenterText(texts.GetString(kIdCharge), 1340, 2250, dc);
    kit.CenterText(texts.GetString(kIdDistance), 960, 2250, dc);
    kit.CenterText(texts.GetString(kIdDistance), 1715, 2250, dc);
}

// Evenly spaced distances from the panel's minimum to its maximum, each
// with the charge at which the safety line reaches the chosen velocity.
void DrawChargeDistanceRows(GraphsFunctions& kit, wxDC& dc)
{
    // Example: MinD 100 and MaxD 1000 give a step of 50, so the distances run 100, 150 and so on
    // up to 1000.
    const double step = (static_cast<double>(m_Ley_MaxD) - m_Ley_MinD) / (kTableDistances - 1);
    for (int i = 0; i < kTableDistances; ++i) {
        const double d = i * step + m_Ley_MinD;
        double q = NAN;
        if (LawFitted() && m_Ley_ALFA != 0.0f)
            q = std::pow((m_Ley_Velocity / m_Ley_KS) / std::pow(d, m_Ley_Beta), 1.0 / m_Ley_ALFA);
        const bool leftHalf = i < kTableRowsLeft;
        // Rows 0 to 9 fill the left half downward from 2325 in steps of 50; rows 10 to 18 restart
        // at 2325 on the right.
        const int rowY = 2325 + 50 * (leftHalf ? i : i - kTableRowsLeft);
        kit.CenterText(NumberOrDash(q, 2), leftHalf ? 585 : 1340, rowY, dc);
        kit.CenterText(NumberOrDash(d, 1), leftHalf ? 960 : 1715, rowY, dc);
    }
    kit.CenterText(Languages().GetString(kIdForVelocity) + NumberOrDash(m_Ley_Velocity, 2), 1525,
                   2775, dc);
}

// Page 0: the chart, the law, its safety line and correlation, and the
// charge-distance table.
void DrawLawPage(GraphsFunctions& kit, int frameRight, wxDC& dc)
{
    // The chart ends at y 1800, where the law text below starts.
    kit.DrawRegressionFrame(300, 300, 1700, 1500, dc);

    m_TxtHeight = 40;
    m_TxtBold = false;
    m_TxtItalic = false;
    kit.PutTextWithin(LawText(false), 700, 1800, frameRight, dc);
    kit.PutTextWithin(LawText(true), 700, 1880, frameRight, dc);
    kit.PutTextWithin(CorrelationText(), 700, 1960, frameRight, dc);

    DrawChargeDistanceGrid(kit, dc);
    DrawChargeDistanceRows(kit, dc);
}

// The listing's band and column centres: the blast's number first, then
// the regression table's values in their order. Headers and rows both
// stand on these centres.
constexpr int kListingLeft = 400, kListingRight = 1900;
// There is one column more than the regression values, for the blast number.
constexpr int kListingColumns = 1 + kRegressionValues;
constexpr int kListingColumnX[kListingColumns] = {450, 600, 790, 1000, 1190, 1380, 1550, 1675, 1800};
// Decimals for each regression value follow the table's value order; the three frequency columns
// print whole numbers.
constexpr int kListingDecimals[kRegressionValues] = {2, 1, 2, 2, 2, 0, 0, 0};

void DrawListingHeaders(GraphsFunctions& kit, wxDC& dc)
{
    Languages texts;
    kit.Rectangle(kListingLeft, 300, kListingRight, 350, dc);
    const wxString headers[kListingColumns] = {
        wxString::FromUTF8("Nº"),        texts.GetString(kIdCharge),
        texts.GetString(kIdDistance),    texts.GetString(kIdVertical),
        texts.GetString(kIdLongitude),   texts.GetString(kIdTransverse),
        texts.GetString(kIdFreqV),       texts.GetString(kIdFreqL),
        texts.GetString(kIdFreqT),
    };
    // Each header keeps to its column: halfway to the next header's centre
    // on either side, the band's ends for the outer two.
    for (int i = 0; i < kListingColumns; ++i) {
        const int x = kListingColumnX[i];
        // Example: the column centred at 790 spans 695 to 895, less half the text gap on each
        // side.
        const int left = i > 0 ? (kListingColumnX[i - 1] + x) / 2 : kListingLeft;
        const int right = i + 1 < kListingColumns ? (x + kListingColumnX[i + 1]) / 2 : kListingRight;
        kit.CenterTextWithin(headers[i], x, 325, left + kSheetTextGap / 2,
                             right - kSheetTextGap / 2, dc);
    }
}

// Listing page `listing` (from 0): up to kRowsPerListingPage blasts.
void DrawListingRows(GraphsFunctions& kit, int listing, wxDC& dc)
{
    m_TxtHeight = 30;
    m_TxtBold = false;
    m_TxtItalic = false;
    const int rows = RegressionRows();
    for (int i = 0; i < kRowsPerListingPage; ++i) {
        // The row number is taken in 64 bits so that a large listing index cannot overflow before
        // it is compared with rows.
        const long long r = static_cast<long long>(kRowsPerListingPage) * listing + i;
        // The last page stops at the last blast: 120 blasts on listing 2 print rows 100 to 119.
        if (r >= rows)
            break;
        const int entry = static_cast<int>(r);
        const int rowY = 375 + 50 * i;
        // Blast numbers print 1-based.
        kit.CenterText(wxString::Format("%d", entry + 1), kListingColumnX[0], rowY, dc);
        for (int v = 0; v < kRegressionValues; ++v)
            kit.CenterText(NumberOrDash(GetRegressionValue(entry, v), kListingDecimals[v]),
                           kListingColumnX[v + 1], rowY, dc);
    }
}

void DrawListingPage(GraphsFunctions& kit, int listing, wxDC& dc)
{
    DrawListingHeaders(kit, dc);
    DrawListingRows(kit, listing, dc);
}

}  // namespace

void GraphsFunctions::DrawRegressionFrame(int x, int y, int width, int height, wxDC& dc)
{
    // The regression is recomputed before the ratio is read, so ChartRatio sees this draw's fit.
    Functions().CalcRegression();
    const float ratio = ChartRatio();

    // Printed pages keep a white background whatever the screen colour.
    if (m_CrtlPrinter)
        dc.SetBrush(*wxWHITE_BRUSH);
    else
        dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_BACKGROUND], wxBRUSHSTYLE_SOLID));
    m_TxtItalic = false;
    m_TxtBold = false;

    // The plot area is inset by 150 on the left, top and right, which leaves 350 below it for the
    // legend and the axis title.
    const int left = x + 150, top = y + 150, w = width - 300, h = height - 500;
    const LogRange across = HorizontalRange(ratio);
    const LogRange up = VerticalRange();
    PrintLogBackScale(left, top, w, h, across.bottom, across.top, false, true, wxEmptyString, dc);
    PrintLogBackScale(left, top, w, h, up.bottom, up.top, true, true, wxEmptyString, dc);

    dc.SetPen(wxPen(wxColour("black"), 8, wxPENSTYLE_SOLID));
    dc.DrawLine(left, top, left + w, top);
    dc.DrawLine(left + w, top, left + w, top + h);
    dc.DrawLine(left + w, top + h, left, top + h);
    dc.DrawLine(left, top + h, left, top);

    const int rows = RegressionRows();
    for (int i = 0; i < rows; ++i) {
        const float sd = ScaledDistance(i, ratio);
        for (int axis = 0; axis < kAxisCount; ++axis) {
            const float v = GetRegressionValue(i, REG_VELOCITY_V + axis);
            // Points of hidden axes, or with an unusable distance or velocity, are skipped because
            // the log axes cannot place them.
            if (m_Ley_Show[axis] && Usable(sd) && Usable(v))
                DrawCritPoint(left, top, w, h, across.bottom, across.top, up.bottom, up.top, sd, v,
                              axis, kBlastPointSize, false, dc);
        }
    }

    if (LawFitted()) {
        dc.SetPen(wxPen(m_Conf_Colors[COLOUR_LINE4], 8, wxPENSTYLE_SOLID));
        const double beta = m_Ley_Beta;
        for (const double c : {static_cast<double>(m_Ley_K), static_cast<double>(m_Ley_KS)}) {
            if (!Usable(c))
                continue;
            // For each constant, the line V = c · SD^β is evaluated at both ends of the horizontal
            // range. Where it leaves the vertical range, it is cut instead where it crosses the
            // top or the bottom.
            const double yLeft = c * std::pow(across.bottom, beta);
            const double yRight = c * std::pow(across.top, beta);
            const double xTop = std::pow(up.top / c, 1.0 / beta);
            const double xBottom = std::pow(up.bottom / c, 1.0 / beta);
            // Example: c 1000, beta -1.5, a horizontal range of 1..100 and a top of 100. At SD 1
            // the line reads 1000, which is above the top, so it starts where V = 100, at SD =
            // 0.1^(-1/1.5), about 4.64.
            const bool fromTop = yLeft > up.top;
            const bool toBottom = up.bottom > yRight;
            DrawLogLine(left, top, w, h, across.bottom, across.top, up.bottom, up.top,
                        static_cast<float>(fromTop ? xTop : across.bottom),
                        static_cast<float>(fromTop ? up.top : yLeft),
                        static_cast<float>(toBottom ? xBottom : across.top),
                        static_cast<float>(toBottom ? up.bottom : yRight), dc);
        }
    }

    // Legend: each marker left of its label.
    const float legendAt[kAxisCount] = {1.2f, 2.7f, 5.8f};
    // Legend markers use their own fixed scales, 1..10 across and 1..2 up, so their places do not
    // follow the data. A value of 1 on the vertical scale puts each marker at that area's bottom,
    // y + height - 150.
    for (int axis = 0; axis < kAxisCount; ++axis)
        DrawCritPoint(x + 150, y + 150, width - 300, height - 300, 1.0f, 10.0f, 1.0f, 2.0f,
                      legendAt[axis], 1.0f, axis, kBlastPointSize, false, dc);
    Languages texts;
    m_TxtHeight = 40;
    m_TxtBold = false;
    PutText(texts.GetString(kIdVertical), x + 2 * width / 11, y + height - 175, dc);
    PutText(texts.GetString(kIdLongitude), x + 8 * width / 17, y + height - 175, dc);
    PutText(texts.GetString(kIdTransverse), x + 3 * width / 4, y + height - 175, dc);

    // The axis title shows the exponent alpha/beta the distances were scaled with.
    CenterText(Middot("D · Q ^ ") + NumberOrDash(ratio, 3), x + width / 2, y + height - 250, dc);
    PutVertText(texts.GetString(kIdVelocity), x + 50, y + (height - 280) / 2, dc);
}

void GraphsFunctions::ShowRegressionScreen(wxDC& dc)
{
    dc.Clear();
    // The chart size is in logical units: the client size divided by the user scale, or by 1 when
    // the scale is not positive.
    const wxSize client = canvas != nullptr ? canvas->GetClientSize() : dc.GetSize();
    const float scale = m_Scale > 0.0f ? m_Scale : 1.0f;
    const int width = static_cast<int>(client.GetWidth() / scale);
    const int height = static_cast<int>(client.GetHeight() / scale);

    dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_BACKGROUND], wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(wxColour("black"), 8, wxPENSTYLE_SOLID));
    dc.DrawRectangle(0, 0, width, height);

    m_TxtItalic = false;
    DrawRegressionFrame(0, 0, width, height, dc);

    m_TxtHeight = 40;
    m_TxtItalic = false;
    m_TxtBold = false;
    // The law lines go into the 350-unit margin DrawRegressionFrame leaves below the plot.
    PutText(LawText(false), width / 3, height - 100, dc);
    PutText(LawText(true), width / 3, height - 50, dc);
}

void GraphsFunctions::ShowRegressionPrinter(wxDC& dc)
{
    const int frameRight = kSheetFrameRight - kSheetTextGap;
    DrawRegressionPageHead(*this, frameRight, dc);
    // Page 0 is the law page and page k > 0 shows listing k - 1; a negative page draws only the
    // head.
    if (m_PrinterActPage == 0)
        DrawLawPage(*this, frameRight, dc);
    else if (m_PrinterActPage > 0)
        DrawListingPage(*this, m_PrinterActPage - 1, dc);
}

int RegressionPageCount()
{
    // The count is one law page plus one listing page per 50 blasts, rounded up: 0 blasts give 1
    // page, and 51 give 3.
    return 1 + (RegressionRows() + kRowsPerListingPage - 1) / kRowsPerListingPage;
}

void DrawRegressionPage(int page, wxDC& dc)
{
    // m_PrinterActPage is global and read by the page drawing, so it is set for this page and put
    // back afterwards.
    const int kept = m_PrinterActPage;
    m_PrinterActPage = page;
    GraphsFunctions().ShowRegressionPrinter(dc);
    m_PrinterActPage = kept;
}

void FillRegressionPageTable()
{
    // Entries are filled from index 1, so the cap keeps the last index written at kPrintPages - 1.
    const int pages = std::min(RegressionPageCount(), kPrintPages - 1);
    for (int page = 1; page <= pages; ++page)
        m_PrinterPageCanvas[page] = PrintPageEntry{VIEW_ATTENUATION_LAW, 0};
    m_PrinterNumPages = pages;
}
