// The main window's layout class with every handler recording what reached it,
// shared by the layout tests of each part of the window.
#pragma once

#include "app/gui_frame.h"

#include "resources/analysis_pictures.h"
#include "resources/browser_pictures.h"
#include "resources/program_icon.h"
#include "resources/toolbar_pictures.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Records which handler each event reached, and with which id; lets nothing
// pass further.
class ProbeFrame : public GUIFrame {
public:
    ProbeFrame()
        : GUIFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(1200, 850),
                   wxDEFAULT_FRAME_STYLE)
    {
    }

    // Builds each panel only when asked, as the program does.
    struct OnFirstUse {};
    explicit ProbeFrame(OnFirstUse)
        : GUIFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(1200, 850),
                   wxDEFAULT_FRAME_STYLE, PanelBuilding::OnFirstUse)
    {
    }

    struct Hit {
        std::string handler;
        int id;
        wxEventType type;
    };
    std::vector<Hit> hits;
    bool passOn = false;

    using GUIFrame::m_buttonLeyCalc;
    using GUIFrame::m_buttonLeyData;
    using GUIFrame::m_calendar;
    using GUIFrame::m_checkCalcL;
    using GUIFrame::m_checkCalcT;
    using GUIFrame::m_checkCalcV;
    using GUIFrame::m_checkForceAB;
    using GUIFrame::m_checkMath1;
    using GUIFrame::m_checkMath2;
    using GUIFrame::m_checkShowL;
    using GUIFrame::m_checkShowT;
    using GUIFrame::m_checkShowV;
    using GUIFrame::m_checkWave;
    using GUIFrame::m_comboFFT;
    using GUIFrame::CreateFolderTree;
    using GUIFrame::EnsureBrowserPanel;
    using GUIFrame::EnsureLoggerPanel;
    using GUIFrame::EnsureRecordPanels;
    using GUIFrame::EnsureRegressionPanel;
    using GUIFrame::m_dirCtrl;
    using GUIFrame::m_gridBrowser;
    using GUIFrame::m_gridData;
    using GUIFrame::m_labelAnalysisTitle;
    using GUIFrame::m_labelAxisL;
    using GUIFrame::m_labelAxisT;
    using GUIFrame::m_labelAxisV;
    using GUIFrame::m_labelChannelsTitle;
    using GUIFrame::m_labelConfidence;
    using GUIFrame::m_labelDataTitle;
    using GUIFrame::m_labelMathTitle;
    using GUIFrame::m_labelMaxD;
    using GUIFrame::m_labelMinD;
    using GUIFrame::m_labelPercent;
    using GUIFrame::m_labelRangeTitle;
    using GUIFrame::m_labelRegressionTitle;
    using GUIFrame::m_labelVelocity;
    using GUIFrame::m_menubar;
    using GUIFrame::m_menuCriteria;
    using GUIFrame::m_menuFile;
    using GUIFrame::m_menuHelp;
    using GUIFrame::m_menuTransfer;
    using GUIFrame::m_menuUtil;
    using GUIFrame::m_panelAnalysis;
    using GUIFrame::m_panelBrowser;
    using GUIFrame::m_panelData;
    using GUIFrame::m_panelLogger;
    using GUIFrame::m_panelRegression;
    using GUIFrame::m_sliderFFT;
    using GUIFrame::m_spinConfidence;
    using GUIFrame::m_spinMaxD;
    using GUIFrame::m_spinMinD;
    using GUIFrame::m_statusBar;
    using GUIFrame::m_textAB;
    using GUIFrame::m_textLogger;
    using GUIFrame::m_textVelocity;
    using GUIFrame::m_toolBar;

private:
    void Note(const char* handler, wxEvent& event)
    {
        hits.push_back({handler, event.GetId(), event.GetEventType()});
    }

// passOn: the layout's own handler gets the event afterwards.
#define PROBE(Handler, Event)              \
    void Handler(Event& e) override        \
    {                                      \
        Note(#Handler, e);                 \
        if (passOn)                        \
            GUIFrame::Handler(e);          \
    }

    PROBE(OnOpenSIS, wxCommandEvent)
    PROBE(OnPanelExit, wxCommandEvent)
    PROBE(OnShowSummary, wxCommandEvent)
    PROBE(OnButtonsManager, wxCommandEvent)
    PROBE(OnExport, wxCommandEvent)
    PROBE(OnQuit, wxCommandEvent)
    PROBE(OnConnexionDialog, wxCommandEvent)
    PROBE(OnConfigDialog, wxCommandEvent)
    PROBE(OnRegression, wxCommandEvent)
    PROBE(OnAbout, wxCommandEvent)
    PROBE(OnChangeFile, wxCommandEvent)
    PROBE(OnSliderFreq, wxScrollEvent)
    PROBE(GetCheckValues, wxCommandEvent)
    PROBE(OnSummaryChangeDir, wxTreeEvent)
    PROBE(OnSummaryDelete, wxCommandEvent)
    PROBE(OnSummaryCopyMove, wxCommandEvent)
    PROBE(OnSummaryShowWave, wxGridEvent)
    PROBE(OnSummaryChangeName, wxGridEvent)
    PROBE(OnSummaryShow, wxCommandEvent)
    PROBE(OnSummaryPrintSelection, wxCommandEvent)
    PROBE(OnSummaryFilter, wxCommandEvent)
    PROBE(OnSummaryFilterByDate, wxCalendarEvent)
    PROBE(OnLeyDialogData, wxCommandEvent)
    PROBE(OnLeyCalc, wxCommandEvent)
#undef PROBE
};

// Frames are destroyed at the end of each test, which also runs the
// destructor's disconnections under the test's assertion handler.
struct FrameDeleter {
    void operator()(wxFrame* frame) const { delete frame; }
};
using ProbePtr = std::unique_ptr<ProbeFrame, FrameDeleter>;

// The frame as it is once the browser has been shown: the folder tree is
// made then.
inline ProbePtr NewProbe()
{
    ProbePtr frame(new ProbeFrame);
    frame->CreateFolderTree();
    return frame;
}

inline wxWindow* Find(wxWindow* frame, int id)
{
    return wxWindow::FindWindowById(id, frame);
}

// Tab moves through a panel's controls in the order of its list of
// children: each control must stand there after the one before it.
inline void ExpectTabOrder(wxWindow* panel, const std::vector<wxWindow*>& controls)
{
    int previous = -1;
    for (size_t k = 0; k < controls.size(); ++k) {
        ASSERT_NE(controls[k], nullptr) << "control " << k;
        const int at = panel->GetChildren().IndexOf(controls[k]);
        EXPECT_GT(at, previous) << "control " << k << ", id " << controls[k]->GetId();
        previous = at;
    }
}

// The minimum column width has no public reader; a member pointer taken
// through a derived class reaches it without touching the object's type.
struct GridPeek : wxGrid {
    using wxGrid::GetColMinimalWidth;
};

inline int MinimalWidth(const wxGrid* grid, int column)
{
    int (wxGrid::*reader)(int) const = &GridPeek::GetColMinimalWidth;
    return (grid->*reader)(column);
}

