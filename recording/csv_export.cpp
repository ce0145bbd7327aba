// The recording as comma-separated text: one header line, one line per
// sample row. Files and tools in the field read this exact layout: one byte
// per character (ISO 8859-1), LF CR after every line, every field quoted,
// "." decimals whatever the locale.
#include "recording/functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/file_replacement.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "state/globals.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace cur = record_layout::current;

constexpr std::size_t kFlushAt = 1 << 16;
constexpr int kRowsPerRead = 4096;
constexpr double kKBfValueDivisor = 100.0;
const char kLineEnd[] = "\n\r";

// Lines gathered and written in large pieces. A line never holds more than
// kMaxLine bytes (eight fields of at most 64). Write failures stay with the
// file; a field that cannot be formatted marks the export incomplete.
class CsvOut {
public:
    explicit CsvOut(FileReplacement& file) : m_file(file), m_buffer(kFlushAt + kMaxLine) {}

    // A float sample as "%.4f" would print it. The float times 10^4 is
    // exact in a double (24 + 10 bits), so rounding that to the nearest
    // integer, ties to even, is exactly printf's rounding; far larger
    // values and non-numbers go the general way.
    void Value(float sample)
    {
        const double scaled = std::fabs(static_cast<double>(sample) * 10000.0);
        if (!(scaled < 1e15)) {
            Number(static_cast<double>(sample), 4);
            return;
        }
        std::uint64_t units = static_cast<std::uint64_t>(scaled);
        const double rest = scaled - static_cast<double>(units);   // exact
        if (rest > 0.5 || (rest == 0.5 && (units & 1) != 0))
            ++units;
        BeginField();
        if (std::signbit(sample))
            *m_at++ = '-';
        Fixed(units, 10000, 4);
    }
    // A time as "%.1f" would print it. Ten times the time is not exact, but
    // away from a half its rounding cannot differ from printf's; near one
    // the general way decides.
    void Time(double value)
    {
        const double scaled = value * 10.0;
        const double whole = std::floor(scaled);
        const double rest = scaled - whole;
        if (!(value >= 0 && scaled < 1e15) || std::fabs(rest - 0.5) < 1e-6) {
            Number(value, 1);
            return;
        }
        BeginField();
        Fixed(static_cast<std::uint64_t>(whole) + (rest > 0.5 ? 1 : 0), 10, 1);
    }
    void Number(double value, int decimals)
    {
        BeginField();
        const std::to_chars_result r =
            std::to_chars(m_at, m_at + kMaxField, value, std::chars_format::fixed, decimals);
        if (r.ec == std::errc())
            m_at = r.ptr;
        else
            m_ok = false;
        *m_at++ = '"';
    }
    void EndLine()
    {
        *m_at++ = kLineEnd[0];
        *m_at++ = kLineEnd[1];
        m_lineStart = true;
        if (static_cast<std::size_t>(m_at - m_buffer.data()) >= kFlushAt)
            Flush();
    }
    void Flush()
    {
        const std::size_t size = static_cast<std::size_t>(m_at - m_buffer.data());
        if (size > 0)
            m_file.Write(m_buffer.data(), size);
        m_at = m_buffer.data();
    }
    void Fail() { m_ok = false; }
    bool Complete() const { return m_ok; }

private:
    static constexpr std::size_t kMaxField = 60;
    static constexpr std::size_t kMaxLine = 8 * (kMaxField + 4);

    // units / scale with `decimals` digits after the point, and the closing quote.
    void Fixed(std::uint64_t units, std::uint64_t scale, int decimals)
    {
        m_at = std::to_chars(m_at, m_at + 32, units / scale).ptr;
        *m_at++ = '.';
        std::uint64_t fraction = units % scale;
        for (int d = decimals - 1; d >= 0; --d) {
            m_at[d] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        m_at += decimals;
        *m_at++ = '"';
    }

    void BeginField()
    {
        if (!m_lineStart)
            *m_at++ = ',';
        m_lineStart = false;
        *m_at++ = '"';
    }

    FileReplacement& m_file;
    std::vector<char> m_buffer;
    char* m_at = m_buffer.data();
    bool m_lineStart = true;
    bool m_ok = true;
};

// ISO 8859-1 when every character fits, else UTF-8 (a Cyrillic caption).
std::string HeaderBytes(const std::vector<wxString>& fields, bool& latin1)
{
    latin1 = true;
    for (const wxString& field : fields)
        for (const wxUniChar c : field)
            latin1 = latin1 && c.GetValue() <= 0xFF;
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += '"';
        if (latin1) {
            for (const wxUniChar c : fields[i])
                line += static_cast<char>(c.GetValue());
        } else {
            const wxScopedCharBuffer utf8 = fields[i].utf8_str();
            line.append(utf8.data(), utf8.length());
        }
        line += '"';
    }
    return line;
}

