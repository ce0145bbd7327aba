// The peak-hold window read by several threads: every output row against a
// plain pass over the rows, whatever the number of threads, and reads that
// fail part-way.
#include "reader_fixture.h"
#include "tools/sis_writer/sis_format.h"

#include "recording/kbf_decimation.h"
#include "recording/progress_reporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

using kbf_decimation::kColumns;
using kbf_decimation::WindowRow;
using reader_test::ReaderTest;

using sistest::current::kKBfRowsPerSecond;
constexpr std::size_t kRowsOffset = 8192;

// The stored rows of a record file, read byte by byte.
std::vector<std::int16_t> StoredRows(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> values;
    for (std::size_t i = kRowsOffset; i + 1 < bytes.size(); i += 2)
        values.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
    return values;
}

// One pass, row by row: the position is the ratio added once per row, rows
// past the data are zeros, the first value of largest magnitude wins.
std::vector<float> PlainWindow(const std::vector<std::int16_t>& stored, std::uint64_t firstRow,
                               std::uint64_t dataRows, double ratio)
{
    std::vector<float> window(kKBfWindowRows * kColumns);
    double position = 0;
    std::uint64_t row = firstRow;
    for (int j = 0; j < kKBfWindowRows; ++j) {
        int best[kColumns];
        int magnitude[kColumns];
        for (int c = 0; c < kColumns; ++c)
            magnitude[c] = -1, best[c] = 0;
        while (position < j + 1) {
            for (int c = 0; c < kColumns; ++c) {
                const int v = row < dataRows ? stored[row * kColumns + c] : 0;
                if (std::abs(v) > magnitude[c]) {
                    magnitude[c] = std::abs(v);
                    best[c] = v;
                }
            }
            position += ratio;
            ++row;
        }
        for (int c = 0; c < kColumns; ++c)
            window[j * kColumns + c] = static_cast<float>(best[c]) / 100.0f;
    }
    return window;
}

class KBfDecimationTest : public ReaderTest {
protected:
    // A record of noise whose magnitudes often tie between signs.
    std::string WriteNoiseRecord(int seconds, const std::string& name, std::size_t cutBytes = 0)
    {
        sistest::RecordSpec spec = sistest::MakeKBfLongRecord(seconds);
        for (int c = 0; c < 3; ++c)
            spec.channels[c].signal = sistest::Noise(0.5, 40 + c);
        if (cutBytes > 0)
            spec.truncateTo = sistest::ExpectedFileSize(spec) - cutBytes;
        Write(spec, name);
        return (folder_ / name).string();
    }
};

struct Window {
    const char* name;
    unsigned long startMs, endMs;
};

// Windows whose rows share out unevenly among output rows and threads, one
// of them reaching past the data.
const Window kWindows[] = {
    {"whole record, 29 s past the data", 0, 90000},
    {"odd span inside the data", 1234, 59011},
    {"start inside, end past the data", 40001, 75555},
};

TEST_F(KBfDecimationTest, EveryRowMatchesAPlainPassForAnyNumberOfThreads)
{
    const int seconds = 61;
    const std::string path = WriteNoiseRecord(seconds, "0000L101.sis");
    const std::vector<std::int16_t> stored = StoredRows(path);
    const std::uint64_t dataRows = static_cast<std::uint64_t>(seconds) * kKBfRowsPerSecond;
    ASSERT_EQ(stored.size(), dataRows * kColumns);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const std::uint64_t firstRow = static_cast<std::uint64_t>(w.startMs) * kKBfRowsPerSecond / 1000;
        const double ratio = kKBfWindowRows / ((w.endMs - w.startMs) * 1.024);
        const std::vector<float> expected = PlainWindow(stored, firstRow, dataRows, ratio);
        for (int threads : {1, 2, 3, 8}) {
            SCOPED_TRACE("threads " + std::to_string(threads));
            std::vector<WindowRow> window(kKBfWindowRows);
            std::vector<int> progress;
            ASSERT_TRUE(kbf_decimation::DecimateRows(fd, firstRow, dataRows, ratio, threads, window.data(),
                                                     [&progress](int rows) { progress.push_back(rows); }));
            for (int j = 0; j < kKBfWindowRows; ++j)
                for (int c = 0; c < kColumns; ++c)
                    ASSERT_EQ(window[j][c], expected[j * kColumns + c]) << "row " << j << " column " << c;
            ASSERT_FALSE(progress.empty());
            EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
            EXPECT_EQ(progress.back(), kKBfWindowRows);
        }
    }
    ::close(fd);
}

