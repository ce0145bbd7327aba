/*
 * Reduces a span of KBf record rows to the window's rows by peak hold, splitting the output rows
 * into contiguous shares that threads fill independently. DecimateRows starts one thread per
 * share; each runs DecimateShare with its own RowPositions and block buffer, reads blocks through
 * ReadRows and folds them into ColumnPeaks through the vectorised ColumnBounds. The threads share
 * only the Shared record: a written counter, which the calling thread polls on a 10-ms wait to
 * report progress, and a failed flag that stops every share after a read error. Shares whose
 * thread could not be started run on the calling thread once the others are joined.
 */
#include "recording/kbf_decimation.h"

#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "recording/record_row_positions.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kbf_decimation {

namespace {

namespace cur = record_layout::current;

static_assert(kColumns == cur::kKBfColumns, "a window row holds one record row");

// Rows a read brings in.
constexpr std::uint64_t kBlockRows = 8192;
// More threads only share the same memory bandwidth.
constexpr int kMostThreads = 4;
// How often the calling thread passes on the progress.
constexpr std::chrono::milliseconds kProgressPeriod(10);

// Rows first .. first + count - 1, all within the data, as stored values.
bool ReadRows(int fd, std::uint64_t first, std::uint64_t count, std::int16_t* rows)
{
    // The row data begins at cur::kKBfRows, so row `first` lies `first` row sizes after it.
    const std::size_t bytes = static_cast<std::size_t>(count * cur::kKBfRowSize);
    const auto offset = static_cast<wxFileOffset>(cur::kKBfRows + cur::kKBfRowSize * first);
    if (!ReadExactlyAt(fd, offset, rows, bytes))
        return false;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    // On a big-endian host each value is rebuilt from its own two stored bytes before they are
    // overwritten, so the conversion can run in place.
    const auto* raw = reinterpret_cast<const unsigned char*>(rows);
    for (std::size_t i = 0; i < bytes / 2; ++i)
        rows[i] = record_layout::Int16At(raw, 2 * i);
#endif
    return true;
}

// Largest and smallest of each column over count rows. Four rows make 24
// values, three vector registers: the bounds of each lane stay in registers
// over the whole run and are folded into columns at its end.
void ColumnBounds(const std::int16_t* rows, std::uint64_t count, int* high, int* low)
{
    // Four rows fill 24 lanes; bulk rounds count down to a multiple of 4. For example, count 10
    // gives bulk 8, and rows 8 and 9 go through the scalar loop at the end.
    constexpr int kLanes = 4 * kColumns;
    std::int16_t laneHigh[kLanes], laneLow[kLanes];
    const std::uint64_t bulk = count / 4 * 4;
#if defined(__SSE2__)
    // Highs start at the int16 minimum and lows at the maximum, so the first load replaces them;
    // with bulk 0 they stay put and the fold below changes nothing.
    __m128i h0 = _mm_set1_epi16(std::numeric_limits<std::int16_t>::min());
    __m128i h1 = h0, h2 = h0;
    __m128i l0 = _mm_set1_epi16(std::numeric_limits<std::int16_t>::max());
    __m128i l1 = l0, l2 = l0;
    const std::int16_t* p = rows;
    for (std::uint64_t r = 0; r < bulk; r += 4, p += kLanes) {
        // Since 24 is a multiple of 6, lane k always holds column k % 6 in every group of four
        // rows.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        h0 = _mm_max_epi16(h0, a);
        l0 = _mm_min_epi16(l0, a);
        h1 = _mm_max_epi16(h1, b);
        l1 = _mm_min_epi16(l1, b);
        h2 = _mm_max_epi16(h2, c);
        l2 = _mm_min_epi16(l2, c);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(laneHigh), h0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(laneHigh + 8), h1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(laneHigh + 16), h2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(laneLow), l0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(laneLow + 8), l1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(laneLow + 16), l2);
#else
    for (int k = 0; k < kLanes; ++k) {
        laneHigh[k] = std::numeric_limits<std::int16_t>::min();
        laneLow[k] = std::numeric_limits<std::int16_t>::max();
    }
    const std::int16_t* p = rows;
    for (std::uint64_t r = 0; r < bulk; r += 4, p += kLanes)
        for (int k = 0; k < kLanes; ++k) {
            laneHigh[k] = p[k] > laneHigh[k] ? p[k] : laneHigh[k];
            laneLow[k] = p[k] < laneLow[k] ? p[k] : laneLow[k];
        }
#endif
    for (int c = 0; c < kColumns; ++c) {
        high[c] = std::numeric_limits<std::int16_t>::min();
        low[c] = std::numeric_limits<std::int16_t>::max();
    }
    // Lanes 0, 6, 12 and 18 fold into column 0, and so on for the other columns.
    for (int k = 0; k < kLanes; ++k) {
        const int c = k % kColumns;
        high[c] = std::max<int>(high[c], laneHigh[k]);
        low[c] = std::min<int>(low[c], laneLow[k]);
    }
    // These are the one to three rows left over after the groups of four.
    for (std::uint64_t r = bulk; r < count; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int v = rows[r * kColumns + c];
            high[c] = std::max(high[c], v);
            low[c] = std::min(low[c], v);
        }
}

// The value of largest magnitude of each column over the rows of one output
// row so far; the first of equal magnitudes is kept.
struct ColumnPeaks {
    // A magnitude of -1 lets any first row replace it and lets Write tell an output row that got
    // no rows.
    int magnitude[kColumns];   // -1 before any row
    std::int16_t value[kColumns];

