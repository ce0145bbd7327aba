// The status bar shows each text whole: the result line of the signal
// commands in every language, the rest shared in the ratio 1 : 2 : 3.
#include "app/status_field_widths.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/app_main/text_fit.h"

#include <gtest/gtest.h>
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
        {1200, {300, 200, 1000}, {66, 134, 1000}},     // the result line first
        {1200, {0, 0, 1500}, {0, 0, 1200}},            // never wider than the bar
        {1000, {0, 0, 1}, {166, 333, 501}},            // rounding goes to the last
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusFieldWidths(c.total, c.needs, weights), c.widths) << c.total;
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
