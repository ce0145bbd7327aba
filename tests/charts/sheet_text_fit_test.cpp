// Texts of the printed sheets keep their places and shrink where they would
// run over another text, a line or a frame, in every language.
#include "tests/charts/sheet_fixture.h"

#include <regex>
#include <sstream>

namespace sheet_test {
namespace {

class SheetTextFitTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        saved_.KeepAll(m_FilterFrequency, m_TypeFilter);
    }

    void LoadThreeGeophones()
    {
        sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 3);
        KnownPeaks(spec);
        for (int c = 0; c < 3; ++c)
            spec.channels[c].signal = sistest::Sine(20.0 + 10.0 * c, *spec.channels[c].peak);
        WriteAndLoad(spec, "0000004D.sis", true);
    }

    static bool Cross(const PlacedText& a, const PlacedText& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    }

    static std::string Describe(const PlacedText& t)
    {
        std::ostringstream out;
        out << '"' << t.text << "\" x " << t.x << "-" << t.x + t.width << " y " << t.top << "-"
            << t.top + t.height;
        return out.str();
    }

    // No two of the boxes share a point.
    static void ExpectApart(const std::vector<PlacedText>& boxes)
    {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Cross(boxes[i], boxes[j]))
                    << Describe(boxes[i]) << " crosses " << Describe(boxes[j]);
    }

    static void ExpectWithin(const PlacedText& t, int left, int right)
    {
        EXPECT_GE(t.x, left) << Describe(t);
        EXPECT_LE(t.x + t.width, right) << Describe(t);
    }

    // A line drawn as a box one unit high, to be kept clear of texts.
    static PlacedText LineBox(int x1, int x2, int y)
    {
        PlacedText line;
        line.text = "(line)";
        line.x = x1;
        line.width = x2 - x1;
        line.top = y;
        line.height = 1;
        return line;
    }

private:
    SavedGlobals saved_;
};

const DrawSheet kFittedFrequencySheet = [](GraphsFunctions& g, wxDC& dc) { g.ShowFrequencySheet(dc); };

// The table's column lines: the channel column, then one per frequency.
constexpr int kFrequencyTableColumnLines[] = {400, 700, 940, 1180, 1420, 1660, 1900};

TEST_F(SheetTextFitTest, FrequencyTableTextsKeepToTheirColumns)
{
    LoadThreeGeophones();
    for (int language = 0; language < LANG_COUNT; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        Languages().ChangeLanguage(language);
        std::vector<PlacedText> table;
        for (const PlacedText& t : Placed(kFittedFrequencySheet))
            if (t.top + t.height / 2 > 2300 && t.top + t.height / 2 < 2800 && !t.text.empty())
                table.push_back(t);
        // Five headers, and a name and five values per channel.
        ASSERT_EQ(table.size(), 5u + 3u * 6u);
        ExpectApart(table);
        for (const PlacedText& t : table) {
            const int middle = t.x + t.width / 2;
            int column = 0;
            while (column + 2 < static_cast<int>(std::size(kFrequencyTableColumnLines)) &&
                   middle > kFrequencyTableColumnLines[column + 1])
                ++column;
            ExpectWithin(t, kFrequencyTableColumnLines[column], kFrequencyTableColumnLines[column + 1]);
        }
    }
}

// The line at the head of the derived sheets: the file and record time, the
// legend with its two lines, and the page number.
TEST_F(SheetTextFitTest, DerivedSheetsHeadLineTextsKeepApart)
{
    LoadThreeGeophones();
    for (int kind = 0; kind < 3; ++kind) {
        const DrawSheet sheet = [kind](GraphsFunctions& g, wxDC& dc) { g.ShowMathSheet(kind, dc); };
        for (int language = 0; language < LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << "sheet " << kind << ", language " << language);
            Languages().ChangeLanguage(language);
            std::vector<PlacedText> head;
            for (const PlacedText& t : Placed(sheet))
                if (t.top >= 260 && t.top < 320 && !t.text.empty())
                    head.push_back(t);
            ASSERT_EQ(head.size(), 4u);
            for (const PlacedText& t : head)
                ExpectWithin(t, 300, 2000);
            head.push_back(LineBox(1100, 1200, 300));
            head.push_back(LineBox(1400, 1500, 300));
            ExpectApart(head);
        }
    }
}

