// The analysis panel's commands on records of every kind made by the test
// writer: the view code, the enabling, the result lines, the time window and
// what the canvas drew.
#include "charts/my_canvas.h"
#include "dialogs/change_notes_dialog.h"
#include "dialogs/filter_dialog.h"
#include "dialogs/user_message.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace app_test;

namespace {


// IsThisEnabled reads a button's own enabled flag, whatever state its parent is in. The result
// holds only the ids from kPanelButtons whose flag is on.
std::set<int> EnabledButtons()
{
    std::set<int> enabled;
    for (int id : kPanelButtons)
        if (ControlById(id)->IsThisEnabled())
            enabled.insert(id);
    return enabled;
}

// Check boxes 1-7, Wave, Math 1, Math 2 that are enabled, by position.
std::vector<bool> EnabledBoxes()
{
    std::vector<bool> enabled;
    for (wxCheckBox* box : AnalysisCheckBoxes())
        enabled.push_back(box->IsThisEnabled());
    return enabled;
}

// Thin lines are antialiased into light shades of their colour: a pixel
// counts when the components the colour has stand clearly above the others
// (grids and texts are grey or black).
bool TintedToward(const wxImage& image, int x, int y, const wxColour& colour)
{
    // With red (255, 0, 0) as the colour, the pixel (230, 150, 150) gives 230 - 150 = 80 and
    // counts, while (200, 190, 190) gives 10 and does not. A grey pixel gives 0.
    const int pixel[3] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    const int wanted[3] = {colour.Red(), colour.Green(), colour.Blue()};
    int lowestHigh = 255;
    int highestLow = 0;
    for (int c = 0; c < 3; ++c) {
        if (wanted[c] > 127)
            lowestHigh = std::min(lowestHigh, pixel[c]);
        else
            highestLow = std::max(highestLow, pixel[c]);
    }
    return lowestHigh - highestLow >= 40;
}

// Pixels of the colour in each of `bands` horizontal bands of the canvas.
std::vector<int> PixelsPerBand(const wxImage& image, const wxColour& colour, int bands,
                               int left = 0, int right = -1)
{
    std::vector<int> counts(bands, 0);
    // A negative right edge stands for the full width of the image.
    if (right < 0)
        right = image.GetWidth();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = left; x < right; ++x)
            if (TintedToward(image, x, y, colour))
                ++counts[std::min(y * bands / image.GetHeight(), bands - 1)];
    return counts;
}

// Whether the canvas's scroll bar along `orient` has anywhere to go (the
// toolkit shows it then).
bool ScrollBarHasRoom(int orient)
{
    // A range larger than the thumb means the view can move along that axis.
    return canvas->GetScrollRange(orient) > canvas->GetScrollThumb(orient);
}

class AnalysisCommands : public ::testing::Test {
protected:
    // Each test starts from a fresh program. Messages for the user go into `messages` as
    // "caption|text", so they can be counted and read without any dialog showing.
    void SetUp() override
    {
        RestartProgram();
        SetUserMessageSink([this](const wxString& text, const wxString& caption) {
            messages.push_back(caption + "|" + text);
        });
    }
    // Removes the sink so that later tests do not write into a fixture that no longer exists.
    void TearDown() override { SetUserMessageSink(nullptr); }

    // Writes the record into the temporary folder and sets the criterion before the program
    // starts, then requires the start view.
    void Open(const sistest::RecordSpec& spec, int criterion = 0)
    {
        folder.Write("0000002A.sis", spec);
        m_Conf_Criteria = criterion;
        StartProgram({folder.File("0000002A.sis")});
        ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    }
    // Stops any program already running, so Open can be called more than once in a test.
    void StartProgram(const std::vector<std::string>& arguments)
    {
        StopProgram();
        app_test::StartProgram(arguments);
    }

    TempFolder folder;
    std::vector<wxString> messages;
};

