// Where the panels and the canvas of each screen go. One routine serves the
// commands that enter a screen and the size handler, so the canvas area that
// a creator asks for is always the one the panels leave free.
#include "app/screen_layout.h"
#include "app/tremolink_frame.h"

#include "charts/my_canvas.h"
#include "state/globals.h"

#include <wx/dirctrl.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Between a side panel's client width and the canvas.
constexpr int kPanelGap = 4;
// The browser panel keeps the border its cell of the window's sizer gives.
constexpr int kBrowserBorder = 5;
constexpr int kBrowserWidthCut = 15;
constexpr int kBrowserCanvasGap = 10;
constexpr int kBrowserTableCut = 50;
constexpr int kBrowserTableHeight = 400;
constexpr int kRegressionHeightCut = 5;
constexpr int kLoggerTextCut = 20;

int NotNegative(int side)
{
    return std::max(side, 0);
}

}  // namespace

void TremolinkFrame::ShowScreen(ScreenState state)
{
    m_screen = state;
    struct PanelOf {
        wxPanel* panel;
        bool shown;
    };
    const PanelOf panels[] = {
        {m_panelAnalysis, state == ScreenState::Record},
        {m_panelData, state == ScreenState::Record},
        {m_panelBrowser, state == ScreenState::Browser},
        {m_panelRegression, state == ScreenState::Regression},
        {m_panelLogger, state == ScreenState::Logger},
    };
    for (const PanelOf& entry : panels) {
        // A panel not built yet has never been shown.
        if (entry.panel != nullptr && !entry.shown)
            entry.panel->Hide();
    }

    const wxSize client = GetClientSize();
    switch (state) {
    case ScreenState::Record:
        PlaceRecordPanels(client);
        break;
    case ScreenState::Browser:
        // The panel and its folder tree are made when the browser is first shown.
        EnsureBrowserPanel();
        CreateFolderTree();
        m_panelBrowser->Fit();
        m_panelBrowser->SetSize(kBrowserBorder, kBrowserBorder,
                                NotNegative(client.GetWidth() - kBrowserWidthCut),
                                m_panelBrowser->GetSize().GetHeight());
        m_gridBrowser->SetInitialSize(wxSize(
            NotNegative(client.GetWidth() - m_dirCtrl->GetSize().GetWidth() - kBrowserTableCut),
            kBrowserTableHeight));
        m_panelBrowser->Show();
        break;
    case ScreenState::Regression:
        EnsureRegressionPanel();
        m_panelRegression->Fit();
        m_panelRegression->SetSize(0, 0, m_panelRegression->GetSize().GetWidth(),
                                   NotNegative(client.GetHeight() - kRegressionHeightCut));
        m_panelRegression->Show();
        break;
    case ScreenState::Logger:
        EnsureLoggerPanel();
        m_panelLogger->SetSize(0, 0, client.GetWidth(), client.GetHeight());
        m_textLogger->SetMinSize(wxSize(NotNegative(client.GetWidth() - kLoggerTextCut),
                                        NotNegative(client.GetHeight() - kLoggerTextCut)));
        m_textLogger->SetSize(0, 0, client.GetWidth(), client.GetHeight());
        m_panelLogger->Show();
        break;
    case ScreenState::Start:
    case ScreenState::Calculator:
        break;
    }
    PlaceCanvas();
}

void TremolinkFrame::PlaceRecordPanels(const wxSize& client)
{
    EnsureRecordPanels();
    m_panelAnalysis->Fit();
    m_panelAnalysis->SetSize(0, 0, m_panelAnalysis->GetSize().GetWidth(), client.GetHeight());
    m_panelAnalysis->Show();

    // The panel is as high as the grid whether or not the view shows the
    // grid, so that entering the screen again or resizing keeps its height.
    const bool gridShown = m_gridData->IsShown();
    m_gridData->Show();
    m_panelData->Fit();
    const int panelWidth = AnalysisPanelWidth();
    const int gridHeight = m_panelData->GetClientSize().GetHeight();
    m_panelData->SetSize(panelWidth + kPanelGap, client.GetHeight() - gridHeight,
                         NotNegative(client.GetWidth() - panelWidth - kPanelGap), gridHeight);
    m_gridData->SetSize(1, 1, NotNegative(client.GetWidth() - panelWidth), gridHeight);
    m_gridData->Show(gridShown);
    m_panelData->Show();
}

void TremolinkFrame::PlaceCanvas()
{
    if (m_CtrlCanvas == VIEW_NONE || canvas == nullptr)
        return;
    const wxRect area = GetCanvasArea();
    if (canvas->GetRect() == area)
        return;
    const wxSize before = canvas->GetSize();
    canvas->SetSize(area);
    // A sheet fills the canvas's width: a new width needs a new scale. The
    // time views fit themselves at every paint.
    if (area.GetSize() != before && !IsTimeView(m_CtrlCanvas))
        canvas->OnZoomx1();
    canvas->Refresh(true);
}

wxRect TremolinkFrame::GetCanvasArea()
{
    const wxSize client = GetClientSize();
    switch (m_screen) {
    case ScreenState::Record: {
        const int left = AnalysisPanelWidth() + kPanelGap;
        const int gridHeight = m_panelData->GetSize().GetHeight();
        return wxRect(left, 0, NotNegative(client.GetWidth() - left),
                      NotNegative(client.GetHeight() - gridHeight));
    }
    case ScreenState::Browser: {
        const int top = m_panelBrowser->GetClientSize().GetHeight() + kBrowserCanvasGap;
        return wxRect(0, top, client.GetWidth(), NotNegative(client.GetHeight() - top));
    }
    case ScreenState::Regression: {
        const int left = m_panelRegression->GetClientSize().GetWidth() + kPanelGap;
        return wxRect(left, 0, NotNegative(client.GetWidth() - left), client.GetHeight());
    }
    case ScreenState::Start:
    case ScreenState::Calculator:
    case ScreenState::Logger:
        break;
    }
    return wxRect(wxPoint(0, 0), client);
}

void TremolinkFrame::OnFrameSize(wxSizeEvent&)
{
    // The screens place their panels themselves; the window's sizer would
    // stack them in its cells instead.
    ShowScreen(m_screen);
}
