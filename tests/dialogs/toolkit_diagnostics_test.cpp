// The GUI test programs fail a test on what the toolkit reports while it
// runs: its assertions and GTK's or GLib's warnings and criticals.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kGLibWarning = 1 << 4;
constexpr int kGLibMessage = 1 << 5;

// g_log, which GTK and GLib call for most of their warnings.
void LogThroughGLib(const char* domain, int level, const char* text)
{
    using Log = void (*)(const char*, int, const char*, ...);
    auto log = reinterpret_cast<Log>(dlsym(RTLD_DEFAULT, "g_log"));
    ASSERT_NE(log, nullptr);
    log(domain, level, "%s", text);
}

// The failures the action reported, kept from the test's own result.
std::vector<std::string> FailuresOf(const std::function<void()>& action)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        action();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

}  // namespace

TEST(ToolkitDiagnostics, GLibWarningsOfTheToolkitFailTheTest)
{
    struct Case {
        const char* domain;
        int level;
        const char* failure;   // empty: no failure
    };
    const Case cases[] = {
        {"GLib-GObject", kGLibWarning, "GLib-GObject warning: told"},
        {"Gtk", kGLibWarning, "Gtk warning: told"},
        {"Pango", kGLibWarning, "Pango warning: told"},
        // Messages, and warnings about the machine rather than the toolkit, do not.
        {"Gtk", kGLibMessage, ""},
        {"dbind", kGLibWarning, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> failures =
            FailuresOf([&] { LogThroughGLib(c.domain, c.level, "told"); });
        if (c.failure[0] == '\0') {
            EXPECT_TRUE(failures.empty()) << c.domain;
        } else {
            ASSERT_EQ(failures.size(), 1u) << c.domain;
            EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
        }
    }
}

TEST(ToolkitDiagnostics, GtkCriticalOfASqueezedSpinControlFailsTheTest)
{
    // GTK 3 cannot fit a spin control's step buttons into 40 pixels and says
    // so at each layout.
    wxFrame frame(nullptr, wxID_ANY, "spin");
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxSpinCtrl(&frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1)));
    frame.SetSizer(sizer);
    const std::vector<std::string> failures = FailuresOf([&] {
        frame.Show();
        frame.Layout();
        wxYield();
        frame.Hide();
        wxYield();
    });
    ASSERT_FALSE(failures.empty());
    for (const std::string& failure : failures)
        EXPECT_NE(failure.find("Gtk critical: "), std::string::npos) << failure;
}

TEST(ToolkitDiagnostics, ToolkitAssertionFailsTheTest)
{
    const std::vector<std::string> failures = FailuresOf([] { wxFAIL_MSG("a broken promise"); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("a broken promise"), std::string::npos);
}
