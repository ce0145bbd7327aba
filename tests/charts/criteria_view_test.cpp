// Screen view 210 and the calculator sheet 220, drawn into an SVG record and
// read back.
#include "tests/charts/criteria_fixture.h"

#include "tests/recording/comma_decimal_locale.h"

using namespace criteria_test;

namespace {

// The UNE axes of the screen chart.
const Range kUne{2, 200, 1, 200};

// Returns a pointer into a function-static copy, valid only until the next FindText call
// overwrites it. Matching is on plain text, the first match wins, and the result is null when
// nothing matches.
const SvgItem* FindText(SvgRecord& svg, const std::string& text)
{
    static std::vector<SvgItem> kept;
    kept = svg.Texts();
    for (const SvgItem& t : kept)
        if (Plain(t) == text)
            return &t;
    return nullptr;
}

class CriteriaViewTest : public CriteriaChartTest {
protected:
    // A microphone on channel 1 ahead of geophones on the three axes.
    void SetUp() override
    {
        CriteriaChartTest::SetUp();
        m_SISNumCh = 4;
        // The microphone channel is not plotted on the chart.
        m_SISTransType[0] = TRANS_MICROPHONE;
        m_SISTransAxis[0] = AXIS_AIR_WAVE;
        const float peaks[] = {1.5f, 10, 5, 30};
        const int zc[] = {90, 20, 50, 8};
        const int fftPeak[] = {91, 25, 40, 10};
        for (int c = 0; c < 4; ++c) {
            m_SISPeak[c] = peaks[c];
            m_SISFreqZC[c] = zc[c];
            m_SISFreqFFTPk[c] = fftPeak[c];
        }
        // Channels 1 to 3 take axis indexes 0, 1 and 2, read below as vertical, longitudinal and
        // transverse.
        for (int c = 1; c < 4; ++c)
            m_SISTransAxis[c] = c - 1;
        m_Conf_Criteria = CRIT_UNE_22381;
        // FFT peak selects fftPeak: 25, 40 and 10 Hz for the geophones.
        m_Conf_TypeFreq = FREQ_FFT_PEAK;
        // "?" in every slot, so each one the view writes can be told from one it leaves.
        m_PanelInfoLine1.assign(kMaxChannels, "?");
        m_PanelInfoLine2.assign(kMaxChannels, "?");
    }
};

TEST_F(CriteriaViewTest, PlotsTheGeophonesAtTheConfiguredFrequencyWithALegend)
{
    SvgRecord svg;
    kit.ShowPreventionCriteria(svg.dc());
    EXPECT_EQ(m_Conf_TypeFreq, FREQ_FFT_PEAK);

    // The page in the background colour first.
    const auto rects = svg.OfKind("rect");
    ASSERT_GE(rects.size(), 2u);
    // A 2100 by 2970 page, filled in the background colour.
    EXPECT_EQ(rects[0].Num("width"), 2100);
    EXPECT_EQ(rects[0].Num("height"), 2970);
    EXPECT_EQ(rects[0].Pen("fill"), Hex(m_Conf_Colors[COLOUR_BACKGROUND]));

    // The vertical geophone on the chart at 25 Hz, the legend's circle below.
    const auto circles = svg.OfKind("ellipse");
    // One plotted circle for the vertical geophone, plus the legend's circle, 8 wide against 9 on
    // the chart.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].Num("cx"), LogX(kUne, 25), 1);
    EXPECT_NEAR(circles[0].Num("cy"), LogY(kUne, 10), 1);
    EXPECT_EQ(circles[0].Num("rx"), 9);
    EXPECT_EQ(circles[1].Num("cx"), 300);
    EXPECT_EQ(circles[1].Num("cy"), 1342);
    EXPECT_EQ(circles[1].Num("rx"), 8);

    // Longitudinal at 40 Hz (a cross), transverse at 10 Hz (a square), then
    // the legend's cross and square.
    const auto markers = OfWidth(svg.Lines(), 3);
    // Twelve lines in all: the chart's cross (2) and square (4), then the legend's cross (2) and
    // square (4).
    ASSERT_EQ(markers.size(), 12u);
    EXPECT_NEAR((markers[0].x1 + markers[0].x2) / 2.0, LogX(kUne, 40), 1);
    EXPECT_NEAR((markers[0].y1 + markers[0].y2) / 2.0, LogY(kUne, 5), 1);
    EXPECT_NEAR(markers[2].x1 + 9, LogX(kUne, 10), 1);
    EXPECT_NEAR(markers[2].y1 - 9, LogY(kUne, 30), 1);
    // The legend markers are 16 pixels wide, centred at x 300, 900 and 1500 on row 1342, with
    // their labels 50 to the right.
    EXPECT_EQ(markers[6], (SvgLine{892, 1334, 908, 1350, 3, ""}));
    EXPECT_EQ(markers[8], (SvgLine{1492, 1350, 1508, 1350, 3, ""}));

    struct Label {
        const char* text;
        int x;
    } labels[] = {{"Vertical", 350},
                  {"Longitude", 950},
                  {"Transverse", 1550},
                  {"Frequency applied to the prevention criteria: FFT Peak", 300}};
    for (const Label& l : labels) {
        const SvgItem* t = FindText(svg, l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(t->Num("x"), l.x) << l.text;
    }
}

TEST_F(CriteriaViewTest, ReadOutShowsEveryChannelsPeakAndFrequency)
{
    // The over-range channel shows OvR! instead of its peak, but its frequency still prints.
    m_SISOverRange[3] = true;
    SvgRecord svg;
    kit.ShowPreventionCriteria(svg.dc());
    EXPECT_EQ(m_PanelInfoLegend1, "Peak");
    EXPECT_EQ(m_PanelInfoLegend2, "Frequency");
    // The microphone reads in Pa and the geophones in mm/s; slots beyond the four channels show
    // "-".
    const char* peaks[] = {"1.50 Pa", "10.00 mm/s", "5.00 mm/s", "OvR!", "-", "-", "-"};
    const char* frequencies[] = {" 91 Hz", " 25 Hz", " 40 Hz", " 10 Hz", "-", "-", "-"};
    for (int k = 0; k < kMaxChannels; ++k) {
        EXPECT_EQ(m_PanelInfoLine1[k], peaks[k]) << k;
        EXPECT_EQ(m_PanelInfoLine2[k], frequencies[k]) << k;
    }
    EXPECT_EQ(main_.CountOf("UpdatePanelInfoText"), 1);
}

TEST_F(CriteriaViewTest, LongRecordsPlotTheirZeroCrossingFrequencies)
{
    for (bool monitor : {false, true}) {
        // Covers both a long record and a monitor record.
        m_SISIsKBfLong = !monitor;
        m_SISIsMonitor = monitor;
        SvgRecord svg;
        kit.ShowPreventionCriteria(svg.dc());
        // The configured type is left unchanged; only the plotted frequency switches to zero
        // crossing.
        EXPECT_EQ(m_Conf_TypeFreq, FREQ_FFT_PEAK);
        const auto circles = svg.OfKind("ellipse");
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_NEAR(circles[0].Num("cx"), LogX(kUne, 20), 1);
        for (const SvgItem& t : svg.Texts())
            EXPECT_EQ(t.text.find("Frequency applied"), std::string::npos);
        EXPECT_EQ(m_PanelInfoLine2[1], " 20 Hz");
    }
}

TEST_F(CriteriaViewTest, OnlyTheChartsThatPlotPointsHaveALegend)
{
    // Runs every criterion from 0 to 12. Only 1, 2, 6, 8 and 10 must draw the legend.
    for (int criterion : {1, 2, 6, 8, 10, 0, 3, 4, 5, 7, 9, 11, 12}) {
        m_Conf_Criteria = criterion;
        SvgRecord svg;
        kit.ShowPreventionCriteria(svg.dc());
        const bool legend = FindText(svg, "Longitude") != nullptr;
        EXPECT_EQ(legend, criterion == 1 || criterion == 2 || criterion == 6 || criterion == 8 ||
                              criterion == 10)
            << criterion;
    }
}

TEST_F(CriteriaViewTest, SettingsAndHeadersOutsideTheirTablesStayInside)
{
    // A frequency type from an old store takes the last one, 75 % energy.
    m_Conf_TypeFreq = 9;
    m_SISFreqFFT75[1] = 60;
    m_SISNumCh = 40;   // a corrupt header: the seven slots only
    SvgRecord svg;
    kit.ShowPreventionCriteria(svg.dc());
    // The setting is kept as found; only its use is bounded.
    EXPECT_EQ(m_Conf_TypeFreq, 9);
    const auto circles = svg.OfKind("ellipse");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].Num("cx"), LogX(kUne, 60), 1);
    EXPECT_NE(FindText(svg, "Frequency applied to the prevention criteria: FFT Energy 75%"), nullptr);
    // The panel lines stay kMaxChannels long, not 40.
    EXPECT_EQ(m_PanelInfoLine2.size(), static_cast<size_t>(kMaxChannels));
}

