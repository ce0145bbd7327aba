// The progress dialog that long-term KBf loads report to.
#include "app/progress_dialog.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/progdlg.h>

using namespace app_test;

namespace {

// A finished dialog can stay in the top-level window list until idle deletion, so dialogs already
// being deleted are skipped.
wxProgressDialog* OpenProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxProgressDialog*>(window); dialog && !window->IsBeingDeleted())
            return dialog;
    return nullptr;
}

TEST(ProgressDialog, ShowsTitleAndMessageAndHoldsTheProgramUntilFinished)
{
    ProgressDialogReporter reporter;
    reporter.Start("Tremolink Digital Dadadovid Avovo", "Loading waveform...", 82);

    wxProgressDialog* dialog = OpenProgressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Tremolink Digital Dadadovid Avovo");
    EXPECT_EQ(dialog->GetMessage(), "Loading waveform...");
    // The range passed to Start becomes the dialog's maximum.
    EXPECT_EQ(dialog->GetRange(), 82);
    // Nothing else of the program takes commands while a record is half read.
    EXPECT_FALSE(Frame().IsEnabled());

    reporter.Update(40);
    EXPECT_EQ(dialog->GetValue(), 40);
    // Update changes the value and keeps the message given to Start.
    EXPECT_EQ(dialog->GetMessage(), "Loading waveform...");

    reporter.Finish();
    // Lets pending events run, so the dialog's closing and the frame's re-enabling take effect
    // before the checks.
    wxYield();
    EXPECT_EQ(OpenProgressDialog(), nullptr);
    EXPECT_TRUE(Frame().IsEnabled());
}

// With no Start there is no dialog, and Update and Finish must not create one.
TEST(ProgressDialog, UpdatesWithoutStartDoNothing)
{
    ProgressDialogReporter reporter;
    reporter.Update(10);
    reporter.Finish();
    EXPECT_EQ(OpenProgressDialog(), nullptr);
}

}  // namespace
