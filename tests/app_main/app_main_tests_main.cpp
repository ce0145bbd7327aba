// The program's own application object runs these tests, with its settings
// in a home folder of their own.
#include "app/tremolink_app.h"
#include "tests/support/gui_test_main.h"

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/tremolink-app-tests-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (home == nullptr)
        return 1;
    const std::string config = std::string(home) + "/.config";
    std::filesystem::create_directories(config);
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    const int result = RunGuiTests(argc, argv, new TremolinkApp);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
