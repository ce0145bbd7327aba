// Every printed sheet, on every record kind it is printed for and in every
// language: no text is drawn over another, and none runs past the sheet's
// border. Texts are compared by the boxes the vector record gives them.
#include "tests/charts/sheet_fixture.h"

#include "recording/functions.h"
#include "tests/support/main_window_double.h"

#include <sstream>

namespace sheet_test {
namespace {

using sistest::RecordSpec;

// Full-length notes: the record stores up to 32 characters each.
void LongNotes(RecordSpec& spec)
{
    spec.note1 = "Voladura 12 - frente norte pozo";
    spec.note2 = "Casa del guarda, fachada oeste";
    spec.notePost = "Carga 25 kg por barreno, 8 ms";
}

// The known peaks (drawn as sines on the first three channels of a record
// with samples) and full-length notes.
RecordSpec WithKnownPeaks(RecordSpec spec, bool sines)
{
    KnownPeaks(spec);
    for (int c = 0; sines && c < 3; ++c)
        spec.channels[c].signal = sistest::Sine(20.0 + 10.0 * c, *spec.channels[c].peak);
    LongNotes(spec);
    return spec;
}

RecordSpec EventOf3()
{
    return WithKnownPeaks(sistest::MakeEventRecord(3, 1024, 3), true);
}

// Three geophones, then the air wave, a hydrophone and two accelerometers.
RecordSpec EventOf7()
{
    RecordSpec spec = WithKnownPeaks(sistest::MakeEventRecord(7, 1024, 3), false);
    const int types[4] = {TRANS_MICROPHONE, TRANS_HYDROPHONE, TRANS_ACCELEROMETER_G,
                          TRANS_ACCELEROMETER_MS2};
    const int axes[4] = {AXIS_AIR_WAVE, AXIS_VERTICAL, AXIS_LONGITUDINAL, AXIS_TRANSVERSE};
    for (int c = 3; c < 7; ++c) {
        spec.channels[c].transducerType = types[c - 3];
        spec.channels[c].axis = axes[c - 3];
        spec.channels[c].decimals = 2;
    }
    // Peaks late in the record take the longest peak times.
    for (int c = 0; c < 7; ++c)
        spec.channels[c].signal = sistest::Burst(2.5 + 0.05 * c, 15.0 + 10.0 * c, 1.0 + c, 0.1);
    spec.vectorSum1 = 13.5f;
    spec.vectorSum2 = 2.25f;
    return spec;
}

RecordSpec KBfShort()
{
    return WithKnownPeaks(sistest::MakeKBfShortRecord(1024, 3), true);
}

RecordSpec KBfLong()
{
    return WithKnownPeaks(sistest::MakeKBfLongRecord(120), false);
}

// Four channels: three geophones and a microphone.
RecordSpec Monitor()
{
    return WithKnownPeaks(sistest::MakeMonitorRecord(4, 1200), false);
}

// Seven channels, the narrowest columns and bands.
RecordSpec MonitorOf7()
{
    return WithKnownPeaks(sistest::MakeMonitorRecord(7, 1200), false);
}

RecordSpec Older()
{
    return WithKnownPeaks(sistest::MakeOlderLayoutRecord(3, 1024, 3), true);
}

enum RecordKinds : unsigned {
    kEvent3 = 1u << 0,
    kEvent7 = 1u << 1,
    kKBfShort = 1u << 2,
    kKBfLong = 1u << 3,
    kMonitor = 1u << 4,
    kOlder = 1u << 5,
    kMonitor7 = 1u << 6,
    kEventKinds = kEvent3 | kEvent7 | kKBfShort | kOlder,
    kMonitors = kMonitor | kMonitor7,
    kEveryKind = kEventKinds | kKBfLong | kMonitors,
};

struct RecordCase {
    RecordKinds kind;
    const char* name;
    RecordSpec (*make)();
};

const RecordCase kRecords[] = {
    {kEvent3, "event of 3 channels", EventOf3}, {kEvent7, "event of 7 channels", EventOf7},
    {kKBfShort, "KBf-short", KBfShort},         {kKBfLong, "long-term KBf", KBfLong},
    {kMonitor, "monitor", Monitor},             {kOlder, "older layout", Older},
    {kMonitor7, "monitor of 7 channels", MonitorOf7},
};

const int kEveryCriterion[] = {CRIT_UNE_22381,     CRIT_DIN_4150,   CRIT_DIN_ANNEX_E_LINE1,
                               CRIT_DIN_ANNEX_E_LINE2, CRIT_DIN_ANNEX_E_LINE3, CRIT_USBM,
                               CRIT_NP_2074,       CRIT_NBR_9653,   CRIT_FRENCH_WEIGHTING,
                               CRIT_BS_7385,       CRIT_SNI_7571};

// A printed sheet and the records it is printed for. `perCriterion`: the sheet
// is drawn once per criterion (its chart, legend or weighted curves change).
struct SheetCase {
    int view;
    const char* name;
    unsigned records;
    bool perCriterion;
    DrawSheet draw;
};

const DrawSheet kByView = [](GraphsFunctions& g, wxDC& dc) { g.DrawSheet(m_CtrlCanvas, dc); };
// The criteria chart prints as the screen view does, on the page.
const DrawSheet kCriteriaChart = [](GraphsFunctions& g, wxDC& dc) {
    g.ShowPreventionCriteria(dc);
};

const SheetCase kSheets[] = {
    {VIEW_TEXT_SUMMARY, "text summary", kEveryKind, false, kByView},
    {VIEW_GRAPHIC_SUMMARY, "graphic summary", kEventKinds, true, kByView},
    {VIEW_DETAIL_SHEET, "detail", kEventKinds, false, kByView},
    {VIEW_FREQUENCY_SHEET, "frequency", kEventKinds, false, kByView},
    {VIEW_ACCELERATION_SHEET, "acceleration", kEventKinds, false, kByView},
    {VIEW_DISPLACEMENT_SHEET, "displacement", kEventKinds, false, kByView},
    {VIEW_RMS_SHEET, "RMS", kEventKinds, false, kByView},
    {VIEW_KBF_LONG, "long-term KBf summary", kKBfLong, true, kByView},
    {VIEW_MONITOR, "monitor summary", kMonitors, true, kByView},
    {VIEW_SUMMARY_REPORT, "summary report", kEvent3, false, kByView},
    {VIEW_CRITERIA_CHART, "criteria chart", kEveryKind, true, kCriteriaChart},
    {VIEW_CRITERIA_CALCULATOR, "criteria calculator", kEvent3, true, kByView},
};

class SheetTextsApartTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        kept_.KeepAll(m_FilterFrequency, m_TypeFilter, m_StartFFT, m_app);
        m_app = &main_;
        for (int r = 0; r < 60; ++r) {
            std::vector<wxString> row(13, "");
            row[0] = "1234";
            row[1] = wxString::Format("%08X.sis", r);
            row[2] = "25-05-2012 - 10:00:00";
            row[3] = "Voladura 12 - frente norte pozo";
            row[4] = "Casa del guarda, fachada oeste";
            row[5] = "1200 s";
            for (int c = 0; c < kMaxChannels; ++c)
                row[6 + c] = wxString::Format("%d.500 mm/s\n%d Hz", c + 11, 100 + c);
            main_.grid.push_back(row);
        }
    }
    // The criterion calculator's inputs: a frequency and a structure class.
    static void CalculatorInputs(int criterion)
    {
        m_FilterFrequency = criterion;
        m_TypeFilter = 3;
        m_StartFFT = 30;
    }

