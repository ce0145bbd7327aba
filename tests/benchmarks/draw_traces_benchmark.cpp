// Drawing the event time view's traces: seven channels of a full record
// (65536 rows) across an 1800 x 1000 bitmap, every row visited; beside it
// the per-row routine the reduced one replaced, and a whole graphic summary
// page.
#include "catalogue/languages.h"
#include "charts/graphs_functions.h"
#include "state/globals.h"
#include "tests/benchmarks/blast_record.h"
#include "tests/benchmarks/toolkit_start.h"
#include "tests/charts/per_row_traces.h"

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

constexpr int kWidth = 1800;
constexpr int kHeight = 1000;

template <bool kPerRow>
void DrawTraces(benchmark::State& state)
{
    FillBlastRecord();
    bool shown[kMaxChannels];
    int scales[kMaxChannels];
    for (int c = 0; c < kMaxChannels; ++c) {
        shown[c] = true;
        scales[c] = 10;
    }
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    GraphsFunctions kit;
    for (auto _ : state) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_SOLID));
        if (kPerRow)
            PerRowWaveForm(m_Trans, 0, 0, kWidth, kHeight, shown, kMaxChannels, 0, kMaxSamples,
                           scales, true, dc);
        else
            kit.PrintWaveForm(m_Trans, 0, 0, kWidth, kHeight, shown, kMaxChannels, 0,
                              kMaxSamples, scales, true, dc);
    }
    state.SetItemsProcessed(state.iterations() * kMaxChannels * kMaxSamples);
    dc.SelectObject(wxNullBitmap);
}

// The routine every view and sheet draws its traces with.
void BM_EventTimeViewTraces(benchmark::State& state)
{
    DrawTraces<false>(state);
}
BENCHMARK(BM_EventTimeViewTraces)->Unit(benchmark::kMillisecond);

// Baseline: every row stroked as its own line.
void BM_EventTimeViewTracesPerRow(benchmark::State& state)
{
    DrawTraces<true>(state);
}
BENCHMARK(BM_EventTimeViewTracesPerRow)->Unit(benchmark::kMillisecond);

// The graphic summary of a 7-channel record of 65536 samples per channel on
// a page bitmap of 2100 x 2970 units, the whole-record spectrum included.
void BM_GraphicSummaryPage(benchmark::State& state)
{
    FillBlastRecord();
    Languages().ChangeLanguage(LANG_ENGLISH);
    m_Conf_Font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    m_Conf_FontScScreen = m_Conf_FontScPrinter = 100;
    const wxColour colours[kColourCount] = {*wxWHITE, *wxBLACK, *wxBLUE, *wxRED, *wxGREEN, *wxCYAN};
    for (int i = 0; i < kColourCount; ++i)
        m_Conf_Colors[i] = colours[i];
    m_CrtlPrinter = true;
    m_Conf_Criteria = CRIT_UNE_22381;
    m_Conf_LinFreqAxis = true;
    m_SISNumCh = kMaxChannels;
    m_SISsps = 8192;
    m_SISTime = 8;
    for (int c = 0; c < kMaxChannels; ++c) {
        m_SISTransType[c] = TRANS_GEOPHONE_8HZ;
        m_SISTransAxis[c] = c % 3;
        m_SISNumDecimals[c] = 2;
        m_SISPeak[c] = 8.2f;
        m_SISFreqZC[c] = 12 + 7 * c;
    }
    wxBitmap bitmap(2100, 2970, 24);
    wxMemoryDC dc(bitmap);
    GraphsFunctions kit;
    for (auto _ : state)
        kit.ShowSummaryGraphic(dc);
    dc.SelectObject(wxNullBitmap);
}
BENCHMARK(BM_GraphicSummaryPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
