/*
 * Starts wxWidgets for benchmark binaries after Google Benchmark has consumed its own flags.
 * RunToolkitBenchmarks adds running and shutdown, and reaches wxEntryCleanup only after a
 * successful wxEntryStart.
 */
#include "tests/benchmarks/toolkit_start.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

bool StartToolkitForBenchmarks(int* argc, char** argv)
{
    benchmark::Initialize(argc, argv);
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv)) {
        std::fprintf(stderr, "cannot start the toolkit: is there a display?\n");
        return false;
    }
    return true;
}

int RunToolkitBenchmarks(int argc, char** argv)
{
    if (!StartToolkitForBenchmarks(&argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
