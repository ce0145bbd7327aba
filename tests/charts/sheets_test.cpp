// The printable sheets drawn from writer-made records of every kind.
#include "tests/charts/sheet_fixture.h"

#include "recording/functions.h"
#include "tests/recording/comma_decimal_locale.h"

#include <cstring>
#include <memory>

namespace sheet_test {
namespace {

using sistest::RecordSpec;

// Each test loops over a subset of these record kinds; Spec builds the record for a kind and Name
// labels it in the trace.
enum class Kind { Event, KBfShort, KBfLong, Monitor, Older };

// Any value other than the four named kinds falls through to the default, so it is labelled "older
// layout".
const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::Event:
        return "event";
    case Kind::KBfShort:
        return "KBf-short";
    case Kind::KBfLong:
        return "long-term KBf";
    case Kind::Monitor:
        return "monitor";
    default:
        return "older layout";
    }
}

// Known header values: serial 77, peaks 12.345 mm/s, 6.5 mm/s and 1.25 mm/s
// with three decimals, zero-crossing frequencies 25, 40 and 120 Hz.
RecordSpec Spec(Kind kind)
{
    // The switch has no default, so a Kind outside the five listed would leave this default-made
    // spec unchanged.
    RecordSpec spec;
    switch (kind) {
    case Kind::Event:
        spec = sistest::MakeEventRecord(3, 1024, 3);
        break;
    case Kind::KBfShort:
        spec = sistest::MakeKBfShortRecord(1024, 3);
        break;
    case Kind::KBfLong:
        spec = sistest::MakeKBfLongRecord(120);
        break;
    case Kind::Monitor:
        spec = sistest::MakeMonitorRecord(3, 1200);
        break;
    case Kind::Older:
        spec = sistest::MakeOlderLayoutRecord(3, 1024, 3);
        break;
    }
    KnownPeaks(spec);
    // Only the kinds that carry samples (event, KBf-short, older) get sines, at 20, 30 and 40 Hz
    // on channels 1 to 3, each sized by its channel's peak. The long-term KBf and monitor records
    // keep the signals the writer made.
    for (int c = 0; c < 3; ++c)
        if (kind == Kind::Event || kind == Kind::KBfShort || kind == Kind::Older)
            spec.channels[c].signal = sistest::Sine(20.0 + 10.0 * c, *spec.channels[c].peak);
    return spec;
}

class SheetsTest : public SheetTest {
protected:
    // Every load writes to the same file name, and the tests look for that name in the drawn
    // texts.
    void Load(Kind kind) { Load(Spec(kind)); }
    void Load(const RecordSpec& spec) { WriteAndLoad(spec, "0000004D.sis", true); }
};

// Asks for as many pages as the record has seconds. The 3-s event therefore prints as three pages
// of one second each, "Page:1/3" to "Page:3/3".
const DrawSheet kDetail = [](GraphsFunctions& g, wxDC& dc) {
    g.ShowDetailedSheet(m_SISTime, 190, dc);
};
const DrawSheet kFrequency = [](GraphsFunctions& g, wxDC& dc) { g.ShowFrequencySheet(dc); };
// The first argument picks the derived sheet: 0 acceleration, 1 displacement, 2 RMS. The later
// tests check each sheet's title text against this.
const DrawSheet kAcceleration = [](GraphsFunctions& g, wxDC& dc) { g.ShowMathSheet(0, dc); };
const DrawSheet kDisplacement = [](GraphsFunctions& g, wxDC& dc) { g.ShowMathSheet(1, dc); };
const DrawSheet kRms = [](GraphsFunctions& g, wxDC& dc) { g.ShowMathSheet(2, dc); };

