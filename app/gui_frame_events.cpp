// Event connections of the main window and the handlers that only let
// events pass. The connections undo themselves when the window goes.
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

// Menu items and toolbar tools send the same command event type, so both are bound on the frame by
// ID. Each menu entry and its toolbar twin (open, close, summary, logger, print, preview, config,
// exit) reach one shared handler. The FFT combo box and slider must already exist when this runs,
// because they are bound on the controls themselves.
void GUIFrame::ConnectFrameEvents()
{
    // Tools are bound under this menu event type too, because toolbar clicks arrive as
    // menu-selected command events.
    const wxEventType menu = wxEVT_COMMAND_MENU_SELECTED;
    const wxObjectEventFunction openSIS = wxCommandEventHandler(GUIFrame::OnOpenSIS);
    const wxObjectEventFunction panelExit = wxCommandEventHandler(GUIFrame::OnPanelExit);
    const wxObjectEventFunction showSummary = wxCommandEventHandler(GUIFrame::OnShowSummary);
    // One handler serves many sources here: logger, print, preview, the five criteria entries and
    // the FFT combo. It has to tell them apart by the event's ID or object.
    const wxObjectEventFunction buttons = wxCommandEventHandler(GUIFrame::OnButtonsManager);
    const wxObjectEventFunction quit = wxCommandEventHandler(GUIFrame::OnQuit);
    const wxObjectEventFunction config = wxCommandEventHandler(GUIFrame::OnConfigDialog);
    // Every slider scroll type is bound to the same handler, so dragging, releasing, arrow and
    // page keys, and home or end all reach it.
    const wxObjectEventFunction slider = wxScrollEventHandler(GUIFrame::OnSliderFreq);

    // Previous and next file share OnChangeFile, so only the event's ID tells that handler which
    // way to go.
    m_connections.Connect({
        {this, menu, openSIS, ID_MENU_OPEN},
        {this, menu, panelExit, ID_MENU_CLOSE},
        {this, menu, showSummary, ID_MENU_SUMMARY},
        {this, menu, buttons, ID_MENU_LOGGER},
        {this, menu, wxCommandEventHandler(GUIFrame::OnExport), ID_MENU_EXPORT},
        {this, menu, buttons, ID_MENU_PRINT},
        {this, menu, buttons, ID_MENU_PREVIEW},
        {this, menu, quit, ID_MENU_EXIT},
        {this, menu, wxCommandEventHandler(GUIFrame::OnConnexionDialog), ID_MENU_DATA_TRANSFER},
        {this, menu, config, ID_MENU_CONFIG},
        {this, menu, buttons, ID_MENU_CRITERIA_DIN},
        {this, menu, buttons, ID_MENU_CRITERIA_UNE},
        {this, menu, buttons, ID_MENU_CRITERIA_USBM},
        {this, menu, buttons, ID_MENU_CRITERIA_NBR},
        {this, menu, buttons, ID_MENU_CRITERIA_SNI},
        {this, menu, wxCommandEventHandler(GUIFrame::OnRegression), ID_MENU_REGRESSION},
        {this, menu, wxCommandEventHandler(GUIFrame::OnAbout), ID_MENU_ABOUT},

        {this, menu, quit, ID_TOOL_EXIT},
        {this, menu, openSIS, ID_TOOL_OPEN},
        {this, menu, panelExit, ID_TOOL_CLOSE},
        {this, menu, showSummary, ID_TOOL_SUMMARY},
        {this, menu, buttons, ID_TOOL_LOGGER},
        {this, menu, buttons, ID_TOOL_PRINT},
        {this, menu, buttons, ID_TOOL_PREVIEW},
        {this, menu, wxCommandEventHandler(GUIFrame::OnChangeFile), ID_TOOL_PREVIOUS_FILE},
        {this, menu, wxCommandEventHandler(GUIFrame::OnChangeFile), ID_TOOL_NEXT_FILE},
        {this, menu, config, ID_TOOL_CONFIG},

        {m_comboFFT, wxEVT_COMMAND_COMBOBOX_SELECTED, buttons},
        {m_sliderFFT, wxEVT_SCROLL_TOP, slider},
        {m_sliderFFT, wxEVT_SCROLL_BOTTOM, slider},
        {m_sliderFFT, wxEVT_SCROLL_LINEUP, slider},
        {m_sliderFFT, wxEVT_SCROLL_LINEDOWN, slider},
        {m_sliderFFT, wxEVT_SCROLL_PAGEUP, slider},
        {m_sliderFFT, wxEVT_SCROLL_PAGEDOWN, slider},
        {m_sliderFFT, wxEVT_SCROLL_THUMBTRACK, slider},
        {m_sliderFFT, wxEVT_SCROLL_THUMBRELEASE, slider},
        {m_sliderFFT, wxEVT_SCROLL_CHANGED, slider},
    });
}

