// The recording as comma-separated text: one header line, one line per
// sample row. Files and tools in the field read this exact layout: one byte
// per character (ISO 8859-1), LF CR after every line, every field quoted,
// "." decimals whatever the locale.
#include "recording/functions.h"

#include "catalogue/languages.h"
#include "recording/record_layout.h"
#include "recording/state/globals.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace cur = record_layout::current;

constexpr int kIdChannel = 21;
constexpr std::size_t kFlushAt = 1 << 16;
constexpr int kRowsPerRead = 4096;
constexpr double kKBfValueDivisor = 100.0;
constexpr int kMonitorRowSeconds = 2;
const char kLineEnd[] = "\n\r";

// Lines gathered and written in large pieces; every failure is remembered.
class CsvOut {
public:
    explicit CsvOut(wxFile& file) : m_file(file) { m_text.reserve(kFlushAt + 1024); }

    void BeginField()
    {
        if (!m_lineStart)
            m_text += ',';
        m_lineStart = false;
        m_text += '"';
    }
    void Text(const std::string& bytes)
    {
        BeginField();
        m_text += bytes;
        m_text += '"';
    }
    void Number(double value, int decimals)
    {
        BeginField();
        char digits[64];
        const std::to_chars_result r =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (r.ec == std::errc())
            m_text.append(digits, r.ptr);
        else
            m_ok = false;
        m_text += '"';
    }
    void EndLine()
    {
        m_text += kLineEnd;
        m_lineStart = true;
        if (m_text.size() >= kFlushAt)
            Flush();
    }
    bool Flush()
    {
        if (!m_text.empty() && m_file.Write(m_text.data(), m_text.size()) != m_text.size())
            m_ok = false;
        m_text.clear();
        return m_ok;
    }
    void Fail() { m_ok = false; }

private:
    wxFile& m_file;
    std::string m_text;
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
        out.Number(q * perRow / divisor, 1);
        for (int ch = 0; ch < channels; ++ch)
            out.Number(static_cast<double>(m_Trans[q][ch]), 4);
        out.EndLine();
    }
}

// Rows of a long-term KBf record at full resolution, from its file.
bool WriteKBfRows(CsvOut& out)
{
    wxFile record;
    if (!record.Open(wxFileName(m_Dir, m_FileName).GetFullPath(), wxFile::read))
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
            out.Number(static_cast<double>(q) * 1000.0 / cur::kKBfRowsPerSecond, 1);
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
    wxFile file;
    if (!file.Create(path, true))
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
    bool ok = file.Write(line.data(), line.size()) == line.size();

    CsvOut out(file);
    if (m_SISIsKBfLong) {
        if (!WriteKBfRows(out))
            out.Fail();
    } else if (m_SISIsMonitor) {
        const int rows = std::clamp(m_SISTime / kMonitorRowSeconds, 0, kMaxSamples);
        WriteSampleRows(out, rows, kMonitorRowSeconds, 1.0);
    } else if (m_SISsps > 0) {
        const std::int64_t samples = static_cast<std::int64_t>(m_SISsps) * m_SISTime;
        const int rows = static_cast<int>(std::clamp<std::int64_t>(samples, 0, kMaxSamples));
        WriteSampleRows(out, rows, 1000.0, m_SISsps);
    }
    ok = out.Flush() && ok;
    ok = file.Close() && ok;
    return ok;
}