TEST_F(SheetsTest, TextSummaryListsTheRecordOfEveryKind)
{
    for (Kind kind : {Kind::Event, Kind::KBfShort, Kind::KBfLong, Kind::Monitor, Kind::Older}) {
        SCOPED_TRACE(Name(kind));
        Load(kind);
        const auto texts = Texts(kTextSummary);
        // Long-term KBf and monitor records show no peak time, no zero-crossing tag and no
        // pretrigger. Their frequency lines end after "Hz", and "-" fills the trigger fields.
        const bool longRecord = kind == Kind::KBfLong || kind == Kind::Monitor;
        EXPECT_TRUE(Has(texts, "Record summary"));
        EXPECT_TRUE(Has(texts, "EQUIPMENT DATA"));
        EXPECT_TRUE(Has(texts, "RECORD DATA"));
        EXPECT_TRUE(Has(texts, "RESULTS"));
        EXPECT_TRUE(Has(texts, "0077"));
        EXPECT_TRUE(Has(texts, "14-03-2024")) << ::testing::PrintToString(texts);
        EXPECT_TRUE(Has(texts, "0000004D.sis"));
        // A short record's peak time may be other than 0.0 ms, so any "(…" suffix is accepted. A
        // long record must show the bare peak.
        EXPECT_TRUE(Has(texts, longRecord ? "Peak: 12.345 mm/s" : "Peak: 12.345 mm/s (0.0 ms)") ||
                    (!longRecord && HasPart(texts, "Peak: 12.345 mm/s (")));
        EXPECT_TRUE(Has(texts, "Peak: 6.500 mm/s") || HasPart(texts, "Peak: 6.500 mm/s ("));
        if (longRecord) {
            EXPECT_TRUE(Has(texts, "Frequency:  25 Hz"));
            EXPECT_TRUE(Has(texts, "Frequency: 120 Hz"));
            EXPECT_TRUE(Has(texts, "-"));   // trigger mode and pretrigger
            EXPECT_TRUE(HasPart(texts, "10:25:41 (14-03-2024)  -  "));
        } else {
            EXPECT_TRUE(Has(texts, "Frequency:  25 Hz    (Zero Crossing)"));
            EXPECT_TRUE(Has(texts, "250 ms"));
            EXPECT_TRUE(Has(texts, "10:25:41"));
        }
        // The KBf(t) peak line must appear on both KBf kinds and on no other kind.
        EXPECT_EQ(HasPart(texts, "Peak KBf(t): "), kind == Kind::KBfShort || kind == Kind::KBfLong);
    }
}

TEST_F(SheetsTest, GraphicSummaryShowsTheRecordAndItsTracesOfEveryEventKind)
{
    for (Kind kind : {Kind::Event, Kind::KBfShort, Kind::Older}) {
        SCOPED_TRACE(Name(kind));
        Load(kind);
        const auto texts = Texts(kGraphicSummary);
        EXPECT_TRUE(Has(texts, "Record summary"));
        EXPECT_TRUE(Has(texts, "Data summary"));
        EXPECT_TRUE(Has(texts, "Peak values"));
        EXPECT_TRUE(Has(texts, "File: 0000004D.sis"));
        EXPECT_TRUE(Has(texts, "Record time: 3 s"));
        EXPECT_TRUE(Has(texts, "77"));
        EXPECT_TRUE(Has(texts, "14-03-2024"));
        EXPECT_TRUE(Has(texts, "10:25:41"));
        EXPECT_TRUE(Has(texts, "12.345 mm/s"));
        EXPECT_TRUE(Has(texts, "6.500 mm/s"));
        EXPECT_TRUE(Has(texts, "25 Hz"));
        EXPECT_TRUE(Has(texts, ">100 Hz"));   // a zero crossing above 100 Hz
        EXPECT_TRUE(Has(texts, "Horizontal scale:"));
        EXPECT_TRUE(Has(texts, "0 ms"));
        EXPECT_TRUE(Has(texts, "3000 ms"));
        // Of the three event kinds, only the KBf-short record shows a "Channel: 6" text.
        EXPECT_EQ(Has(texts, "Channel: 6"), kind == Kind::KBfShort);

        const wxImage page = Page(kGraphicSummary);
        // Pixel boxes are in page units. The waveform column is 455 to 1245 across and 405 to 2795
        // down, and it needs more than 2000 pixels of the first line colour.
        EXPECT_GT(PixelsOf(page, m_Conf_Colors[COLOUR_LINE1], 455, 405, 1245, 2795), 2000);
        // Spectrum (line type 2) and energy curves (line type 1) in the chart.
        EXPECT_GT(PixelsOf(page, m_Conf_Colors[COLOUR_LINE2], 1303, 953, 1622, 2147), 50);
    }
}

