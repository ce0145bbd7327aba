// The status bar shows each text whole: the result line of the signal
// commands in every language, the rest shared in the ratio 1 : 2 : 3; a
// field without room gives way whole.
#include "app/status_field_widths.h"
#include "charts/my_canvas.h"
#include "dialogs/filter_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/app_main/text_fit.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

using namespace app_test;

TEST(StatusFieldWidths, TextsFirstThenTheRestByWeight)
{
    const std::vector<int> weights = {1, 2, 3};
    const struct {
        int total;
        std::vector<int> needs;
        std::vector<int> widths;
    } cases[] = {
        {1200, {0, 0, 0}, {200, 400, 600}},            // no text: 1 : 2 : 3
        {1200, {100, 0, 500}, {200, 200, 800}},        // 600 left: 100, 200, 300
        {1200, {0, 0, 1200}, {0, 0, 1200}},            // nothing left to share
        {1200, {300, 200, 1000}, {0, 200, 1000}},      // the result line first; the
                                                       // file gives way whole
        {1200, {0, 0, 1500}, {0, 0, 1200}},            // never wider than the bar
        {1000, {0, 0, 1}, {166, 333, 501}},            // rounding goes to the last
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusFieldWidths(c.total, c.needs, weights), c.widths) << c.total;
}

