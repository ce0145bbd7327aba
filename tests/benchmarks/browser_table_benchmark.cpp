// The browser's folder scan into its table window, beside the header-only
// read of the same folder: 1000 to 50,000 writer-made records, written once
// under the temporary folder and kept for later runs. Needs a display (run
// under xvfb-run).
#include "app/browser_grid.h"
#include "catalogue/languages.h"
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/benchmarks/benchmark_records.h"
#include "tests/benchmarks/toolkit_start.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>

#include <dirent.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path g_folder;
wxGrid* g_grid = nullptr;

fs::path KeptFolder(int count)
{
    return benchmark_records::KeptFolder(fs::temp_directory_path() / "tremolink-browser-folders", count);
}

// Expected rows: every record of the folder loads.
void CheckRows(benchmark::State& state, int rows, int expected)
{
    if (rows != expected)
        state.SkipWithError("a record is missing");
}

// Entering a folder: its records' headers read into rows, shown in the
// table in name order with columns and rows sized, and painted.
void BM_BrowserTableFill(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const wxString folder = wxString::FromUTF8(KeptFolder(count).string());
    for (auto _ : state) {
        std::vector<BrowserRow> rows = browser_grid::TakeRows(g_grid);
        ScanRecordFolder(folder, rows);
        browser_grid::Fill(g_grid, std::move(rows));
        g_grid->Update();
        CheckRows(state, g_grid->GetNumberRows(), count);
    }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BrowserTableFill)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor: the folder listed and each record's header read, nothing kept.
void BM_HeaderOnlyScan(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const fs::path folder = KeptFolder(count);
    fs::current_path(folder);
    for (auto _ : state) {
        int loaded = 0;
        DIR* dir = opendir(folder.c_str());
        while (const dirent* entry = dir != nullptr ? readdir(dir) : nullptr) {
            if (entry->d_type != DT_REG)
                continue;
            m_FileName = wxString(entry->d_name, *wxConvFileName);
            loaded += Functions().LoadSIStoMEM(false) ? 1 : 0;
        }
        if (dir != nullptr)
            closedir(dir);
        CheckRows(state, loaded, count);
    }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeaderOnlyScan)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ScanIntoTable(benchmark::State& state)
{
    benchmark_records::MakeFolder(g_folder);
    const wxString folder = wxString::FromUTF8(g_folder.string());
    for (auto _ : state) {
        std::vector<BrowserRow> rows;
        ScanRecordFolder(folder, rows);
        browser_grid::Fill(g_grid, std::move(rows));
        CheckRows(state, g_grid->GetNumberRows(), benchmark_records::kFolderRecords);
    }
    state.counters["records/s"] = benchmark::Counter(benchmark_records::kFolderRecords,
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScanIntoTable)->Unit(benchmark::kMillisecond);

// The table's part alone: rows already scanned, shown, ordered and sized.
void BM_TableFillOnly(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<BrowserRow> scanned;
    ScanRecordFolder(wxString::FromUTF8(KeptFolder(count).string()), scanned);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<BrowserRow> rows = scanned;
        state.ResumeTiming();
        SortByNameKey(rows);
        browser_grid::Fill(g_grid, std::move(rows));
        g_grid->Update();
    }
}
BENCHMARK(BM_TableFillOnly)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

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