TEST_F(SheetsTest, GraphicSummaryScaleLabelsAndSoundLevel)
{
    RecordSpec spec = Spec(Kind::Event);
    // The fourth channel is a copy of channel 1, changed into a microphone with a 20 Pa peak.
    // Against the usual 20 µPa reference, 20 Pa is 20·log10(10^6) = 120 dB.
    spec.channels.push_back(spec.channels[0]);
    spec.channels[3].transducerType = 3;   // microphone, Pa
    spec.channels[3].axis = 3;
    spec.channels[3].peak = 20.0f;
    Load(spec);
    const auto texts = Texts(kGraphicSummary);
    // A full scale of 20 mm/s: a division is 4 mm/s.
    EXPECT_TRUE(Has(texts, " 4.0 mm/s/div")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(HasPart(texts, "120.0 dB"));
}

TEST_F(SheetsTest, DetailPagesTakeTheirSecondFromThePagePrinted)
{
    Load(Kind::Event);
    // With printing on, each page's view comes from the page table rather than from m_CtrlCanvas.
    m_CrtlPrinter = true;
    // Text and graphic summaries first, then the three detail pages; a
    // second record of 3 s follows, loaded by its first page.
    const PrintPageEntry table[] = {{0, 0},   {100, 0}, {110, 0}, {120, 0},
                                    {120, 0}, {120, 0}, {120, 2}, {120, 0}};
    // Only the first eight entries of the global table are overwritten.
    std::memcpy(m_PrinterPageCanvas, table, sizeof table);
    struct Case {
        int page;
        const char* label;
        const char* first;
        const char* last;
    } cases[] = {
        {3, "Page:1/3", "0 ms", "1000 ms"},
        {4, "Page:2/3", "1000 ms", "2000 ms"},
        {5, "Page:3/3", "2000 ms", "3000 ms"},
        {6, "Page:1/3", "0 ms", "1000 ms"},
        {7, "Page:2/3", "1000 ms", "2000 ms"},
    };
    // Each case sets m_PrinterActPage to one less than its page, and the expected labels follow
    // entry p of the table. This matches the first test file, which fills entry 1 for page index
    // 0. Pages 3 to 5 are entries 3 to 5, the three seconds of the first record. Page 6 reaches
    // entry 6, where the second record starts again at Page:1/3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        m_PrinterActPage = c.page - 1;
        const auto texts = Texts(kDetail);
        EXPECT_TRUE(Has(texts, c.label));
        EXPECT_TRUE(Has(texts, c.first));
        EXPECT_TRUE(Has(texts, c.last));
        // Every page shows the channel's whole-record peak, whichever second it draws.
        EXPECT_TRUE(Has(texts, "12.345 mm/s"));
    }

    // On screen the first second, whatever page the last job left.
    m_CrtlPrinter = false;
    // Page index 4 would print the third second (2000 to 3000 ms). On screen it must be ignored,
    // so "50 ms" is expected and "2000 ms" must be missing.
    m_PrinterActPage = 4;
    const auto texts = Texts(kDetail);
    EXPECT_TRUE(Has(texts, "Page:1/3"));
    EXPECT_TRUE(Has(texts, "50 ms"));
    EXPECT_FALSE(Has(texts, "2000 ms"));

    // Asked for another page count: the whole record on one page.
    const auto whole = Texts([](GraphsFunctions& g, wxDC& dc) { g.ShowDetailedSheet(1, 193, dc); });
    EXPECT_TRUE(Has(whole, "Page:1/1"));
    EXPECT_TRUE(Has(whole, "3000 ms"));
    EXPECT_TRUE(Has(whole, "Acceleration"));
}

