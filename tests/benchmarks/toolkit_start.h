// The toolkit started for a benchmark binary that draws into real windows.
#pragma once

// Takes Google Benchmark's own flags out of argc/argv, then starts wx with
// the program name alone so that it never sees them. False (after saying
// why) when there is no display.
bool StartToolkitForBenchmarks(int* argc, char** argv);
