// The browser's folder scan of 1000 records into its table window: the
// headless scan, then the table filled and sized to its contents. Needs a
// display (run under xvfb-run).
#include "app/browser_grid.h"
#include "catalogue/languages.h"
#include "recording/browser_table.h"
#include "recording/state/globals.h"
#include "tests/benchmarks/benchmark_records.h"
#include "tests/benchmarks/toolkit_start.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path g_folder;
wxGrid* g_grid = nullptr;

void BM_ScanIntoTable(benchmark::State& state)
{
    benchmark_records::MakeFolder(g_folder);
    const wxString folder = wxString::FromUTF8(g_folder.string());
    std::vector<BrowserRow> rows;
    for (auto _ : state) {
        ScanRecordFolder(folder, rows);
        browser_grid::Fill(g_grid, rows);
        if (g_grid->GetNumberRows() != benchmark_records::kFolderRecords)
            state.SkipWithError("a record is missing");
    }
    state.counters["records/s"] = benchmark::Counter(benchmark_records::kFolderRecords,
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScanIntoTable)->Unit(benchmark::kMillisecond);

void BM_TableFillOnly(benchmark::State& state)
{
    benchmark_records::MakeFolder(g_folder);
    std::vector<BrowserRow> rows;
    ScanRecordFolder(wxString::FromUTF8(g_folder.string()), rows);
    for (auto _ : state)
        browser_grid::Fill(g_grid, rows);
}
BENCHMARK(BM_TableFillOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!StartToolkitForBenchmarks(&argc, argv))
        return 1;
    std::string pattern = (fs::temp_directory_path() / "tremolink-table-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    g_folder = fs::path(pattern) / "folder";
    Languages().ChangeLanguage(LANG_ENGLISH);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "browser table", wxDefaultPosition, wxSize(1500, 600));
    g_grid = new wxGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(1400, 400));
    g_grid->CreateGrid(0, kBrowserColumns);
    frame->Show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frame->Destroy();
    const fs::path previous = fs::temp_directory_path();
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    wxEntryCleanup();
    return 0;
}