TEST_F(SheetsTest, DerivedSheetsDrawInTheirOwnChannelsBands)
{
    // A microphone on channel 1 and geophones on channels 2 and 3.
    RecordSpec spec = Spec(Kind::Event);
    spec.channels[0].transducerType = 3;
    spec.channels[0].axis = 3;
    Load(spec);
    // The chart from 500 to 1900 is split into three channel bands of 466 units. With 5 units kept
    // clear of each edge, the boxes are 505–961, 971–1428 and 1438–1895.
    const int band = 1400 / 3;
    for (const DrawSheet& sheet : {kAcceleration, kDisplacement}) {
        const wxImage page = Page(sheet);
        const wxColour overlay = m_Conf_Colors[COLOUR_LINE2];
        // In the microphone's band the overlay must stay almost empty (under 20 pixels). Each
        // geophone band needs more than 500.
        EXPECT_LT(PixelsOf(page, overlay, 505, 405, 500 + band - 5, 2795), 20);
        EXPECT_GT(PixelsOf(page, overlay, 500 + band + 5, 405, 500 + 2 * band - 5, 2795), 500);
        EXPECT_GT(PixelsOf(page, overlay, 500 + 2 * band + 5, 405, 1895, 2795), 500);
    }
    const auto acceleration = Texts(kAcceleration);
    EXPECT_TRUE(Has(acceleration, "Acceleration"));
    EXPECT_TRUE(Has(acceleration, "Velocity"));
    EXPECT_TRUE(HasPart(acceleration, "/div"));
    const auto rms = Texts(kRms);
    EXPECT_TRUE(Has(rms, "RMS"));
    // No "g/div" text may appear on the RMS sheet.
    EXPECT_FALSE(HasPart(rms, " g/div"));
    // The RMS of every channel is drawn, the microphone's too.
    EXPECT_GT(PixelsOf(Page(kRms), m_Conf_Colors[COLOUR_LINE2], 505, 405, 500 + band - 5, 2795),
              100);
}

TEST_F(SheetsTest, DetailFrequencyAndDerivedSheetsOfEveryEventKind)
{
    for (Kind kind : {Kind::Event, Kind::KBfShort, Kind::Older}) {
        SCOPED_TRACE(Name(kind));
        Load(kind);
        m_CrtlPrinter = false;
        const auto detail = Texts(kDetail);
        EXPECT_TRUE(Has(detail, "Record detail sheet"));
        // The spacing between the file name and the record time is matched exactly.
        EXPECT_TRUE(Has(detail, "File: 0000004D.sis        Record time 3 s"));
        EXPECT_TRUE(Has(detail, "12.345 mm/s"));
        EXPECT_TRUE(Has(detail, "1.250 mm/s"));
        EXPECT_TRUE(Has(detail, "Channel 3"));
        // With three channels, no fourth channel label may be drawn.
        EXPECT_FALSE(Has(detail, "Channel 4"));
        const wxImage page = Page(kDetail);
        EXPECT_GT(PixelsOf(page, m_Conf_Colors[COLOUR_LINE1], 505, 405, 1895, 2795), 2000);
        // The KBf(t) curves of a KBf-short record over channels 1-3.
        EXPECT_EQ(PixelsOf(page, m_Conf_Colors[COLOUR_LINE4], 505, 405, 1895, 2795) > 100,
                  kind == Kind::KBfShort);

        const auto frequency = Texts(kFrequency);
        EXPECT_TRUE(Has(frequency, "Channel: 1 Vertical"));
        EXPECT_TRUE(Has(frequency, "Channel: 3 Transverse"));
        EXPECT_TRUE(Has(frequency, "25 Hz"));
        EXPECT_TRUE(Has(frequency, "Ch: 3"));

        const auto displacement = Texts(kDisplacement);
        EXPECT_TRUE(Has(displacement, "Displacement"));
        EXPECT_TRUE(Has(displacement, "Page:1/1"));
    }
}

