// Record reading against a plain sequential read of the same bytes: a full
// load of the largest event record, a header-only scan of a folder of 1000
// records, and the whole-record window of the longest long-term KBf record;
// and the notes saved into that record beside a plain write of their span.
// The records are made by the test writer in a temporary folder that is
// removed at the end; the 400 MB record only when its benchmark runs.
#include "recording/functions.h"
#include "recording/kbf_decimation.h"
#include "smallest.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"
#include "tools/sis_writer/sis_writer.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#if defined(TREMOLINK_HAVE_FFTW)
#include <fftw3.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPlainBlock = 1 << 20;
constexpr std::size_t kHeaderBytes = 1024;
constexpr int kFolderRecords = 1000;
constexpr int kLongestSeconds = 32767;

fs::path g_folder;

std::string Path(const std::string& name)
{
    return (g_folder / name).string();
}

void WriteOrDie(const sistest::RecordSpec& spec, const std::string& name, bool stream = false)
{
    const bool ok = stream ? sistest::StreamRecord(spec, Path(name)) : sistest::WriteRecord(spec, Path(name));
    if (!ok) {
        std::fprintf(stderr, "could not write %s\n", name.c_str());
        std::exit(1);
    }
}

// Reads `bytes` bytes from offset in blocks of kPlainBlock.
std::size_t PlainRead(const std::string& path, long offset, std::size_t bytes, std::vector<char>& buffer)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::fseek(file, offset, SEEK_SET);
    std::size_t total = 0;
    while (total < bytes) {
        const std::size_t want = bytes - total < buffer.size() ? bytes - total : buffer.size();
        const std::size_t got = std::fread(buffer.data(), 1, want, file);
        if (got == 0)
            break;
        total += got;
    }
    std::fclose(file);
    benchmark::DoNotOptimize(buffer.data());
    return total;
}

// --- Full load of a 7-channel, 65536-sample event record, spectrum included.

const std::string kEventName = "00000E01.sis";

void EnsureEventRecord()
{
    static const bool written = [] {
        WriteOrDie(sistest::MakeEventRecord(7, 16384, 4), kEventName);
        return true;
    }();
    (void)written;
}

void BM_EventFullLoad(benchmark::State& state)
{
    EnsureEventRecord();
    m_FileName = kEventName;
    for (auto _ : state) {
        Functions functions;
        if (!functions.LoadSIStoMEM(true))
            state.SkipWithError("record refused");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(Path(kEventName))));
}

void BM_EventPlainRead(benchmark::State& state)
{
    EnsureEventRecord();
    const std::size_t size = fs::file_size(Path(kEventName));
    std::vector<char> buffer(kPlainBlock);
    for (auto _ : state)
        PlainRead(Path(kEventName), 0, size, buffer);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

#if defined(TREMOLINK_HAVE_FFTW)
// The floor of a full load: the file read plainly, then each channel's
// samples through FFTW's real-input transform.
void BM_EventPlainReadAnd7FftwReal(benchmark::State& state)
{
    EnsureEventRecord();
    constexpr int kChannels = 7;
    constexpr int kSamples = 65536;
    const std::size_t size = fs::file_size(Path(kEventName));
    auto* data = static_cast<char*>(fftwf_malloc(size));
    auto* out = fftwf_alloc_complex(kSamples / 2 + 1);
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(kSamples, reinterpret_cast<float*>(data + 1024), out, FFTW_MEASURE);
    for (auto _ : state) {
        std::FILE* file = std::fopen(Path(kEventName).c_str(), "rb");
        if (!file || std::fread(data, 1, size, file) != size)
            state.SkipWithError("read failed");
        if (file)
            std::fclose(file);
        for (int c = 0; c < kChannels; ++c)
            fftwf_execute_dft_r2c(plan, reinterpret_cast<float*>(data + 1024 + 4 * static_cast<std::size_t>(c) * kSamples), out);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(plan);
    fftwf_free(out);
    fftwf_free(data);
}
#endif

// --- Header-only scan of a folder of 1000 records, nine in ten of the
// current layout, one in ten of the older one.

std::vector<std::string>& FolderNames()
{
    static std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int i = 0; i < kFolderRecords; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%08X.sis", 0x1000 + i);
            sistest::RecordSpec spec = i % 10 == 9 ? sistest::MakeOlderLayoutRecord(3, 1000, 2)
                                                   : sistest::MakeEventRecord(3 + i % 5, 1024, 2);
            spec.serialNumber = 1000 + i;
            WriteOrDie(spec, name);
            list.push_back(name);
        }
        return list;
    }();
    return names;
}

