/*
 * Runs the real program inside the test process and lets tests drive it through its own window.
 * StartProgram fills wxTheApp's argc and argv and calls OnInit; StopProgram destroys the main
 * frame and runs idle time until the deferred deletion clears m_MainFrame, and only then calls
 * OnExit. RestartProgram rewrites the settings file while no program runs, and ForgetProcessState
 * clears the globals a fresh process would not carry over. Settings are read back through a new
 * wxFileConfig on each query. The other helpers find controls by id, send them synthetic command,
 * check box, button and scroll events, and paint the current canvas into a memory bitmap.
 */
#include "tests/app_main/program_fixture.h"

#include "app/tremolink_app_settings.h"
#include "charts/my_canvas.h"
#include "state/globals.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace app_test {

namespace {

// Time given after start-up so that events queued while the window was built are handled before
// the test looks at it.
constexpr int kSettleMilliseconds = 120;

std::unique_ptr<wxFileConfig> OpenSettingsFile()
{
    // Empty application and vendor names with an explicit local file and wxCONFIG_USE_LOCAL_FILE,
    // so this object reads and writes only the file at SettingsPath().
    auto file = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, SettingsPath(),
                                               wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // Values are written and read back literally; without this a stored value holding $NAME would
    // be expanded on read.
    file->SetExpandEnvVars(false);
    return file;
}

// What a new process would start with besides the settings.
void ForgetProcessState()
{
    // Globals live as long as the test process, so without this the record list and names from the
    // previous run would still be there after a restart.
    m_ASt_Name.Clear();
    m_FileName.clear();
    m_FileStart.clear();
}

}  // namespace

void RunIdleTime()
{
    // Several passes, because handling one idle pass can leave work for the next; ProcessIdle also
    // deletes windows that were told to Destroy.
    for (int i = 0; i < 5; ++i)
        wxTheApp->ProcessIdle();
}

