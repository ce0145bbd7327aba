// The regression panel: opening it, the data dialog, and the calculation
// that shows the attenuation-law chart and lists its printed pages.
#include "charts/my_canvas.h"
#include "dialogs/input_regression_data_dialog.h"
#include "state/globals.h"
#include "tests/app_main/print_to_file.h"
#include "tests/app_main/program_fixture.h"
#include "tests/recording/saved_globals.h"
#include "tests/support/modal_answers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <fstream>

using namespace app_test;

namespace {

// Fixture for the regression panel tests. Each test opens the screen from a closed state. The
// globals that the panel, its data dialog and its calculation write are handed to saved_, and the
// file chooser set by LoadBlasts is cleared afterwards.
class RegressionPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This lists every global these tests set or check through the panel: the blast count in
        // m_StartFFT, the file name and folder, the m_Ley_ inputs and results, and the printer
        // page table.
        saved_.KeepAll(m_Trans, m_StartFFT, m_FileName, m_Dir, m_Ley_Show, m_Ley_Calc,
                       m_Ley_IsABForced, m_Ley_AB, m_Ley_MinD, m_Ley_MaxD, m_Ley_Confidence,
                       m_Ley_Velocity, m_Ley_K, m_Ley_ALFA, m_Ley_Beta, m_Ley_KS, m_Ley_R,
                       m_PrinterPageCanvas, m_PrinterNumPages);
        // Closing first means every test starts from a closed screen, whatever the test before it
        // left open.
        Choose(GUIFrame::ID_MENU_CLOSE);
    }

    void TearDown() override
    {
        Choose(GUIFrame::ID_MENU_CLOSE);
        // This clears the chooser that LoadBlasts installed. That chooser still names a file in
        // that call's TempFolder, which is gone once the call returns.
        InputRegressionDataDialog::SetPathChooser(nullptr);
    }

    // The panel has no id of its own here. It is reached as the parent of the ID_TEXT_AB control.
    static wxWindow* Panel() { return ControlById(GUIFrame::ID_TEXT_AB)->GetParent(); }

    // Collects the panel's direct children of type T, in the panel's child order. The four
    // accessors below rely on that order.
    template <typename T>
    static std::vector<T*> PanelControls()
    {
        std::vector<T*> found;
        for (wxWindow* child : Panel()->GetChildren())
            if (auto* control = dynamic_cast<T*>(child))
                found.push_back(control);
        return found;
    }

    // at() throws std::out_of_range if the panel holds fewer controls of the type. The first test
    // checks by label that button 0 is Data and button 1 is Calc.
    static wxButton* DataButton() { return PanelControls<wxButton>().at(0); }
    static wxButton* CalcButton() { return PanelControls<wxButton>().at(1); }
    static wxTextCtrl* RatioText() { return PanelControls<wxTextCtrl>().at(0); }
    static wxTextCtrl* VelocityText() { return PanelControls<wxTextCtrl>().at(1); }

    // Builds a button-click command event and hands it straight to the window's own handler.
    // ProcessEvent runs the handler before Press returns, so the effects can be checked on the
    // next line.
    static void Press(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // Counts MyCanvas windows among the frame's direct children. A second Calc is shown to reuse
    // the canvas when this count stays at before + 1.
    static int CanvasCount()
    {
        int count = 0;
        for (wxWindow* child : Frame().GetChildren())
            count += dynamic_cast<MyCanvas*>(child) != nullptr ? 1 : 0;
        return count;
    }

    // Runs the Data button with the dialog opening this file and leaving.
    void LoadBlasts(const std::string& bytes)
    {
        // The file only needs to live while the dialog runs inside Press below.
        TempFolder folder;
        const std::string path = folder.File("blasts.ley");
        { std::ofstream(path, std::ios::binary) << bytes; }
        // Takes the place of the file dialog: it writes the test's path into chosen and returns
        // true, as a user picking that file would.
        InputRegressionDataDialog::SetPathChooser([path](wxWindow*, auto, wxString& chosen) {
            chosen = wxString::FromUTF8(path);
            return true;
        });
        // While the modal dialog runs, this records its title, presses Open file (which goes
        // through the chooser above) and then the exit button, and answers wxID_CANCEL as the
        // modal result.
        answers_.onDialog = [this](wxDialog* dialog) {
            dialogTitle_ = dialog->GetTitle();
            Press(dialog->FindWindow(InputRegressionDataFunc::ID_OPEN_FILE));
            Press(dialog->FindWindow(InputRegressionDataFunc::ID_EXIT));
            return wxID_CANCEL;
        };
        Press(DataButton());
        // Reset so that later dialogs in the same test are not answered this way.
        answers_.onDialog = nullptr;
    }

    // Collects each message box the panel shows (text, caption and style are read from it) and
    // answers modal dialogs through onDialog.
    ModalAnswers answers_;
    wxString dialogTitle_;

private:
    SavedGlobals saved_;
};