// --- The calculator ------------------------------------------------------------

class CalculatorTest : public CriteriaChartTest {
protected:
    void Draw(SvgRecord& svg, int criterion, int structureClass, int f)
    {
        // The calculator's inputs travel in these globals: criterion, structure class and
        // frequency. The fixture puts them back after each test.
        m_FilterFrequency = criterion;
        m_TypeFilter = structureClass;
        m_StartFFT = f;
        kit.PrintPreventionCriteria(svg.dc());
    }

    // The pen of the calculator's marks: colour entry 5, 8 wide.
    std::vector<SvgLine> Marks(SvgRecord& svg)
    {
        // The limit is marked by two lines: one up from the bottom frame, one across from the left
        // frame.
        std::vector<SvgLine> marks;
        for (const SvgLine& l : OfWidth(svg.Lines(), 8))
            if (l.colour == Hex(m_Conf_Colors[COLOUR_LINE4]))
                marks.push_back(l);
        return marks;
    }
};

TEST_F(CalculatorTest, StatesTheLimitOfEachCriterion)
{
    struct Case {
        int criterion, structureClass, f;
        const char* structure;
        const char* velocity;
    };
    const std::vector<Case> cases = {
        {CRIT_UNE_22381, 1, 15, "Structure type: I", "Maximum Velocity: 19.98 mm/s"},
        {CRIT_UNE_22381, 3, 76, "Structure type: III", "Maximum Velocity: 20.00 mm/s"},
        {CRIT_DIN_4150, 2, 49, "Structure type: 2", "Maximum Velocity: 14.75 mm/s"},
        {CRIT_DIN_4150, 1, 101, "Structure type: 1", "Maximum Velocity: 50.00 mm/s"},
        {CRIT_USBM, 1, 6, "", "Maximum Velocity:  V1 = 0.500    V2 = 0.750 in/s"},
        {CRIT_USBM, 3, 20, "", "Maximum Velocity: 1.000 in/s"},
        {CRIT_NBR_9653, 1, 39, "", "Maximum Velocity: 48.80 mm/s"},
        {CRIT_SNI_7571, 3, 4, "Class 3: Medium structure houses / with slope",
         "Maximum Velocity: 5.0 mm/s"},
        {CRIT_SNI_7571, 5, 20, "Class 5: Industrial buildings", "Maximum Velocity: 40.0 mm/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.criterion << " class " << c.structureClass);
        SvgRecord svg;
        Draw(svg, c.criterion, c.structureClass, c.f);
        const SvgItem* velocity = FindText(svg, c.velocity);
        ASSERT_NE(velocity, nullptr);
        EXPECT_EQ(velocity->Font("font-weight"), "700");
        const std::string frequency = "Frequency: " + std::to_string(c.f) + " Hz";
        EXPECT_NE(FindText(svg, frequency), nullptr);
        // USBM and NBR print no structure line, so it is checked only where one is given.
        if (*c.structure != '\0') {
            EXPECT_NE(FindText(svg, c.structure), nullptr);
        }
        // The chart has no measured point; only SNI marks its limit with one.
        EXPECT_TRUE(svg.OfKind("ellipse").empty());
    }
}

TEST_F(CalculatorTest, MarksTheLimitOnTheChart)
{
    {
        SvgRecord svg;
        Draw(svg, CRIT_DIN_4150, 2, 49);
        // x = 500 + 49 x 1400 / 120, y = 1700 - 14.75 x 1300 / 60.
        EXPECT_EQ(Marks(svg), (std::vector<SvgLine>{{1071, 1700, 1071, 1380, 8, ""},
                                                    {500, 1380, 1071, 1380, 8, ""}}));
        const SvgItem* label = FindText(svg, "Structure type: 3");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Num("x"), 1680);
    }
    {
        SvgRecord svg;
        Draw(svg, CRIT_UNE_22381, 1, 30);
        // 2π × 0.212 × 30 is about 39.96 mm/s. The calculator's chart spans 500 to 1900 across and
        // 400 to 1700 down.
        const double v = 6.2832 * 0.212 * 30;
        const auto marks = Marks(svg);
        ASSERT_EQ(marks.size(), 2u);
        const SvgLine up{LogX(kUne, 30, 500, 1400), 1700, LogX(kUne, 30, 500, 1400),
                         LogY(kUne, v, 400, 1300), 8, ""};
        const SvgLine across{500, LogY(kUne, v, 400, 1300), LogX(kUne, 30, 500, 1400),
                             LogY(kUne, v, 400, 1300), 8, ""};
        EXPECT_TRUE(Near(marks[0], up)) << marks[0];
        EXPECT_TRUE(Near(marks[1], across)) << marks[1];
        const SvgItem* label = FindText(svg, "Structure type: II");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Num("x"), 1650);
    }
    {
        // USBM marks the second limit.
        SvgRecord svg;
        Draw(svg, CRIT_USBM, 1, 6);
        const Range usbm{1, 100, 0.1, 4};
        const auto marks = Marks(svg);
        ASSERT_EQ(marks.size(), 2u);
        // marks[0] is the vertical mark; its top end is at USBM's second limit of 0.75 in/s.
        EXPECT_NEAR(marks[0].y2, LogY(usbm, 0.75, 400, 1300), 1);
    }
    {
        SvgRecord svg;
        Draw(svg, CRIT_SNI_7571, 2, 30);
        const Range sni{1, 100, 1, 200};
        // SNI draws no mark lines; instead a 3-wide square, half side 10, sits at 30 Hz and class
        // 2's top of 7 mm/s.
        EXPECT_TRUE(Marks(svg).empty());
        std::vector<SvgLine> square;
        for (const SvgLine& l : OfWidth(svg.Lines(), 3))
            square.push_back(l);
        ASSERT_EQ(square.size(), 4u);
        EXPECT_NEAR(square[0].x1 + 10, LogX(sni, 30, 500, 1400), 1);
        EXPECT_NEAR(square[0].y1 - 10, LogY(sni, 7, 400, 1300), 1);
        EXPECT_EQ(square[0].colour, Hex(m_Conf_Colors[COLOUR_LINE4]));
    }
}

