// Each screen's panels and canvas area, when it is entered and after the
// window has changed size.
#include "app/screen_layout.h"
#include "charts/my_canvas.h"
#include "charts/zoom_window.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/cursor.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace app_test;

namespace {

// Pixels the vertical scroll bar may take or give back after the sheet is fitted to the canvas
// width.
constexpr double kScrollBarAllowance = 16.0;
// The first size is the one each screen is entered at. The other two make the layout run again,
// smaller and larger.
const wxSize kSizes[] = {wxSize(1280, 900), wxSize(1000, 700), wxSize(1400, 1000)};

// The logger panel has no window id: it is the panel holding the multi-line text.
wxWindow* LoggerPanel()
{
    // Looks two levels deep, at the frame's children and their children. It returns the first
    // child that holds a multi-line text control, or null before the logger screen has been
    // entered.
    for (wxWindow* child : Frame().GetChildren()) {
        for (wxWindow* inner : child->GetChildren()) {
            auto* text = dynamic_cast<wxTextCtrl*>(inner);
            if (text != nullptr && text->IsMultiLine())
                return child;
        }
    }
    return nullptr;
}

// One pointer for each screen's panel. ScreenCase lists its shown panels as pointers to these
// members.
struct Panels {
    wxWindow* analysis;
    wxWindow* data;
    wxWindow* browser;
    wxWindow* regression;
    wxWindow* logger;
};

// A panel not built yet is null.
Panels FramePanels()
{
    // Only the analysis panel is found by its own id. The other panels are the parents of a
    // control they hold: the information grid, the browser grid and the ratio text.
    return {ControlById(GUIFrame::ID_PANEL_ANALYSIS), ParentOrNull(InformationGrid()),
            ParentOrNull(ControlById(GUIFrame::ID_GRID_BROWSER)),
            ParentOrNull(ControlById(GUIFrame::ID_TEXT_AB)), LoggerPanel()};
}

// Where the canvas of each screen goes, from the panels the screen shows.
wxRect ExpectedArea(ScreenState state, const wxSize& client, const Panels& panels)
{
    switch (state) {
    case ScreenState::Record: {
        // Record example: at 1280 x 900, with an analysis client width of 300 and a data panel 200
        // high, the area is (304, 0, 976, 700).
        const int left = panels.analysis->GetClientSize().GetWidth() + 4;
        return wxRect(left, 0, client.GetWidth() - left,
                      client.GetHeight() - panels.data->GetSize().GetHeight());
    }
    case ScreenState::Browser: {
        // The browser screen puts the canvas below the grid panel, 10 pixels under its client
        // height, across the full width.
        const int top = panels.browser->GetClientSize().GetHeight() + 10;
        return wxRect(0, top, client.GetWidth(), client.GetHeight() - top);
    }
    case ScreenState::Regression: {
        const int left = panels.regression->GetClientSize().GetWidth() + 4;
        return wxRect(left, 0, client.GetWidth() - left, client.GetHeight());
    }
    // Start, Calculator and Logger give the whole client area.
    default:
        return wxRect(wxPoint(0, 0), client);
    }
}

void ExpectPanelPlaces(ScreenState state, const wxSize& client, const Panels& panels,
                       const std::string& context)
{
    // Each case checks only the panels that its screen places. Start and Calculator place none.
    switch (state) {
    case ScreenState::Record:
        EXPECT_EQ(panels.analysis->GetPosition(), wxPoint(0, 0)) << context;
        EXPECT_EQ(panels.analysis->GetSize().GetHeight(), client.GetHeight()) << context;
        // GetBottom and GetRight are inclusive, so adding 1 gives the edge. The data panel must
        // touch the bottom and right of the client area.
        EXPECT_EQ(panels.data->GetRect().GetBottom() + 1, client.GetHeight()) << context;
        EXPECT_EQ(panels.data->GetRect().GetRight() + 1, client.GetWidth()) << context;
        EXPECT_EQ(panels.data->GetPosition().x,
                  panels.analysis->GetClientSize().GetWidth() + 4) << context;
        break;
    case ScreenState::Browser:
        // The browser panel is 15 pixels narrower than the client area, and its grid keeps a
        // height of 400 whatever the window size.
        EXPECT_EQ(panels.browser->GetSize().GetWidth(), client.GetWidth() - 15) << context;
        EXPECT_EQ(ControlById(GUIFrame::ID_GRID_BROWSER)->GetSize().GetHeight(), 400) << context;
        break;
    case ScreenState::Regression:
        EXPECT_EQ(panels.regression->GetPosition(), wxPoint(0, 0)) << context;
        EXPECT_EQ(panels.regression->GetSize().GetHeight(), client.GetHeight() - 5) << context;
        break;
    case ScreenState::Logger:
        EXPECT_EQ(panels.logger->GetRect(), wxRect(wxPoint(0, 0), client)) << context;
        break;
    default:
        break;
    }
}

struct ScreenCase {
    ScreenState state;
    const char* name;
    int view;   // the view its canvas shows; VIEW_NONE: no canvas
    // Each panel listed here must be built and shown. Every other panel must be hidden or not
    // built yet.
    std::vector<wxWindow* Panels::*> shown;
};

const ScreenCase kScreens[] = {
    {ScreenState::Start, "start", VIEW_NONE, {}},
    {ScreenState::Record, "record", VIEW_RECORD_START, {&Panels::analysis, &Panels::data}},
    {ScreenState::Browser, "browser", VIEW_BROWSER, {&Panels::browser}},
    {ScreenState::Regression, "regression", VIEW_ATTENUATION_LAW, {&Panels::regression}},
    {ScreenState::Calculator, "calculator", VIEW_CRITERIA_CALCULATOR, {}},
    {ScreenState::Logger, "logger", VIEW_NONE, {&Panels::logger}},
};

}  // namespace