// Six blasts on V = 500 * (D / sqrt(Q))^-1.5.
const std::string kBlasts =
    "4\r6.4\r87.35\r87.35\r87.35\r10\r10\r10\r"
    "4\r12\r34.02\r34.02\r34.02\r10\r10\r10\r"
    "4\r24\r12.03\r12.03\r12.03\r10\r10\r10\r"
    "4\r50\r4.00\r4.00\r4.00\r10\r10\r10\r"
    "4\r94\r1.55\r1.55\r1.55\r10\r10\r10\r"
    "9\r30\r10.00\r9.00\r8.00\r10\r10\r10\r";

TEST_F(RegressionPanelTest, OpeningLabelsThePanelAndEmptiesTheTable)
{
    Choose(GUIFrame::ID_MENU_REGRESSION);
    Pump(100);
    // Opening again starts afresh.
    Choose(GUIFrame::ID_MENU_CLOSE);
    Pump(50);
    // Leaves state behind on purpose: a non-zero blast count and an edited ratio, so the reopening
    // below must reset both.
    m_StartFFT = 7;
    RatioText()->ChangeValue("-0.7");
    Choose(GUIFrame::ID_MENU_REGRESSION);
    Pump(100);
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_EQ(Panel()->GetPosition(), wxPoint(0, 0));
    // The panel stands 5 pixels short of the frame's client height.
    EXPECT_EQ(Panel()->GetSize().GetHeight(), Frame().GetClientSize().GetHeight() - 5);
    EXPECT_EQ(m_StartFFT, 0);
    EXPECT_EQ(RatioText()->GetValue(), "-0.5");
    EXPECT_EQ(DataButton()->GetLabel(), "Data");
    EXPECT_EQ(CalcButton()->GetLabel(), "Calc");
    EXPECT_TRUE(DataButton()->IsEnabled());
    // Calc stays disabled until the data dialog has left data behind.
    EXPECT_FALSE(CalcButton()->IsEnabled());
    // Of these tools, only 1019 and 1021 may be enabled on this screen.
    for (int tool : {1019, 1020, 1021, 1022, 1023, 1024, 1025, 1028})
        EXPECT_EQ(ToolEnabled(tool), tool == 1019 || tool == 1021) << tool;
    // The menu item that opens this screen is disabled while the screen is open.
    EXPECT_FALSE(MenuEnabled(GUIFrame::ID_MENU_REGRESSION));
}

TEST_F(RegressionPanelTest, DataDialogEnablesCalcOnlyWhenDataExist)
{
    Choose(GUIFrame::ID_MENU_REGRESSION);
    LoadBlasts(kBlasts);
    EXPECT_EQ(dialogTitle_, "Regression analysis");
    EXPECT_EQ(m_FileName, "blasts.ley");
    // m_StartFFT holds the number of blasts read: the six lines of kBlasts give 6. m_FileName
    // keeps only the file's own name.
    EXPECT_EQ(m_StartFFT, 6);
    EXPECT_TRUE(CalcButton()->IsEnabled());

    // A dialog on an empty table left at once: no data, no Calc.
    m_StartFFT = 0;
    answers_.onDialog = [](wxDialog* dialog) {
        Press(dialog->FindWindow(InputRegressionDataFunc::ID_EXIT));
        return wxID_CANCEL;
    };
    Press(DataButton());
    EXPECT_EQ(m_FileName, "");
    EXPECT_FALSE(CalcButton()->IsEnabled());
}