// Three channels: two sines and one burst, lasting `seconds`.
sistest::RecordSpec Event3(int seconds = 4)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, seconds);
    spec.channels[0].signal = sistest::Sine(20.0, 5.0);
    spec.channels[1].signal = sistest::Sine(35.0, 3.0);
    spec.channels[2].signal = sistest::Burst(0.5, 12.0, 8.0, 0.5);
    return spec;
}

}  // namespace

// On a 4-second record the window spans 0 to 4000. The enabled buttons and check boxes must be
// exactly the listed sets, and each of the three ticked channels must draw its own trace.
TEST_F(AnalysisCommands, ShowWaveOnAnEventRecordDrawsEveryTickedChannel)
{
    Open(Event3());
    Press(1050);
    EXPECT_EQ(m_CtrlCanvas, VIEW_EVENT_TIME);
    EXPECT_EQ(m_ShowStart, 0);
    EXPECT_EQ(m_ShowEnd, 4000);
    EXPECT_EQ(EnabledButtons(), (std::set<int>{1033, 1035, 1036, 1037, 1038, 1039, 1040, 1049,
                                               1050, 1051, 1052, 1053, 1055, 1056, 1057, 1058}));
    EXPECT_EQ(EnabledBoxes(), (std::vector<bool>{true, true, true, false, false, false, false,
                                                 true, true, false}));
    EXPECT_TRUE(InformationGrid()->IsShown());
    EXPECT_EQ(m_PanelInfoLegend1, "Wave");
    EXPECT_EQ(m_PanelInfoLine1[0], "-");

    const wxImage image = RenderCanvas();
    // Each channel takes a third of the canvas. Counting more tinted pixels than the image is wide
    // means a trace crosses that band.
    const std::vector<int> bands = PixelsPerBand(image, m_Conf_Colors[COLOUR_LINE1], 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(bands[k], image.GetWidth()) << "band " << k;

    // Channel 2 unticked: two bands, the traces of channels 1 and 3.
    Click(AnalysisCheckBoxes()[1], false);
    EXPECT_FALSE(m_IsChShow[1]);
    const std::vector<int> two = PixelsPerBand(RenderCanvas(), m_Conf_Colors[COLOUR_LINE1], 2);
    EXPECT_GT(two[0], image.GetWidth());
    EXPECT_GT(two[1], image.GetWidth());
}

// Tick box 9 and button 1059 follow the record kind and criterion 3. A monitor record keeps 1051
// off, and its window ends at 600000.
TEST_F(AnalysisCommands, EnablingFollowsTheRecordKindAndTheCriterion)
{
    Open(sistest::MakeKBfShortRecord(1024, 4), 3);
    Press(1050);
    EXPECT_EQ(m_CtrlCanvas, VIEW_EVENT_TIME);
    EXPECT_TRUE(AnalysisCheckBoxes()[9]->IsThisEnabled()) << "Math 2 of a KBf-short record";
    EXPECT_TRUE(ControlById(1059)->IsThisEnabled()) << "weighting with criterion 3";

    Open(sistest::MakeMonitorRecord(3, 600), 3);
    Press(1050);
    EXPECT_EQ(m_CtrlCanvas, VIEW_MONITOR);
    EXPECT_FALSE(ControlById(1051)->IsThisEnabled());
    EXPECT_EQ(m_ShowEnd, 600000);
    EXPECT_GT(PixelsPerBand(RenderCanvas(), m_Conf_Colors[COLOUR_LINE1], 1)[0], 100);

    // No channel ticked: the grid alone, and no division by zero.
    Click(AnalysisCheckBoxes()[0], false);
    Click(AnalysisCheckBoxes()[1], false);
    Click(AnalysisCheckBoxes()[2], false);
    EXPECT_EQ(PixelsPerBand(RenderCanvas(), m_Conf_Colors[COLOUR_LINE1], 1)[0], 0);
}

// A 95 record shows a first window of 0 to 120000, longer than the record, and pressing 1040 must
// not move its start below 0.
TEST_F(AnalysisCommands, LongTermRecordWindowNeverStartsBeforeZero)
{
    Open(sistest::MakeKBfLongRecord(95));
    Press(1050);
    EXPECT_EQ(m_CtrlCanvas, VIEW_KBF_LONG);
    EXPECT_EQ(m_ShowStart, 0);
    EXPECT_EQ(m_ShowEnd, 120000);
    EXPECT_TRUE(AnalysisCheckBoxes()[8]->IsThisEnabled());
    EXPECT_TRUE(AnalysisCheckBoxes()[9]->IsThisEnabled());
    Press(1040);
    EXPECT_EQ(m_ShowStart, 0);
    EXPECT_EQ(m_ShowEnd, 120000);
    EXPECT_GT(PixelsPerBand(RenderCanvas(), m_Conf_Colors[COLOUR_LINE1], 1)[0], 100);

    Press(1036);   // zoom in, then to the end: inside the record
    Press(1040);
    EXPECT_GE(m_ShowStart, 0);
    // Once the window is zoomed, its end stops at the record's end, 95000.
    EXPECT_EQ(m_ShowEnd, 95000);
}

// The window 2000 to 6000 has a span of 4000, so each press of 1039 moves it by 2000 and clears
// the cursor mark to -1. The record ends at 10000, so the window goes no further than 6000 to
// 10000.
TEST_F(AnalysisCommands, NavigationMovesTheWindowByHalfItsSpan)
{
    Open(Event3(10));
    Press(1050);
    m_ShowStart = 2000;
    m_ShowEnd = 6000;
    m_PosCursorMark1 = 3000.0f;
    Press(1039);
    EXPECT_EQ(m_ShowStart, 4000);
    EXPECT_EQ(m_ShowEnd, 8000);
    EXPECT_FLOAT_EQ(m_PosCursorMark1, -1.0f);
    Press(1039);
    // The first of these two presses reaches 6000 to 10000; the second cannot go past the end and
    // leaves the window there.
    Press(1039);
    EXPECT_EQ(m_ShowStart, 6000);
    EXPECT_EQ(m_ShowEnd, 10000);
    // 1037 and 1040 jump to either end and keep the span of 4000.
    Press(1037);
    EXPECT_EQ(m_ShowStart, 0);
    EXPECT_EQ(m_ShowEnd, 4000);
    Press(1040);
    EXPECT_EQ(m_ShowStart, 6000);
    EXPECT_EQ(m_ShowEnd, 10000);
}

// A 10-second record offers windows from "1 s" to "10 s" with the last one chosen, so the FFT
// window is 10 * 1024. Each channel's peak is read out as its frequency.
TEST_F(AnalysisCommands, FrequencyAnalysisListsWindowsAndReadsOut)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 10);
    spec.channels[0].signal = sistest::Sine(12.0, 5.0);
    spec.channels[1].signal = sistest::Sine(40.0, 5.0);
    spec.channels[2].signal = sistest::Sine(80.0, 5.0);
    Open(spec);
    Press(1053);
    EXPECT_EQ(m_CtrlCanvas, VIEW_FREQUENCY_ANALYSIS);
    auto* combo = static_cast<wxComboBox*>(ControlById(GUIFrame::ID_COMBO_FFT));
    ASSERT_EQ(combo->GetCount(), 4u);
    EXPECT_EQ(combo->GetString(0), "1 s");
    EXPECT_EQ(combo->GetString(3), "10 s");
    EXPECT_EQ(combo->GetSelection(), 3);
    EXPECT_TRUE(ToolEnabled(1029));
    EXPECT_TRUE(ToolEnabled(1030));
    EXPECT_EQ(m_FFTWindow, 10 * 1024);
    EXPECT_EQ(m_StartFFT, 0);
    EXPECT_EQ(EnabledButtons(), (std::set<int>{1049}));
    EXPECT_EQ(m_PanelInfoLegend1, "FFT Peak");

    // The peak lines are filled in only when the canvas draws.
    RenderCanvas();
    EXPECT_EQ(m_PanelInfoLine1[0], "12 Hz");
    EXPECT_EQ(m_PanelInfoLine1[1], "40 Hz");
    EXPECT_EQ(m_PanelInfoLine1[2], "80 Hz");

    // SetSelection sends no event, so the selection event is built and sent here by hand. Choosing
    // index 2 gives a window of 5 * 1024.
    combo->SetSelection(2);
    wxCommandEvent chosen(wxEVT_COMMAND_COMBOBOX_SELECTED, GUIFrame::ID_COMBO_FFT);
    chosen.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(m_FFTWindow, 5 * 1024);
    EXPECT_EQ(m_StartFFT, 0);

    // Leaving through 1049 goes back to the start view and disables tool 1029.
    Press(1049);
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    EXPECT_FALSE(ToolEnabled(1029));
}

