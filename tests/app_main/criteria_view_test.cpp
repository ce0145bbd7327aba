// The shown record switched to its prevention-criteria chart in the
// running program: the canvas paints the chart, the panel and the read-out
// grid follow.
#include "charts/my_canvas.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"

#include "catalogue/languages.h"
#include "charts/graphs_functions.h"
#include "tests/app_main/text_fit.h"

#include <gtest/gtest.h>
#include <wx/dcsvg.h>
#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/grid.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace app_test;

namespace {

// Installs a chooser that fills in the temp folder's path and the given name and returns true
// without showing a dialog, then fires the Open tool so the record loads as if picked by hand. The
// chooser holds the folder by reference.
void OpenRecord(const TempFolder& folder, const std::string& name)
{
    Frame().SetRecordChooser([&folder, name](wxWindow*, wxString& chosenFolder, wxString& chosenName) {
        chosenFolder = wxString::FromUTF8(folder.Path());
        chosenName = wxString::FromUTF8(name);
        return true;
    });
    Choose(GUIFrame::ID_TOOL_OPEN);
}

// Every id in kPanelButtons is checked: it must be enabled exactly when it is in the set, so any
// id left out of the set is expected disabled.
void ExpectPanelButtons(const std::set<int>& enabled)
{
    for (int id : kPanelButtons)
        EXPECT_EQ(ControlById(id)->IsThisEnabled(), enabled.count(id) == 1) << id;
}

// Each colour channel may be off by up to 40 of 255, so antialiased edges still count; for
// example, a pixel of (30, 30, 30) matches black.
bool Near(const wxImage& image, int x, int y, const wxColour& colour)
{
    const int tolerance = 40;
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// Pixels of the colour in the page-unit box, on the canvas at m_Scale.
int CountIn(const wxImage& image, int left, int top, int right, int bottom, const wxColour& colour)
{
    int count = 0;
    // Page units become pixels by multiplying by m_Scale, and the box is clamped to the image; at
    // m_Scale 0.5 the page box 296..304 becomes pixel columns 148..152, both ends included.
    const int x0 = std::max(0, static_cast<int>(left * m_Scale));
    const int y0 = std::max(0, static_cast<int>(top * m_Scale));
    const int x1 = std::min(image.GetWidth() - 1, static_cast<int>(right * m_Scale));
    const int y1 = std::min(image.GetHeight() - 1, static_cast<int>(bottom * m_Scale));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            count += Near(image, x, y, colour) ? 1 : 0;
    return count;
}

TEST(CriteriaView, ShowsTheRecordsPeaksOnTheConfiguredChart)
{
    TempFolder folder;
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
    spec.channels[0].peak = 12.5f;
    spec.channels[0].freqZC = 20;
    spec.channels[1].freqZC = 30;
    spec.channels[2].freqZC = 45;
    folder.Write("0000002A.sis", spec);
    // Restarts with criterion 1 and frequency option 0 in the configuration, so the chart and
    // limit lines drawn below come from those settings.
    RestartProgram({{"/Config_Criteria/Criteria", "1"}, {"/Config_Criteria/Frequency", "0"}});
    OpenRecord(folder, "0000002A.sis");
    ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    // Puts text in status field 1 so the check after the switch can show that ShowCriteriaView
    // clears it.
    Frame().SetStatusText("left over", 1);

    Frame().ShowCriteriaView();
    Pump(100);
    EXPECT_EQ(m_CtrlCanvas, VIEW_CRITERIA_CHART);
    ExpectPanelButtons({1033, 1035, 1036, 1049, 1050, 1053});
    EXPECT_EQ(StatusField(1), "");
    // The scale fits the 2100-unit page width to the canvas, so a client area 1050 pixels wide
    // gives 0.5.
    EXPECT_NEAR(m_Scale, canvas->GetClientSize().GetWidth() / 2100.0, 0.01);

    const wxImage image = RenderCanvas();
    ASSERT_TRUE(image.IsOk());
    // The chart's frame, black, down its left edge at page x 300.
    EXPECT_GT(CountIn(image, 296, 200, 304, 1100, *wxBLACK), static_cast<int>(800 * m_Scale));
    // Limit lines inside the chart.
    EXPECT_GT(CountIn(image, 310, 110, 1790, 1190, m_Conf_Colors[COLOUR_LINE1]), 200);
    // The vertical channel's circle at 20 Hz and 12.5 mm/s on 2-200 Hz and 1-200 mm/s.
    const int x = static_cast<int>(300 + std::log(20.0 / 2) * 1500 / std::log(100.0));
    // Both axes are logarithmic. X runs from 2 Hz at 300 to 200 Hz at 1800, so 20 Hz gives 300 +
    // 1500 * ln 10 / ln 100 = 1050. Y runs from 1 mm/s at 1200 up to 200 mm/s at 100, so 12.5 mm/s
    // gives about 1200 - 1100 * 0.477, which is 675.
    const int y = static_cast<int>(1200 - std::log(12.5) * 1100 / std::log(200.0));
    // A 24-unit box around the expected centre needs only a few pixels of the second line colour,
    // so small rounding in the plot position still passes.
    EXPECT_GT(CountIn(image, x - 12, y - 12, x + 12, y + 12, m_Conf_Colors[COLOUR_LINE2]), 3);

    // The read-out grid names the rows and shows each channel.
    wxGrid* grid = InformationGrid();
    EXPECT_TRUE(grid->IsShown());
    EXPECT_EQ(grid->GetRowLabelValue(0), "Peak");
    EXPECT_EQ(grid->GetRowLabelValue(1), "Frequency");
    // The peak is shown with three decimals and its unit. The frequency is padded to three
    // characters, which gives " 20 Hz".
    EXPECT_EQ(grid->GetCellValue(0, 0), "12.500 mm/s");
    EXPECT_EQ(grid->GetCellValue(1, 0), " 20 Hz");
    EXPECT_EQ(grid->GetCellValue(1, 2), " 45 Hz");
    // The record has three channels, so columns from 3 onward show "-" in both rows.
    EXPECT_EQ(grid->GetCellValue(0, 3), "-");
    EXPECT_EQ(grid->GetCellValue(1, 6), "-");
}

TEST(CriteriaView, LongRecordsKeepTheFrequencyAnalysisOff)
{
    TempFolder folder;
    folder.Write("0000002B.sis", sistest::MakeMonitorRecord(3, 600));
    RestartProgram({{"/Config_Criteria/Criteria", "6"}});
    OpenRecord(folder, "0000002B.sis");
    ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);

    Frame().ShowCriteriaView();
    Pump(100);
    EXPECT_EQ(m_CtrlCanvas, VIEW_CRITERIA_CHART);
    // Unlike the event record in the first test, button 1053 stays disabled for this record.
    ExpectPanelButtons({1033, 1035, 1036, 1049, 1050});
    const wxImage image = RenderCanvas();
    EXPECT_GT(CountIn(image, 310, 110, 1790, 1190, m_Conf_Colors[COLOUR_LINE1]), 200);
}

TEST(CriteriaView, FromATimeViewTheWholeRecordComesBack)
{
    TempFolder folder;
    folder.Write("0000002C.sis", sistest::MakeEventRecord(3, 1024, 4));
    RestartProgram({{"/Config_Criteria/Criteria", "2"}});
    OpenRecord(folder, "0000002C.sis");
    ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    // Keeps the scale fitted at opening, so the last check shows the criteria view reuses it
    // instead of one set by the time view.
    const float fitted = m_Scale;
    // As the time view leaves it: a zoomed window and a mark.
    m_CtrlCanvas = VIEW_EVENT_TIME;
    m_ShowStart = 1000;
    m_ShowEnd = 1500;
    m_PosCursorMark1 = 1200.0f;

    Frame().ShowCriteriaView();
    Pump(100);
    EXPECT_EQ(m_CtrlCanvas, VIEW_CRITERIA_CHART);
    // The zoomed 1000..1500 window is replaced by 0..4000, and mark 1 goes back to -1, which
    // stands for no mark.
    EXPECT_EQ(m_ShowStart, 0);
    EXPECT_EQ(m_ShowEnd, 4000);
    EXPECT_EQ(m_PosCursorMark1, -1.0f);
    EXPECT_EQ(m_Scale, fitted);
    ExpectPanelButtons({1033, 1035, 1036, 1049, 1050, 1053});
}

// The box of a text the criteria view draws, in page units, read back from
// the view drawn into an SVG record at a scale of 1.
struct PageBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

bool FindCriteriaViewText(const wxString& wanted, PageBox& box)
{
    const std::string path = wxGetHomeDir().utf8_string() + "/criteria_view.svg";
    const float savedScale = m_Scale;
    // Drawing at a scale of 1 makes the SVG coordinates equal page units. The saved scale is put
    // back afterwards, so the on-screen checks still use the canvas's scale.
    m_Scale = 1.0f;
    {
        // The DC lives only inside this block; destroying it finishes the file before it is read
        // back below.
        wxSVGFileDC dc(wxString::FromUTF8(path), 2100, 2970);
        GraphsFunctions().ShowPreventionCriteria(dc);
    }
    m_Scale = savedScale;
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    const std::string svg = content.str();
    // The capture groups are, in order: x, baseline y, textLength, font weight, point size and the
    // text itself. Attributes must appear in that order for an element to match.
    const std::regex element("<text[^>]* x=\"(-?[0-9.]+)\" y=\"(-?[0-9.]+)\" textLength=\"([0-9]+)\""
                             "[^>]*font-weight:([0-9]+)[^>]*font-size:([0-9.]+)pt[^>]*>([^<]*)</text>");
    for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it) {
        if (wxString::FromUTF8((*it)[6]) != wanted)
            continue;
        // The SVG gives the baseline; the same font on an SVG context says
        // how far the text reaches above and below it.
        wxFont font = m_Conf_Font;
        font.SetFractionalPointSize(std::stod((*it)[5]));
        font.SetNumericWeight(std::stoi((*it)[4]));
        wxSVGFileDC measure(wxString::FromUTF8(path), 2100, 2970);
        measure.SetFont(font);
        wxCoord width = 0, height = 0, descent = 0;
        measure.GetTextExtent(wanted, &width, &height, &descent);
        const double baseline = std::stod((*it)[2]);
        box.left = std::stod((*it)[1]);
        box.right = box.left + std::stod((*it)[3]);
        // The ascent is height minus descent. For example, baseline 500, height 40 and descent 8
        // give top 468 and bottom 508.
        box.top = baseline - (height - descent);
        box.bottom = baseline + descent;
        return true;
    }
    // Returns false when no text element in the drawing equals the wanted string.
    return false;
}

