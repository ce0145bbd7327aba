// The record start view as texts: drawn into an SVG file, whose texts tell
// what the view wrote and where.
#include "catalogue/languages.h"
#include "charts/graphs_functions.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/recording/comma_decimal_locale.h"

#include <gtest/gtest.h>
#include <wx/dcsvg.h>
#include <wx/filefn.h>
#include <wx/font.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace app_test;

namespace {

struct DrawnText {
    int x;
    int y;
    std::string text;
    int width = 0;   // the extent the drawing context measured
    double points = 0;   // the font's size
    bool bold = false;
};

// The start view of the loaded record on a page of this many units (the
// view's scale set to 1), as the texts it drew.
std::vector<DrawnText> DrawStartView(int width, int height)
{
    const std::string path = wxGetHomeDir().utf8_string() + "/start_view.svg";
    const float savedScale = m_Scale;
    m_Scale = 1.0f;
    {
        wxSVGFileDC dc(wxString::FromUTF8(path), width, height);
        GraphsFunctions().ShowSummaryStart(dc);
    }
    m_Scale = savedScale;

    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    const std::string svg = content.str();
    std::vector<DrawnText> texts;
    // The SVG writer itself follows LC_NUMERIC: "717,00" under a comma locale.
    const std::regex element("<text[^>]*x=\"(-?[0-9.,]+)\"[^>]*y=\"(-?[0-9.,]+)\""
                             "(?: textLength=\"([0-9]+)\")?[^>]*>([^<]*)</text>");
    const std::regex size("font-size:([0-9.]+)pt");
    const std::regex weight("font-weight:([0-9]+)");
    for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it) {
        const std::string width = (*it)[3];
        DrawnText text{static_cast<int>(std::stod((*it)[1])), static_cast<int>(std::stod((*it)[2])),
                       (*it)[4], width.empty() ? 0 : std::stoi(width)};
        const std::string whole = (*it)[0];
        std::smatch found;
        if (std::regex_search(whole, found, size))
            text.points = std::stod(found[1]);
        if (std::regex_search(whole, found, weight))
            text.bold = std::stoi(found[1]) >= wxFONTWEIGHT_BOLD;
        texts.push_back(text);
    }
    return texts;
}

int CountOf(const std::vector<DrawnText>& texts, const std::string& text)
{
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
}

int CountStartingWith(const std::vector<DrawnText>& texts, const std::string& start)
{
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const DrawnText& t) {
        return t.text.compare(0, start.size(), start) == 0;
    }));
}

const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& text)
{
    for (const DrawnText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

std::string Catalogue(int id)
{
    return Languages().GetString(id).utf8_string();
}

// How far a drawn text reaches above and below its base line, measured on a
// context like the one it was drawn on.
struct Reach {
    int above;
    int below;
};

Reach ReachOf(const DrawnText& text)
{
    const wxString path = wxGetHomeDir() + "/measure.svg";
    wxSVGFileDC dc(path, 100, 100);
    wxFont font = m_Conf_Font;
    font.SetPointSize(static_cast<int>(text.points + 0.5));
    font.SetWeight(text.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    dc.SetFont(font);
    wxCoord width = 0, height = 0, descent = 0;
    dc.GetTextExtent(wxString::FromUTF8(text.text), &width, &height, &descent);
    return {height - descent, descent};
}

// Loads a record of the test writer as the program does.
class LoadedRecord {
public:
    explicit LoadedRecord(const sistest::RecordSpec& spec)
    {
        m_folder.Write("0000002A.sis", spec);
        wxSetWorkingDirectory(wxString::FromUTF8(m_folder.Path()));
        m_FileName = "0000002A.sis";
        m_loaded = Functions().LoadSIStoMEM(true);
    }
    bool Loaded() const { return m_loaded; }

private:
    TempFolder m_folder;
    bool m_loaded = false;
};

}  // namespace

// The view measures the canvas when there is one; these draw without.
class StartView : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestartProgram();
        ASSERT_EQ(canvas, nullptr);
    }
};