TEST_F(KBfDecimationTest, AReadThatFailsStopsEveryThread)
{
    const int seconds = 61;
    // The file ends 100 rows before the data it claims.
    const std::string path = WriteNoiseRecord(seconds, "0000L102.sis", 100 * 12);
    const std::uint64_t dataRows = static_cast<std::uint64_t>(seconds) * kKBfRowsPerSecond;
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (int threads : {1, 2, 8}) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        std::vector<WindowRow> window(kKBfWindowRows);
        int last = 0;
        EXPECT_FALSE(kbf_decimation::DecimateRows(fd, 0, dataRows, kKBfWindowRows / (90000 * 1.024), threads,
                                                  window.data(), [&last](int rows) { last = rows; }));
        EXPECT_LT(last, kKBfWindowRows);
    }
    ::close(fd);
    // Nor does a closed descriptor get anywhere.
    std::vector<WindowRow> window(kKBfWindowRows);
    EXPECT_FALSE(kbf_decimation::DecimateRows(fd, 0, dataRows, 0.1, 2, window.data(), [](int) {}));
}

TEST_F(KBfDecimationTest, EqualPeaksAcrossTwoReadsKeepTheFirst)
{
    // A third of an output row per input row: output row 2730 takes rows
    // 8191 and 8192, the last row of the first read and the first of the
    // next. Rows around them are quiet; equal magnitudes of both signs meet.
    const std::string path = WriteNoiseRecord(30, "0000L104.sis");
    constexpr std::uint64_t kLastOfFirstRead = 8191;
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        for (std::uint64_t row = kLastOfFirstRead - 3; row <= kLastOfFirstRead + 4; ++row) {
            unsigned char bytes[2 * kColumns] = {};
            const bool first = row == kLastOfFirstRead, second = row == kLastOfFirstRead + 1;
            for (int c = 0; c < kColumns && (first || second); ++c) {
                // Even columns rise first, odd columns fall first.
                const std::int16_t v = static_cast<std::int16_t>((c % 2 == 0) == first ? 750 : -750);
                bytes[2 * c] = static_cast<unsigned char>(v & 0xFF);
                bytes[2 * c + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
            }
            file.seekp(static_cast<std::streamoff>(kRowsOffset + sizeof bytes * row));
            file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        }
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::vector<WindowRow> window(kKBfWindowRows);
    ASSERT_TRUE(kbf_decimation::DecimateRows(fd, 0, 30 * kKBfRowsPerSecond, 1.0 / 3.0, 1, window.data(),
                                             [](int) {}));
    ::close(fd);
    for (int c = 0; c < kColumns; ++c)
        EXPECT_EQ(window[2730][c], c % 2 == 0 ? 7.5f : -7.5f) << "column " << c;
}

// Cuts the record file short when the load starts showing progress, that is
// after its length was checked: the reads of the rows then fail.
class CuttingReporter : public ProgressReporter {
public:
    explicit CuttingReporter(std::filesystem::path path) : m_path(std::move(path)) {}
    void Start(const wxString&, const wxString&, int) override
    {
        std::filesystem::resize_file(m_path, kRowsOffset + 12 * 20000);
    }
    void Update(int) override {}
    void Finish() override { ++finishes; }

    int finishes = 0;

private:
    std::filesystem::path m_path;
};

TEST_F(KBfDecimationTest, AReadFailingPartWayLeavesTheLoadedWindowInPlace)
{
    for (const Window& w : {Window{"decimated", 0, 90000}, Window{"repeated rows", 30000, 31000}}) {
        SCOPED_TRACE(w.name);
        WriteNoiseRecord(61, "0000L103.sis");
        ASSERT_TRUE(Load("0000L103.sis", true));
        // Another window on screen than the one the file would give.
        for (int j = 0; j < kKBfWindowRows; ++j)
            for (int c = 0; c < kColumns; ++c)
                m_Trans[j][c] = 7.0f;
        const reader_test::LoadedState before = reader_test::LoadedState::Capture();
        CuttingReporter reporter(folder_ / "0000L103.sis");
        Functions::SetProgressReporter(&reporter);
        Functions functions;
        functions.LoadKBfWave(w.startMs, w.endMs);
        Functions::SetProgressReporter(nullptr);
        EXPECT_EQ(reporter.finishes, 1);
        reader_test::ExpectUnchanged(before);
    }
}

}  // namespace
