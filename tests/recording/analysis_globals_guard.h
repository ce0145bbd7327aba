// Puts back the globals that the analysis tests fill by hand: the tests of
// every recording source share one process.
#pragma once

#include "tests/recording/saved_globals.h"

class AnalysisGlobalsGuard {
public:
    AnalysisGlobalsGuard();

private:
    SavedGlobals m_Saved;
};