// In every language the labels of the limit lines keep their place and end
// before the chart's right frame, and the result lines stay inside the
// sheet's frame.
TEST_F(CalculatorTest, TextsStayInsideTheirFramesInEveryLanguage)
{
    struct Case {
        int criterion, structureClass, f;
        int labelX;
    } cases[] = {{CRIT_UNE_22381, 1, 30, 1650},
                 {CRIT_DIN_4150, 2, 49, 1680},
                 {CRIT_USBM, 1, 6, 0},
                 {CRIT_SNI_7571, 4, 30, 0}};
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages().ChangeLanguage(language);
        // The localized text every structure label starts with, used below as a prefix.
        const std::string structure = Languages().GetString(340).utf8_string();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", criterion "
                                            << c.criterion);
            SvgRecord svg;
            Draw(svg, c.criterion, c.structureClass, c.f);
            int labels = 0;
            for (const SvgItem& t : svg.Texts()) {
                const double left = t.Num("x");
                const double right = left + t.Num("textLength");
                const double y = t.Num("y");
                // A structure label lies inside the chart's height and starts with that prefix.
                // Its right end must stay 5 pixels inside the right frame at 500 + 1400 = 1900.
                if (y > 400 && y < 1700 && Plain(t).rfind(structure, 0) == 0) {
                    ++labels;
                    EXPECT_EQ(left, c.labelX) << Plain(t);
                    EXPECT_LE(right, 1900 - 5) << Plain(t);
                }
                // Below y 2000 lie the result lines, which must stay 5 pixels inside the sheet
                // frame between 300 and 2000.
                if (y > 2000) {
                    EXPECT_GE(left, 300 + 5) << Plain(t);
                    EXPECT_LE(right, 2000 - 5) << Plain(t);
                }
            }
            // UNE and DIN each label three limit lines; USBM and SNI label none, marked by a
            // labelX of 0.
            EXPECT_EQ(labels, c.labelX > 0 ? 3 : 0);
        }
    }
}