TEST(CriteriaView, FrequencyLineShowsWholeAt1280x800InEveryLanguage)
{
    TempFolder folder;
    folder.Write("0000002A.sis", sistest::MakeEventRecord(7, 1024, 4));
    // The client area of that size, and the whole window on a screen of it.
    for (bool wholeWindow : {false, true}) {
        for (int language = 0; language < LANG_COUNT; ++language) {
            // Each language gets a fresh program with a stored 1280x800 frame size and the record
            // passed in at start.
            RestartProgram({{"/Config_General/Language", std::to_string(language)},
                            {"/Config_Criteria/Criteria", "1"},
                            {"/Config_Criteria/Frequency", "3"},
                            {"/MainFrame/w", "1280"},
                            {"/MainFrame/h", "800"}},
                           {folder.File("0000002A.sis")});
            // In the whole-window case the outer frame itself is 1280x800, so the client area left
            // for the canvas is smaller than in the first pass.
            if (wholeWindow) {
                Frame().SetSize(1280, 800);
                Pump(80);
            }
            const std::string context =
                std::string(LanguageName(language)) + (wholeWindow ? " window" : " client area");
            ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START) << context;
            Press(GUIFrame::ID_BUTTON_SHOW_CRITERIA);
            Pump(60);
            ASSERT_EQ(m_CtrlCanvas, VIEW_CRITERIA_CHART) << context;

            const wxString line = Languages().GetString(267);   // "... FFT Energy 50%"
            PageBox box;
            ASSERT_TRUE(FindCriteriaViewText(line, box)) << context;
            // Shown as the view opens, without scrolling, inside the canvas's
            // client area ...
            EXPECT_EQ(canvas->GetViewStart(), wxPoint(0, 0)) << context;
            const wxSize client = canvas->GetClientSize();
            // The view start is (0, 0), so no scroll offset applies: page units times m_Scale give
            // client pixels directly.
            EXPECT_GE(box.left * m_Scale, 0) << context;
            EXPECT_GE(box.top * m_Scale, 0) << context;
            EXPECT_LE(box.right * m_Scale, client.GetWidth()) << context;
            EXPECT_LE(box.bottom * m_Scale, client.GetHeight()) << context;
            // ... which the read-out grid below does not cover.
            const wxRect shown(canvas->ClientToScreen(wxPoint(0, 0)), client);
            // The canvas's visible client rectangle, in screen coordinates, must end at or above
            // the top of the grid's parent.
            EXPECT_LE(shown.GetBottom(), InformationGrid()->GetParent()->GetScreenRect().GetTop())
                << context;
            EXPECT_TRUE(InformationGrid()->IsShown()) << context;
        }
    }
    // Restarts with the default configuration, so later tests do not inherit the last language or
    // window size.
    RestartProgram();
}

TEST(CriteriaView, DoesNothingWithoutARecord)
{
    RestartProgram();
    ASSERT_EQ(m_CtrlCanvas, VIEW_NONE);
    Frame().ShowCriteriaView();
    EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
    // Without a record the switch leaves the view at VIEW_NONE and no canvas is created.
    EXPECT_EQ(canvas, nullptr);
}

}  // namespace
