// The main window's widgets: menus, tool bar, status bar and five panels.
// The logic class derives from it, overrides the handlers and relabels the
// placeholder captions; this class only builds, connects and disconnects.
#pragma once

#include "dialogs/event_connections.h"

// The calendar's class name is a macro for the native control: a forward
// declaration would name another class.
#include <wx/calctrl.h>
#include <wx/frame.h>
#include <wx/string.h>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxGenericDirCtrl;
class wxGrid;
class wxGridEvent;
class wxMenu;
class wxMenuBar;
class wxPanel;
class wxScrollEvent;
class wxSlider;
class wxSizer;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxToolBar;
class wxTreeEvent;

class GUIFrame : public wxFrame {
public:
    // Window ids of the main window; every other control takes wxID_ANY.
    enum WindowId {
        ID_MENU_OPEN = 1001,
        ID_MENU_CLOSE = 1002,
        ID_MENU_SUMMARY = 1003,
        ID_MENU_LOGGER = 1004,
        ID_MENU_EXPORT = 1005,
        ID_MENU_PRINT = 1006,
        ID_MENU_PREVIEW = 1007,
        ID_MENU_EXIT = 1008,
        ID_MENU_DATA_TRANSFER = 1009,
        ID_MENU_CONFIG = 1010,
        ID_MENU_CRITERIA_DIN = 1011,
        ID_MENU_CRITERIA_UNE = 1012,
        ID_MENU_CRITERIA_USBM = 1013,
        ID_MENU_CRITERIA_NBR = 1014,
        ID_MENU_CRITERIA_SNI = 1015,
        ID_MENU_REGRESSION = 1016,
        ID_MENU_ABOUT = 1017,
        ID_TOOLBAR = 1018,
        ID_TOOL_EXIT = 1019,
        ID_TOOL_OPEN = 1020,
        ID_TOOL_CLOSE = 1021,
        ID_TOOL_SUMMARY = 1022,
        ID_TOOL_LOGGER = 1023,
        ID_TOOL_PRINT = 1024,
        ID_TOOL_PREVIEW = 1025,
        ID_TOOL_PREVIOUS_FILE = 1026,
        ID_TOOL_NEXT_FILE = 1027,
        ID_TOOL_CONFIG = 1028,
        ID_COMBO_FFT = 1029,
        ID_SLIDER_FFT = 1030,
        ID_STATUSBAR = 1031,
        ID_PANEL_ANALYSIS = 1032,
        ID_BUTTON_ZOOM_X1 = 1033,
        ID_BUTTON_ZOOM_AREA = 1034,
        ID_BUTTON_ZOOM_OUT = 1035,
        ID_BUTTON_ZOOM_IN = 1036,
        ID_BUTTON_GO_START = 1037,
        ID_BUTTON_REWIND = 1038,
        ID_BUTTON_FORWARD = 1039,
        ID_BUTTON_GO_END = 1040,
        ID_CHECK_CHANNEL1 = 1041,
        ID_CHECK_CHANNEL2 = 1042,
        ID_CHECK_CHANNEL3 = 1043,
        ID_CHECK_CHANNEL4 = 1044,
        ID_CHECK_CHANNEL5 = 1045,
        ID_CHECK_CHANNEL6 = 1046,
        ID_CHECK_CHANNEL7 = 1047,
        ID_LABEL_SPECIAL_TITLE = 1048,
        ID_BUTTON_SHOW_DATA = 1049,
        ID_BUTTON_SHOW_WAVE = 1050,
        ID_BUTTON_SHOW_CRITERIA = 1051,
        ID_BUTTON_NOTES = 1052,
        ID_BUTTON_FFT = 1053,
        ID_BUTTON_RESTORE = 1054,
        ID_BUTTON_FILTER = 1055,
        ID_BUTTON_DERIVATIVE = 1056,
        ID_BUTTON_INTEGRAL = 1057,
        ID_BUTTON_RMS = 1058,
        ID_BUTTON_WEIGHTING = 1059,
        ID_LABEL_DATA1 = 1060,
        ID_LABEL_DATA2 = 1061,
        ID_LABEL_DATA3 = 1062,
        ID_LABEL_DATA4 = 1063,
        ID_BUTTON_DELETE = 1064,
        ID_BUTTON_COPY = 1065,
        ID_BUTTON_MOVE = 1066,
        ID_BUTTON_BROWSER_EXIT = 1067,
        ID_GRID_BROWSER = 1068,
        ID_BUTTON_SHOW_ALL = 1069,
        ID_BUTTON_SHOW_SELECTED = 1070,
        ID_BUTTON_PRINT_SELECTION = 1071,
        ID_BUTTON_APPLY_FILTER = 1072,
        ID_CHECK_FILTER_DATE = 1073,
        ID_COMBO_FILTER_MONTH = 1074,
        ID_CHECK_FILTER_NOTE1 = 1075,
        ID_TEXT_FILTER_NOTE1 = 1076,
        ID_CHECK_FILTER_NOTE2 = 1077,
        ID_TEXT_FILTER_NOTE2 = 1078,
        ID_CHECK_FILTER_SERIAL = 1079,
        ID_TEXT_FILTER_SERIAL = 1080,
        ID_TEXT_AB = 1081,
        ID_GRID_DATA = 1082
    };

