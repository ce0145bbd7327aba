// Puts back the globals that the analysis tests fill by hand: the tests of
// every recording source share one process.
#pragma once

#include "tests/recording/saved_globals.h"

// Fills what an analysis must not write, so that a test sees any write.
constexpr float kUntouched = 12345.0f;

class AnalysisGlobalsGuard {
public:
    AnalysisGlobalsGuard();

private:
    SavedGlobals m_Saved;
};