void BM_FolderHeaderScan(benchmark::State& state)
{
    const std::vector<std::string>& names = FolderNames();
    std::vector<wxString> wxNames(names.begin(), names.end());
    for (auto _ : state) {
        int loaded = 0;
        for (const wxString& name : wxNames) {
            m_FileName = name;
            Functions functions;
            loaded += functions.LoadSIStoMEM(false) ? 1 : 0;
        }
        if (loaded != kFolderRecords)
            state.SkipWithError("a record was refused");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFolderRecords * kHeaderBytes));
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(kFolderRecords), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FolderHeaderPlainRead(benchmark::State& state)
{
    const std::vector<std::string>& names = FolderNames();
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(Path(name));
    std::vector<char> buffer(kHeaderBytes);
    for (auto _ : state)
        for (const std::string& path : paths)
            PlainRead(path, 0, kHeaderBytes, buffer);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFolderRecords * kHeaderBytes));
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(kFolderRecords), benchmark::Counter::kIsIterationInvariantRate);
}

// The floor of a scan: open, one positioned read of the header, close;
// with a size call, also what a reader needs to refuse a truncated record:
// a seek to the end, or the status call after a non-blocking open that
// also refuses what is not a plain file (left non-blocking, as the reader
// leaves it: a regular file reads the same).
enum class SizeCall { kNone, kSeek, kStatus };

void FolderHeaderFloor(benchmark::State& state, SizeCall size)
{
    const std::vector<std::string>& names = FolderNames();
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(Path(name));
    char header[kHeaderBytes];
    for (auto _ : state)
        for (const std::string& path : paths) {
            const int flags = size == SizeCall::kStatus ? O_RDONLY | O_NONBLOCK | O_CLOEXEC : O_RDONLY;
            const int fd = ::open(path.c_str(), flags);
            struct stat info;
            bool ok = fd >= 0;
            if (ok && size == SizeCall::kSeek)
                ok = ::lseek(fd, 0, SEEK_END) > 0;
            if (ok && size == SizeCall::kStatus)
                ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
            if (!ok || ::pread(fd, header, sizeof header, 0) <= 0)
                state.SkipWithError("read failed");
            if (fd >= 0)
                ::close(fd);
            benchmark::DoNotOptimize(header);
        }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(kFolderRecords), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FolderHeaderOpenPreadClose(benchmark::State& state)
{
    FolderHeaderFloor(state, SizeCall::kNone);
}

void BM_FolderHeaderOpenSeekPreadClose(benchmark::State& state)
{
    FolderHeaderFloor(state, SizeCall::kSeek);
}

void BM_FolderHeaderOpenStatusPreadClose(benchmark::State& state)
{
    FolderHeaderFloor(state, SizeCall::kStatus);
}

// --- The whole-record window of the longest long-term KBf record, 32767 s.

const std::string kLongName = "0000L7FF.sis";
constexpr long kLongRows = 8192;
constexpr std::size_t kLongDataBytes = 12288ULL * kLongestSeconds;

void EnsureLongRecord()
{
    static const bool written = [] {
        sistest::RecordSpec spec = sistest::MakeKBfLongRecord(kLongestSeconds);
        // Plain noise rows: the writer's trains of bursts would take minutes.
        for (int c = 0; c < 3; ++c)
            spec.channels[c].signal = sistest::Noise(0.5, 900 + c);
        WriteOrDie(spec, kLongName, true);
        return true;
    }();
    (void)written;
}

void BM_LongTermWholeWindow(benchmark::State& state)
{
    EnsureLongRecord();
    m_FileName = kLongName;
    Functions header;
    if (!header.LoadSIStoMEM(false)) {
        state.SkipWithError("record refused");
        return;
    }
    const unsigned long wholeMs = (kLongestSeconds + 29UL) / 30 * 30000;
    for (auto _ : state) {
        Functions functions;
        functions.LoadKBfWave(0, wholeMs);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLongDataBytes));
}

