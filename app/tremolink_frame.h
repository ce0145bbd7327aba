// The main window: the logic on top of the layout. It labels the window in
// the current language, keeps its geometry in the settings, opens, shows,
// steps through and closes records, and offers the other subsystems its
// services (enabling, read-outs, status bar, the canvas area).
// Its members are defined across the tremolink_frame_*.cpp files, each
// named after its theme.
#pragma once

#include "app/browser_prompts.h"
#include "app/gui_frame.h"
#include "app/print_commands.h"
#include "app/screen_layout.h"
#include "state/main_window_services.h"

#include <wx/arrstr.h>

#include <functional>

class MyPrintout;

class TremolinkFrame : public GUIFrame, public MainWindowServices {
public:
    explicit TremolinkFrame(wxWindow* parent);
    ~TremolinkFrame() override;

    // --- Services ---------------------------------------------------------
    void Enable_Buttons(int mask, bool reset) override;
    void Enable_Panel_Analisys_Buttons(PanelButtonsMask mask, bool reset) override;
    void Enable_ZoomArea_Button(bool on) override;
    void UpdatePanelInfoText() override;
    int GetGridSummaryValues(int row, int column, wxString& text) override;
    void SetStatusField(const wxString& text, int field) override;
    // Every text of the status bar passes here, so the fields fit it.
    void SetStatusText(const wxString& text, int number = 0) override;
    // Answers for the screen shown.
    wxRect GetCanvasArea() override;
    wxWindow* GetCanvasParent() override;

    // Shows the panels of that screen, hides the others and places them and
    // the canvas, if there is one, in the client area.
    void ShowScreen(ScreenState state);

    // Shows the loaded record as its start view on a new canvas.
    void ShowSIS();
    // Switches the shown record to its prevention-criteria chart (view 210).
    void ShowCriteriaView();

    // Asks the user for a record file: true with its folder and bare name,
    // false when nothing was chosen. The file dialog unless replaced.
    using RecordChooser = std::function<bool(wxWindow* parent, wxString& folder, wxString& name)>;
    void SetRecordChooser(RecordChooser chooser);

    // The folder the record list m_ASt_Name was made from, for whoever
    // fills the list; previous and next resolve its names there.
    void SetRecordListFolder(const wxString& folder);

    // Asks for an instrument log file; the file dialog unless replaced.
    void SetLogChooser(RecordChooser chooser);

    // --- Printing (tremolink_frame_printing.cpp) ----------------------------
    // The printer a job goes to; the toolkit's printer with its dialog unless replaced.
    void SetPrintRunner(PrintRunner runner);
    // Runs a filled page table on the printer; a printer error is reported.
    bool RunPrinter(MyPrintout& printout);

    // What the browser and the export ask the user: the toolkit's dialogs,
    // except where prompts gives its own.
    void SetBrowserPrompts(BrowserPrompts prompts);

protected:
    void OnOpenSIS(wxCommandEvent& event) override;
    void OnPanelExit(wxCommandEvent& event) override;
    void OnShowSummary(wxCommandEvent& event) override;
    void OnButtonsManager(wxCommandEvent& event) override;
    // The analysis panel's commands and the FFT window: true when id is one of them.
    bool RunAnalysisCommand(int id);
    void OnExport(wxCommandEvent& event) override;
    void OnQuit(wxCommandEvent& event) override;
    void OnConnexionDialog(wxCommandEvent& event) override;
    void OnConfigDialog(wxCommandEvent& event) override;
    void OnRegression(wxCommandEvent& event) override;
    void OnAbout(wxCommandEvent& event) override;
    void OnChangeFile(wxCommandEvent& event) override;
    void OnSliderFreq(wxScrollEvent& event) override;
    void GetCheckValues(wxCommandEvent& event) override;
    void OnSummaryChangeDir(wxTreeEvent& event) override;
    void OnSummaryDelete(wxCommandEvent& event) override;
    void OnSummaryCopyMove(wxCommandEvent& event) override;
    void OnSummaryShowWave(wxGridEvent& event) override;
    void OnSummaryChangeName(wxGridEvent& event) override;
    void OnSummaryShow(wxCommandEvent& event) override;
    void OnSummaryPrintSelection(wxCommandEvent& event) override;
    void OnSummaryFilter(wxCommandEvent& event) override;
    void OnSummaryFilterByDate(wxCalendarEvent& event) override;
    void OnLeyDialogData(wxCommandEvent& event) override;
    void OnLeyCalc(wxCommandEvent& event) override;

private:
    // Print, preview, logger: true when id is one of their commands.
    bool RunPrintOrLoggerCommand(int id);
    // The PrintMode of what is shown: the record's sheets, the summary
    // report, or (0) the pages already in the table.
    int ShownPrintMode() const;
    void PrintShownPages();
    void PreviewShownPages();
    void ReportUnfittedPages();
    // Asks for a file (the chooser, or the file dialog for patterns) and
    // makes its folder the record folder and current directory.
    bool ChooseFileToOpen(const RecordChooser& chooser, const wxString& patterns);
    // Asks for a log file and shows it over the client area.
    void ShowLoggerView();

    void LabelMenus();
    void LabelTools();
    void RestoreGeometry();
    void PrepareStatusBar();
    // Sizes the fields of a status bar this wide to the texts they show.
    void FitStatusFields(int width);
    // Opens the record named on the command line, if it names one.
    void OpenStartRecord();
    // A criteria submenu item opens the criterion dialog for its criterion;
    // false for any other command.
    bool OpenCriteriaDialog(int menuId);

    // Destroys the canvas if there is one and marks that there is none.
    void DestroyCanvas();
    // After a record failed to load, the status bar names none.
    void NameNoRecord();
    void LabelAnalysisPanel();
    void TickChannelBoxes();
    void PlaceRecordPanels(const wxSize& client);
    // Gives the canvas the screen's area; a sheet view is fitted again.
    void PlaceCanvas();
    void PrepareInformationGrid();
    // Every screen keeps its layout when the window changes size.
    void OnFrameSize(wxSizeEvent& event);
    // Keeps the folder of a record list that has just been made.
    void NoteRecordList();

    // --- Analysis panel commands ------------------------------------------
    void MoveShownWindow(int id);
    void ShowWave();
    void ShowFrequencyAnalysis();
    void ChooseFFTWindow();
    void EditNotes();
    // The panel's restore command (not the toolkit's un-maximising Restore).
    void RestoreAnalysis();
    void RunSignalCommand(int id);
    // The panel of a record whose derived signal is shown, the grid shown.
    void ShowDerivedPanel();
    // Channel bits of the panel for the record's channels 2-7.
    PanelButtonsMask ChannelPanelBits() const;

    wxWindow* PanelControl(int bit) const;
    wxCheckBox* ChannelBox(int channel) const;

    // Browser (tremolink_frame_browser*.cpp): the table rebuilt from the folder.
    void RescanBrowser();

    ScreenState m_screen = ScreenState::Start;
    RecordChooser m_chooseRecord;
    RecordChooser m_chooseLog;
    PrintRunner m_runPrinter = RunToolkitPrinter;

    BrowserPrompts m_prompts = StandardBrowserPrompts();
    int m_browserScans = 0;
    // The list of records last seen in m_ASt_Name and the folder it came from.
    wxArrayString m_recordList;
    wxString m_recordListFolder;
};