    // Each fault as one line: two texts over one another, or a text past
    // the border.
    static std::vector<std::string> Faults(const SheetCase& sheet)
    {
        const std::vector<PlacedText> texts = Placed(sheet.draw);
        const bool framed = sheet.view != VIEW_CRITERIA_CHART;
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const PlacedText& a = texts[i];
            if (a.text.find_first_not_of(' ') == std::string::npos)
                continue;
            const int left = framed ? kBorderLeft : 0, right = framed ? kBorderRight : kPageWidth;
            const int top = framed ? kBorderTop : 0, bottom = framed ? kBorderBottom : kPageHeight;
            if (a.x < left || a.x + a.width > right || Top(a) < top || Bottom(a) > bottom)
                faults.push_back("\"" + a.text + "\" past the border");
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const PlacedText& b = texts[j];
                if (b.text.find_first_not_of(' ') == std::string::npos || !Over(a, b))
                    continue;
                faults.push_back("\"" + a.text + "\" over \"" + b.text + "\"");
            }
        }
        return faults;
    }

    // A line's box without the room the font keeps above its capitals, so
    // lines set one text height apart only touch.
    static int Top(const PlacedText& t) { return t.top + t.height / 5; }
    static int Bottom(const PlacedText& t) { return t.top + t.height; }

    static bool Over(const PlacedText& a, const PlacedText& b)
    {
        const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const int down = std::min(Bottom(a), Bottom(b)) - std::max(Top(a), Top(b));
        return across > kSlack && down > kSlack;
    }

    // The border's line is 8 units wide, centred on its place.
    static constexpr int kBorderLeft = 300, kBorderTop = 100, kBorderRight = 2000,
                         kBorderBottom = 2900;
    // Italic letters lean out of the measured box by about this much.
    static constexpr int kSlack = 2;

    MainWindowDouble main_;

