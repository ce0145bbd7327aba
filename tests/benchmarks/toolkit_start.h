// The toolkit started for a benchmark binary that draws into real windows.
#pragma once

// Takes Google Benchmark's own flags out of argc/argv, then starts wx with
// the program name alone so that it never sees them. False (after saying
// why) when there is no display.
bool StartToolkitForBenchmarks(int* argc, char** argv);

// main() of a benchmark binary that needs nothing but the toolkit: starts
// it, runs the benchmarks, shuts it down.
int RunToolkitBenchmarks(int argc, char** argv);
