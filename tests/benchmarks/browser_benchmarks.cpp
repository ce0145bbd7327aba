// The record browser's folder scan (headers, rows, name-key order) beside
// a plain header-only read of the same records, and the CSV export of the
// largest event record beside writing the same bytes in one piece. The
// records are made by the test writer in a temporary folder.
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/benchmarks/benchmark_records.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using benchmark_records::kFolderRecords;
using benchmark_records::WriteOrDie;

// Temporary root made by mkdtemp in main; every benchmark writes under it, and main removes it
// after the runs.
fs::path g_root;

const std::vector<std::string>& Folder()
{
    // MakeFolder keeps its names in a static, so the records are written on the first call only
    // and every later call returns the same list.
    return benchmark_records::MakeFolder(g_root / "folder");
}

void BM_HeaderOnlyScan(benchmark::State& state)
{
    std::vector<wxString> names(Folder().begin(), Folder().end());
    // The names carry no folder, so the working directory is moved into it before the records are
    // opened.
    fs::current_path(g_root / "folder");
    for (auto _ : state) {
        int loaded = 0;
        for (const wxString& name : names) {
            m_FileName = name;
            // The loader reads the record named by the global m_FileName; every one must succeed,
            // or the run is marked failed.
            loaded += Functions().LoadSIStoMEM(false) ? 1 : 0;
        }
        if (loaded != kFolderRecords)
            state.SkipWithError("a record was refused");
    }
    // The counter is multiplied by the iterations and divided by the time: 10 iterations of 1000
    // records in 2 s give 5000 records/s.
    state.counters["records/s"] =
        benchmark::Counter(kFolderRecords, benchmark::Counter::kIsIterationInvariantRate);
}

// Its floor over the same records: open, one positioned read, close.
void BM_HeaderOnlyScanFloor(benchmark::State& state)
{
    const std::vector<std::string>& names = Folder();
    fs::current_path(g_root / "folder");
    char header[1024];
    for (auto _ : state)
        for (const std::string& name : names) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            // A failed open or a read of nothing marks the run failed, but the loop goes on; only
            // an open descriptor is closed.
            if (fd < 0 || ::pread(fd, header, sizeof header, 0) <= 0)
                state.SkipWithError("read failed");
            if (fd >= 0)
                ::close(fd);
            // Keeps the read bytes observed so that the reads are not optimized away.
            benchmark::DoNotOptimize(header);
        }
    state.counters["records/s"] =
        benchmark::Counter(kFolderRecords, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BrowserScanIntoRows(benchmark::State& state)
{
    Folder();
    const wxString folder = wxString::FromUTF8((g_root / "folder").string());
    std::vector<BrowserRow> rows;
    for (auto _ : state) {
        // rows lives outside the loop and is handed back on each iteration; after each scan it
        // must hold exactly kFolderRecords rows.
        ScanRecordFolder(folder, rows);
        if (rows.size() != static_cast<std::size_t>(kFolderRecords))
            state.SkipWithError("a record is missing");
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["records/s"] =
        benchmark::Counter(kFolderRecords, benchmark::Counter::kIsIterationInvariantRate);
}

// --- CSV of a 7-channel 65536-sample event record.

const fs::path& LoadedLargestRecord()
{
    // Written and loaded once, by whichever CSV benchmark runs first; a refused record ends the
    // process, since both benchmarks use that loaded record.
    static const fs::path path = [] {
        const fs::path record = g_root / "00000E01.sis";
        WriteOrDie(sistest::MakeEventRecord(7, 16384, 4), record);
        fs::current_path(g_root);
        m_Dir = wxString::FromUTF8(g_root.string());
        m_FileName = "00000E01.sis";
        if (!Functions().LoadSIStoMEM(true)) {
            std::fprintf(stderr, "record refused\n");
            std::exit(1);
        }
        return record;
    }();
    return path;
}

void BM_CsvExport(benchmark::State& state)
{
    LoadedLargestRecord();
    const wxString out = wxString::FromUTF8((g_root / "export.csv").string());
    for (auto _ : state) {
        if (!Functions().ExportCSV(out))
            state.SkipWithError("export failed");
    }
    // Bytes are the iterations times the file's size: 20 iterations of a 3 MB file count 60 MB.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(g_root / "export.csv")));
}

void BM_CsvSameBytesInOnePiece(benchmark::State& state)
{
    LoadedLargestRecord();
    // If the export benchmark did not run, one export here makes the same bytes to copy.
    if (!fs::exists(g_root / "export.csv"))
        Functions().ExportCSV(wxString::FromUTF8((g_root / "export.csv").string()));
    std::ifstream in(g_root / "export.csv", std::ios::binary);
    // The file is read whole once, so the loop times only the open, one write and the close.
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string path = (g_root / "plain.csv").string();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            state.SkipWithError("write failed");
        if (file != nullptr)
            std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(BM_HeaderOnlyScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderOnlyScanFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserScanIntoRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvSameBytesInOnePiece)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string pattern = (fs::temp_directory_path() / "tremolink-browser-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string in place; if no folder is made, no benchmark runs.
    if (!mkdtemp(pattern.data()))
        return 1;
    g_root = pattern;
    // The benchmarks move the working directory into the root, so it is put back before the root
    // is removed.
    const fs::path previous = fs::current_path();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(previous);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    fs::remove_all(g_root, ignored);
    return 0;
}