int ChannelCount()
{
    return std::clamp(m_SISNumCh, 0, kMaxChannels);
}

// Time of row q is q * perRow / divisor, worked out whole for each row.
void WriteSampleRows(CsvOut& out, int rows, double perRow, double divisor)
{
    const int channels = ChannelCount();
    for (int q = 0; q < rows; ++q) {
        out.Time(q * perRow / divisor);
        for (int ch = 0; ch < channels; ++ch)
            out.Value(m_Trans[q][ch]);
        out.EndLine();
    }
}

// Rows of a long-term KBf record at full resolution, from its file.
bool WriteKBfRows(CsvOut& out)
{
    wxFile record;
    if (!OpenForReading(record, wxFileName(m_Dir, m_FileName).GetFullPath()))
        return false;
    const std::int64_t rows = static_cast<std::int64_t>(std::max(m_SISTime, 0)) * cur::kKBfRowsPerSecond;
    if (record.Seek(static_cast<wxFileOffset>(cur::kKBfRows)) == wxInvalidOffset)
        return false;
    std::vector<unsigned char> block(static_cast<std::size_t>(kRowsPerRead) * cur::kKBfRowSize);
    for (std::int64_t first = 0; first < rows; first += kRowsPerRead) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::int64_t>(kRowsPerRead, rows - first));
        const std::size_t want = count * cur::kKBfRowSize;
        std::size_t have = 0;
        while (have < want) {
            const ssize_t got = record.Read(block.data() + have, want - have);
            if (got == wxInvalidOffset || got == 0)
                break;
            have += static_cast<std::size_t>(got);
        }
        // Only whole rows are written; a short file ends the export as failed.
        const std::size_t whole = have / cur::kKBfRowSize;
        for (std::size_t r = 0; r < whole; ++r) {
            const std::int64_t q = first + static_cast<std::int64_t>(r);
            out.Time(static_cast<double>(q) * 1000.0 / cur::kKBfRowsPerSecond);
            for (int c = 0; c < cur::kKBfColumns; ++c) {
                const int value = record_layout::Int16At(block.data(), r * cur::kKBfRowSize + 2 * c);
                out.Number(value / kKBfValueDivisor, 4);
            }
            out.EndLine();
        }
        if (whole < count)
            return false;
    }
    return true;
}

}  // namespace

bool Functions::ExportCSV(const wxString& path)
{
    wxLogNull quiet;   // the caller reports a failure once, in its own words
    // An existing file of that name keeps its bytes until the new one is
    // complete on the disk.
    FileReplacement file(path);
    if (!file.IsOpened())
        return false;

    Languages texts;
    std::vector<wxString> header = {"Time"};
    for (int ch = 0; ch < ChannelCount(); ++ch)
        header.push_back(texts.GetString(kIdChannel) + wxString::Format(": %d", ch + 1));
    if (m_SISIsKBfLong) {
        for (const char* curve : {"Ch1.KBf(t)", "Ch2.KBf(t)", "Ch3.KBf(t)"})
            header.push_back(curve);
    }
    bool latin1 = true;
    std::string line = HeaderBytes(header, latin1) + kLineEnd;
    file.Write(line.data(), line.size());

    CsvOut out(file);
    if (m_SISIsKBfLong) {
        if (!WriteKBfRows(out))
            out.Fail();
    } else if (m_SISIsMonitor) {
        const int rows = std::clamp(m_SISTime / kMonitorSecondsPerRow, 0, kMaxSamples);
        WriteSampleRows(out, rows, kMonitorSecondsPerRow, 1.0);
    } else if (m_SISsps > 0) {
        const std::int64_t samples = static_cast<std::int64_t>(m_SISsps) * m_SISTime;
        const int rows = static_cast<int>(std::clamp<std::int64_t>(samples, 0, kMaxSamples));
        WriteSampleRows(out, rows, 1000.0, m_SISsps);
    }
    out.Flush();
    // Rows missing (a record file cut short, replaced or moved since it was
    // loaded) or a failed write: the temporary file goes and an existing
    // file of that name stays as it was.
    return out.Complete() && file.Commit();
}
