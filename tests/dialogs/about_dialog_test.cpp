// The about box: its texts in each language, and the picture, contacts and
// models of each edition.
#include "catalogue/languages.h"
#include "dialogs/about_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/hyperlink.h>
#include <wx/notebook.h>
#include <wx/regex.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <set>
#include <vector>

using namespace app_test;

namespace {

// Returns the label of the child with this id, or a marker text when there is none. A missing
// control then fails as a wrong label instead of a null dereference.
wxString Label(wxWindow& dialog, int id)
{
    wxWindow* window = dialog.FindWindow(id);
    return window != nullptr ? window->GetLabel() : wxString("<missing>");
}


// Sets the global m_LastSerialNum, which picks the edition shown, for one scope, and restores the
// earlier value on destruction so no serial leaks into later tests.
class SerialGuard {
public:
    explicit SerialGuard(int serial) : m_saved(m_LastSerialNum) { m_LastSerialNum = serial; }
    ~SerialGuard() { m_LastSerialNum = m_saved; }

private:
    int m_saved;
};

}  // namespace

// Serials pick the edition by range: 0 and 2799 show picture 1083, 2800 and 2999 picture 1085, and
// 5000 picture 1084. The three sets must end with three entries each, so serials of one edition
// share phone, mail and link, and different editions differ in all three.
TEST(AboutDialog, EachEditionShowsItsPictureContactsAndModels)
{
    Frame();
    struct Case {
        int serial;
        int picture;
        wxSize pictureSize;
        const char* company;
        std::vector<wxString> models;
    };
    const std::vector<wxString> makerModels = {"     - Tremolink M1", "     - Tremolink M2",
                                               "     - Tremolink M3", "     - Calvenor LQM1"};
    const Case cases[] = {
        {0, 1083, wxSize(400, 195), "Kestrelvox, S.L.U.", makerModels},
        {2799, 1083, wxSize(400, 195), "Kestrelvox, S.L.U.", makerModels},
        {5000, 1084, wxSize(400, 160), "Pyrandel Werke GmbH",
         {"Pyrandel PX-4", "Pyrandel PX-4 Plus", "", ""}},
        {2800, 1085, wxSize(212, 90), "Calvenor Limited", makerModels},
        {2999, 1085, wxSize(212, 90), "Calvenor Limited", makerModels},
    };
    std::set<wxString> phones, mails, targets;
    for (const Case& c : cases) {
        SerialGuard serial(c.serial);
        AboutDialog dialog(&Frame());
        const std::string context = "serial " + std::to_string(c.serial);
        int shown = 0;
        // Ids 1083 to 1085 are the three edition pictures, and exactly one may be visible.
        for (int id = 1083; id <= 1085; ++id) {
            auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(id));
            ASSERT_NE(picture, nullptr) << id;
            if (picture->IsShown()) {
                ++shown;
                EXPECT_EQ(id, c.picture) << context;
                EXPECT_EQ(picture->GetBitmap().GetSize(), c.pictureSize) << context;
            }
        }
        EXPECT_EQ(shown, 1) << context;
        EXPECT_EQ(Label(dialog, 1091), c.company) << context;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Label(dialog, 1100 + k), c.models[k]) << context << " line " << k + 1;

        auto* web = dynamic_cast<wxHyperlinkCtrl*>(dialog.FindWindow(1095));
        auto* updates = dynamic_cast<wxHyperlinkCtrl*>(dialog.FindWindow(1106));
        ASSERT_NE(web, nullptr);
        ASSERT_NE(updates, nullptr);
        EXPECT_EQ(updates->GetLabel(), web->GetLabel());
        EXPECT_EQ(updates->GetURL(), web->GetURL());
        // Our own placeholders: nobody's real address or number.
        EXPECT_TRUE(web->GetLabel().EndsWith(".example.com")) << web->GetLabel();
        EXPECT_TRUE(web->GetURL().StartsWith("https://")) << web->GetURL();
        EXPECT_TRUE(Label(dialog, 1097).EndsWith("example.com"));
        EXPECT_TRUE(Label(dialog, 1093).Contains(" 555 "));
        // The maker links to its company site, a partner to its own host.
        const wxString host = web->GetURL().Mid(8);
        EXPECT_EQ(host == web->GetLabel(), c.picture != 1083) << context;
        phones.insert(Label(dialog, 1093));
        mails.insert(Label(dialog, 1097));
        targets.insert(web->GetURL());
    }
    EXPECT_EQ(phones.size(), 3u);
    EXPECT_EQ(mails.size(), 3u);
    EXPECT_EQ(targets.size(), 3u);
}

