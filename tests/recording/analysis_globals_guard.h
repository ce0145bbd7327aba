// Puts back the globals that the analysis tests fill by hand: the tests of
// every recording source share one process.
#pragma once

#include <memory>

class AnalysisGlobalsGuard {
public:
    AnalysisGlobalsGuard();
    ~AnalysisGlobalsGuard();
    AnalysisGlobalsGuard(const AnalysisGlobalsGuard&) = delete;
    AnalysisGlobalsGuard& operator=(const AnalysisGlobalsGuard&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_Saved;
};
