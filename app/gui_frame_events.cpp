// Event connections of the main window, the handlers that only let events
// pass, and the destructor that undoes the connections.
#include "app/gui_frame.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/grid.h>
#include <wx/slider.h>
#include <wx/treebase.h>

namespace {

// source null: a menu item or tool, connected on the frame by its id;
// otherwise the control itself, with the frame as sink.
struct Connection {
    wxEvtHandler* source;
    int id;
    wxEventType type;
    wxObjectEventFunction handler;
};

template <size_t N>
void Wire(wxEvtHandler* frame, const Connection (&connections)[N], bool connect)
{
    for (const Connection& c : connections) {
        wxEvtHandler* source = c.source != nullptr ? c.source : frame;
        wxEvtHandler* sink = c.source != nullptr ? frame : nullptr;
        if (connect) {
            source->Connect(c.id, c.type, c.handler, nullptr, sink);
        } else {
            // A miss would mean the two directions no longer match.
            const bool found = source->Disconnect(c.id, c.type, c.handler, nullptr, sink);
            wxASSERT_MSG(found, wxT("main window connection missing at destruction"));
            wxUnusedVar(found);
        }
    }
}

}  // namespace

GUIFrame::~GUIFrame()
{
    WireEvents(false);
    if (m_panelAnalysis != nullptr)
        WireAnalysisEvents(false);
    if (m_panelBrowser != nullptr)
        WireBrowserEvents(false);
    if (m_panelRegression != nullptr)
        WireRegressionEvents(false);
    // Made later than the rest, when the browser was first shown.
    if (m_dirCtrl != nullptr)
        m_dirCtrl->Disconnect(wxID_ANY, wxEVT_COMMAND_TREE_SEL_CHANGED,
                              wxTreeEventHandler(GUIFrame::OnSummaryChangeDir), nullptr, this);
}

void GUIFrame::WireEvents(bool connect)
{
    const wxEventType menu = wxEVT_COMMAND_MENU_SELECTED;
    const wxObjectEventFunction openSIS = wxCommandEventHandler(GUIFrame::OnOpenSIS);
    const wxObjectEventFunction panelExit = wxCommandEventHandler(GUIFrame::OnPanelExit);
    const wxObjectEventFunction showSummary = wxCommandEventHandler(GUIFrame::OnShowSummary);
    const wxObjectEventFunction buttons = wxCommandEventHandler(GUIFrame::OnButtonsManager);
    const wxObjectEventFunction quit = wxCommandEventHandler(GUIFrame::OnQuit);
    const wxObjectEventFunction config = wxCommandEventHandler(GUIFrame::OnConfigDialog);
    const wxObjectEventFunction slider = wxScrollEventHandler(GUIFrame::OnSliderFreq);

    const Connection connections[] = {
        {nullptr, ID_MENU_OPEN, menu, openSIS},
        {nullptr, ID_MENU_CLOSE, menu, panelExit},
        {nullptr, ID_MENU_SUMMARY, menu, showSummary},
        {nullptr, ID_MENU_LOGGER, menu, buttons},
        {nullptr, ID_MENU_EXPORT, menu, wxCommandEventHandler(GUIFrame::OnExport)},
        {nullptr, ID_MENU_PRINT, menu, buttons},
        {nullptr, ID_MENU_PREVIEW, menu, buttons},
        {nullptr, ID_MENU_EXIT, menu, quit},
        {nullptr, ID_MENU_DATA_TRANSFER, menu, wxCommandEventHandler(GUIFrame::OnConnexionDialog)},
        {nullptr, ID_MENU_CONFIG, menu, config},
        {nullptr, ID_MENU_CRITERIA_DIN, menu, buttons},
        {nullptr, ID_MENU_CRITERIA_UNE, menu, buttons},
        {nullptr, ID_MENU_CRITERIA_USBM, menu, buttons},
        {nullptr, ID_MENU_CRITERIA_NBR, menu, buttons},
        {nullptr, ID_MENU_CRITERIA_SNI, menu, buttons},
        {nullptr, ID_MENU_REGRESSION, menu, wxCommandEventHandler(GUIFrame::OnRegression)},
        {nullptr, ID_MENU_ABOUT, menu, wxCommandEventHandler(GUIFrame::OnAbout)},

        {nullptr, ID_TOOL_EXIT, menu, quit},
        {nullptr, ID_TOOL_OPEN, menu, openSIS},
        {nullptr, ID_TOOL_CLOSE, menu, panelExit},
        {nullptr, ID_TOOL_SUMMARY, menu, showSummary},
        {nullptr, ID_TOOL_LOGGER, menu, buttons},
        {nullptr, ID_TOOL_PRINT, menu, buttons},
        {nullptr, ID_TOOL_PREVIEW, menu, buttons},
        {nullptr, ID_TOOL_PREVIOUS_FILE, menu, wxCommandEventHandler(GUIFrame::OnChangeFile)},
        {nullptr, ID_TOOL_NEXT_FILE, menu, wxCommandEventHandler(GUIFrame::OnChangeFile)},
        {nullptr, ID_TOOL_CONFIG, menu, config},

        {m_comboFFT, wxID_ANY, wxEVT_COMMAND_COMBOBOX_SELECTED, buttons},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_TOP, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_BOTTOM, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_LINEUP, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_LINEDOWN, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_PAGEUP, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_PAGEDOWN, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_THUMBTRACK, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_THUMBRELEASE, slider},
        {m_sliderFFT, wxID_ANY, wxEVT_SCROLL_CHANGED, slider},
    };

    Wire(this, connections, connect);
}