TEST_F(CalculatorTest, InputsOutsideTheTablesGiveAnEmptyChart)
{
    struct Case {
        // Criteria without a calculator table, unknown ids, and classes outside each table's
        // range, down to a huge negative class.
        int criterion, structureClass;
    } cases[] = {{CRIT_BS_7385, 1}, {CRIT_DIN_ANNEX_E_LINE1, 1}, {CRIT_NP_2074, 1}, {99, 1},
                 {-4, 1},           {CRIT_UNE_22381, 0},        {CRIT_DIN_4150, 4}, {CRIT_SNI_7571, 6},
                 {CRIT_SNI_7571, -2000000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.criterion << " class " << c.structureClass);
        SvgRecord svg;
        Draw(svg, c.criterion, c.structureClass, 20);
        EXPECT_TRUE(OfWidth(svg.Lines(), 4).empty());
        EXPECT_TRUE(Marks(svg).empty());
        for (const SvgItem& t : svg.Texts())
            EXPECT_EQ(t.text.find("Maximum"), std::string::npos);
        // Even with no limit drawn, the chart frame is still the last rect.
        const auto rects = svg.OfKind("rect");
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects.back().Num("x"), 500);
        EXPECT_EQ(rects.back().Num("y"), 400);
        EXPECT_EQ(rects.back().Num("width"), 1400);
        EXPECT_EQ(rects.back().Num("height"), 1300);
    }
}

TEST_F(CalculatorTest, NumbersKeepTheirPointUnderACommaLocale)
{
    // Under a comma-decimal locale the results must still print with a point.
    CommaDecimalLocale comma;
    SvgRecord svg;
    Draw(svg, CRIT_USBM, 1, 3);
    EXPECT_NE(FindText(svg, "Maximum Velocity:  V1 = 0.500    V2 = 0.563 in/s"), nullptr);
    EXPECT_NE(FindText(svg, "0.1"), nullptr);   // the velocity axis starts at 0.1
}

}  // namespace
