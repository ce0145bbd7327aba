/*
 * Runs a GoogleTest binary inside a started wx toolkit. The given app becomes the toolkit's
 * instance. Toolkit assertions and GLib diagnostics turn into test failures. The toolkit starts
 * with only the program name, and the tests run between the app's OnInit and OnExit. Only listing
 * the tests skips all of this.
 */
#include "tests/support/gui_test_main.h"
#include "tests/support/toolkit_diagnostics.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class PlainTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Toolkit assertions would otherwise open a modal box and hang the run.
void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data()
        << " " << msg.utf8_str().data();
}

}  // namespace

wxApp* NewPlainTestApp()
{
    return new PlainTestApp;
}

int RunGuiTests(int argc, char** argv, wxApp* app)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    wxApp::SetInstance(app);
    wxSetAssertHandler(ReportAssert);
    FailOnToolkitDiagnostics();
    // The toolkit is handed argv[0] alone, so no test argument reaches its own option parsing.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv)) {
        fprintf(stderr, "cannot start the toolkit: is there a display?\n");
        return 1;
    }
    // Stays 1 when OnInit refuses, so the run fails without running any test; wxEntryCleanup runs
    // in both cases.
    int result = 1;
    if (wxTheApp->CallOnInit()) {
        result = RUN_ALL_TESTS();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}