void Pump(int milliseconds)
{
    // The do-while yields at least once, even for zero milliseconds. Yield(true) does nothing
    // rather than recursing when a yield is already running. The 5 ms sleeps mean Pump(20) makes
    // about four passes.
    wxStopWatch watch;
    do {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (watch.Time() < milliseconds);
}

void StopProgram()
{
    // When no program is running there is nothing to destroy, and the check below still passes.
    if (m_MainFrame != nullptr) {
        m_MainFrame->Destroy();
        // Destroy only schedules the deletion; the idle passes delete the frame, and the check
        // below relies on that deletion resetting m_MainFrame.
        RunIdleTime();
    }
    // A failing ASSERT returns from this function, so OnExit is skipped while the frame still
    // exists.
    ASSERT_EQ(m_MainFrame, nullptr) << "the main window outlived its Destroy";
    wxTheApp->OnExit();
}

void StartProgram(const std::vector<std::string>& arguments)
{
    // argv[0] is the program's name, so the given arguments start at argv[1]; one argument gives
    // an argc of 2.
    std::vector<std::string> words = {"tremolink"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers point into the strings of words, which stays unchanged and alive until the end
    // of this function.
    for (std::string& word : words)
        argv.push_back(word.data());
    wxTheApp->argc = static_cast<int>(argv.size());
    wxTheApp->argv.Init(wxTheApp->argc, argv.data());
    // On failure the ASSERTs return at once, so the test does not pump a program that did not
    // start.
    ASSERT_TRUE(wxTheApp->OnInit());
    ASSERT_NE(m_MainFrame, nullptr);
    Pump(kSettleMilliseconds);
}

void RestartProgram(const StoredEntries& stored, const std::vector<std::string>& arguments)
{
    StopProgram();
    // The old file goes first, so an empty list of entries leaves no settings file at all; a
    // failed remove of a missing file is ignored.
    std::remove(SettingsPath().c_str());
    if (!stored.empty()) {
        auto file = OpenSettingsFile();
        for (const auto& [key, value] : stored)
            file->Write(wxString::FromUTF8(key), wxString::FromUTF8(value));
        // Flushed to disk before the program starts and reads the file; the config object is
        // closed at the end of the block.
        file->Flush();
    }
    ForgetProcessState();
    StartProgram(arguments);
}

void RestartKeepingSettings(const std::vector<std::string>& arguments)
{
    StopProgram();
    ForgetProcessState();
    StartProgram(arguments);
}

// A test that uses the frame without starting the program first gets it started with no arguments.
TremolinkFrame& Frame()
{
    if (m_MainFrame == nullptr)
        StartProgram();
    return *m_MainFrame;
}

std::string SettingsPath()
{
    // The per-user file that wxFileConfig uses for this application name, placed by the platform's
    // rules.
    return wxFileConfig::GetLocalFileName(kSettingsAppName).utf8_string();
}

bool IsStored(const std::string& key)
{
    // Each query opens the file afresh, so it sees what is on disk now rather than an earlier
    // read.
    return OpenSettingsFile()->Exists(wxString::FromUTF8(key));
}

wxString StoredText(const std::string& key)
{
    return OpenSettingsFile()->Read(wxString::FromUTF8(key), wxString());
}

long StoredNumber(const std::string& key)
{
    return OpenSettingsFile()->ReadLong(wxString::FromUTF8(key), 0);
}

TempFolder::TempFolder()
{
    const std::string home = wxGetHomeDir().utf8_string();
    std::string pattern = home + "/records-XXXXXX";
    // mkdtemp replaces the six X characters in place with unique ones and creates the folder.
    const char* made = mkdtemp(pattern.data());
    // The test is marked as failed but keeps running.
    if (made == nullptr)
        ADD_FAILURE() << "cannot make a folder in " << home;
    m_path = made != nullptr ? made : home;
}

TempFolder::~TempFolder()
{
    // The program may be standing in the folder; step out before it goes.
    wxSetWorkingDirectory(wxGetHomeDir());
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& name, const sistest::RecordSpec& spec) const
{
    // A failing ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(sistest::WriteRecord(spec, File(name))) << File(name);
}

void Choose(int id)
{
    // The event goes straight to the frame's handler as if the item or tool had been picked; any
    // check of whether the command is enabled is left to the handler.
    wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, id);
    event.SetEventObject(&Frame());
    Frame().GetEventHandler()->ProcessEvent(event);
}

void Click(wxCheckBox* box, bool ticked)
{
    // SetValue sends no event, so the tick is set first and the handler reads the new state from
    // the box.
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_COMMAND_CHECKBOX_CLICKED, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    // Sent through the box's own handler, so it travels up the parent chain as a real click would.
    box->GetEventHandler()->ProcessEvent(event);
}

const std::array<int, 19> kPanelButtons = {1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1049,
                                           1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059};

void Press(int id)
{
    wxWindow* button = ControlById(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    // Lets the work that the button started run before the test checks its effects.
    Pump(20);
}

void MoveSlider(int position)
{
    // Unchecked cast: the id must belong to a slider.
    auto* slider = static_cast<wxSlider*>(ControlById(GUIFrame::ID_SLIDER_FFT));
    slider->SetValue(position);
    // SetValue sends no event, so a scroll event carrying the same position is sent by hand.
    wxScrollEvent event(wxEVT_SCROLL_CHANGED, slider->GetId(), position, wxHORIZONTAL);
    event.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(event);
}

bool ToolEnabled(int id)
{
    return Frame().GetToolBar()->GetToolEnabled(id);
}

bool MenuEnabled(int id)
{
    return Frame().GetMenuBar()->IsEnabled(id);
}

wxString ToolTipOf(int id)
{
    wxWindow* control = ControlById(id);
    // A control that has not been built gives an empty text instead of a null dereference.
    return control != nullptr ? control->GetToolTipText() : wxString();
}

wxString MenuLabel(int id)
{
    return Frame().GetMenuBar()->GetLabel(id);
}

wxWindow* ControlById(int id)
{
    // Searches the frame and all its descendants; null when no window has the id.
    return Frame().FindWindow(id);
}

std::vector<wxCheckBox*> AnalysisCheckBoxes()
{
    std::vector<wxCheckBox*> boxes;
    wxWindow* panel = ControlById(GUIFrame::ID_PANEL_ANALYSIS);
    // The analysis panel must already be built. Only its direct children count, in the order the
    // panel holds them.
    for (wxWindow* child : panel->GetChildren()) {
        if (auto* box = dynamic_cast<wxCheckBox*>(child))
            boxes.push_back(box);
    }
    return boxes;
}

wxStaticText* DataTitle()
{
    // The title is made just before the first data line.
    wxWindow* panel = ControlById(GUIFrame::ID_PANEL_ANALYSIS);
    wxStaticText* previous = nullptr;
    // Returns the last static text before the ID_LABEL_DATA1 child; null when that child is
    // missing or no text comes before it.
    for (wxWindow* child : panel->GetChildren()) {
        if (child->GetId() == GUIFrame::ID_LABEL_DATA1)
            return previous;
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            previous = text;
    }
    return nullptr;
}

wxWindow* ParentOrNull(wxWindow* control)
{
    return control != nullptr ? control->GetParent() : nullptr;
}

wxGrid* InformationGrid()
{
    return static_cast<wxGrid*>(ControlById(GUIFrame::ID_GRID_DATA));
}

wxString StatusField(int field)
{
    return Frame().GetStatusBar()->GetStatusText(field);
}

wxImage RenderCanvas()
{
    // With no canvas the image is invalid, so IsOk() is false.
    if (canvas == nullptr)
        return wxImage();
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
        // The DC is closed at the end of the block, so the bitmap is released before it is
        // converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        canvas->OnDraw(dc);
    }
    return bitmap.ConvertToImage();
}

}  // namespace app_test