    // Builds every panel at once.
    GUIFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
             const wxSize& size, long style);

protected:
    // Every panel is hidden at start; built on first use, start-up does not
    // wait for them.
    enum class PanelBuilding { AtOnce, OnFirstUse };
    GUIFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
             const wxSize& size, long style, PanelBuilding building);

    // Each builds its panel and connects its controls the first time;
    // later calls change nothing. The panel starts hidden. A record's
    // screen has two: the analysis panel and the information grid.
    void EnsureRecordPanels();
    void EnsureBrowserPanel();
    void EnsureRegressionPanel();
    void EnsureLoggerPanel();

    // The width the analysis panel's client area and its scroll bar (shown
    // while the window is shorter than the panel's controls) take.
    int AnalysisPanelWidth() const;
    // From now on the information grid's columns share its width (the row
    // labels and the seven channels) at every layout, not only when a record
    // is shown; as built they keep the toolkit's widths.
    void KeepInformationColumnsSized();

    // Frame level.
    wxMenuBar* m_menubar;
    wxMenu* m_menuFile;
    wxMenu* m_menuTransfer;
    wxMenu* m_menuUtil;
    wxMenu* m_menuCriteria;
    wxMenu* m_menuHelp;
    wxToolBar* m_toolBar;
    wxComboBox* m_comboFFT;
    wxSlider* m_sliderFFT;
    wxStatusBar* m_statusBar;

    // Analysis panel: null until built.
    wxPanel* m_panelAnalysis = nullptr;
    wxStaticLine* m_lineAnalysis1;
    wxStaticText* m_labelAnalysisTitle;
    wxStaticLine* m_lineAnalysis2;
    wxBitmapButton* m_buttonZoomX1;
    wxBitmapButton* m_buttonZoomArea;
    wxBitmapButton* m_buttonZoomOut;
    wxBitmapButton* m_buttonZoomIn;
    wxBitmapButton* m_buttonGoStart;
    wxBitmapButton* m_buttonRewind;
    wxBitmapButton* m_buttonForward;
    wxBitmapButton* m_buttonGoEnd;
    wxStaticLine* m_lineAnalysis3;
    wxStaticText* m_labelChannelsTitle;
    wxCheckBox* m_checkChannel1;
    wxCheckBox* m_checkChannel2;
    wxCheckBox* m_checkChannel3;
    wxCheckBox* m_checkChannel4;
    wxCheckBox* m_checkChannel5;
    wxCheckBox* m_checkChannel6;
    wxCheckBox* m_checkChannel7;
    wxCheckBox* m_checkWave;
    wxCheckBox* m_checkMath1;
    wxCheckBox* m_checkMath2;
    wxStaticLine* m_lineAnalysis4;
    wxStaticText* m_labelSpecialTitle;
    wxBitmapButton* m_buttonShowData;
    wxBitmapButton* m_buttonShowWave;
    wxBitmapButton* m_buttonShowCriteria;
    wxBitmapButton* m_buttonNotes;
    wxBitmapButton* m_buttonFFT;
    wxBitmapButton* m_buttonRestore;
    wxStaticLine* m_lineAnalysis5;
    wxStaticText* m_labelMathTitle;
    wxBitmapButton* m_buttonFilter;
    wxBitmapButton* m_buttonDerivative;
    wxBitmapButton* m_buttonIntegral;
    wxBitmapButton* m_buttonRMS;
    wxBitmapButton* m_buttonWeighting;
    wxStaticLine* m_lineAnalysis6;
    wxStaticText* m_labelDataTitle;
    wxStaticText* m_labelData1;
    wxStaticText* m_labelData2;
    wxStaticText* m_labelData3;
    wxStaticText* m_labelData4;
    wxStaticLine* m_lineAnalysis7;

    // Record browser panel: null until built.
    wxPanel* m_panelBrowser = nullptr;
    wxGenericDirCtrl* m_dirCtrl = nullptr;
    wxBitmapButton* m_buttonDelete;
    wxBitmapButton* m_buttonCopy;
    wxBitmapButton* m_buttonMove;
    wxBitmapButton* m_buttonBrowserExit;
    wxGrid* m_gridBrowser;
    wxButton* m_buttonShowAll;
    wxButton* m_buttonShowSelected;
    wxButton* m_buttonPrintSelection;
    wxBitmapButton* m_buttonApplyFilter;
    wxCheckBox* m_checkFilterDate;
    wxComboBox* m_comboFilterMonth;
    wxCheckBox* m_checkFilterNote1;
    wxTextCtrl* m_textFilterNote1;
    wxCheckBox* m_checkFilterNote2;
    wxTextCtrl* m_textFilterNote2;
    wxCheckBox* m_checkFilterSerial;
    wxTextCtrl* m_textFilterSerial;
    wxCalendarCtrl* m_calendar;

    // Regression panel: null until built.
    wxPanel* m_panelRegression = nullptr;
    wxStaticLine* m_lineRegression1;
    wxStaticText* m_labelRegressionTitle;
    wxStaticLine* m_lineRegression2;
    wxStaticText* m_labelAxisV;
    wxCheckBox* m_checkCalcV;
    wxCheckBox* m_checkShowV;
    wxStaticText* m_labelAxisL;
    wxCheckBox* m_checkCalcL;
    wxCheckBox* m_checkShowL;
    wxStaticText* m_labelAxisT;
    wxCheckBox* m_checkCalcT;
    wxCheckBox* m_checkShowT;
    wxStaticLine* m_lineRegression3;
    wxStaticText* m_labelRangeTitle;
    wxStaticText* m_labelMinD;
    wxSpinCtrl* m_spinMinD;
    wxStaticText* m_labelMaxD;
    wxSpinCtrl* m_spinMaxD;
    wxCheckBox* m_checkForceAB;
    wxTextCtrl* m_textAB;
    wxStaticLine* m_lineRegression4;
    wxStaticText* m_labelConfidence;
    wxSpinCtrl* m_spinConfidence;
    wxStaticText* m_labelPercent;
    wxStaticText* m_labelVelocity;
    wxTextCtrl* m_textVelocity;
    wxStaticLine* m_lineRegression5;
    wxButton* m_buttonLeyData;
    wxButton* m_buttonLeyCalc;

    // Information grid panel: null until built.
    wxPanel* m_panelData = nullptr;
    wxGrid* m_gridData = nullptr;

    // Logger panel: null until built.
    wxPanel* m_panelLogger = nullptr;
    wxTextCtrl* m_textLogger = nullptr;

    // The folder tree lists the file system when it is made, which start-up
    // should not wait for: the browser makes it when first shown. Null
    // until then; later calls change nothing.
    void CreateFolderTree();

    // Each only lets the event pass; the logic class overrides them.
    virtual void OnOpenSIS(wxCommandEvent& event);
    virtual void OnPanelExit(wxCommandEvent& event);
    virtual void OnShowSummary(wxCommandEvent& event);
    virtual void OnButtonsManager(wxCommandEvent& event);
    virtual void OnExport(wxCommandEvent& event);
    virtual void OnQuit(wxCommandEvent& event);
    virtual void OnConnexionDialog(wxCommandEvent& event);
    virtual void OnConfigDialog(wxCommandEvent& event);
    virtual void OnRegression(wxCommandEvent& event);
    virtual void OnAbout(wxCommandEvent& event);
    virtual void OnChangeFile(wxCommandEvent& event);
    virtual void OnSliderFreq(wxScrollEvent& event);
    virtual void GetCheckValues(wxCommandEvent& event);
    virtual void OnSummaryChangeDir(wxTreeEvent& event);
    virtual void OnSummaryDelete(wxCommandEvent& event);
    virtual void OnSummaryCopyMove(wxCommandEvent& event);
    virtual void OnSummaryShowWave(wxGridEvent& event);
    virtual void OnSummaryChangeName(wxGridEvent& event);
    virtual void OnSummaryShow(wxCommandEvent& event);
    virtual void OnSummaryPrintSelection(wxCommandEvent& event);
    virtual void OnSummaryFilter(wxCommandEvent& event);
    virtual void OnSummaryFilterByDate(wxCalendarEvent& event);
    virtual void OnLeyDialogData(wxCommandEvent& event);
    virtual void OnLeyCalc(wxCommandEvent& event);