// Binds every zoom, navigation, special and math button to OnButtonsManager and every show box to
// GetCheckValues. Call it only after CreateAnalysisPanel, since those members are read here. Wave,
// Math 1 and Math 2 are built with wxID_ANY, so only the event's object, not a fixed ID, tells
// those three apart.
void GUIFrame::ConnectAnalysisEvents()
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    const wxEventType tick = wxEVT_COMMAND_CHECKBOX_CLICKED;
    const wxObjectEventFunction buttons = wxCommandEventHandler(GUIFrame::OnButtonsManager);
    const wxObjectEventFunction checks = wxCommandEventHandler(GUIFrame::GetCheckValues);
    m_connections.Connect({
        {m_buttonZoomX1, click, buttons},
        {m_buttonZoomArea, click, buttons},
        {m_buttonZoomOut, click, buttons},
        {m_buttonZoomIn, click, buttons},
        {m_buttonGoStart, click, buttons},
        {m_buttonRewind, click, buttons},
        {m_buttonForward, click, buttons},
        {m_buttonGoEnd, click, buttons},

        {m_checkChannel1, tick, checks},
        {m_checkChannel2, tick, checks},
        {m_checkChannel3, tick, checks},
        {m_checkChannel4, tick, checks},
        {m_checkChannel5, tick, checks},
        {m_checkChannel6, tick, checks},
        {m_checkChannel7, tick, checks},
        {m_checkWave, tick, checks},
        {m_checkMath1, tick, checks},
        {m_checkMath2, tick, checks},

        {m_buttonShowData, click, buttons},
        {m_buttonShowWave, click, buttons},
        {m_buttonShowCriteria, click, buttons},
        {m_buttonNotes, click, buttons},
        {m_buttonFFT, click, buttons},
        {m_buttonRestore, click, buttons},
        {m_buttonFilter, click, buttons},
        {m_buttonDerivative, click, buttons},
        {m_buttonIntegral, click, buttons},
        {m_buttonRMS, click, buttons},
        {m_buttonWeighting, click, buttons},
    });
}

// Needs CreateBrowserPanel first. The folder tree is not bound here: it is built later by
// CreateFolderTree, which binds its own selection event. Copy and move share a handler, as do
// show-all and show-selected, so each pair must be told apart by the event.
void GUIFrame::ConnectBrowserEvents()
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    const wxObjectEventFunction panelExit = wxCommandEventHandler(GUIFrame::OnPanelExit);
    // A left click on a cell or on a label opens the wave; a right click on a cell goes to
    // renaming.
    const wxObjectEventFunction showWave = wxGridEventHandler(GUIFrame::OnSummaryShowWave);
    m_connections.Connect({
        {m_buttonDelete, click, wxCommandEventHandler(GUIFrame::OnSummaryDelete)},
        {m_buttonCopy, click, wxCommandEventHandler(GUIFrame::OnSummaryCopyMove)},
        {m_buttonMove, click, wxCommandEventHandler(GUIFrame::OnSummaryCopyMove)},
        {m_buttonBrowserExit, click, panelExit},
        {m_gridBrowser, wxEVT_GRID_CELL_LEFT_CLICK, showWave},
        {m_gridBrowser, wxEVT_GRID_CELL_RIGHT_CLICK,
         wxGridEventHandler(GUIFrame::OnSummaryChangeName)},
        {m_gridBrowser, wxEVT_GRID_LABEL_LEFT_CLICK, showWave},
        {m_buttonShowAll, click, wxCommandEventHandler(GUIFrame::OnSummaryShow)},
        {m_buttonShowSelected, click, wxCommandEventHandler(GUIFrame::OnSummaryShow)},
        {m_buttonPrintSelection, click,
         wxCommandEventHandler(GUIFrame::OnSummaryPrintSelection)},
        {m_buttonApplyFilter, click, wxCommandEventHandler(GUIFrame::OnSummaryFilter)},
        {m_calendar, wxEVT_CALENDAR_DOUBLECLICKED,
         wxCalendarEventHandler(GUIFrame::OnSummaryFilterByDate)},
    });
}

// Both buttons are built with wxID_ANY; each has its own handler, so neither handler needs to tell
// the other button apart.
void GUIFrame::ConnectRegressionEvents()
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    m_connections.Connect({
        {m_buttonLeyData, click, wxCommandEventHandler(GUIFrame::OnLeyDialogData)},
        {m_buttonLeyCalc, click, wxCommandEventHandler(GUIFrame::OnLeyCalc)},
    });
}

// Every handler below only calls Skip, so the event is not consumed here and goes on looking for a
// further handler. A handler that stopped calling Skip would end that search.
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
// Bound only once the folder tree exists, in CreateFolderTree.
void GUIFrame::OnSummaryChangeDir(wxTreeEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryDelete(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryCopyMove(wxCommandEvent& event) { event.Skip(); }
// Reached from both cell clicks and label clicks, so the event may carry a row or column of -1
// when a label was clicked.
void GUIFrame::OnSummaryShowWave(wxGridEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryChangeName(wxGridEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryShow(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryPrintSelection(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryFilter(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnSummaryFilterByDate(wxCalendarEvent& event) { event.Skip(); }
void GUIFrame::OnLeyDialogData(wxCommandEvent& event) { event.Skip(); }
void GUIFrame::OnLeyCalc(wxCommandEvent& event) { event.Skip(); }