TEST_F(SheetsTest, WeightedCurvesLieInTheirOwnChannelsBands)
{
    // A microphone on channel 1 and geophones on channels 2 and 3, under the
    // French weighting with both curves asked for.
    // The record lasts a power of two of seconds, so the weighting runs.
    RecordSpec spec = Spec(Kind::Event);
    // A 3-s record would leave the weighting with nothing to draw (see the next test), so 4 s is
    // used.
    spec.seconds = 4;
    spec.channels[0].transducerType = 3;
    spec.channels[0].axis = 3;
    Load(spec);
    m_Conf_Criteria = CRIT_FRENCH_WEIGHTING;
    const auto texts = Texts(kGraphicSummary);
    EXPECT_TRUE(Has(texts, "Signal non pond\xc3\xa9r\xc3\xa9"));
    EXPECT_TRUE(Has(texts, "Signal pond\xc3\xa9r\xc3\xa9"));
    const wxImage page = Page(kGraphicSummary);
    // The graphic summary's chart is 800 units wide (450 to 1250), so each band is 266. The
    // microphone's band must hold under 20 weighted pixels, and each geophone band more than 100.
    const int band = 800 / 3;
    const wxColour weighted = m_Conf_Colors[COLOUR_LINE2];
    EXPECT_LT(PixelsOf(page, weighted, 455, 405, 450 + band - 5, 2795), 20);
    EXPECT_GT(PixelsOf(page, weighted, 450 + band + 5, 405, 450 + 2 * band - 5, 2795), 100);
    EXPECT_GT(PixelsOf(page, weighted, 450 + 2 * band + 5, 405, 1245, 2795), 100);
}

