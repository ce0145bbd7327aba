// The analysis panel and the information grid at several window sizes and in
// each of the six languages: every caption shows whole, every control can be
// reached, and the grid's seven channels share its width.
#include "catalogue/languages.h"
#include "charts/my_canvas.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/app_main/text_fit.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcsvg.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace app_test;

namespace {

constexpr const char* kRecord = "0000002A.sis";

void WriteSevenChannelRecord(const TempFolder& folder)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(7, 1024, 4);
    spec.serialNumber = 1234;
    folder.Write(kRecord, spec);
}

struct DrawnLabel {
    std::string text;
    double x = 0;
    double width = 0;
    std::string points;
};

// The grid's two row labels as its paint draws them, read back from an SVG
// record: where each starts, how wide it is and its font size.
std::vector<DrawnLabel> DrawRowLabels(wxGrid& grid)
{
    const std::string path = wxGetHomeDir().utf8_string() + "/row_labels.svg";
    {
        wxSVGFileDC dc(wxString::FromUTF8(path), grid.GetRowLabelSize(), grid.GetSize().GetHeight());
        grid.DrawRowLabel(dc, 0);
        grid.DrawRowLabel(dc, 1);
    }
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    const std::string svg = content.str();
    const std::regex element("<text[^>]* x=\"(-?[0-9.]+)\"[^>]* textLength=\"([0-9]+)\""
                             "[^>]*font-size:([0-9.]+)pt[^>]*>([^<]*)</text>");
    std::vector<DrawnLabel> labels;
    for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it)
        labels.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    return labels;
}

std::string SizeText(const wxSize& size)
{
    return std::to_string(size.GetWidth()) + " x " + std::to_string(size.GetHeight());
}

}  // namespace

TEST(PanelLayout, AnalysisCaptionsShowWholeInEveryLanguage)
{
    TempFolder folder;
    WriteSevenChannelRecord(folder);
    for (int language = 0; language < LANG_COUNT; ++language) {
        RestartProgram({{"/Config_General/Language", std::to_string(language)}},
                       {folder.File(kRecord)});
        Frame().SetClientSize(wxSize(1400, 1000));
        Pump(60);
        wxWindow* panel = ControlById(GUIFrame::ID_PANEL_ANALYSIS);
        ASSERT_NE(panel, nullptr);
        for (wxWindow* control : panel->GetChildren()) {
            if (dynamic_cast<wxCheckBox*>(control) != nullptr ||
                dynamic_cast<wxStaticText*>(control) != nullptr)
                ExpectCaptionFits(*control, LanguageName(language));
        }
    }
    RestartProgram();
}

TEST(PanelLayout, AShortWindowScrollsTheAnalysisPanelToEveryControl)
{
    TempFolder folder;
    WriteSevenChannelRecord(folder);
    RestartProgram({}, {folder.File(kRecord)});
    auto* panel = dynamic_cast<wxScrolledWindow*>(ControlById(GUIFrame::ID_PANEL_ANALYSIS));
    ASSERT_NE(panel, nullptr);
    wxWindow* lastLine = ControlById(GUIFrame::ID_LABEL_DATA4);
    wxWindow* firstButton = ControlById(GUIFrame::ID_BUTTON_ZOOM_X1);
    for (const wxSize& size : {wxSize(1366, 700), wxSize(700, 500), wxSize(1400, 1100)}) {
        Frame().SetClientSize(size);
        Pump(80);
        const std::string context = SizeText(size);
        const int height = panel->GetClientSize().GetHeight();
        EXPECT_EQ(panel->GetSize().GetHeight(), size.GetHeight()) << context;
        // The controls keep their width beside the scroll bar.
        EXPECT_GE(panel->GetClientSize().GetWidth(), panel->GetSizer()->GetMinSize().GetWidth())
            << context;
        // Scrolled to the end, the data box's last line is in view; back at the
        // start, the first zoom button.
        panel->Scroll(0, panel->GetVirtualSize().GetHeight());
        Pump(20);
        EXPECT_GE(lastLine->GetPosition().y, 0) << context;
        EXPECT_LE(lastLine->GetRect().GetBottom(), height - 1) << context;
        panel->Scroll(0, 0);
        Pump(20);
        EXPECT_GE(firstButton->GetPosition().y, 0) << context;
        EXPECT_LE(firstButton->GetRect().GetBottom(), height - 1) << context;
        // The canvas starts right of the panel and its scroll bar.
        EXPECT_GE(canvas->GetPosition().x, panel->GetRect().GetRight() + 1) << context;
    }
}

TEST(PanelLayout, InformationGridShowsTheSevenChannelsAfterEveryResize)
{
    TempFolder folder;
    WriteSevenChannelRecord(folder);
    RestartProgram({}, {folder.File(kRecord)});
    Press(Frame(), GUIFrame::ID_BUTTON_SHOW_WAVE);
    Pump(60);
    wxGrid* grid = InformationGrid();
    ASSERT_TRUE(grid->IsShown());
    for (const wxSize& size : {wxSize(1500, 900), wxSize(1000, 800), wxSize(1600, 1000)}) {
        Frame().SetClientSize(size);
        Pump(80);
        const std::string context = SizeText(size);
        const int width = grid->GetClientSize().GetWidth();
        // Every channel's column lies whole inside the grid ...
        const int lastColumnRight = grid->GetRowLabelSize() + grid->CellToRect(0, 6).GetRight();
        EXPECT_LE(lastColumnRight, width - 1) << context;
        // ... and the columns fill it but for the room of its borders.
        EXPECT_GE(lastColumnRight, width - 120) << context;
        for (int column = 0; column < 7; ++column)
            EXPECT_GE(grid->GetColSize(column), grid->GetTextExtent(grid->GetColLabelValue(column)).GetWidth())
                << context << " column " << column;
    }
}

TEST(PanelLayout, SpectrumRowLabelsShowWholeAtOneSizeInEveryLanguage)
{
    TempFolder folder;
    WriteSevenChannelRecord(folder);
    for (int language = 0; language < LANG_COUNT; ++language) {
        RestartProgram({{"/Config_General/Language", std::to_string(language)},
                        {"/MainFrame/w", "1280"},
                        {"/MainFrame/h", "800"}},
                       {folder.File(kRecord)});
        ASSERT_EQ(Frame().GetClientSize(), wxSize(1280, 800));
        Press(Frame(), GUIFrame::ID_BUTTON_FFT);
        Pump(60);
        ASSERT_EQ(m_CtrlCanvas, VIEW_FREQUENCY_ANALYSIS);
        wxGrid* grid = InformationGrid();
        const std::vector<DrawnLabel> labels = DrawRowLabels(*grid);
        const std::string context = LanguageName(language);
        ASSERT_EQ(labels.size(), 2u) << context;
        EXPECT_EQ(labels[0].points, labels[1].points) << context;
        for (int row = 0; row < 2; ++row) {
            const DrawnLabel& label = labels[row];
            EXPECT_EQ(wxString::FromUTF8(label.text), grid->GetRowLabelValue(row)) << context;
            // Inside the label's border on both sides.
            EXPECT_GE(label.x, 2) << context << ": " << label.text;
            EXPECT_LE(label.x + label.width, grid->GetRowLabelSize() - 2) << context << ": " << label.text;
        }
    }
    RestartProgram();
}