// Whether the frequency view comes straight from the start sheet or by way of the time view, wheel
// and scroll-bar events must leave it unscrolled and with no room to scroll.
TEST_F(AnalysisCommands, FrequencyAnalysisNeverScrollsWhicheverViewCameBefore)
{
    Open(Event3());
    for (bool throughTimeView : {false, true}) {
        Press(1049);
        // The start sheet scrolls its page.
        ASSERT_TRUE(ScrollBarHasRoom(wxVERTICAL));
        if (throughTimeView)
            Press(1050);
        Press(1053);
        ASSERT_EQ(m_CtrlCanvas, VIEW_FREQUENCY_ANALYSIS);
        const std::string context = throughTimeView ? "through the time view" : "from the start sheet";
        // A turn of the wheel, then the steps a scroll bar would take.
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        // A rotation of -120 with a delta of 120 is one notch of the wheel downward.
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(wheel);
        for (wxEventType type : {wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEDOWN,
                                 wxEVT_SCROLLWIN_BOTTOM}) {
            wxScrollWinEvent step(type, 0, wxVERTICAL);
            step.SetEventObject(canvas);
            canvas->GetEventHandler()->ProcessEvent(step);
        }
        // Lets the queued events run before the view is checked.
        Pump(20);
        EXPECT_EQ(canvas->GetViewStart(), wxPoint(0, 0)) << context;
        // A virtual size equal to the client size leaves nothing to scroll to.
        EXPECT_EQ(canvas->GetVirtualSize(), canvas->GetClientSize()) << context;
        EXPECT_FALSE(ScrollBarHasRoom(wxVERTICAL)) << context;
        EXPECT_FALSE(ScrollBarHasRoom(wxHORIZONTAL)) << context;
    }
}

