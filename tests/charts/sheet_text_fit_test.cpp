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

// The printed DIN 4150 charts label their frequency axis at a height of
// their own, whatever the sheet left, no larger than the logarithmic
// charts' labels of the same width and no two crossing.
TEST_F(SheetTextFitTest, PrintedDinChartLabelsTakeTheirOwnHeight)
{
    LoadThreeGeophones();
    const std::regex hertz("[0-9]+ Hz");
    struct Case {
        const char* name;
        DrawSheet sheet;
        int width;
        int labelTop, labelBottom;
    };
    const Case cases[] = {
        {"graphic summary", kGraphicSummary, 650, 2800, 2830},
        {"calculator", [](GraphsFunctions& g, wxDC& dc) { g.PrintPreventionCriteria(dc); }, 1400,
         1700, 1730},
    };
    m_Conf_Criteria = CRIT_DIN_4150;
    m_FilterFrequency = CRIT_DIN_4150;
    m_TypeFilter = 1;
    m_StartFFT = 50;
    for (const Case& c : cases) {
        for (int language = 0; language < LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << c.name << ", language " << language);
            Languages().ChangeLanguage(language);
            std::vector<PlacedText> labels;
            for (const PlacedText& t : Placed(c.sheet)) {
                const int middle = t.top + t.height / 2;
                if (std::regex_match(t.text, hertz) && middle > c.labelTop &&
                    middle < c.labelBottom)
                    labels.push_back(t);
            }
            ASSERT_EQ(labels.size(), 13u);
            ExpectApart(labels);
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