    void Clear()
    {
        for (int c = 0; c < kColumns; ++c) {
            magnitude[c] = -1;
            value[c] = 0;
        }
    }

    // Adds a run of rows, later than every row added before.
    void Add(const std::int16_t* rows, std::uint64_t count)
    {
        if (count == 0)
            return;
        int high[kColumns], low[kColumns];
        ColumnBounds(rows, count, high, low);
        for (int c = 0; c < kColumns; ++c) {
            // These are ints, so negating a low of -32768 gives 32768 without overflow.
            const int largest = high[c] > -low[c] ? high[c] : -low[c];
            // Using <= keeps the earlier value when a later run only ties it.
            if (largest <= magnitude[c])
                continue;
            magnitude[c] = largest;
            // Only one sign reaches the largest magnitude here. For example, high 120 and low -300
            // give largest 300 and value -300.
            if (high[c] != -low[c]) {
                value[c] = static_cast<std::int16_t>(high[c] == largest ? high[c] : low[c]);
                continue;
            }
            // Both signs reach it: the first one counts.
            for (std::uint64_t r = 0; r < count; ++r) {
                const int v = rows[r * kColumns + c];
                if (v == largest || v == -largest) {
                    value[c] = static_cast<std::int16_t>(v);
                    break;
                }
            }
        }
    }