TEST_F(AnalysisCommands, FrequencyAnalysisOfARecordWithoutLength)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(2, 1024, 1);
    Open(spec);
    // Set after loading, so the record still opens and only its length reads as zero. The combo
    // must stay empty, the window must be 0, and drawing must still succeed.
    m_SISTime = 0;   // what a record of 0 s leaves
    Press(1053);
    EXPECT_EQ(static_cast<wxComboBox*>(ControlById(GUIFrame::ID_COMBO_FFT))->GetCount(), 0u);
    EXPECT_EQ(m_FFTWindow, 0);
    EXPECT_TRUE(RenderCanvas().IsOk());
}

// A fourth channel with transducer type 3 and axis 3 is added. The derivative line lists channels
// 1 to 3 in g and leaves out channel 4; 1058 brings channel 4 in and turns off the math scale;
// 1054 clears the result.
TEST_F(AnalysisCommands, SignalCommandsListTheChannelsTheyComputed)
{
    sistest::RecordSpec spec = Event3();
    sistest::ChannelSpec microphone;
    microphone.transducerType = 3;
    microphone.axis = 3;
    microphone.signal = sistest::Sine(30.0, 50.0);
    spec.channels.push_back(microphone);
    Open(spec);
    Press(1050);

    Press(1056);
    const wxString derivative = StatusField(2);
    EXPECT_TRUE(derivative.StartsWith("Math: Derivative - Math Peak: Ch1: ")) << derivative;
    EXPECT_TRUE(derivative.Contains(" g Ch3: ")) << derivative;
    EXPECT_FALSE(derivative.Contains("Ch4")) << derivative;
    EXPECT_TRUE(derivative.Contains(" g")) << derivative;
    EXPECT_TRUE(m_IsMath1Calc);
    EXPECT_TRUE(m_ApplyMathScale);
    // While a math result is shown, only these buttons stay enabled, and 1056 is not among them.
    EXPECT_EQ(EnabledButtons(), (std::set<int>{1033, 1035, 1036, 1037, 1038, 1039, 1040, 1054}));
    EXPECT_GT(PixelsPerBand(RenderCanvas(), m_Conf_Colors[COLOUR_LINE2], 1)[0], 100);

    Press(1058);
    EXPECT_TRUE(StatusField(2).Contains(" Ch4: ")) << StatusField(2);
    EXPECT_FALSE(m_ApplyMathScale);

    Press(1054);
    EXPECT_FALSE(m_IsMath1Calc);
    EXPECT_EQ(StatusField(2), "");
    EXPECT_EQ(m_PanelInfoLine2[0], "-");
    EXPECT_TRUE(ControlById(1056)->IsThisEnabled());
}