TEST_F(SheetsTest, NoWeightedCurveWhenTheRecordCannotBeWeighted)
{
    // A 3-s record: the weighting computes nothing, while the derived-signal
    // store holds another signal of large amplitude.
    Load(Kind::Event);
    // Fills every channel of the derived-signal store with a square wave of ±1000 and a 64-sample
    // period (32 rows up, 32 down). Any weighted curve drawn from this stale store would be large
    // and easy to see.
    for (int r = 0; r < kMaxSamples; ++r)
        for (int c = 0; c < kMaxChannels; ++c)
            m_Math1[r][c] = (r % 64 < 32 ? 1.0f : -1.0f) * 1000.0f;
    m_Conf_ShowRec = false;
    const wxColour weighted = m_Conf_Colors[COLOUR_LINE2];
    const struct {
        int criterion;
        const char* legend;
    } cases[] = {
        {CRIT_DIN_ANNEX_E_LINE1, "Bewertetes signal"},
        {CRIT_DIN_ANNEX_E_LINE2, "Bewertetes signal"},
        {CRIT_DIN_ANNEX_E_LINE3, "Bewertetes signal"},
        {CRIT_FRENCH_WEIGHTING, "Signal pond\xc3\xa9r\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        m_Conf_Criteria = c.criterion;
        const auto texts = Texts(kGraphicSummary);
        // The channel list beside the chart shows "-" where no weighted value was computed.
        EXPECT_TRUE(Has(texts, "Channel 2:  -"));   // the list beside the chart
        EXPECT_FALSE(Has(texts, c.legend));
        const wxImage page = Page(kGraphicSummary);
        // Neither in the waveform column nor anywhere off it to the right.
        EXPECT_LT(PixelsOf(page, weighted, 455, 405, 1295, 2795), 20);
    }
}

TEST_F(SheetsTest, FrequencySheetShowsTheWholeRecordsSpectrum)
{
    Load(Kind::Event);
    // The peak computed on load, over the whole record.
    const int wholePeak = m_SISFreqFFTPk[0];
    // As the frequency-analysis view leaves it after a window elsewhere.
    std::fill(std::begin(m_SISFreqFFTPk), std::end(m_SISFreqFFTPk), 321);
    const auto texts = Texts(kFrequency);
    EXPECT_TRUE(Has(texts, "FFT Frequency analysis"));
    EXPECT_TRUE(Has(texts, "FREQUENCY SPECTRUM"));
    EXPECT_TRUE(Has(texts, "ENERGY SPECTRUM"));
    EXPECT_TRUE(Has(texts, "FREQUENCY ANALYSIS"));
    EXPECT_TRUE(Has(texts, "File: 0000004D.sis"));
    EXPECT_TRUE(Has(texts, "> 100 Hz"));
    EXPECT_TRUE(Has(texts, "256 Hz"));
    EXPECT_TRUE(Has(texts, wxString::Format("%d Hz", wholePeak).ToStdString()));
    EXPECT_FALSE(Has(texts, "321 Hz"));
    // Drawing the sheet must leave the global as it found it: still 321, not the whole-record
    // value.
    EXPECT_EQ(m_SISFreqFFTPk[0], 321);
    const auto graphic = Texts(kGraphicSummary);
    EXPECT_FALSE(Has(graphic, "321 Hz"));
}

TEST_F(SheetsTest, KBfSummaryOfAWholeLongTermRecord)
{
    Load(Kind::KBfLong);
    const auto texts = Texts(kKBfSummary);
    EXPECT_TRUE(Has(texts, "KBf"));
    EXPECT_TRUE(Has(texts, "File: 0000004D.sis"));
    EXPECT_TRUE(Has(texts, "Data summary"));
    EXPECT_TRUE(Has(texts, "12.345 mm/s"));
    EXPECT_TRUE(Has(texts, "25 Hz"));
    EXPECT_TRUE(Has(texts, "120 s"));
    EXPECT_TRUE(Has(texts, "0s"));
    EXPECT_TRUE(Has(texts, "120s"));
    EXPECT_TRUE(Has(texts, "  77"));
    EXPECT_TRUE(Has(texts, "KBf(Ti)"));
    const wxImage page = Page(kKBfSummary);
    // The velocity curves lie in the upper band (405 to 965) and the KBf curves in the band below
    // it (975 to 1535).
    EXPECT_GT(PixelsOf(page, m_Conf_Colors[COLOUR_LINE1], 455, 405, 1945, 965), 500);
    EXPECT_GT(PixelsOf(page, m_Conf_Colors[COLOUR_LINE2], 455, 975, 1945, 1535), 200);
}

TEST_F(SheetsTest, KBfScaleOfOneStaysOne)
{
    // A peak of 0.5 gives a velocity full scale of 1, that is 0.2 mm/s/div over five divisions.
    // Halving 1 downwards would give 0, and the caption must keep the KBf scale at 1, which is 0.2
    // u/div.
    RecordSpec spec = Spec(Kind::KBfLong);
    for (int c = 0; c < 3; ++c) {
        spec.channels[c].peak = 0.5f;
        spec.channels[c].decimals = 3;
    }
    Load(spec);
    const auto texts = Texts(kKBfSummary);
    EXPECT_TRUE(HasPart(texts, "V(t): 0.2  mm/s/div    -    KBf: 0.2 u/div"))
        << ::testing::PrintToString(texts);
}

// The KBf curves take half the velocity's full scale, an odd one halved
// downwards (a full scale of 5 reaches the band top at 4); the monitor
// sheet halves upwards.
TEST_F(SheetsTest, ScaleCaptionsHalveTheFullScaleByTheSheetsRule)
{
    struct Case {
        Kind kind;
        float peak;
        const char* caption;
    } cases[] = {
        {Kind::KBfLong, 4.5f, "V(t): 1.0  mm/s/div    -    KBf: 0.4 u/div"},
        {Kind::KBfLong, 8.5f, "V(t): 2.0  mm/s/div    -    KBf: 1.0 u/div"},
        {Kind::Monitor, 4.5f, "Channel 1: 0.6  mm/s/div"},
    };
    // Worked numbers, with five divisions. A peak of 4.5 gives a full scale of 5, and the KBf
    // scale halves down to 2 (0.4 u/div). A peak of 8.5 gives 10 and 5. On the monitor, 5 halves
    // up to 3 (0.6 mm/s/div).
    for (const Case& c : cases) {
        RecordSpec spec = Spec(c.kind);
        for (int k = 0; k < 3; ++k)
            spec.channels[k].peak = c.peak;
        Load(spec);
        const auto texts = Texts(c.kind == Kind::KBfLong ? kKBfSummary : kMonitorSummary);
        EXPECT_TRUE(HasPart(texts, c.caption)) << c.caption << "\n"
                                               << ::testing::PrintToString(texts);
    }
}

TEST_F(SheetsTest, MonitorSummaryLabelsClockTimesPastMidnight)
{
    // Starting at 23:50:00, the 1200-s axis passes midnight. The labels must wrap to 00:00:00 at
    // +600 s and end at 00:10:00 at +1200 s.
    RecordSpec spec = Spec(Kind::Monitor);
    spec.hour = 23;
    spec.minute = 50;
    spec.second = 0;
    Load(spec);
    const auto texts = Texts(kMonitorSummary);
    EXPECT_TRUE(Has(texts, "Monitor Mode"));
    // 1200 s in twelve divisions of 100 s.
    for (const char* label : {"23:50:00", "23:51:40", "23:58:20", "00:00:00", "00:10:00"})
        EXPECT_TRUE(Has(texts, label)) << label;
    EXPECT_TRUE(Has(texts, "12.345"));
    EXPECT_TRUE(Has(texts, " mm/s"));
    EXPECT_TRUE(Has(texts, " 25 Hz"));
    EXPECT_TRUE(Has(texts, "1200 s"));
    EXPECT_TRUE(Has(texts, "Channel: 3"));
    const wxImage page = Page(kMonitorSummary);
    EXPECT_GT(PixelsOf(page, m_Conf_Colors[COLOUR_LINE1], 455, 405, 1945, 2105), 500);
}

TEST_F(SheetsTest, ARecordWithoutChannelsGetsItsFrameAndHeaderOnly)
{
    Load(Kind::Event);
    // The channel count is cleared after loading, so every sheet draws a record whose header says
    // it has no channels.
    m_SISNumCh = 0;
    for (const DrawSheet& sheet : {kTextSummary, kGraphicSummary, kDetail, kFrequency,
                                   kAcceleration, kRms, kKBfSummary, kMonitorSummary}) {
        const auto texts = Texts(sheet);
        EXPECT_TRUE(HasPart(texts, "0000004D.sis"));
        EXPECT_FALSE(HasPart(texts, "/div"));
        const wxImage page = Page(sheet);
        // Below the header, where the derived sheets draw their legend lines.
        EXPECT_EQ(PixelsOf(page, m_Conf_Colors[COLOUR_LINE1], 310, 330, 1990, 2890), 0);
    }
}

TEST_F(SheetsTest, NumbersKeepTheDecimalPointUnderACommaLocale)
{
    RecordSpec spec = Spec(Kind::Event);
    spec.vectorSum1 = 13.5f;
    spec.vectorTime1 = 39.25f;
    Load(spec);
    // Set after loading, so the text summary prints this peak time instead of the computed one.
    m_SISPkTime[0] = 12.5f;
    std::vector<std::string> texts;
    bool comma = false;
    {
        CommaDecimalLocale locale;
        comma = locale.CLibraryUsesComma();
        // The texts are gathered only while the locale object lives in this block. The checks
        // below run after it is gone.
        for (const DrawSheet& sheet : {kTextSummary, kGraphicSummary, kDetail, kAcceleration})
            for (const std::string& text : Texts(sheet))
                texts.push_back(text);
    }
    EXPECT_TRUE(HasPart(texts, "(12.5 ms)"));
    // 39.25 is an exact tie at one decimal, and the library may round it either way, so both
    // results are accepted.
    EXPECT_TRUE(HasPart(texts, " - 39.2 ms") || HasPart(texts, " - 39.3 ms"));
    EXPECT_TRUE(Has(texts, " 4.0 mm/s/div"));
    EXPECT_TRUE(Has(texts, " 4.0  mm/s/div"));
    // Any text with a time, a scale or a velocity must keep the point. One comma from the locale
    // fails it.
    for (const std::string& text : texts) {
        if (text.find(" ms") != std::string::npos || text.find("/div") != std::string::npos ||
            text.find("mm/s") != std::string::npos) {
            EXPECT_EQ(text.find(','), std::string::npos) << text;
        }
    }
    // The checks run before the skip, so a failure is still reported. Only a run that passed is
    // marked skipped when the C library kept its point.
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma could be set up for the C library";
}

// Every global a screen view reads, copied byte for byte.
struct ScreenState {
    // The raw bytes of each added global, in the order Add was called. Padding bytes are included
    // in the comparison.
    std::vector<unsigned char> bytes;

    // Arrays are deduced as whole array types, so sizeof(T) copies the entire array, not a
    // pointer.
    template <typename T>
    void Add(const T& value)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }

    // The fixed order of the calls makes two captures line up byte for byte.
    static ScreenState Capture()
    {
        ScreenState s;
        s.Add(m_Trans);
        s.Add(m_Math1);
        s.Add(m_MATHTransType);
        s.Add(m_MATHNumDecimals);
        s.Add(m_MATHPeak);
        s.Add(m_KBTi);
        s.Add(m_KBTiAll);
        s.Add(m_FFTFqSp);
        s.Add(m_FFTEnSp);
        s.Add(m_SISPeak);
        s.Add(m_SISFreqZC);
        s.Add(m_SISFreqFFTPk);
        s.Add(m_SISFreqFFT25);
        s.Add(m_SISFreqFFT50);
        s.Add(m_SISFreqFFT75);
        s.Add(m_IsChShow);
        s.Add(m_IsWaveShow);
        s.Add(m_IsMath1Show);
        s.Add(m_IsMath2Show);
        s.Add(m_IsMath1Calc);
        s.Add(m_ApplyMathScale);
        s.Add(m_CtrlCanvas);
        s.Add(m_FFTWindow);
        s.Add(m_StartFFT);
        s.Add(m_TypeFilter);
        s.Add(m_FilterFrequency);
        s.Add(m_SISNumCh);
        s.Add(m_SISTime);
        s.Add(m_PrinterActPage);
        s.Add(m_PrinterPageCanvas);
        return s;
    }
};