TEST(StatusFieldWidths, AFieldWithoutRoomGivesWayWholeAndKeepsItsBorders)
{
    const std::vector<int> weights = {1, 2, 3};
    const struct {
        int total;
        std::vector<int> needs;
        std::vector<int> widths;
    } cases[] = {
        {1200, {0, 0, 0}, {202, 400, 598}},            // room for all: borders, then shares
        {1200, {200, 110, 1000}, {4, 110, 1086}},      // the cursor fits, the file not
        {1200, {150, 110, 1000}, {150, 4, 1046}},      // the file first, then the cursor
        {1200, {170, 0, 1100}, {4, 4, 1192}},          // the empty field keeps its borders
        {1200, {170, 110, 1300}, {4, 4, 1192}},        // the result never crowds them out
        {0, {170, 110, 1300}, {4, 4, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusFieldWidths(c.total, c.needs, weights, 4), c.widths) << c.total;
}

TEST(StatusBar, ResultLinesWholeInEveryLanguage)
{
    TempFolder folder;
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
    spec.channels[0].signal = sistest::Sine(20.0, 5.0);
    spec.channels[1].signal = sistest::Sine(35.0, 3.0);
    spec.channels[2].signal = sistest::Sine(12.0, 8.0);
    sistest::ChannelSpec microphone;
    microphone.transducerType = 3;
    microphone.axis = 3;
    microphone.signal = sistest::Sine(30.0, 50.0);
    spec.channels.push_back(microphone);
    folder.Write("0000002A.sis", spec);
    const int commands[] = {1056, 1057, 1058, 1059};
    for (int language = 0; language < LANG_COUNT; ++language) {
        RestartProgram({{"/Config_General/Language", std::to_string(language)},
                        {"/Config_Criteria/Criteria", "3"},
                        {"/MainFrame/w", "1280"},
                        {"/MainFrame/h", "800"}},
                       {folder.File("0000002A.sis")});
        ASSERT_EQ(Frame().GetClientSize(), wxSize(1280, 800));
        wxStatusBar* bar = Frame().GetStatusBar();
        Press(1050);
        for (int command : commands) {
            Press(command);
            Pump(20);
            const wxString line = StatusField(2);
            const std::string context =
                std::string(LanguageName(language)) + " " + std::to_string(command) + ": " +
                line.utf8_string();
            ASSERT_FALSE(line.empty()) << context;
            wxRect field;
            ASSERT_TRUE(bar->GetFieldRect(2, field));
            // The bar leaves a margin of two pixels on each side of a text.
            EXPECT_LE(bar->GetTextExtent(line).GetWidth() + 4, field.width) << context;
            EXPECT_LE(field.GetRight(), bar->GetClientSize().GetWidth()) << context;
            // The file name keeps its place beside it.
            wxRect file;
            ASSERT_TRUE(bar->GetFieldRect(0, file));
            EXPECT_LE(bar->GetTextExtent(StatusField(0)).GetWidth() + 4, file.width) << context;
            Press(1054);   // back to the record, which enables the next command
        }
    }
    RestartProgram();
}

namespace {

// Each field shows its whole text, with the bar's margin of two pixels on
// each side, or gives way whole (no width: the bar draws nothing of it).
void ExpectNoFragment(const std::string& context)
{
    wxStatusBar* bar = Frame().GetStatusBar();
    for (int field = 0; field < bar->GetFieldsCount(); ++field) {
        const wxString text = StatusField(field);
        wxRect rect;
        ASSERT_TRUE(bar->GetFieldRect(field, rect));
        if (text.empty() || rect.width <= 0)
            continue;
        EXPECT_LE(bar->GetTextExtent(text).GetWidth() + 4, rect.width)
            << context << " field " << field << ": " << text.utf8_string();
        EXPECT_LE(rect.GetRight(), bar->GetClientSize().GetWidth()) << context << " field " << field;
    }
}

// The pointer over the middle of the time view, as the user reads a result.
void MovePointerOverView()
{
    ASSERT_NE(canvas, nullptr);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = canvas->GetClientSize().GetWidth() / 2;
    motion.m_y = canvas->GetClientSize().GetHeight() / 2;
    motion.SetEventObject(canvas);
    canvas->ProcessWindowEvent(motion);
}

}  // namespace

// The sample records with three and seven channels (the seventh a
// microphone), at the window's default size: every signal command's result
// line whole beside whatever the file and cursor fields can show whole.
TEST(StatusBar, SignalResultsWholeOnSevenChannelsWithNoFragments)
{
    TempFolder folder;
    sistest::RecordSpec seven = sistest::MakeEventRecord(7, 1024, 8);
    seven.serialNumber = 1301;
    folder.Write("0000002D.sis", seven);
    folder.Write("0000002A.sis", sistest::MakeEventRecord(3, 1024, 4));
    const struct {
        const char* record;
        int criterion;
    } records[] = {
        {"0000002D.sis", 3}, {"0000002D.sis", 9}, {"0000002A.sis", 3}, {"0000002A.sis", 9}};
    const int commands[] = {1055, 1056, 1057, 1058, 1059};
    for (const auto& r : records) {
        for (int language = 0; language < LANG_COUNT; ++language) {
            RestartProgram({{"/Config_General/Language", std::to_string(language)},
                            {"/Config_Criteria/Criteria", std::to_string(r.criterion)},
                            {"/MainFrame/w", "1280"},
                            {"/MainFrame/h", "800"}},
                           {folder.File(r.record)});
            ASSERT_EQ(Frame().GetClientSize(), wxSize(1280, 800));
            wxStatusBar* bar = Frame().GetStatusBar();
            Press(1050);
            for (int command : commands) {
                DialogScript script;
                if (command == 1055)
                    script.Then([](wxDialog& dialog) {
                        static_cast<wxRadioButton*>(dialog.FindWindow(FilterDialog::ID_BAND_PASS))
                            ->SetValue(true);
                        Press(dialog, wxID_OK);
                    });
                Press(command);
                Pump(20);
                MovePointerOverView();
                Pump(20);
                const wxString line = StatusField(2);
                const std::string context = std::string(r.record) + " criterion " +
                                            std::to_string(r.criterion) + " " +
                                            LanguageName(language) + " " +
                                            std::to_string(command);
                ASSERT_FALSE(line.empty()) << context;
                ASSERT_FALSE(StatusField(1).empty()) << context;
                wxRect field;
                ASSERT_TRUE(bar->GetFieldRect(2, field));
                EXPECT_LE(bar->GetTextExtent(line).GetWidth() + 4, field.width)
                    << context << ": " << line.utf8_string();
                ExpectNoFragment(context);
                // Whole at the status bar's size; only the weight may give.
                EXPECT_EQ(bar->GetFont().GetPointSize(), 10) << context;
                Press(1054);   // back to the record, which enables the next command
            }
        }
    }
    RestartProgram();
}

// A result line wider than the bar in the status font is set in the regular
// weight of the same size, never smaller; the bar takes its own font back
// when the line goes.
TEST(StatusBar, AWideResultLineTakesTheRegularWeight)
{
    RestartProgram({{"/MainFrame/w", "1280"}, {"/MainFrame/h", "800"}});
    wxStatusBar* bar = Frame().GetStatusBar();
    const wxFont status = bar->GetFont();
    ASSERT_EQ(status.GetPointSize(), 10);
    ASSERT_EQ(status.GetWeight(), wxFONTWEIGHT_BOLD);
    const int width = bar->GetClientSize().GetWidth();
    // Just wider than the bar in the status font: the regular weight holds
    // it whole.
    wxString line = "Math: RMS - Math Peak:";
    for (int channel = 1; bar->GetTextExtent(line).GetWidth() < width; ++channel)
        line += wxString::Format(" Ch%d: 12.345 mm/s", channel);
    Frame().SetStatusField(line, 2);
    EXPECT_EQ(bar->GetFont().GetPointSize(), 10);
    EXPECT_EQ(bar->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(2, field));
    EXPECT_LE(bar->GetTextExtent(line).GetWidth() + 4, field.width);

    // Wider still: the size stays.
    Frame().SetStatusField(line + line, 2);
    EXPECT_EQ(bar->GetFont().GetPointSize(), 10);

    Frame().SetStatusField(wxEmptyString, 2);
    EXPECT_EQ(bar->GetFont().GetPointSize(), 10);
    EXPECT_EQ(bar->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    RestartProgram();
}