// Maximising and then restoring the window must keep the derived result, its status line, and 1056
// disabled.
TEST_F(AnalysisCommands, UnMaximisingTheWindowLeavesTheDerivedSignalShown)
{
    Open(Event3());
    Press(1050);
    Press(1056);
    const wxString result = StatusField(2);
    ASSERT_TRUE(m_IsMath1Calc);

    // The toolkit's own restore, as any code that un-maximises the window calls it.
    wxTopLevelWindow& window = Frame();
    window.Maximize();
    Pump(20);
    window.Restore();
    Pump(20);
    EXPECT_TRUE(m_IsMath1Calc);
    EXPECT_EQ(StatusField(2), result);
    EXPECT_FALSE(ControlById(1056)->IsThisEnabled());
}

TEST_F(AnalysisCommands, WeightingARecordItCannotWeightSaysSo)
{
    // Criterion 3 with a 3-second record: the weighting must raise one message and leave the
    // result line, the math flag and the channel ticks as they were.
    Open(Event3(3), 3);   // 3 s: not a power of two
    Press(1050);
    ASSERT_TRUE(ControlById(1059)->IsThisEnabled());
    const bool shownBefore[3] = {m_IsChShow[0], m_IsChShow[1], m_IsChShow[2]};
    Press(1059);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(StatusField(2), "");
    EXPECT_FALSE(m_IsMath1Calc);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_IsChShow[i], shownBefore[i]);

    Open(Event3(4), 3);
    Press(1050);
    Press(1059);
    // `messages` is kept across Open, so a count still at one means the 4-second record raised no
    // message.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(StatusField(2).StartsWith("Math: DIN4150-Annex E - Zeile 1 - Math Peak: Ch1: "))
        << StatusField(2);
    EXPECT_TRUE(m_IsMath1Calc);
}

namespace {

// Returns the first top-level window of type Dialog, or null when there is none.
template <typename Dialog>
Dialog* OpenDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window))
            return dialog;
    return nullptr;
}