// The window's rows alone with a given number of threads.
void BM_LongTermWindowThreads(benchmark::State& state)
{
    EnsureLongRecord();
    const int fd = ::open(Path(kLongName).c_str(), O_RDONLY);
    const std::uint64_t dataRows = 1024ULL * kLongestSeconds;
    const double rows = (kLongestSeconds + 29.0) / 30 * 30000 * 1.024;
    std::vector<kbf_decimation::WindowRow> window(kKBfWindowRows);
    for (auto _ : state)
        if (!kbf_decimation::DecimateRows(fd, 0, dataRows, kKBfWindowRows / rows,
                                          static_cast<int>(state.range(0)), window.data(), [](int) {}))
            state.SkipWithError("read failed");
    ::close(fd);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLongDataBytes));
}

void BM_LongTermPlainRead(benchmark::State& state)
{
    EnsureLongRecord();
    std::vector<char> buffer(kPlainBlock);
    for (auto _ : state)
        PlainRead(Path(kLongName), kLongRows, kLongDataBytes, buffer);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLongDataBytes));
}

// --- The notes saved into the longest long-term KBf record, in place,
// beside one plain positioned write and flush of the same span.

void BM_WriteSISNotesLongTerm(benchmark::State& state)
{
    EnsureLongRecord();
    m_Dir = wxString(g_folder.string());
    m_FileName = kLongName;
    if (!Functions().LoadSIStoMEM(false)) {
        state.SkipWithError("record refused");
        return;
    }
    long run = 0;
    for (auto _ : state)
        if (!Functions().WriteSISNotes(wxString::Format("benchmark %ld", ++run), "two", "post"))
            state.SkipWithError("notes refused");
}

void BM_NotesSpanPlainWrite(benchmark::State& state)
{
    EnsureLongRecord();
    const int fd = ::open(Path(kLongName).c_str(), O_RDWR);
    unsigned char span[104];
    if (fd < 0 || ::pread(fd, span, sizeof span, 64) != static_cast<ssize_t>(sizeof span)) {
        state.SkipWithError("record not opened");
        return;
    }
    for (auto _ : state)
        if (::pwrite(fd, span, sizeof span, 64) != static_cast<ssize_t>(sizeof span) || ::fdatasync(fd) != 0)
            state.SkipWithError("write failed");
    ::close(fd);
}

}  // namespace

BENCHMARK(BM_EventFullLoad)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_EventPlainRead)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
#if defined(TREMOLINK_HAVE_FFTW)
BENCHMARK(BM_EventPlainReadAnd7FftwReal)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
#endif
BENCHMARK(BM_FolderHeaderScan)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_FolderHeaderPlainRead)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_FolderHeaderOpenPreadClose)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_FolderHeaderOpenSeekPreadClose)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_FolderHeaderOpenStatusPreadClose)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_LongTermWholeWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->ComputeStatistics("min", Smallest);
BENCHMARK(BM_LongTermWindowThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->ComputeStatistics("min", Smallest);
BENCHMARK(BM_LongTermPlainRead)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ComputeStatistics("min", Smallest);
BENCHMARK(BM_WriteSISNotesLongTerm)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Smallest);
BENCHMARK(BM_NotesSpanPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Smallest);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string pattern = (fs::temp_directory_path() / "tremolink-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 1;
    g_folder = pattern;
    const fs::path previous = fs::current_path();
    fs::current_path(g_folder);   // records are named relative to the current directory
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(g_folder, ignored);
    return 0;
}