    void Write(WindowRow& row) const
    {
        // An empty output row writes 0. Otherwise a stored value of -300 writes -3.0.
        for (int c = 0; c < kColumns; ++c)
            row[c] = magnitude[c] < 0 ? 0.0f : static_cast<float>(value[c]) / 100.0f;
    }
};

// Each thread writes only its own output rows of window, so only the counter and the flag are
// atomic.
struct Shared {
    int fd;
    std::uint64_t firstRow, dataRows;
    double ratio;
    WindowRow* window;
    std::atomic<int> written{0};
    std::atomic<bool> failed{false};
};

// Output rows begin .. end - 1. The rows before them are skipped by counting
// positions alone, which gives exactly the state a single pass would reach.
void DecimateShare(Shared& shared, int begin, int end)
{
    // Every share rebuilds the same positions from the ratio on its own, so no share waits for
    // another.
    RowPositions positions(shared.ratio);
    // With no cap on the count, this counts every input row that belongs before output row begin,
    // so row starts at this share's first input row.
    std::uint64_t row = shared.firstRow + positions.AdvanceBelow(begin, std::numeric_limits<std::uint64_t>::max());
    std::vector<std::int16_t> block(static_cast<std::size_t>(kBlockRows * kColumns));
    ColumnPeaks peaks;
    peaks.Clear();
    int out = begin;
    // When the data ends before the share does, the loop after this one fills the remaining output
    // rows.
    while (out < end && row < shared.dataRows) {
        // This sees a failure in any share and stops this one too.
        if (shared.failed.load(std::memory_order_relaxed))
            return;
        // Each read takes at most 8192 rows and never reads past dataRows.
        const std::uint64_t count = std::min(shared.dataRows - row, kBlockRows);
        if (!ReadRows(shared.fd, row, count, block.data())) {
            shared.failed.store(true);
            return;
        }
        std::uint64_t done = 0;
        while (done < count && out < end) {
            // Rows whose position lies below out + 1 belong to output row out.
            const double limit = out + 1;
            // When the block ends first, taken stops short, Current stays below limit, and the
            // peaks carry over into the next block.
            const std::uint64_t taken = positions.AdvanceBelow(limit, count - done);
            peaks.Add(block.data() + done * kColumns, taken);
            done += taken;
            // Reaching limit means output row out has all its rows, so it is written and a fresh
            // row begins.
            if (positions.Current() >= limit) {
                peaks.Write(shared.window[out++]);
                peaks.Clear();
                shared.written.fetch_add(1, std::memory_order_relaxed);
            }
        }
        // The whole block is counted as passed even when the share ended partway through it,
        // because the loop then stops on out.
        row += count;
    }
    // Rows past the data read as zeros: they add nothing to a row that has
    // values and leave every later row at 0.
    for (; out < end; ++out) {
        peaks.Write(shared.window[out]);
        peaks.Clear();
        shared.written.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace

int DefaultThreads()
{
    // hardware_concurrency returns 0 when it cannot tell. For example, 16 cores give 4 threads and
    // an unknown count gives 1.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : std::min(static_cast<int>(cores), kMostThreads);
}

bool DecimateRows(int fd, std::uint64_t firstRow, std::uint64_t dataRows, double ratio, int threads,
                  WindowRow* window, const std::function<void(int rowsWritten)>& progress)
{
    Shared shared;
    shared.fd = fd;
    shared.firstRow = firstRow;
    shared.dataRows = dataRows;
    shared.ratio = ratio;
    shared.window = window;
    // Clamping keeps every share at least one output row wide.
    const int count = std::clamp(threads, 1, kKBfWindowRows);

    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    std::vector<std::thread> workers;
    std::vector<int> inlineShares;
    for (int t = 0; t < count; ++t) {
        // The product is taken in long long to avoid overflow. For example, 3 threads split 8192
        // rows as 0..2730, 2730..5461 and 5461..8192.
        const int begin = static_cast<int>(static_cast<long long>(kKBfWindowRows) * t / count);
        const int end = static_cast<int>(static_cast<long long>(kKBfWindowRows) * (t + 1) / count);
        try {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // The count rises before the thread starts, so a thread that finishes at once
                // cannot take it below zero.
                ++running;
            }
            workers.emplace_back([&shared, &mutex, &finished, &running, begin, end] {
                DecimateShare(shared, begin, end);
                std::lock_guard<std::mutex> lock(mutex);
                --running;
                finished.notify_one();
            });
        } catch (const std::system_error&) {
            // No thread to be had: this share is done here afterwards.
            std::lock_guard<std::mutex> lock(mutex);
            // This undoes the increment for the thread that failed to start, so the wait below
            // does not hang on it.
            --running;
            inlineShares.push_back(t);
        }
    }

    int reported = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // This returns true once running is 0 and false when the period runs out; progress is
            // checked either way.
            const bool done = finished.wait_for(lock, kProgressPeriod, [&running] { return running == 0; });
            const int rows = shared.written.load(std::memory_order_relaxed);
            if (rows != reported) {
                // The mutex is released during the callback so that finishing threads can take it.
                lock.unlock();
                progress(rows);
                reported = rows;
                lock.lock();
            }
            // Done is checked only after reporting, so the count at finish is reported before
            // leaving.
            if (done)
                break;
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    // These shares run after the wait, so their progress shows only in the final report.
    for (int t : inlineShares) {
        DecimateShare(shared, static_cast<int>(static_cast<long long>(kKBfWindowRows) * t / count),
                      static_cast<int>(static_cast<long long>(kKBfWindowRows) * (t + 1) / count));
    }
    const int rows = shared.written.load();
    if (rows != reported)
        progress(rows);
    // A read failure in any share makes the whole call fail.
    return !shared.failed.load();
}

}  // namespace kbf_decimation
