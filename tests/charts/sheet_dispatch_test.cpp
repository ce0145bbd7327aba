// Every printed view code through the one dispatch the canvas and the print
// job share: each code draws its own sheet, told apart by a text no other
// sheet draws for the same record.
#include "tests/charts/sheet_fixture.h"

#include <iterator>

namespace sheet_test {
namespace {

// The three kinds of record the printed sheets are drawn from; Load builds a different record for
// each kind.
enum class DispatchKind { Event, KBfLong, Monitor };

// One printed view code, the record kind to load before drawing it, and a text that only this
// view's sheet draws for that record.
struct Case {
    int view;
    DispatchKind kind;
    const char* text;   // drawn by this sheet only
};

// Each row is checked against every row's view, its own included. So its text must appear on its
// own sheet and on no other sheet drawn from the same record.
const Case kPrintedViews[] = {
    {VIEW_TEXT_SUMMARY, DispatchKind::Event, "EQUIPMENT DATA"},
    {VIEW_GRAPHIC_SUMMARY, DispatchKind::Event, "Vector Sum:"},
    {VIEW_DETAIL_SHEET, DispatchKind::Event, "Record detail sheet"},
    {VIEW_FREQUENCY_SHEET, DispatchKind::Event, "FFT Frequency analysis"},
    {VIEW_ACCELERATION_SHEET, DispatchKind::Event, "Acceleration"},
    {VIEW_DISPLACEMENT_SHEET, DispatchKind::Event, "Displacement"},
    {VIEW_RMS_SHEET, DispatchKind::Event, "RMS"},
    {VIEW_KBF_LONG, DispatchKind::KBfLong, "KBf(Ti)"},
    {VIEW_MONITOR, DispatchKind::Monitor, "Monitor Mode"},
    {VIEW_CRITERIA_CALCULATOR, DispatchKind::Event, "Prevention criteria"},
    {VIEW_SUMMARY_REPORT, DispatchKind::Event, "Summary sheet"},
    {VIEW_ATTENUATION_LAW, DispatchKind::Event, "Regression analysis"},
};

class SheetDispatchTest : public SheetTest {
protected:
    // Writes a fresh record of the kind, loads it in full, and resets the page and FFT start.
    // Every sheet then draws its first page of one, from the record's start, whatever an earlier
    // case left behind.
    void Load(DispatchKind kind)
    {
        sistest::RecordSpec spec;
        switch (kind) {
        case DispatchKind::Event:
            spec = sistest::MakeEventRecord(3, 1024, 2);
            break;
        case DispatchKind::KBfLong:
            spec = sistest::MakeKBfLongRecord(60);
            break;
        case DispatchKind::Monitor:
            spec = sistest::MakeMonitorRecord(3, 600);
            break;
        }
        // Peaks 4.5, 5.5 and 6.5 on the first three channels, so every record kind here needs at
        // least three channels.
        for (int c = 0; c < 3; ++c)
            spec.channels[c].peak = 4.5f + c;
        WriteAndLoad(spec, "0000004D.sis", true);
        // The page index is zero-based here, so 0 with a count of 1 is "page 1 of 1".
        m_PrinterActPage = 0;
        m_PrinterNumPages = 1;
        m_StartFFT = 0;
    }

    // Draws the view through the same dispatch the canvas and print job use. The test fails if the
    // dispatch reports the view is not a sheet, but whatever it drew is still returned.
    static std::vector<std::string> Sheet(int view)
    {
        bool drawn = false;
        auto texts = Texts([view, &drawn](GraphsFunctions& g, wxDC& dc) { drawn = g.DrawSheet(view, dc); });
        EXPECT_TRUE(drawn) << view;
        return texts;
    }
};

// Twelve record loads, each drawn through all twelve views. This is 144 checks that a case's text
// appears only on its own view.
TEST_F(SheetDispatchTest, EachPrintedViewCodeDrawsItsOwnSheet)
{
    for (const Case& c : kPrintedViews) {
        SCOPED_TRACE(c.view);
        Load(c.kind);
        for (const Case& other : kPrintedViews) {
            const auto texts = Sheet(other.view);
            // Has compares whole texts, so a text containing the marker as part of a longer string
            // does not count.
            EXPECT_EQ(Has(texts, c.text), other.view == c.view)
                << "view " << other.view << " and \"" << c.text << "\": "
                << ::testing::PrintToString(texts);
        }
    }
}

// Screen-only view codes go through the same dispatch but must report false and put no text on the
// record.
TEST_F(SheetDispatchTest, ScreenViewsAreNoSheets)
{
    Load(DispatchKind::Event);
    for (int view : {VIEW_NONE, VIEW_BROWSER, VIEW_RECORD_START, VIEW_CRITERIA_CHART,
                     VIEW_EVENT_TIME, VIEW_FREQUENCY_ANALYSIS, VIEW_BROWSER_WAVEFORM}) {
        // A new record and graphs object per view, so one view's texts cannot be counted against
        // another.
        SvgRecord svg;
        GraphsFunctions graphs;
        EXPECT_FALSE(graphs.DrawSheet(view, svg.dc())) << view;
        EXPECT_TRUE(svg.Texts().empty()) << view;
    }
}

}  // namespace
}  // namespace sheet_test