TEST_F(RegressionPanelTest, RefusedInputsChangeNothing)
{
    Choose(GUIFrame::ID_MENU_REGRESSION);
    LoadBlasts(kBlasts);
    // The first Calc runs on the default inputs and succeeds. That gives the accepted values that
    // every refusal below must leave untouched.
    Press(CalcButton());
    ASSERT_EQ(m_CtrlCanvas, VIEW_ATTENUATION_LAW);
    const float ratio = m_Ley_AB, velocity = m_Ley_Velocity;
    const struct {
        const char* ratio;
        const char* velocity;
        const char* message;
    } cases[] = {
        {"0.005", "10", "α/β!"}, {"0.01", "10", "α/β!"},     {"-0.01", "10", "α/β!"},
        {"", "10", "α/β!"},      {"abc", "10", "α/β!"},     {"-0.5", "0.0005", "Velocity"},
        {"-0.5", "", "Velocity"}, {"-0.5", "-3", "Velocity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio + std::string(" / ") + c.velocity);
        RatioText()->ChangeValue(c.ratio);
        VelocityText()->ChangeValue(c.velocity);
        // Cleared for each case, so the size check counts only this press's messages.
        answers_.messages.clear();
        Press(CalcButton());
        ASSERT_EQ(answers_.messages.size(), 1u);
        // The text is compared through FromUTF8 because α and β are not ASCII.
        EXPECT_EQ(answers_.messages[0].text, wxString::FromUTF8(c.message));
        EXPECT_EQ(answers_.messages[0].caption, "Warning");
        EXPECT_NE(answers_.messages[0].style & wxICON_EXCLAMATION, 0);
        EXPECT_EQ(m_Ley_AB, ratio);
        EXPECT_EQ(m_Ley_Velocity, velocity);
    }
    // Accepted: a small ratio that is not too small, the smallest velocity.
    RatioText()->ChangeValue("-0.02");
    VelocityText()->ChangeValue("0.001");
    answers_.messages.clear();
    Press(CalcButton());
    EXPECT_TRUE(answers_.messages.empty());
    EXPECT_FLOAT_EQ(m_Ley_AB, -0.02f);
    EXPECT_FLOAT_EQ(m_Ley_Velocity, 0.001f);
}

TEST_F(RegressionPanelTest, PrintPrintsTheChartAndTheBlastListing)
{
    Choose(GUIFrame::ID_MENU_REGRESSION);
    LoadBlasts(kBlasts);
    VelocityText()->ChangeValue("10");
    Press(CalcButton());
    // Velocity 10 on these blasts gives two pages: the chart and the blast listing.
    ASSERT_EQ(m_PrinterNumPages, 2);
    TempFolder folder;
    PostScriptPrinter printer;
    printer.ps = folder.File("law.ps");
    printer.pdf = folder.File("law.pdf");
    // The frame's print runner is routed to printer, which was given a .ps and a .pdf path in
    // folder. Choosing Print then fills those files instead of opening a print dialog.
    Frame().SetPrintRunner([&printer](wxWindow* parent, wxPrintDialogData& data, wxPrintout& job) {
        return printer(parent, data, job);
    });
    Choose(GUIFrame::ID_MENU_PRINT);
    // The runner is cleared right after, since it refers to the local printer.
    Frame().SetPrintRunner(nullptr);
    ASSERT_EQ(PdfPageCount(printer.pdf), 2);
    // The listing page carries the blasts' distances.
    const std::string listing = PdfPageText(printer.pdf, 2);
    for (const char* distance : {"6.4", "12", "24", "50", "94"})
        EXPECT_NE(listing.find(distance), std::string::npos) << distance;
    // Printing leaves the chart view as it was.
    EXPECT_EQ(m_CtrlCanvas, VIEW_ATTENUATION_LAW);
}

TEST_F(RegressionPanelTest, CalcShowsTheChartAndListsItsPages)
{
    Choose(GUIFrame::ID_MENU_REGRESSION);
    // Counted after the screen opens, so the difference counts only the canvas that Calc makes.
    const int before = CanvasCount();
    LoadBlasts(kBlasts);
    VelocityText()->ChangeValue("10");
    Press(CalcButton());
    EXPECT_EQ(m_CtrlCanvas, VIEW_ATTENUATION_LAW);
    EXPECT_EQ(CanvasCount(), before + 1);
    // The canvas sits 4 pixels right of the panel's client width, at the top edge, and is as tall
    // as the frame's client area.
    EXPECT_EQ(canvas->GetPosition(), wxPoint(Panel()->GetClientSize().GetWidth() + 4, 0));
    EXPECT_EQ(canvas->GetSize().GetHeight(), Frame().GetClientSize().GetHeight());
    // Among these tools, only 1020 stays disabled once the chart is shown.
    for (int tool : {1019, 1020, 1021, 1024, 1025})
        EXPECT_EQ(ToolEnabled(tool), tool != 1020) << tool;
    EXPECT_EQ(m_PrinterNumPages, 2);
    // The page table is used from index 1. Both pages are drawn from the attenuation-law view.
    EXPECT_EQ(m_PrinterPageCanvas[1].view, VIEW_ATTENUATION_LAW);
    EXPECT_EQ(m_PrinterPageCanvas[2].view, VIEW_ATTENUATION_LAW);
    EXPECT_FLOAT_EQ(m_Ley_Velocity, 10.0f);
    // The confidence is not set by this test, so 95 is the value the calculation uses when nothing
    // else is given.
    EXPECT_FLOAT_EQ(m_Ley_Confidence, 95.0f);

    // The chart shows the law's lines.
    const wxImage shown = RenderCanvas();
    const wxColour line = m_Conf_Colors[COLOUR_LINE4];
    int linePixels = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            linePixels += shown.GetRed(x, y) == line.Red() && shown.GetGreen(x, y) == line.Green() &&
                          shown.GetBlue(x, y) == line.Blue();
    EXPECT_GT(linePixels, 100);
    // The blasts were made to follow one law, so the correlation comes out close to 1.
    EXPECT_GT(m_Ley_R, 0.9f);

    // Again with other inputs: the same canvas, a new page table.
    m_StartFFT = 120;
    VelocityText()->ChangeValue("20");
    Press(CalcButton());
    EXPECT_EQ(CanvasCount(), before + 1);
    EXPECT_FLOAT_EQ(m_Ley_Velocity, 20.0f);
    // The page table is built anew on each Calc: with these inputs it has 4 pages, not the 2 from
    // before.
    EXPECT_EQ(m_PrinterNumPages, 4);

    Choose(GUIFrame::ID_MENU_CLOSE);
    // Idle-time handling runs before the view and the panel are checked.
    RunIdleTime();
    EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
    EXPECT_FALSE(Panel()->IsShown());
}

}  // namespace
