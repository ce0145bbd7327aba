// The program started and ended inside the test process as its users start
// and end it, its settings file, folders of records made by the test writer,
// and the main window's controls as the user sees them.
#pragma once

#include "app/tremolink_frame.h"
#include "tools/sis_writer/sis_writer.h"

#include <wx/image.h>
#include <wx/string.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

class wxCheckBox;
class wxGrid;
class wxStaticText;

namespace app_test {

using StoredEntries = std::vector<std::pair<std::string, std::string>>;

// --- The program ---------------------------------------------------------
// Ends it as the Exit command does: the window goes (and stores its
// geometry), then the settings are written.
void StopProgram();
// Starts it with these arguments after the program's name.
void StartProgram(const std::vector<std::string>& arguments = {});
// Stops it, replaces the stored settings by these entries (none: an empty
// store) and starts it again, as a new process would.
void RestartProgram(const StoredEntries& stored = {},
                    const std::vector<std::string>& arguments = {});
// Stops and starts it on the settings it wrote.
void RestartKeepingSettings(const std::vector<std::string>& arguments = {});

TremolinkFrame& Frame();
// Lets the toolkit handle what is pending for about this long.
void Pump(int milliseconds);
// The deferred deletions of the toolkit (a window that was told to go).
void RunIdleTime();

// --- The settings file -----------------------------------------------------
std::string SettingsPath();
// What the last exit left in the file; empty or 0 when the key is absent.
bool IsStored(const std::string& key);
wxString StoredText(const std::string& key);
long StoredNumber(const std::string& key);

// --- Records -----------------------------------------------------------------
// A temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Writes a record of the test writer under this name; fails the test if it cannot.
    void Write(const std::string& name, const sistest::RecordSpec& spec) const;

private:
    std::string m_path;
};

// --- Commands and controls -------------------------------------------------
// A menu item or a tool chosen by the user.
void Choose(int id);
// A click on a check box of the analysis panel after setting its tick.
void Click(wxCheckBox* box, bool ticked);
void MoveSlider(int position);
// A click on a button of the frame's panels.
void Press(int id);
// The buttons of the analysis panel, by id.
extern const std::array<int, 19> kPanelButtons;

bool ToolEnabled(int id);
bool MenuEnabled(int id);
// Every tool (with the spectrum's combo box and slider) and every menu
// item of the main window, by id.
inline const int kTools[] = {1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030};
inline const int kMenuItems[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                                 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017};
wxString ToolTipOf(int id);
wxString MenuLabel(int id);
wxWindow* ControlById(int id);
// The window holding a control; null for a control not built.
wxWindow* ParentOrNull(wxWindow* control);
// The ten check boxes of the analysis panel: channels 1-7, Wave, Math 1, Math 2.
std::vector<wxCheckBox*> AnalysisCheckBoxes();
// The data box's title (it has no window id).
wxStaticText* DataTitle();
wxGrid* InformationGrid();
wxString StatusField(int field);

// --- The canvas ----------------------------------------------------------------
// The current canvas's paint, drawn into an image of its client size.
wxImage RenderCanvas();

}  // namespace app_test
