// The record the Open dialog hands over is the one whose path was chosen,
// whichever folder the dialog happened to show.
#include "app/chosen_file.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

using namespace app_test;

namespace {

// A dialog that ended on a typed path: it still shows another folder.
class TypedPathDialog : public wxFileDialog {
public:
    TypedPathDialog(wxWindow* parent, const wxString& shown, const wxString& typed)
        : wxFileDialog(parent, "Open", shown), m_shown(shown), m_typed(typed)
    {
    }
    wxString GetDirectory() const override { return m_shown; }
    wxString GetFilename() const override { return wxFileName(m_typed).GetFullName(); }
    wxString GetPath() const override { return m_typed; }

private:
    wxString m_shown;
    wxString m_typed;
};

}  // namespace

TEST(ChosenFile, FolderAndNameComeFromTheChosenPath)
{
    RestartProgram();
    struct Case {
        const char* shown;
        const char* typed;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"/records/site", "/records/site/0000002A.sis", "/records/site", "0000002A.sis"},
        {"/records/site", "/records/other/0000002A.sis", "/records/other", "0000002A.sis"},
        {"/records/site", "/elsewhere/B.SIS", "/elsewhere", "B.SIS"},
        {"/records", "/0000002A.sis", "/", "0000002A.sis"},
    };
    for (const Case& c : cases) {
        TypedPathDialog dialog(&Frame(), c.shown, c.typed);
        wxString folder;
        wxString name;
        ChosenFile(dialog, folder, name);
        EXPECT_EQ(folder, c.folder) << c.typed;
        EXPECT_EQ(name, c.name) << c.typed;
    }
}