TEST_F(StartView, ModelNameFollowsSerialNumberAndEquipmentType)
{
    LoadedRecord record(sistest::MakeEventRecord(3));
    ASSERT_TRUE(record.Loaded());
    const char* const models[] = {"Tremolink M1", "Tremolink M2", "Calvenor LMQ1", "Tremolink M3",
                                  "Pyrandel PX4+", "Pyrandel PX4"};
    struct Case {
        int serial;
        int type;
        const char* expected;   // nullptr: no model text
    };
    const Case cases[] = {
        {1234, 1, "Tremolink M1"},  {1234, -3, "Tremolink M1"}, {1234, 3, "Tremolink M2"},
        {2850, 4, "Calvenor LMQ1"}, {2850, 3, "Tremolink M2"},  {1234, 4, "Tremolink M3"},
        {1234, 5, nullptr},         {6001, 3, "Pyrandel PX4+"}, {6001, 7, "Pyrandel PX4"},
        {6001, 1, "Pyrandel PX4"},
    };
    for (const Case& c : cases) {
        m_SISSerialNum = c.serial;
        m_SISTypeEquip = c.type;
        const std::vector<DrawnText> texts = DrawStartView(2100, 2970);
        for (const char* model : models) {
            const bool expected = c.expected != nullptr && std::string(model) == c.expected;
            EXPECT_EQ(CountOf(texts, model), expected ? 1 : 0)
                << c.serial << "/" << c.type << ": " << model;
        }
        const DrawnText* serial = Find(texts, wxString::Format("%04d", c.serial).utf8_string());
        ASSERT_NE(serial, nullptr);
        EXPECT_EQ(serial->x, 350);
    }
}

TEST_F(StartView, EventRecordShowsHeaderAndOneColumnOfResultsPerChannel)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
    spec.note1 = "Bench 3";
    spec.triggerMode = 1;
    ASSERT_TRUE(LoadedRecord(spec).Loaded());
    m_SISVSum1 = 5.0f;
    m_SISVSum2 = -1.0f;
    const std::vector<DrawnText> texts = DrawStartView(2100, 2970);

    EXPECT_EQ(CountOf(texts, Catalogue(239)), 1);   // title
    EXPECT_EQ(CountOf(texts, "0000002A.sis"), 1);
    EXPECT_EQ(CountOf(texts, "1024 sps"), 1);
    EXPECT_EQ(CountOf(texts, "4 s"), 1);
    EXPECT_EQ(CountOf(texts, "250 ms"), 1);
    EXPECT_EQ(CountOf(texts, "Bench 3"), 1);
    EXPECT_EQ(CountOf(texts, Catalogue(251)), 1);   // manual trigger
    EXPECT_EQ(CountOf(texts, Catalogue(238) + " 1:"), 1);
    EXPECT_EQ(CountOf(texts, Catalogue(238) + " 2:"), 0);

    // W = 2100 - 470 = 1630: titles at W + 20, other lines at W + 40.
    // H = 2970 - 370 = 2600 over 3 bands: o = 86, channel 2 starts at 1216.
    const DrawnText* second = Find(texts, Catalogue(21) + " 2:  ");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, 1650);
    // SVG places texts by their base line, at most a text height below the top.
    EXPECT_GE(second->y, 1216 + 86);
    EXPECT_LE(second->y, 1216 + 86 + 30);
    EXPECT_EQ(CountStartingWith(texts, Catalogue(21) + " "), 3);
    EXPECT_EQ(CountStartingWith(texts, Catalogue(231) + ": "), 3);   // geophones only
    EXPECT_EQ(CountStartingWith(texts, Catalogue(37) + ": "), 3);
    std::vector<int> peakLines;
    for (const DrawnText& t : texts) {
        if (t.text.compare(0, Catalogue(37).size() + 2, Catalogue(37) + ": ") == 0) {
            EXPECT_NE(t.text.find(" ms)"), std::string::npos) << t.text;
            EXPECT_EQ(t.x, 1670);
            peakLines.push_back(t.y);
        }
    }
    // One band of 866 or 867 units per channel; the peak is line 6 of its band.
    std::sort(peakLines.begin(), peakLines.end());
    ASSERT_EQ(peakLines.size(), 3u);
    EXPECT_NEAR(peakLines[1] - peakLines[0], 866, 1);
    EXPECT_NEAR(peakLines[2] - peakLines[1], 867, 1);
    EXPECT_GE(peakLines[0], 350 + 86 + 520);
    EXPECT_LE(peakLines[0], 350 + 86 + 520 + 30);
    EXPECT_EQ(CountStartingWith(texts, Catalogue(37) + " KBf(t)"), 0);
    EXPECT_FALSE(m_TxtBold);
    EXPECT_EQ(m_TxtHeight, 30);
}