TEST(ScreenLayout, EachScreenPlacesItsPanelsAndCanvasAndKeepsThemOnResize)
{
    // The restart makes sure that no screen has been entered, so every panel is still unbuilt.
    RestartProgram();
    // The panels of every screen are built when their screen is first entered.
    const Panels atStart = FramePanels();
    EXPECT_EQ(atStart.analysis, nullptr);
    EXPECT_EQ(atStart.data, nullptr);
    EXPECT_EQ(atStart.browser, nullptr);
    EXPECT_EQ(atStart.regression, nullptr);
    EXPECT_EQ(atStart.logger, nullptr);
    for (const ScreenCase& screen : kScreens) {
        // Each screen is entered at the same first size, whatever size the previous case left.
        Frame().SetClientSize(kSizes[0]);
        Pump(50);
        Frame().ShowScreen(screen.state);
        const Panels panels = FramePanels();
        for (wxWindow* Panels::*panel : screen.shown)
            ASSERT_NE(panels.*panel, nullptr) << screen.name;
        // Nothing else creates the canvas here. It is built at GetCanvasArea after m_CtrlCanvas
        // names its view, and every resize below must then move it along with the area.
        if (screen.view != VIEW_NONE) {
            // As a command entering the screen makes its canvas.
            m_CtrlCanvas = screen.view;
            const wxRect area = Frame().GetCanvasArea();
            canvas = new MyCanvas(Frame().GetCanvasParent(), area.GetPosition(), area.GetSize());
            canvas->OnZoomx1();
        }
        // The first size is checked again too, after the resizes of the previous screen.
        for (const wxSize& size : kSizes) {
            Frame().SetClientSize(size);
            Pump(80);
            const std::string context = std::string(screen.name) + " at " +
                                        std::to_string(size.GetWidth()) + " x " +
                                        std::to_string(size.GetHeight());
            ASSERT_EQ(Frame().GetClientSize(), size) << context;
            for (wxWindow* Panels::*panel : {&Panels::analysis, &Panels::data, &Panels::browser,
                                             &Panels::regression, &Panels::logger}) {
                const bool expected =
                    std::find(screen.shown.begin(), screen.shown.end(), panel) != screen.shown.end();
                // A panel counts as shown only when it has been built and reports IsShown.
                const bool shown = panels.*panel != nullptr && (panels.*panel)->IsShown();
                EXPECT_EQ(shown, expected) << context;
            }
            ExpectPanelPlaces(screen.state, size, panels, context);
            const wxRect area = Frame().GetCanvasArea();
            EXPECT_EQ(area, ExpectedArea(screen.state, size, panels)) << context;
            if (screen.view != VIEW_NONE) {
                EXPECT_EQ(canvas->GetRect(), area) << context;
            }
        }
        // Closing ends the screen and clears the view, so the next case enters its screen from
        // nothing.
        Choose(GUIFrame::ID_MENU_CLOSE);
        RunIdleTime();
        EXPECT_EQ(m_CtrlCanvas, VIEW_NONE) << screen.name;
    }
}

TEST(ScreenLayout, SheetIsFittedAgainWhenTheWindowChangesSize)
{
    TempFolder folder;
    // serialNumber is set on the spec before it is written. Passing the file to RestartProgram
    // makes the program open the record at start.
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
    spec.serialNumber = 1234;
    folder.Write("0000002A.sis", spec);
    RestartProgram({}, {folder.File("0000002A.sis")});
    ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    for (const wxSize& size : {wxSize(1000, 700), wxSize(1500, 1100), wxSize(1200, 800)}) {
        Frame().SetClientSize(size);
        Pump(80);
        // The client width leaves out the vertical scroll bar, and that bar may appear or vanish
        // after the fit.
        const int width = canvas->GetClientSize().GetWidth();
        // The page fills the canvas's width, give or take the vertical
        // scroll bar, which comes and goes after the fit.
        EXPECT_NEAR(m_Scale * kPageWidth, width, kScrollBarAllowance) << size.GetWidth();
    }
}