// The printed DIN 4150 charts label their axes at a height of their own,
// whatever the sheet left, no larger than the logarithmic charts' labels of
// the same width. "0 Hz" is as large as the others, stands at the origin or
// just right of the velocity row's "0", and no label lies over another text.
TEST_F(SheetTextFitTest, PrintedDinChartLabelsTakeTheirOwnHeight)
{
    const std::regex hertz("[0-9]+ Hz");
    const std::regex velocity("[0-9]+");
    struct Case {
        const char* name;
        sistest::RecordSpec record;
        DrawSheet sheet;
        int left, top, width, height;
    };
    const DrawSheet calculator = [](GraphsFunctions& g, wxDC& dc) { g.PrintPreventionCriteria(dc); };
    const Case cases[] = {
        {"graphic summary", sistest::MakeEventRecord(3, 1024, 3), kGraphicSummary, 1300, 2200, 650,
         600},
        {"long-term KBf summary", sistest::MakeKBfLongRecord(120), kKBfSummary, 1300, 2200, 650,
         600},
        {"monitor summary", sistest::MakeMonitorRecord(4, 1200), kMonitorSummary, 1300, 2200, 650,
         600},
        {"calculator", sistest::MakeEventRecord(3, 1024, 3), calculator, 500, 400, 1400, 1300},
    };
    m_Conf_Criteria = CRIT_DIN_4150;
    m_FilterFrequency = CRIT_DIN_4150;
    m_TypeFilter = 1;
    m_StartFFT = 50;
    for (const Case& c : cases) {
        sistest::RecordSpec record = c.record;
        KnownPeaks(record);
        WriteAndLoad(record, "0000004D.sis", true);
        const int bottom = c.top + c.height;
        for (int language = 0; language < LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << c.name << ", language " << language);
            Languages().ChangeLanguage(language);
            const std::vector<PlacedText> texts = Placed(c.sheet);
            std::vector<const PlacedText*> frequencies;
            std::vector<const PlacedText*> velocities;
            for (const PlacedText& t : texts) {
                const int middle = t.top + t.height / 2;
                if (std::regex_match(t.text, hertz) && middle > bottom && middle < bottom + 30)
                    frequencies.push_back(&t);
                else if (std::regex_match(t.text, velocity) && t.x + t.width <= c.left &&
                         t.x > c.left - 100 && middle > c.top - 20 && middle < bottom + 20)
                    velocities.push_back(&t);
            }
            ASSERT_EQ(frequencies.size(), 13u);
            ASSERT_EQ(velocities.size(), 7u);
            const PlacedText& origin = *frequencies.front();
            const PlacedText& zero = *velocities.front();
            ASSERT_EQ(origin.text, "0 Hz");
            ASSERT_EQ(zero.text, "0");
            for (const PlacedText* label : frequencies)
                EXPECT_EQ(label->points, origin.points) << Describe(*label);
            // Centred on the origin, or moved no further than clear of the "0".
            const bool centred = std::abs(origin.x + origin.width / 2 - c.left) <= 1;
            EXPECT_TRUE(centred || origin.x == zero.x + zero.width) << Describe(origin);
            std::vector<const PlacedText*> labels = frequencies;
            labels.insert(labels.end(), velocities.begin(), velocities.end());
            for (const PlacedText* label : labels) {
                for (const PlacedText& t : texts) {
                    const bool blank = t.text.find_first_not_of(' ') == std::string::npos;
                    if (&t != label && !blank) {
                        EXPECT_FALSE(Cross(*label, t))
                            << Describe(*label) << " crosses " << Describe(t);
                    }
                }
            }
        }

        // The same labels whatever text height the sheet had set before the
        // chart, and no larger than a log chart's of the same width.
        SvgRecord tall;
        SvgRecord low;
        SvgRecord logChart;
        float table[kMaxChannels][3] = {};
        int scales[kMaxChannels] = {};
        GraphsFunctions graphs;
        graphs.SetTextStyle(80, false, false);
        graphs.PreventionCrit(300, 100, c.width, 600, CRIT_DIN_4150, table, scales, 5, tall.dc());
        graphs.SetTextStyle(12, false, false);
        graphs.PreventionCrit(300, 100, c.width, 600, CRIT_DIN_4150, table, scales, 5, low.dc());
        graphs.SetTextStyle(12, false, false);
        graphs.PreventionCrit(300, 100, c.width, 600, CRIT_UNE_22381, table, scales, 5,
                              logChart.dc());
        auto sizeOf = [](SvgRecord& svg, const std::string& text) {
            for (const SvgItem& item : svg.Texts())
                if (item.text == text)
                    return std::stod(item.Font("font-size"));
            return 0.0;
        };
        const double dinSize = sizeOf(tall, "100 Hz");
        EXPECT_GT(dinSize, 0.0) << c.name;
        EXPECT_EQ(dinSize, sizeOf(low, "100 Hz")) << c.name;
        EXPECT_LE(dinSize, sizeOf(logChart, "100 Hz")) << c.name;
        EXPECT_GE(dinSize, 0.7 * sizeOf(logChart, "100 Hz")) << c.name;
    }
}

}  // namespace
}  // namespace sheet_test