TEST_F(StartView, LongTermKBfRecordHasNoTriggerDataButItsKBfPeaks)
{
    ASSERT_TRUE(LoadedRecord(sistest::MakeKBfLongRecord(120)).Loaded());
    const std::vector<DrawnText> texts = DrawStartView(2100, 2970);
    EXPECT_EQ(CountOf(texts, "-"), 2);   // trigger mode and pretrigger
    EXPECT_EQ(CountOf(texts, Catalogue(230) + ":  -"), 3);
    EXPECT_EQ(CountStartingWith(texts, Catalogue(37) + " KBf(t): "), 3);
    for (const DrawnText& t : texts) {
        if (t.text.compare(0, Catalogue(37).size() + 2, Catalogue(37) + ": ") == 0) {
            EXPECT_EQ(t.text.find(" ms)"), std::string::npos) << t.text;
        }
    }
    // Start with its date, and the end.
    EXPECT_EQ(CountStartingWith(texts, Functions().GetFormatedTime(m_SISHour, m_SISMin, m_SISSec)
                                           .utf8_string() + " ("),
              1);
}

TEST_F(StartView, AirWaveChannelHasNoAxisAndMicrophoneNoTransducerTest)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(4, 1024, 2);
    spec.channels[3].axis = AXIS_AIR_WAVE;
    ASSERT_TRUE(LoadedRecord(spec).Loaded());
    ASSERT_EQ(m_SISTransAxis[3], AXIS_AIR_WAVE);
    const std::vector<DrawnText> texts = DrawStartView(2100, 2970);
    EXPECT_EQ(CountStartingWith(texts, Catalogue(231) + ": "), 3);
    EXPECT_EQ(CountOf(texts, Functions().GetAxisName(3).utf8_string()), 0);
    EXPECT_EQ(CountOf(texts, Functions().GetAxisName(0).utf8_string()), 1);
}

TEST_F(StartView, OddValuesDrawTheHeaderWithoutReadingOutsideATable)
{
    ASSERT_TRUE(LoadedRecord(sistest::MakeEventRecord(3)).Loaded());
    struct Case {
        const char* what;
        int channels;
        int triggerMode;
        int width;
        int height;
        int expectedTitles;
    };
    const Case cases[] = {
        {"unknown trigger mode", 3, 7, 2100, 2970, 3},
        {"negative trigger mode", 3, -1, 2100, 2970, 3},
        {"no channels", 0, 0, 2100, 2970, 0},
        {"more channels than exist", 9, 0, 2100, 2970, 7},
        {"window too small for bands", 3, 0, 300, 300, 0},
    };
    const int savedChannels = m_SISNumCh;
    const int savedMode = m_SISTrgMode;
    for (const Case& c : cases) {
        m_SISNumCh = c.channels;
        m_SISTrgMode = c.triggerMode;
        const std::vector<DrawnText> texts = DrawStartView(c.width, c.height);
        EXPECT_EQ(CountOf(texts, Catalogue(239)), 1) << c.what;
        EXPECT_EQ(CountStartingWith(texts, Catalogue(21) + " "), c.expectedTitles) << c.what;
        if (c.triggerMode != 0) {
            EXPECT_EQ(CountOf(texts, "-"), 1) << c.what;
        }
    }
    m_SISNumCh = savedChannels;
    m_SISTrgMode = savedMode;
}

TEST_F(StartView, TimesKeepTheDecimalPointUnderACommaLocale)
{
    ASSERT_TRUE(LoadedRecord(sistest::MakeEventRecord(3)).Loaded());
    m_SISPkTime[0] = 12.5f;
    m_SISVSum1 = 5.0f;
    m_SISVtime1 = 7.5f;
    m_SISVSum2 = 3.0f;
    m_SISVtime2 = 8.3f;
    std::vector<DrawnText> texts;
    bool comma = false;
    {
        CommaDecimalLocale locale;
        comma = locale.CLibraryUsesComma();
        texts = DrawStartView(2100, 2970);
    }
    // The peak time of channel 1 and the times of both vector sums.
    for (const std::string time : {" (12.5 ms)", " (7.5 ms)", " (8.3 ms)"}) {
        const auto endsWithTime = [&](const DrawnText& t) {
            return t.text.size() > time.size() &&
                   t.text.compare(t.text.size() - time.size(), time.size(), time) == 0;
        };
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), endsWithTime), 1) << time;
    }
    for (const DrawnText& t : texts) {
        if (t.text.find(" ms)") != std::string::npos) {
            EXPECT_EQ(t.text.find(','), std::string::npos) << t.text;
        }
    }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma could be set up for the C library";
}

