// A time window of a long-term KBf record, brought to the 8192 rows the time
// view and the summary sheet draw. Long windows keep the peak of every span
// of rows so that no event disappears however far the view zooms out.
#include "recording/functions.h"
#include "recording/kbf_blocks.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/kbf_decimation.h"
#include "recording/progress_reporter.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "state/derived_globals.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

namespace cur = record_layout::current;

using kbf_decimation::kColumns;
using kbf_decimation::WindowRow;

constexpr int kWindowKBTiRows = kKBTiRows;
// The span in ms of as many input rows as the window holds.
constexpr unsigned long kFullRateSpanMs = kKBfWindowRows * 1000UL / cur::kKBfRowsPerSecond;
static_assert(kFullRateSpanMs == 8000, "8192 rows at 1024 rows per second");
constexpr int kProgressMaximum = 82;
constexpr int kRowsPerProgressStep = 83;
// Below this many input rows a window is read faster than threads start.
constexpr double kRowsForThreads = 1 << 20;

ProgressReporter* progressReporter = nullptr;

// Shows progress for as long as it lives, when a reporter is set.
class Progress {
public:
    Progress()
    {
        if (progressReporter) {
            Languages texts;
            progressReporter->Start(texts.GetString(kIdProduct), texts.GetString(kIdLoadingWaveform),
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

    // Output rows written so far, never fewer than before; the bar moves
    // one step for every 83 rows until full.
    void RowsWritten(int rows)
    {
        const int reached = std::min(rows / kRowsPerProgressStep, kProgressMaximum + 1);
        for (; m_steps < reached; ++m_steps)
            if (progressReporter)
                progressReporter->Update(m_steps);
    }

private:
    int m_steps = 0;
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

// A window no longer than the output: each input row repeated over the
// output rows that map to it.
bool RepeatRows(int fd, std::uint64_t firstRow, std::uint64_t dataRows, unsigned long spanMs, WindowRow* window)
{
    const std::uint64_t lastOffset = static_cast<std::uint64_t>(kKBfWindowRows - 1) * spanMs / kFullRateSpanMs;
    std::uint64_t available = 0;
    if (firstRow < dataRows)
        available = dataRows - firstRow < lastOffset + 1 ? dataRows - firstRow : lastOffset + 1;
    std::vector<std::int16_t> block(static_cast<std::size_t>((lastOffset + 1) * kColumns));
    if (available > 0 && !ReadExactlyAt(fd, RowOffset(firstRow), block.data(), static_cast<std::size_t>(available * cur::kKBfRowSize)))
        return false;
    const auto* raw = reinterpret_cast<const unsigned char*>(block.data());
    for (int j = 0; j < kKBfWindowRows; ++j) {
        const std::uint64_t r = static_cast<std::uint64_t>(j) * spanMs / kFullRateSpanMs;
        for (int c = 0; c < kColumns; ++c)
            window[j][c] = r < available ? Stored(record_layout::Int16At(raw, static_cast<std::size_t>(2 * (r * kColumns + c)))) : 0.0f;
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
    wxFileOffset length = -1;
    if (!OpenForReading(file, fileName, &length))
        return false;
    const std::uint64_t dataRows = static_cast<std::uint64_t>(seconds) * cur::kKBfRowsPerSecond;
    if (length < RowOffset(dataRows))
        return false;
    unsigned char table[cur::kKBfTableBlocks * cur::kKBfTableEntrySize];
    if (!ReadExactly(file, cur::kKBfTable, table, sizeof table))
        return false;

    // Filled aside and copied only once complete, so that a failed read
    // leaves the window on screen as it was.
    std::vector<WindowRow> window(kKBfWindowRows);
    Progress progress;
    const std::uint64_t firstRow = RowOfMs(startMs);
    const unsigned long spanMs = endMs - startMs;
    // More rows than the window holds exactly when the span is longer.
    if (spanMs > kFullRateSpanMs) {
        const double rows = static_cast<double>(spanMs) * cur::kKBfRowsPerSecond / 1000.0;
        const double present = firstRow < dataRows ? std::min(rows, static_cast<double>(dataRows - firstRow)) : 0.0;
        const int threads = present < kRowsForThreads ? 1 : kbf_decimation::DefaultThreads();
        if (!kbf_decimation::DecimateRows(file.fd(), firstRow, dataRows, kKBfWindowRows / rows, threads, window.data(),
                                          [&progress](int written) { progress.RowsWritten(written); }))
            return false;
    } else if (!RepeatRows(file.fd(), firstRow, dataRows, spanMs, window.data())) {
        return false;
    }
    for (int j = 0; j < kKBfWindowRows; ++j)
        for (int c = 0; c < kColumns; ++c)
            m_Trans[j][c] = window[j][c];
    FillKBTi(table, startMs, endMs);

    if (startMs == 0 && static_cast<std::int64_t>(endMs) == WholeRecordMs(seconds)) {
        for (int j = 0; j < kKBfWindowRows; ++j)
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
