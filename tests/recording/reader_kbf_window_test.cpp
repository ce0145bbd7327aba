// Windows of a long-term KBf record: peak-hold decimation of long windows,
// repeated rows of short ones, the KB_FTi values, the whole-record copies
// and the progress shown while loading.
#include "reader_fixture.h"
#include "tools/sis_writer/sis_format.h"

#include "catalogue/languages.h"
#include "recording/progress_reporter.h"
#include "recording/record_row_positions.h"

#include <cmath>
#include <cstring>

namespace {

using reader_test::LoadedState;
using reader_test::ReaderTest;
using sistest::RecordSpec;

using sistest::current::kKBfRowsPerSecond;

// Records every call it receives. It counts Start and Finish calls, keeps the title, message and
// maximum from the last Start, and keeps every Update value in order.
class ProgressDouble : public ProgressReporter {
public:
    void Start(const wxString& title, const wxString& message, int maximum) override
    {
        ++starts;
        this->title = title;
        this->message = message;
        this->maximum = maximum;
    }
    void Update(int value) override { values.push_back(value); }
    void Finish() override { ++finishes; }

    int starts = 0;
    int finishes = 0;
    // Stays -1 until Start runs, so a window that never started progress can be told apart.
    int maximum = -1;
    wxString title, message;
    std::vector<int> values;
};

// Sets the reporter for one test and takes it away again.
class ReporterScope {
public:
    // The destructor clears the reporter, so a ProgressDouble on the test's stack is not left
    // installed after it dies. It is declared after the double and so is destroyed first.
    explicit ReporterScope(ProgressReporter* reporter) { Functions::SetProgressReporter(reporter); }
    ~ReporterScope() { Functions::SetProgressReporter(nullptr); }
};

// Row value of a ramp that tells rows apart: 0.00 to 9.99 over 1000 rows.
float RampValue(int row)
{
    // Values repeat every 1000 rows. For example, row 2048 gives 48 / 100 = 0.48.
    return static_cast<float>(row % 1000) / 100.0f;
}

// A record whose velocity and curve columns are given row by row.
RecordSpec LongTermRecord(int seconds, std::vector<std::vector<float>> velocity,
                          std::vector<std::vector<float>> curves)
{
    // Expects exactly three columns in velocity and in curves. Those columns replace the signals
    // and curves set by MakeKBfLongRecord.
    RecordSpec spec = sistest::MakeKBfLongRecord(seconds);
    for (int c = 0; c < 3; ++c)
        spec.channels[c].signal = sistest::Values(velocity[c]);
    // Cleared first so that exactly the three given curves are written.
    spec.kbfCurves.clear();
    for (int c = 0; c < 3; ++c)
        spec.kbfCurves.push_back(sistest::Values(curves[c]));
    return spec;
}

std::vector<float> Ramp(int rows)
{
    std::vector<float> values(rows);
    for (int r = 0; r < rows; ++r)
        values[r] = RampValue(r);
    return values;
}

// Reads whichever record m_FileName names, so each test loads a record or sets m_FileName first.
void LoadWindow(unsigned long startMs, unsigned long endMs)
{
    Functions functions;
    functions.LoadKBfWave(startMs, endMs);
}

// Long windows count runs of rows at once; the rows each output row takes
// must be exactly those of adding the ratio row by row.
TEST(KBfRowPositions, MatchAddingTheRatioRowByRow)
{
    struct Case {
        const char* name;
        double ratio;
        std::uint64_t chunk;   // rows available per call, as a read block gives them
    };
    const Case cases[] = {
        {"just above 8192 rows", 8192.0 / (8001 * 1.024), 8192},
        {"61 s whole", 8192.0 / (90000 * 1.024), 8192},
        {"32767 s whole", 8192.0 / (32790000 * 1.024), 8192},
        {"odd span", 8192.0 / (1234567 * 1.024), 1000},
        {"half-way rounding between 2 and 4", 0.25 + std::ldexp(1.0, -52), 8192},
        {"small chunks", 8192.0 / (600000 * 1.024), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference below adds the ratio one input row at a time. The fast path must match it
        // in both the count of rows taken and the running position.
        RowPositions fast(c.ratio);
        double position = 0;
        for (int row = 0; row < 8192; ++row) {
            std::uint64_t expected = 0;
            // Counts the input rows whose positions fall below output row + 1.
            while (position < row + 1) {
                position += c.ratio;
                ++expected;
            }
            std::uint64_t taken = 0;
            // The fast path may take at most chunk rows per call, so it is called until its
            // position reaches row + 1, summing what it took.
            while (fast.Current() < row + 1)
                taken += fast.AdvanceBelow(row + 1, c.chunk);
            ASSERT_EQ(taken, expected) << "output row " << row;
            const double current = fast.Current();
            // The positions are compared bit for bit. Any different rounding would drift over 8192
            // rows, so the fast position must equal the reference sum exactly.
            ASSERT_EQ(std::memcmp(&position, &current, sizeof position), 0) << "output row " << row;
        }
    }
}

TEST_F(ReaderTest, WholeRecordKeepsThePeakOfEverySpan)
{
    const int rows = 61 * kKBfRowsPerSecond;
    std::vector<std::vector<float>> velocity(3, std::vector<float>(rows, 0.0f));
    std::vector<std::vector<float>> curves(3, std::vector<float>(rows, 0.0f));
    // Rows 1000 and 1001 share output row 88 (positions 88.9 and 89.0-).
    velocity[0][1000] = -7.5f;
    velocity[0][1001] = 6.0f;
    velocity[1][1000] = 6.0f;    // equal magnitudes: the first wins
    velocity[1][1001] = -6.0f;
    curves[0][rows - 1] = 2.5f;  // the last row of data, output row 5552
    for (int r = 0; r < rows; ++r)
        curves[2][r] = 0.5f;
    RecordSpec spec = LongTermRecord(61, velocity, curves);
    spec.kbfTiBlocks = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    WriteAndLoad(spec, "0000L001.sis", true);

    // -7.5 wins over 6.0 at the same output row because it has the larger magnitude. The row keeps
    // its sign.
    EXPECT_EQ(m_Trans[88][0], -7.5f);
    EXPECT_EQ(m_Trans[88][1], 6.0f);
    // The neighbouring output rows stay zero, so each input row is counted in exactly one output
    // row.
    EXPECT_EQ(m_Trans[87][0], 0.0f);
    EXPECT_EQ(m_Trans[89][0], 0.0f);
    EXPECT_EQ(m_Trans[5552][3], 2.5f);
    EXPECT_EQ(m_Trans[5552][5], 0.5f);
    // 61 s of data in a 90-s window: the last 29 s read as zeros.
    for (int j = 5553; j < 8192; ++j)
        for (int c = 0; c < 6; ++c)
            ASSERT_EQ(m_Trans[j][c], 0.0f) << "row " << j << " column " << c;

    // The time j * 90 s / 1024 falls in block 0 up to j = 341.
    EXPECT_EQ(m_KBTi[0][0], 1.0f);
    // 341 × 90 / 1024 ≈ 29.97 s and 342 × 90 / 1024 ≈ 30.06 s fall on either side of the first
    // block edge. Likewise 683 gives about 60.03 s, the start of block 2, and 1023 stays in the
    // last block.
    EXPECT_EQ(m_KBTi[341][2], 3.0f);
    EXPECT_EQ(m_KBTi[342][0], 4.0f);
    EXPECT_EQ(m_KBTi[683][1], 8.0f);
    EXPECT_EQ(m_KBTi[1023][2], 9.0f);

    // Only a load of the whole record copies m_Trans into m_Math1 and m_KBTi into m_KBTiAll;
    // ShortWindowRepeatsEachRow checks that a partial window leaves both alone.
    for (int j = 0; j < 8192; ++j)
        for (int c = 0; c < 6; ++c)
            ASSERT_EQ(m_Math1[j][c], m_Trans[j][c]) << "row " << j;
    for (int j = 0; j < 1024; ++j)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(m_KBTiAll[j][c], m_KBTi[j][c]) << "row " << j;
    // After the whole record loads, columns 3 to 5 are typed 50.
    for (int c = 3; c < 6; ++c)
        EXPECT_EQ(m_SISTransType[c], 50);
}

TEST_F(ReaderTest, ShortWindowRepeatsEachRow)
{
    const int rows = 40 * kKBfRowsPerSecond;
    std::vector<std::vector<float>> velocity(3, Ramp(rows));
    std::vector<std::vector<float>> curves(3, Ramp(rows));
    WriteAndLoad(LongTermRecord(40, velocity, curves), "0000L002.sis", true);
    // The overview from the whole-record load is kept to show that the windows below leave it as
    // it is.
    const LoadedState whole = LoadedState::Capture();

    struct Case {
        const char* name;
        unsigned long start, end;
        // Input rows shown by output rows 0, 7, 8 and 8191.
        int rowAt0, rowAt7, rowAt8, rowAtLast;
    };
    // Input rows are ms × 1.024: 2000 ms is row 2048. A 1000-ms window is 1024 rows over 8192
    // output rows, so each row repeats 8 times and row 8 shows 2049. An 8000-ms window is 8192
    // rows, one per output row. When start equals end, every output row shows row 5120.
    const Case cases[] = {
        {"1000 ms", 2000, 3000, 2048, 2048, 2049, 2048 + 1023},
        {"8000 ms", 10000, 18000, 10240, 10247, 10248, 10240 + 8191},
        {"start equals end", 5000, 5000, 5120, 5120, 5120, 5120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWindow(c.start, c.end);
        EXPECT_EQ(m_Trans[0][0], RampValue(c.rowAt0));
        EXPECT_EQ(m_Trans[7][2], RampValue(c.rowAt7));
        EXPECT_EQ(m_Trans[8][1], RampValue(c.rowAt8));
        EXPECT_EQ(m_Trans[8191][4], RampValue(c.rowAtLast));
        // Not the whole record: the overview stays.
        EXPECT_TRUE(whole.math1 == LoadedState::Capture().math1);
        EXPECT_TRUE(whole.kbTiAll == LoadedState::Capture().kbTiAll);
    }
}

TEST_F(ReaderTest, WindowWithoutLengthSetsOnlyTheFirstKBTiRow)
{
    WriteAndLoad(sistest::MakeKBfLongRecord(31), "0000L003.sis", false);
    for (int j = 0; j < 1024; ++j)
        m_KBTi[j][0] = m_KBTi[j][1] = m_KBTi[j][2] = 7.0f;
    LoadWindow(12000, 12000);
    // Only row 0 is rewritten, here to 0; rows 1 to 1023 keep the 7.
    EXPECT_EQ(m_KBTi[0][0], 0.0f);
    EXPECT_EQ(m_KBTi[0][2], 0.0f);
    EXPECT_EQ(m_KBTi[1][0], 7.0f);
    EXPECT_EQ(m_KBTi[1023][2], 7.0f);
}

TEST_F(ReaderTest, WindowPastTheRecordReadsZeros)
{
    RecordSpec spec = sistest::MakeKBfLongRecord(31);
    // The record is 31 s long with two blocks of KB_FTi values, 5 and 6, so the windows below
    // begin past its data.
    spec.kbfTiBlocks = {{5, 5, 5}, {6, 6, 6}};
    WriteAndLoad(spec, "0000L004.sis", false);
    struct Case {
        const char* name;
        unsigned long start, end;
    };
    const Case cases[] = {
        {"past the data, inside the table", 600000, 700000},
        {"past the table", 37200000, 37300000},
        {"short window past the data", 100000, 100500},
        {"at the end of time", 0xFFFFFFFFUL - 20000, 0xFFFFFFFFUL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Columns 0 and 3 are preset to 1, so the zeros checked below must have been written by
        // the window.
        for (int j = 0; j < 8192; ++j)
            m_Trans[j][0] = m_Trans[j][3] = 1.0f;
        LoadWindow(c.start, c.end);
        for (int j = 0; j < 8192; ++j) {
            ASSERT_EQ(m_Trans[j][0], 0.0f) << j;
            ASSERT_EQ(m_Trans[j][3], 0.0f) << j;
        }
        for (int j = 0; j < 1024; ++j)
            ASSERT_EQ(m_KBTi[j][1], 0.0f) << j;
    }
}

TEST_F(ReaderTest, LongWindowsShowProgressUpToTheEndOfTheRange)
{
    WriteAndLoad(sistest::MakeKBfLongRecord(61), "0000L005.sis", false);
    struct Case {
        const char* name;
        unsigned long start, end;
        std::size_t updates;
    };
    const Case cases[] = {
        {"decimated", 0, 60000, 83},
        {"repeated rows", 1000, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressDouble progress;
        ReporterScope scope(&progress);
        LoadWindow(c.start, c.end);
        EXPECT_EQ(progress.starts, 1);
        EXPECT_EQ(progress.finishes, 1);
        // The maximum is 82 for both windows. The decimated one reports 83 updates, from 0 to 82,
        // while repeated rows report none between Start and Finish.
        EXPECT_EQ(progress.maximum, 82);
        Languages texts;
        // The title and message are the catalogue strings the loader uses, compared through the
        // same Languages lookup.
        EXPECT_EQ(progress.title, texts.GetString(1));
        EXPECT_EQ(progress.message, texts.GetString(306));
        ASSERT_EQ(progress.values.size(), c.updates);
        for (std::size_t i = 0; i < progress.values.size(); ++i)
            EXPECT_EQ(progress.values[i], static_cast<int>(i));
    }
}

TEST_F(ReaderTest, RefusedWindowsChangeNothing)
{
    WriteAndLoad(sistest::MakeKBfLongRecord(61), "0000L006.sis", true);
    RecordSpec cut = sistest::MakeKBfLongRecord(61);
    // Twelve bytes short of the size the writer produces.
    cut.truncateTo = sistest::ExpectedFileSize(cut) - 12;
    Write(cut, "0000L007.sis");
    // Set to 2 where a completed window load writes 50, so a window that went ahead would show up
    // in ExpectUnchanged.
    for (int c = 3; c < 6; ++c)
        m_SISTransType[c] = 2;

    struct Case {
        const char* name;
        const char* file;
        unsigned long start, end;
    };
    const Case cases[] = {
        {"missing file", "gone.sis", 0, 90000},
        {"file shorter than the record", "0000L007.sis", 0, 90000},
        {"end before start", "0000L006.sis", 2000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressDouble progress;
        ReporterScope scope(&progress);
        // Set directly, so a missing or cut file is opened without a preceding successful load.
        m_FileName = c.file;
        const LoadedState before = LoadedState::Capture();
        LoadWindow(c.start, c.end);
        reader_test::ExpectUnchanged(before);
        // A refused window never starts the progress display.
        EXPECT_EQ(progress.starts, 0);
    }
}

}  // namespace