TEST_F(SheetsTest, DrawingASheetChangesNothingTheScreenShows)
{
    struct Case {
        const char* what;
        Kind kind;
        DrawSheet sheet;
        int criterion;
    } cases[] = {
        {"text summary", Kind::Event, kTextSummary, CRIT_UNE_22381},
        {"graphic summary", Kind::Event, kGraphicSummary, CRIT_UNE_22381},
        {"graphic summary, weighting", Kind::Event, kGraphicSummary, CRIT_FRENCH_WEIGHTING},
        {"graphic summary, KBf-short", Kind::KBfShort, kGraphicSummary, CRIT_DIN_4150},
        {"detail", Kind::Event, kDetail, CRIT_UNE_22381},
        {"frequency", Kind::Event, kFrequency, CRIT_UNE_22381},
        {"acceleration", Kind::Event, kAcceleration, CRIT_UNE_22381},
        {"displacement", Kind::Event, kDisplacement, CRIT_UNE_22381},
        {"RMS", Kind::Event, kRms, CRIT_UNE_22381},
        {"KBf summary", Kind::KBfLong, kKBfSummary, CRIT_USBM},
        {"monitor summary", Kind::Monitor, kMonitorSummary, CRIT_NBR_9653},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.kind);
        m_Conf_Criteria = c.criterion;
        // The frequency-analysis view over a window, a derived signal shown
        // on two channels.
        m_CtrlCanvas = VIEW_FREQUENCY_ANALYSIS;
        m_FFTWindow = 1024;
        m_StartFFT = 512;
        Functions().CalcFFT(m_StartFFT, m_FFTWindow);
        // Every seventh row of channel 2 gets 0.25 times (r mod 13), values from 0 to 3. These
        // rows differ from anything the load computed.
        for (int r = 0; r < kMaxSamples; r += 7)
            m_Math1[r][1] = 0.25f * (r % 13);
        std::fill(std::begin(m_IsChShow), std::end(m_IsChShow), false);
        m_IsChShow[1] = m_IsChShow[2] = true;
        m_IsMath1Calc = true;
        m_ApplyMathScale = false;
        m_PrinterActPage = 2;
        const ScreenState before = ScreenState::Capture();
        // The image path and the text path are both run before the second capture. A change made
        // by either one fails the case.
        Page(c.sheet);
        Texts(c.sheet);
        const ScreenState after = ScreenState::Capture();
        // Compares whole byte vectors, so a failure names no global. It only reports that
        // something the screen reads was changed.
        EXPECT_TRUE(before.bytes == after.bytes);
    }
}

}  // namespace
}  // namespace sheet_test
