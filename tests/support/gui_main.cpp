// main() of the GUI test binaries that need no application object of their own.
#include "tests/support/gui_test_main.h"

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv, NewPlainTestApp());
}
