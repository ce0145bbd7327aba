// A FIFO named as the command-line record, the company logo, the record
// chosen through Open or the log to show: the program passes it over at
// once instead of waiting for good on it.
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/support/fifo_watchdog.h"
#include "tests/support/modal_answers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace app_test;

namespace {

TremolinkFrame::RecordChooser Choosing(const std::string& folder, const std::string& name)
{
    return [folder, name](wxWindow*, wxString& chosenFolder, wxString& chosenName) {
        chosenFolder = wxString::FromUTF8(folder);
        chosenName = wxString::FromUTF8(name);
        return true;
    };
}

}  // namespace

TEST(SpecialFiles, AFifoAsRecordLogoOrLogIsPassedOver)
{
    TempFolder folder;
    const std::string record = folder.File("00000001.sis");
    const std::string logo = folder.File("logo.bmp");
    const std::string log = folder.File("unit.log");
    for (const std::string& fifo : {record, logo, log})
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << fifo;

    test_support::FifoWatchdog watchdog({record, logo, log});
    RestartProgram({{"/Config_General/LogoPath", logo}}, {record});
    EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
    EXPECT_EQ(canvas, nullptr);
    // The blank picture stands in for the logo.
    EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), wxSize(22, 22));

    Frame().SetRecordChooser(Choosing(folder.Path(), "00000001.sis"));
    Choose(GUIFrame::ID_MENU_OPEN);
    EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);

    Frame().SetLogChooser(Choosing(folder.Path(), "unit.log"));
    {
        ModalAnswers answers;
        Choose(GUIFrame::ID_MENU_LOGGER);
        Pump(50);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, "Error: unit.log");
    }
    EXPECT_TRUE(watchdog.Stop()) << "the program waited on a FIFO";
    RestartProgram();
}