void GUIFrame::WireAnalysisEvents(bool connect)
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    const wxEventType tick = wxEVT_COMMAND_CHECKBOX_CLICKED;
    const wxObjectEventFunction buttons = wxCommandEventHandler(GUIFrame::OnButtonsManager);
    const wxObjectEventFunction checks = wxCommandEventHandler(GUIFrame::GetCheckValues);
    const Connection connections[] = {
        {m_buttonZoomX1, wxID_ANY, click, buttons},
        {m_buttonZoomArea, wxID_ANY, click, buttons},
        {m_buttonZoomOut, wxID_ANY, click, buttons},
        {m_buttonZoomIn, wxID_ANY, click, buttons},
        {m_buttonGoStart, wxID_ANY, click, buttons},
        {m_buttonRewind, wxID_ANY, click, buttons},
        {m_buttonForward, wxID_ANY, click, buttons},
        {m_buttonGoEnd, wxID_ANY, click, buttons},

        {m_checkChannel1, wxID_ANY, tick, checks},
        {m_checkChannel2, wxID_ANY, tick, checks},
        {m_checkChannel3, wxID_ANY, tick, checks},
        {m_checkChannel4, wxID_ANY, tick, checks},
        {m_checkChannel5, wxID_ANY, tick, checks},
        {m_checkChannel6, wxID_ANY, tick, checks},
        {m_checkChannel7, wxID_ANY, tick, checks},
        {m_checkWave, wxID_ANY, tick, checks},
        {m_checkMath1, wxID_ANY, tick, checks},
        {m_checkMath2, wxID_ANY, tick, checks},

        {m_buttonShowData, wxID_ANY, click, buttons},
        {m_buttonShowWave, wxID_ANY, click, buttons},
        {m_buttonShowCriteria, wxID_ANY, click, buttons},
        {m_buttonNotes, wxID_ANY, click, buttons},
        {m_buttonFFT, wxID_ANY, click, buttons},
        {m_buttonRestore, wxID_ANY, click, buttons},
        {m_buttonFilter, wxID_ANY, click, buttons},
        {m_buttonDerivative, wxID_ANY, click, buttons},
        {m_buttonIntegral, wxID_ANY, click, buttons},
        {m_buttonRMS, wxID_ANY, click, buttons},
        {m_buttonWeighting, wxID_ANY, click, buttons},
    };
    Wire(this, connections, connect);
}

void GUIFrame::WireBrowserEvents(bool connect)
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    const wxObjectEventFunction panelExit = wxCommandEventHandler(GUIFrame::OnPanelExit);
    const wxObjectEventFunction showWave = wxGridEventHandler(GUIFrame::OnSummaryShowWave);
    const Connection connections[] = {
        {m_buttonDelete, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnSummaryDelete)},
        {m_buttonCopy, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnSummaryCopyMove)},
        {m_buttonMove, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnSummaryCopyMove)},
        {m_buttonBrowserExit, wxID_ANY, click, panelExit},
        {m_gridBrowser, wxID_ANY, wxEVT_GRID_CELL_LEFT_CLICK, showWave},
        {m_gridBrowser, wxID_ANY, wxEVT_GRID_CELL_RIGHT_CLICK,
         wxGridEventHandler(GUIFrame::OnSummaryChangeName)},
        {m_gridBrowser, wxID_ANY, wxEVT_GRID_LABEL_LEFT_CLICK, showWave},
        {m_buttonShowAll, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnSummaryShow)},
        {m_buttonShowSelected, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnSummaryShow)},
        {m_buttonPrintSelection, wxID_ANY, click,
         wxCommandEventHandler(GUIFrame::OnSummaryPrintSelection)},
        {m_buttonApplyFilter, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnSummaryFilter)},
        {m_calendar, wxID_ANY, wxEVT_CALENDAR_DOUBLECLICKED,
         wxCalendarEventHandler(GUIFrame::OnSummaryFilterByDate)},
    };
    Wire(this, connections, connect);
}

void GUIFrame::WireRegressionEvents(bool connect)
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    const Connection connections[] = {
        {m_buttonLeyData, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnLeyDialogData)},
        {m_buttonLeyCalc, wxID_ANY, click, wxCommandEventHandler(GUIFrame::OnLeyCalc)},
    };
    Wire(this, connections, connect);
}

void GUIFrame::OnOpenSIS(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnPanelExit(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnShowSummary(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnButtonsManager(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnExport(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnQuit(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnConnexionDialog(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnConfigDialog(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnRegression(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnAbout(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnChangeFile(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSliderFreq(wxScrollEvent& event) { event.Skip(); }
void GUIFrame::GetCheckValues(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryChangeDir(wxTreeEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryDelete(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryCopyMove(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryShowWave(wxGridEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryChangeName(wxGridEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryShow(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryPrintSelection(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryFilter(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryFilterByDate(wxCalendarEvent& event) { event.Skip(); }
void GUIFrame::OnLeyDialogData(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnLeyCalc(wxCommandEvent& event) { event.Skip(); }
