// A time window of a long-term KBf record, brought to the 8192 rows the time
// view and the summary sheet draw. Long windows keep the peak of every span
// of rows so that no event disappears however far the view zooms out.
#include "recording/functions.h"
#include "recording/kbf_blocks.h"

#include "catalogue/languages.h"
#include "recording/progress_reporter.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "recording/record_row_positions.h"
#include "recording/state/derived_globals.h"
#include "recording/state/recording_globals.h"
#include "recording/state/window_globals.h"

#include <wx/log.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

namespace cur = record_layout::current;

constexpr int kWindowRows = 8192;
constexpr int kWindowKBTiRows = kKBTiRows;
constexpr int kColumns = cur::kKBfColumns;
constexpr int kTitleText = 1;        // the edition's product description
constexpr int kMessageText = 306;    // "Loading waveform..."
constexpr int kProgressMaximum = 82;
constexpr int kRowsPerProgressStep = 83;
// Rows a read brings in.
constexpr std::uint64_t kBlockRows = 8192;

ProgressReporter* progressReporter = nullptr;

// Shows progress for as long as it lives, when a reporter is set.
class Progress {
public:
    Progress()
    {
        if (progressReporter) {
            Languages texts;
            progressReporter->Start(texts.GetString(kTitleText), texts.GetString(kMessageText),
                                    kProgressMaximum);
        }
    }
    ~Progress()
    {
        if (progressReporter)
            progressReporter->Finish();
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more output row written; the bar moves every 83 rows until full.
    void RowWritten()
    {
        ++m_rows;
        if (m_rows % kRowsPerProgressStep != 0)
            return;
        const int value = m_rows / kRowsPerProgressStep - 1;
        if (progressReporter && value <= kProgressMaximum)
            progressReporter->Update(value);
    }

private:
    int m_rows = 0;
};

float Stored(std::int16_t value)
{
    return static_cast<float>(value) / 100.0f;
}

std::uint64_t RowOfMs(unsigned long ms)
{
    const std::uint64_t t = ms;
    return t / 1000 * cur::kKBfRowsPerSecond + t % 1000 * cur::kKBfRowsPerSecond / 1000;
}

wxFileOffset RowOffset(std::uint64_t row)
{
    return static_cast<wxFileOffset>(cur::kKBfRows + cur::kKBfRowSize * row);
}

// Rows first .. first + count - 1, all within the data, as stored values.
bool ReadRows(wxFile& file, std::uint64_t first, std::uint64_t count, std::vector<std::int16_t>& rows)
{
    const std::size_t bytes = static_cast<std::size_t>(count * cur::kKBfRowSize);
    if (!ReadExactly(file, RowOffset(first), rows.data(), bytes))
        return false;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    const auto* raw = reinterpret_cast<const unsigned char*>(rows.data());
    for (std::size_t i = 0; i < bytes / 2; ++i)
        rows[i] = record_layout::Int16At(raw, 2 * i);
#endif
    return true;
}

// The value of largest magnitude of each column over the rows of one output
// row so far; the first of equal magnitudes is kept.
struct ColumnPeaks {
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
        // Four rows make 24 values, a whole number of vector registers: the
        // largest and the smallest value of each lane, then of each column.
        constexpr int kLanes = 4 * kColumns;
        std::int16_t high[kLanes], low[kLanes];
        for (int k = 0; k < kLanes; ++k) {
            high[k] = INT16_MIN;
            low[k] = INT16_MAX;
        }
        const std::uint64_t bulk = count / 4 * 4;
        const std::int16_t* p = rows;
        for (std::uint64_t r = 0; r < bulk; r += 4, p += kLanes)
            for (int k = 0; k < kLanes; ++k) {
                high[k] = p[k] > high[k] ? p[k] : high[k];
                low[k] = p[k] < low[k] ? p[k] : low[k];
            }
        int columnHigh[kColumns], columnLow[kColumns];
        for (int c = 0; c < kColumns; ++c) {
            columnHigh[c] = INT16_MIN;
            columnLow[c] = INT16_MAX;
        }
        for (int k = 0; k < kLanes; ++k) {
            const int c = k % kColumns;
            columnHigh[c] = high[k] > columnHigh[c] ? high[k] : columnHigh[c];
            columnLow[c] = low[k] < columnLow[c] ? low[k] : columnLow[c];
        }
        for (std::uint64_t r = bulk; r < count; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const int v = rows[r * kColumns + c];
                columnHigh[c] = v > columnHigh[c] ? v : columnHigh[c];
                columnLow[c] = v < columnLow[c] ? v : columnLow[c];
            }
        for (int c = 0; c < kColumns; ++c) {
            const int largest = columnHigh[c] > -columnLow[c] ? columnHigh[c] : -columnLow[c];
            if (largest <= magnitude[c])
                continue;
            magnitude[c] = largest;
            if (columnHigh[c] != -columnLow[c]) {
                value[c] = static_cast<std::int16_t>(columnHigh[c] == largest ? columnHigh[c] : columnLow[c]);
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

    void Write(int outputRow) const
    {
        for (int c = 0; c < kColumns; ++c)
            m_Trans[outputRow][c] = magnitude[c] < 0 ? 0.0f : Stored(value[c]);
    }
};

// Peak-hold over a window longer than the output: input row i of the window
// lands on output row floor(position of i), and each output row keeps, per
// column, the first value of largest magnitude among its rows.
bool DecimateRows(wxFile& file, std::uint64_t firstRow, std::uint64_t dataRows, double ratio, Progress& progress)
{
    std::vector<std::int16_t> block(static_cast<std::size_t>(kBlockRows * kColumns));
    RowPositions positions(ratio);
    ColumnPeaks peaks;
    peaks.Clear();
    int out = 0;
    std::uint64_t row = firstRow;
    while (out < kWindowRows && row < dataRows) {
        const std::uint64_t count = dataRows - row < kBlockRows ? dataRows - row : kBlockRows;
        if (!ReadRows(file, row, count, block))
            return false;
        std::uint64_t done = 0;
        while (done < count && out < kWindowRows) {
            const double limit = out + 1;
            const std::uint64_t taken = positions.AdvanceBelow(limit, count - done);
            peaks.Add(block.data() + done * kColumns, taken);
            done += taken;
            if (positions.Current() >= limit) {
                peaks.Write(out++);
                peaks.Clear();
                progress.RowWritten();
            }
        }
        row += count;
    }
    // Rows past the data read as zeros: they add nothing to a row that has
    // values and leave every later row at 0.
    for (; out < kWindowRows; ++out) {
        peaks.Write(out);
        peaks.Clear();
        progress.RowWritten();
    }
    return true;
}

// A window no longer than the output: each input row repeated over the
// output rows that map to it.
bool RepeatRows(wxFile& file, std::uint64_t firstRow, std::uint64_t dataRows, unsigned long spanMs)
{
    const std::uint64_t lastOffset = static_cast<std::uint64_t>(kWindowRows - 1) * spanMs / 8000;
    std::uint64_t available = 0;
    if (firstRow < dataRows)
        available = dataRows - firstRow < lastOffset + 1 ? dataRows - firstRow : lastOffset + 1;
    std::vector<std::int16_t> block(static_cast<std::size_t>((lastOffset + 1) * kColumns));
    if (available > 0 && !ReadRows(file, firstRow, available, block))
        return false;
    for (int j = 0; j < kWindowRows; ++j) {
        const std::uint64_t r = static_cast<std::uint64_t>(j) * spanMs / 8000;
        for (int c = 0; c < kColumns; ++c)
            m_Trans[j][c] = r < available ? Stored(block[static_cast<std::size_t>(r * kColumns + c)]) : 0.0f;
    }
    return true;
}

// The KB_FTi value of the 30-s block that holds each of 1024 instants of
// the window. Entries past the table read as 0.
void FillKBTi(const unsigned char* table, unsigned long startMs, unsigned long endMs)
{
    for (int c = 0; c < 3; ++c)
        m_KBTi[0][c] = 0;
    if (startMs == endMs)
        return;
    const double span = static_cast<double>(endMs - startMs);
    for (int j = 0; j < kWindowKBTiRows; ++j) {
        const double block = std::floor((j * span / kWindowKBTiRows + static_cast<double>(startMs)) /
                                        (cur::kKBfBlockSeconds * 1000.0));
        for (int c = 0; c < 3; ++c)
            m_KBTi[j][c] = block < cur::kKBfTableBlocks
                               ? Stored(record_layout::Int16At(table, static_cast<std::size_t>(block) * cur::kKBfTableEntrySize + 2 * c))
                               : 0.0f;
    }
}

}  // namespace

void Functions::SetProgressReporter(ProgressReporter* reporter)
{
    progressReporter = reporter;
}

void Functions::LoadKBfWave(unsigned long startMs, unsigned long endMs)
{
    if (ReadKBfWindow(m_FileName, m_SISTime, startMs, endMs))
        for (int ch = 3; ch < 6; ++ch)
            m_SISTransType[ch] = TRANS_KB_WEIGHTED;
}

bool Functions::ReadKBfWindow(const wxString& fileName, int seconds, unsigned long startMs, unsigned long endMs)
{
    if (seconds <= 0 || endMs < startMs)
        return false;
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(fileName, wxFile::read))
        return false;
    const std::uint64_t dataRows = static_cast<std::uint64_t>(seconds) * cur::kKBfRowsPerSecond;
    if (file.Length() < RowOffset(dataRows))
        return false;
    unsigned char table[cur::kKBfTableBlocks * cur::kKBfTableEntrySize];
    if (!ReadExactly(file, cur::kKBfTable, table, sizeof table))
        return false;