// In every language each value starts right of its label, and no line
// crosses its column's right border: the header's columns end where the
// next one's labels begin, the results column at W + 430 (W = 1630 here).
TEST_F(StartView, ValuesClearTheirLabelsAndLinesStayInTheirColumnsInEveryLanguage)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
    spec.note1 = "Bench 3";
    spec.triggerMode = 1;
    ASSERT_TRUE(LoadedRecord(spec).Loaded());
    m_SISVSum1 = 5.0f;
    m_SISVSum2 = 4.0f;
    // Header columns by the x of their labels, with their right borders; the
    // results column holds everything from x 1640 on below the header.
    struct Column {
        int labelX;
        int valueX;
        int right;
    };
    const Column columns[] = {{30, 350, 700}, {700, 900, 1500}, {1500, 1750, 2100}, {1600, 1700, 2100}};
    const int resultsRight = 1630 + 10 + 420;
    const int saved = m_Conf_Lang;
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages().ChangeLanguage(language);
        const std::vector<DrawnText> texts = DrawStartView(2100, 2970);
        ASSERT_FALSE(texts.empty());
        for (const DrawnText& label : texts) {
            EXPECT_GT(label.width, 0) << label.text;
            const bool inHeader = label.y < 350;
            if (!inHeader) {
                if (label.x >= 1640) {
                    EXPECT_LE(label.x + label.width, resultsRight)
                        << "language " << language << ": " << label.text;
                }
                continue;
            }
            for (const Column& column : columns) {
                if (label.x != column.labelX)
                    continue;
                EXPECT_LE(label.x + label.width, column.right)
                    << "language " << language << ": " << label.text;
                // Its value: the text on the same line, from the value's place on.
                for (const DrawnText& value : texts) {
                    if (std::abs(value.y - label.y) > 2 || value.x < column.valueX ||
                        value.x >= column.right || &value == &label)
                        continue;
                    EXPECT_GT(value.x, label.x + label.width)
                        << "language " << language << ": " << label.text << " / " << value.text;
                    EXPECT_LE(value.x + value.width, column.right)
                        << "language " << language << ": " << value.text;
                }
            }
        }
    }
    Languages().ChangeLanguage(saved);
}

// Seven channels in every language, on a full page and in a shorter
// window: each line of the results column stands clear of the one above
// it, and the vector sums are drawn about as high as their labels, the
// values right of them and within the page.
TEST_F(StartView, ResultLinesStayApartAndVectorSumsReadableInEveryLanguage)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(7, 1024, 4);
    ASSERT_TRUE(LoadedRecord(spec).Loaded());
    m_SISVSum1 = 12.345f;
    m_SISVtime1 = 1234.5f;
    m_SISVSum2 = 4.0f;
    m_SISVtime2 = 8.3f;
    for (int c = 0; c < 7; ++c)
        m_SISPkTime[c] = 1234.5f;
    const int saved = m_Conf_Lang;
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages().ChangeLanguage(language);
        const std::string sumLabel[] = {Catalogue(238) + " 1:", Catalogue(238) + " 2:"};
        for (const int height : {2970, 1500}) {
            std::vector<DrawnText> texts = DrawStartView(2100, height);
            std::vector<DrawnText> column;
            for (const DrawnText& t : texts)
                if (t.x >= 1640 && t.y >= 350)
                    column.push_back(t);
            ASSERT_GE(column.size(), 7u * 6u);
            std::sort(column.begin(), column.end(),
                      [](const DrawnText& a, const DrawnText& b) { return a.y < b.y; });
            for (std::size_t i = 1; i < column.size(); ++i) {
                const DrawnText& upper = column[i - 1];
                const DrawnText& lower = column[i];
                EXPECT_LE(upper.y + ReachOf(upper).below, lower.y - ReachOf(lower).above)
                    << "language " << language << ", page height " << height << ": "
                    << upper.text << " / " << lower.text;
            }

            for (const std::string& label : sumLabel) {
                const DrawnText* drawn = Find(texts, label);
                ASSERT_NE(drawn, nullptr) << "language " << language << ": " << label;
                const DrawnText* value = nullptr;
                for (const DrawnText& t : texts)
                    if (std::abs(t.y - drawn->y) <= 12 && t.x > drawn->x && !t.bold && t.y < 350)
                        value = &t;
                ASSERT_NE(value, nullptr) << "language " << language << ": " << label;
                EXPECT_GT(value->x, drawn->x + drawn->width) << "language " << language;
                EXPECT_LE(value->x + value->width, 2100) << "language " << language;
                EXPECT_GE(value->points, drawn->points - 1)
                    << "language " << language << ": " << value->text;
                // Shrunk to share the row, but still well readable.
                EXPECT_GE(ReachOf(*value).above + ReachOf(*value).below, 22)
                    << "language " << language << ": " << value->text;
            }
        }
    }
    Languages().ChangeLanguage(saved);
}