// For each language, captions with a colon are the catalogue text plus ":". Web:, E-Mail:, the
// version line and the name line stay the same in all of them. The version must be V, four digits,
// a point, two digits, five spaces and a four-digit range. The name is looked for among page 0's
// children with negative ids, which wx gives to windows created without an explicit id.
TEST(AboutDialog, TextsFollowTheLanguageExceptTheFixedOnes)
{
    Frame();
    EnglishAfterwards english;
    SerialGuard serial(0);
    wxRegEx version("^V[0-9]{4}\\.[0-9]{2}     [0-9]{4}-[0-9]{4}$");
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages texts;
        texts.ChangeLanguage(language);
        AboutDialog dialog(&Frame());
        const std::string context = "language " + std::to_string(language);
        wxNotebook* notebook = NotebookOf(dialog);
        ASSERT_NE(notebook, nullptr);
        ASSERT_EQ(notebook->GetPageCount(), 3u);
        EXPECT_EQ(notebook->GetSelection(), 0) << context;
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(notebook->GetPageText(page), texts.GetString(130 + page)) << context;
            EXPECT_EQ(notebook->GetPage(page)->GetId(), std::vector<int>({1086, 1098, 1104})[page]);
        }
        EXPECT_EQ(Label(dialog, 1087), texts.GetString(133) + ":") << context;
        EXPECT_EQ(Label(dialog, 1088), texts.GetString(134) + ":") << context;
        EXPECT_EQ(Label(dialog, 1090), texts.GetString(137) + ":") << context;
        EXPECT_EQ(Label(dialog, 1092), texts.GetString(138) + ":") << context;
        EXPECT_EQ(Label(dialog, 1099), texts.GetString(135)) << context;
        EXPECT_EQ(Label(dialog, 1105), texts.GetString(136)) << context;
        EXPECT_EQ(Label(dialog, 1094), "Web:");
        EXPECT_EQ(Label(dialog, 1096), "E-Mail:");
        EXPECT_TRUE(version.Matches(Label(dialog, 1089))) << Label(dialog, 1089);
        bool nameFound = false;
        for (wxWindow* child : notebook->GetPage(0)->GetChildren())
            nameFound |= child->GetId() < 0 && child->GetLabel() == "Dadadovid Avovo";
        EXPECT_TRUE(nameFound) << context;
    }
}

TEST(AboutDialog, EnglishWordingOfTheCatalogueTexts)
{
    Frame();
    SerialGuard serial(0);
    AboutDialog dialog(&Frame());
    EXPECT_EQ(NotebookOf(dialog)->GetPageText(0), "Information");
    EXPECT_EQ(NotebookOf(dialog)->GetPageText(2), "Software update");
    EXPECT_EQ(Label(dialog, 1105), "Please visit our Web site for checking software updates:");
    EXPECT_EQ(Label(dialog, 1087), "Name:");
}

// Opens the box through command 1017 with a scripted dialog that presses OK. ActionsRun being 1
// shows the box was shown exactly once. Serial 5123 must show the 1084 edition's company and still
// be stored afterwards.
TEST(AboutDialog, AboutCommandShowsTheBoxAndChangesNothing)
{
    Frame();
    SerialGuard serial(5123);
    DialogScript script;
    wxString title, company;
    script.Then([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        company = Label(dialog, 1091);
        EXPECT_TRUE(dialog.GetIcon().IsOk());
        Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog.IsModal());
    });
    Choose(1017);
    EXPECT_EQ(script.ActionsRun(), 1);
    EXPECT_EQ(title, "About");
    EXPECT_EQ(company, "Pyrandel Werke GmbH");
    EXPECT_EQ(m_LastSerialNum, 5123);
}