    Progress progress;
    const std::uint64_t firstRow = RowOfMs(startMs);
    const unsigned long spanMs = endMs - startMs;
    // More than 8192 rows exactly when the span exceeds 8000 ms.
    if (spanMs > 8000) {
        const double rows = static_cast<double>(spanMs) * cur::kKBfRowsPerSecond / 1000.0;
        if (!DecimateRows(file, firstRow, dataRows, kWindowRows / rows, progress))
            return false;
    } else if (!RepeatRows(file, firstRow, dataRows, spanMs)) {
        return false;
    }
    FillKBTi(table, startMs, endMs);

    if (startMs == 0 && static_cast<std::int64_t>(endMs) == WholeRecordMs(seconds)) {
        for (int j = 0; j < kWindowRows; ++j)
            for (int c = 0; c < kColumns; ++c)
                m_Math1[j][c] = m_Trans[j][c];
        for (int j = 0; j < kWindowKBTiRows; ++j)
            for (int c = 0; c < 3; ++c)
                m_KBTiAll[j][c] = m_KBTi[j][c];
    }
    return true;
}

std::int64_t WholeRecordMs(int seconds)
{
    const std::int64_t block = record_layout::current::kKBfBlockSeconds;
    const std::int64_t blocks = (std::int64_t{seconds} + block - 1) / block;
    return blocks > 0 ? blocks * block * 1000 : 0;
}