// Sends the click event straight to the button's handler, so the dialog does not need to be shown.
void ClickButton(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Runs `act` on the dialog of type Dialog once its modal loop runs.
template <typename Dialog, typename Act>
void WhenShown(Act act)
{
    // CallAfter runs `act` from the event loop that the modal dialog starts, after Press has
    // opened it, so WhenShown has to be called before Press.
    wxTheApp->CallAfter([act] {
        Dialog* dialog = OpenDialog<Dialog>();
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

wxString Label(wxWindow* dialog, int id)
{
    return dialog->FindWindow(id)->GetLabel();
}

}  // namespace

// Only the chosen type and the OK button decide the outcome. Band-pass at 600 reaches the globals
// as 512; OK with no type gives type 0 and keeps the cut-off; Cancel gives type 0 and leaves the
// frequency at 77.
TEST_F(AnalysisCommands, FilterDialogChoicesReachTheGlobals)
{
    struct Case {
        int chosen;   // 0: none
        int cutOff;
        int typeBefore;
        bool ok;
        int type, frequency;
    };
    const Case cases[] = {
        {FilterDialog::ID_LOW_PASS, 100, 0, true, 1, 100},
        {FilterDialog::ID_BAND_PASS, 600, 0, true, 3, 512},
        {FilterDialog::ID_HIGH_PASS, 20, 0, true, 2, 20},
        {0, 250, 2, true, 0, 250},               // OK with no type: no filter
        {FilterDialog::ID_LOW_PASS, 300, 2, false, 0, 77},   // Cancel
    };
    for (const Case& c : cases) {
        // Setting the globals before each case shows what the dialog writes and what it leaves
        // alone.
        m_TypeFilter = c.typeBefore;
        m_FilterFrequency = 77;
        FilterDialog dialog(&Frame());
        EXPECT_EQ(Label(&dialog, FilterDialog::ID_FILTERS_HEADING), "FILTERS");
        EXPECT_EQ(Label(&dialog, FilterDialog::ID_LOW_PASS), "Low-Pass");
        EXPECT_EQ(Label(&dialog, FilterDialog::ID_CUT_OFF_HEADING), "Cut-Off frequency");
        auto* spin = static_cast<wxSpinCtrl*>(dialog.FindWindow(FilterDialog::ID_CUT_OFF));
        EXPECT_EQ(spin->GetValue(), 100);
        for (int id : {FilterDialog::ID_LOW_PASS, FilterDialog::ID_HIGH_PASS, FilterDialog::ID_BAND_PASS})
            EXPECT_FALSE(static_cast<wxRadioButton*>(dialog.FindWindow(id))->GetValue()) << id;
        if (c.chosen != 0)
            static_cast<wxRadioButton*>(dialog.FindWindow(c.chosen))->SetValue(true);
        spin->SetValue(c.cutOff);
        ClickButton(&dialog, c.ok ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(m_TypeFilter, c.type) << c.chosen << " " << c.ok;
        EXPECT_EQ(m_FilterFrequency, c.frequency) << c.chosen << " " << c.ok;
    }

    // The close box counts as Cancel.
    m_TypeFilter = 2;
    // Shown modeless so that Close runs the same way as the close box would.
    FilterDialog dialog(&Frame());
    dialog.Show();
    dialog.Close();
    EXPECT_EQ(m_TypeFilter, 0);
}

// After OK with low-pass, the result line gives the type and Fc and lists channels 1 and 3 among
// the results, with no math scale.
TEST_F(AnalysisCommands, FilterCommandAppliesTheChosenFilterOnly)
{
    Open(Event3());
    Press(1050);
    WhenShown<FilterDialog>([](FilterDialog* dialog) {
        static_cast<wxRadioButton*>(dialog->FindWindow(FilterDialog::ID_LOW_PASS))->SetValue(true);
        ClickButton(dialog, wxID_OK);
    });
    Press(1055);
    const wxString line = StatusField(2);
    EXPECT_TRUE(line.StartsWith("Math: Low-Pass - Fc= 100 Hz - Math Peak: Ch1: ")) << line;
    EXPECT_TRUE(line.Contains(" Ch3: ")) << line;
    EXPECT_TRUE(m_IsMath1Calc);
    EXPECT_FALSE(m_ApplyMathScale);

    // Cancelled: the earlier filter stays, with its line and enabling.
    const std::set<int> enabled = EnabledButtons();
    WhenShown<FilterDialog>([](FilterDialog* dialog) { ClickButton(dialog, wxID_CANCEL); });
    Press(1055);
    EXPECT_EQ(StatusField(2), line);
    EXPECT_EQ(EnabledButtons(), enabled);
    EXPECT_TRUE(m_IsMath1Calc);
}

// "café" is 4 characters but 5 bytes in UTF-8. Followed by 26 spaces it comes to the same 31 bytes
// as "second" with 25 spaces.
TEST_F(AnalysisCommands, NotesDialogRewritesTheRecord)
{
    sistest::RecordSpec spec = Event3();
    spec.note1 = "first";
    spec.note2 = "second";
    spec.notePost = "post";
    Open(spec);
    WhenShown<ChangeNotesDialog>([](ChangeNotesDialog* dialog) {
        EXPECT_EQ(Label(dialog, ChangeNotesDialog::ID_NOTE1_LABEL), "Note 1");
        EXPECT_EQ(Label(dialog, ChangeNotesDialog::ID_NOTE3_LABEL), "Note 3");
        auto* note1 = static_cast<wxTextCtrl*>(dialog->FindWindow(ChangeNotesDialog::ID_NOTE1_TEXT));
        EXPECT_EQ(note1->GetValue(), "first");
        note1->ChangeValue(wxString::FromUTF8("café"));
        ClickButton(dialog, wxID_OK);
    });
    Press(1052);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(m_SISNote1, wxString::FromUTF8("café") + wxString(' ', 26));
    EXPECT_EQ(m_SISNote2, "second" + wxString(' ', 25));
    const wxString written = m_SISNote1;
    m_SISNote1.clear();
    // Clearing the note and reloading the file shows that the new note reached the disk and was
    // not only kept in memory.
    ASSERT_TRUE(Functions().LoadSIStoMEM(false));
    EXPECT_EQ(m_SISNote1, written);

    // Cancel writes nothing.
    const std::string path = folder.File("0000002A.sis");
    // The file's bytes are read before the cancelled edit so they can be compared afterwards.
    std::ifstream before(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(before)), {});
    WhenShown<ChangeNotesDialog>([](ChangeNotesDialog* dialog) {
        static_cast<wxTextCtrl*>(dialog->FindWindow(ChangeNotesDialog::ID_NOTE2_TEXT))->ChangeValue("x");
        // EndModal with wxID_CANCEL ends the dialog as Cancel without any button.
        dialog->EndModal(wxID_CANCEL);
    });
    Press(1052);
    std::ifstream after(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), bytes);
    EXPECT_EQ(m_SISNote2, "second" + wxString(' ', 25));

    // A record that has gone: the message, the globals as they were.
    std::remove(path.c_str());
    WhenShown<ChangeNotesDialog>([](ChangeNotesDialog* dialog) { ClickButton(dialog, wxID_OK); });
    Press(1052);
    ASSERT_EQ(messages.size(), 1u);
    // The message caption is "Tremolink" and its text is "Notes"; the note stays as it was last
    // written.
    EXPECT_EQ(messages[0], "Tremolink|Notes");
    EXPECT_EQ(m_SISNote1, written);
}

// The KBf curves, drawn in COLOUR_LINE4, appear only while both box 9 and box 7 are ticked.
TEST_F(AnalysisCommands, KBfCurvesOfAShortRecordShowOnlyWithTheWave)
{
    Open(sistest::MakeKBfShortRecord(1024, 4));
    Press(1050);
    const wxColour kbf = m_Conf_Colors[COLOUR_LINE4];
    Click(AnalysisCheckBoxes()[9], false);
    EXPECT_EQ(PixelsPerBand(RenderCanvas(), kbf, 1)[0], 0);
    Click(AnalysisCheckBoxes()[9], true);
    EXPECT_GT(PixelsPerBand(RenderCanvas(), kbf, 1)[0], 100);
    Click(AnalysisCheckBoxes()[7], false);   // Wave off: no KBf(t) either
    EXPECT_EQ(PixelsPerBand(RenderCanvas(), kbf, 1)[0], 0);
}

TEST_F(AnalysisCommands, BrowserWaveformShowsEveryChannelWhateverTheTicks)
{
    Open(Event3());
    Press(1050);
    Click(AnalysisCheckBoxes()[1], false);
    // The view is set directly and refreshed. Every channel must draw in its third of the canvas,
    // even though channel 2 is unticked.
    m_CtrlCanvas = VIEW_BROWSER_WAVEFORM;
    canvas->Refresh();
    const std::vector<int> bands = PixelsPerBand(RenderCanvas(), m_Conf_Colors[COLOUR_LINE1], 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(bands[k], 300) << "band " << k;
}