private:
    SavedGlobals kept_;
};

TEST_F(SheetTextsApartTest, NoTextOverAnotherOrPastTheBorderOnAnySheet)
{
    for (const RecordCase& record : kRecords) {
        WriteAndLoad(record.make(), "0000004D.sis", true);
        for (const SheetCase& sheet : kSheets) {
            if (!(sheet.records & record.kind))
                continue;
            m_CtrlCanvas = sheet.view;
            m_PrinterActPage = 0;
            m_PrinterNumPages = 1;
            m_PrinterPageCanvas[1] = {sheet.view, 0};
            const std::vector<int> criteria =
                sheet.perCriterion ? std::vector<int>(std::begin(kEveryCriterion),
                                                      std::end(kEveryCriterion))
                                   : std::vector<int>{CRIT_UNE_22381};
            for (int criterion : criteria) {
                m_Conf_Criteria = criterion;
                CalculatorInputs(criterion);
                for (int language = 0; language < LANG_COUNT; ++language) {
                    Languages().ChangeLanguage(language);
                    std::ostringstream where;
                    where << sheet.name << " of the " << record.name << " record, criterion "
                          << criterion << ", language " << language << ": ";
                    for (const std::string& fault : Faults(sheet))
                        ADD_FAILURE() << where.str() << fault;
                }
            }
        }
    }
}

// The long-term and monitor sheets label each band left of the chart; the
// labels end before its frame in every language.
TEST_F(SheetTextsApartTest, BandLabelsEndBeforeTheChart)
{
    constexpr int kChartLeft = 450, kChartTop = 400, kChartBottom = 2110;
    const struct {
        RecordSpec (*make)();
        DrawSheet draw;
    } sheets[] = {{KBfLong, kKBfSummary}, {MonitorOf7, kMonitorSummary}};
    for (const auto& sheet : sheets) {
        WriteAndLoad(sheet.make(), "0000004D.sis", true);
        for (int language = 0; language < LANG_COUNT; ++language) {
            Languages().ChangeLanguage(language);
            int labels = 0;
            for (const PlacedText& t : Placed(sheet.draw)) {
                if (t.x >= kChartLeft || t.top < kChartTop || t.top > kChartBottom)
                    continue;
                ++labels;
                EXPECT_LE(t.x + t.width, kChartLeft) << "language " << language << ": " << t.text;
            }
            EXPECT_GE(labels, 18) << "language " << language;
        }
    }
}

}  // namespace
}  // namespace sheet_test