private:
    void CreateMenus();
    void CreateToolBarAndControls();
    void CreateAnalysisPanel();
    // The analysis panel's sections, top to bottom: each creates its
    // controls on the panel and adds them to the panel's column.
    void AddAnalysisHeading(wxSizer* column);
    void AddZoomButtons(wxSizer* column);
    void AddChannelBoxes(wxSizer* column);
    void AddSpecialButtons(wxSizer* column);
    void AddMathButtons(wxSizer* column);
    void AddDataLines(wxSizer* column);
    void CreateBrowserPanel();
    // The browser panel's parts, left to right: each creates its controls
    // on the panel and returns the sizer that holds them.
    wxSizer* CreateFileColumn();
    wxSizer* CreateTableColumn();
    wxGrid* CreateRecordTable();
    wxSizer* CreateListButtons();
    wxSizer* CreateFilters();
    wxSizer* CreateFilterFields();
    wxSizer* CreateCalendar();
    void CreateRegressionPanel();
    // The regression panel's sections, top to bottom, as the analysis
    // panel's.
    void AddRegressionHeading(wxSizer* column);
    void AddAxisBoxes(wxSizer* column);
    void AddRangeFields(wxSizer* column);
    void AddConfidenceRow(wxSizer* column);
    void AddRegressionButtons(wxSizer* column);
    void CreateDataPanel();
    void CreateLoggerPanel();
    void EnsureAnalysisPanel();
    // The frame's sizer keeps the panels in one order, whichever is built first.
    void AddToFrameSizer(wxPanel* panel, int flags);
    // Builds a panel with `create`, which sets `panel`, unless it exists.
    void EnsurePanel(wxPanel* const& panel, void (GUIFrame::*create)(), int flags,
                     void (GUIFrame::*connect)());
    // Holds the place of the folder tree until it is made.
    wxSizer* m_folderTreeSlot = nullptr;
    // The frame's own controls, then each panel's as it is built: every
    // connection is kept in m_connections, which undoes exactly those made
    // while the controls still exist (members go before the base windows).
    void ConnectFrameEvents();
    void ConnectAnalysisEvents();
    void ConnectBrowserEvents();
    void ConnectRegressionEvents();
    EventConnections m_connections{this};
    void SizeInformationColumns();
    void OnInformationGridSize(wxSizeEvent& event);
};
