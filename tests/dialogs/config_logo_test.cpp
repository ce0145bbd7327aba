// The configuration dialog's logo button: a BMP file becomes the company
// picture at once, capped at 150 x 120; a file that does not load changes
// nothing and says so.
#include "dialogs/config_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/statbmp.h>

#include <fstream>

using namespace app_test;

namespace {

// Answers the file chooser with this path (empty: cancels it).
void AnswerFileChooser(DialogScript& script, const std::string& path, wxString* prompt = nullptr,
                       wxString* wildcard = nullptr)
{
    // The answer runs when the chooser opens. A chooser that is not a wxFileDialog, or an empty
    // path, returns wxID_CANCEL, so the press then behaves like a cancelled choice.
    script.Choosers([=](wxDialog& chooser) {
        auto* files = dynamic_cast<wxFileDialog*>(&chooser);
        EXPECT_NE(files, nullptr);
        if (files == nullptr || path.empty())
            return static_cast<int>(wxID_CANCEL);
        // The pointers are copied into the callback, so the caller's strings must stay alive until
        // the chooser actually opens during the press.
        if (prompt != nullptr)
            *prompt = files->GetMessage();
        if (wildcard != nullptr)
            *wildcard = files->GetWildcard();
        files->SetPath(wxString::FromUTF8(path));
        // The GTK chooser finds the file in its folder asynchronously.
        for (int wait = 0; wait < 200 && files->GetPath().empty(); ++wait)
            Pump(10);
        return static_cast<int>(wxID_OK);
    });
}

void WriteBmp(const std::string& path, int width, int height)
{
    // One colour fills the whole image, so any pixel of the stored picture should keep red 200 and
    // green 30 however the picture is resized.
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP));
}

class ConfigDialogLogoTest : public ::testing::Test {
protected:
    // Restarting before and after each test resets m_Conf_PathToLogo and m_Conf_CompanyBmp. The
    // cancel test depends on this: it expects an empty path and a 22 x 22 picture before anything
    // is chosen.
    void SetUp() override { RestartProgram(); }
    void TearDown() override { RestartProgram(); }
};

wxSize Preview(wxWindow& dialog)
{
    // The static_cast assumes that window 1117 exists and is a wxStaticBitmap. The tests compare
    // the size of the bitmap it shows with the size of the stored picture.
    return static_cast<wxStaticBitmap*>(dialog.FindWindow(1117))->GetBitmap().GetSize();
}

}  // namespace

TEST_F(ConfigDialogLogoTest, ABmpBecomesTheCompanyPictureCappedAtItsLimit)
{
    TempFolder folder;
    WriteBmp(folder.File("wide.bmp"), 300, 200);
    WriteBmp(folder.File("small.bmp"), 100, 50);
    struct Case {
        const char* name;
        wxSize shown;
    };
    // Each side is capped on its own, so the aspect ratio is not kept. For example, 300 x 200
    // becomes 150 x 120, while 100 x 50 is within both limits and stays as it is.
    for (const Case& c : {Case{"wide.bmp", wxSize(150, 120)}, Case{"small.bmp", wxSize(100, 50)}}) {
        ConfigDialog dialog(&Frame());
        DialogScript script;
        wxString prompt, wildcard;
        AnswerFileChooser(script, folder.File(c.name), &prompt, &wildcard);
        Press(dialog, 1115);
        EXPECT_EQ(prompt, "Select file");
        EXPECT_EQ(wildcard, "BMP files (*.bmp)|*.bmp");
        // A file that loads shows no message box at all.
        EXPECT_TRUE(script.Messages().empty());
        EXPECT_EQ(m_Conf_PathToLogo, wxString::FromUTF8(folder.File(c.name)));
        EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), c.shown) << c.name;
        EXPECT_EQ(Preview(dialog), c.shown) << c.name;
        // The picture's own pixels, from its top left corner.
        const wxImage picture = m_Conf_CompanyBmp.ConvertToImage();
        EXPECT_EQ(picture.GetRed(0, 0), 200);
        EXPECT_EQ(picture.GetGreen(c.shown.x - 1, c.shown.y - 1), 30);
    }
}

TEST_F(ConfigDialogLogoTest, AFileThatDoesNotLoadLeavesLogoAndPathWithAMessage)
{
    TempFolder folder;
    WriteBmp(folder.File("firm.bmp"), 40, 30);
    // This file is named .bmp but holds text, so loading it fails. missing.bmp is never written,
    // so its path points at nothing.
    std::ofstream(folder.File("notes.bmp")) << "not a picture";
    {
        ConfigDialog dialog(&Frame());
        DialogScript script;
        AnswerFileChooser(script, folder.File("firm.bmp"));
        Press(dialog, 1115);
    }
    // The path from the good load is the value that every failed load must leave unchanged.
    const wxString path = m_Conf_PathToLogo;
    for (const char* name : {"notes.bmp", "missing.bmp"}) {
        ConfigDialog dialog(&Frame());
        DialogScript script;
        AnswerFileChooser(script, folder.File(name));
        Press(dialog, 1115);
        // ASSERT stops the loop before Messages()[0] is read when no message was recorded.
        ASSERT_EQ(script.Messages().size(), 1u) << name;
        EXPECT_EQ(script.Messages()[0].text, "Bad file format");
        EXPECT_EQ(script.Messages()[0].caption, "ERROR");
        EXPECT_EQ(m_Conf_PathToLogo, path) << name;
        EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), wxSize(40, 30)) << name;
        EXPECT_EQ(Preview(dialog), wxSize(40, 30)) << name;
    }
}

TEST_F(ConfigDialogLogoTest, ACancelledChooserChangesNothingAndAChosenLogoOutlivesCancel)
{
    TempFolder folder;
    WriteBmp(folder.File("firm.bmp"), 40, 30);
    {
        ConfigDialog dialog(&Frame());
        DialogScript script;
        AnswerFileChooser(script, "");
        Press(dialog, 1115);
        EXPECT_TRUE(m_Conf_PathToLogo.empty());
        // After a cancel, the picture keeps the size it has right after a restart.
        EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), wxSize(22, 22));
    }
    DialogScript script;
    AnswerFileChooser(script, folder.File("firm.bmp"));
    // Choose opens a dialog that this action drives. The press inside it brings up the chooser,
    // which the answer registered above handles, and then Cancel closes the dialog.
    script.Then([](wxDialog& dialog) {
        Press(dialog, 1115);
        Press(dialog, wxID_CANCEL);
    });
    Choose(1010);
    // The chosen path and picture outlive Cancel, so the choice takes effect at the moment of
    // choosing, not when the dialog is confirmed.
    EXPECT_EQ(m_Conf_PathToLogo, wxString::FromUTF8(folder.File("firm.bmp")));
    EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), wxSize(40, 30));
}
