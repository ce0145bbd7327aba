#include "recording/regression_file.h"

#include "recording/decimal_text.h"
#include "recording/file_replacement.h"
#include "recording/functions.h"
#include "recording/regular_file.h"
#include "state/recording_globals.h"
#include "state/view_globals.h"
#include "state/window_globals.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/log.h>

#include <cmath>

namespace {

constexpr char kValueEnd = '\r';
constexpr char kLineFeed = '\n';
// Far more than a full table of numbers takes.
constexpr wxFileOffset kLeyFileMostBytes = 64 * 1024 * 1024;
constexpr std::size_t kLeyReadChunkBytes = 1 << 16;
// A value is measured in characters, since a save writes each as UTF-8 (up
// to four bytes) whatever bytes it was read from; a value of more bytes than
// this cannot be short enough.
constexpr std::size_t kLongestLeyValueBytes = 4 * kLongestLeyValue;
constexpr int kGroupChannels = 3;
// The second group counts only in a record of more than six channels.
constexpr int kSecondGroupNeeds = 7;

// Ranges of the table's values, both ends included.
constexpr double kLowestChargeOrDistance = 0.01, kHighestChargeOrDistance = 30000.0;
constexpr double kLowestVelocity = 0.001, kHighestVelocity = 500.0;
constexpr double kLowestFrequency = 0.01, kHighestFrequency = 512.0;

// What each byte of a ".ley" file is to the values. A save ends each value
// with CR; a text editor here saves the same file with LF, one on Windows
// with CR LF, which ends one value, not two.
class LeyValueEnds {
public:
    enum Kind { kPartOfValue, kEndOfValue, kRestOfEnd };
    Kind Classify(char byte)
    {
        const bool lineFeedAfterReturn = byte == kLineFeed && afterReturn_;
        afterReturn_ = byte == kValueEnd;
        if (lineFeedAfterReturn)
            return kRestOfEnd;
        return byte == kValueEnd || byte == kLineFeed ? kEndOfValue : kPartOfValue;
    }

private:
    bool afterReturn_ = false;
};

wxString CellFromBytes(const std::string& bytes)
{
    // Our own files are ASCII; anything else is taken byte for byte.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString::From8BitData(bytes.data(), bytes.size());
    return text;
}

// Reads a file's bytes as far as they may be a table of ours: it is not
// one when it holds more blasts than the table does, or a value of more
// bytes than the longest value can take. Refused at the first such byte, so
// that a file of one long value is neither read whole nor left to keep the
// grid measuring one cell for minutes.
bool ReadTableBytes(wxFile& file, std::string& bytes)
{
    constexpr std::size_t kMostValues = static_cast<std::size_t>(kRegressionCapacity) * kRegressionValues;
    std::vector<char> chunk(kLeyReadChunkBytes);
    LeyValueEnds classify;         // a CR LF may span two chunks
    std::size_t ends = 0;          // values ended so far
    std::size_t valueLength = 0;   // bytes of the value being read
    for (;;) {
        const ssize_t got = file.Read(chunk.data(), chunk.size());
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            switch (classify.Classify(chunk[i])) {
            case LeyValueEnds::kEndOfValue:
                valueLength = 0;
                ++ends;
                break;
            case LeyValueEnds::kPartOfValue:
                if (++valueLength > kLongestLeyValueBytes)
                    return false;
                break;
            case LeyValueEnds::kRestOfEnd:
                break;
            }
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        if (ends > kMostValues || bytes.size() > static_cast<std::size_t>(kLeyFileMostBytes))
            return false;
    }
    // A last value without its end is read up to the end of the file.
    return ends + (valueLength > 0 ? 1 : 0) <= kMostValues;
}

// Axis codes of the group starting at slot first, when they make a group:
// codes that add up to 3, an air wave (0, 0, 3) included.
bool IsTriaxialGroup(int first)
{
    int sum = 0;
    for (int c = first; c < first + kGroupChannels; ++c) {
        const int axis = m_SISTransAxis[c];
        if (axis < AXIS_VERTICAL || axis > AXIS_AIR_WAVE)
            return false;
        sum += axis;
    }
    return sum == AXIS_VERTICAL + AXIS_LONGITUDINAL + AXIS_TRANSVERSE;
}

// Peaks under their channel's axis (an air wave has no velocity column),
// frequencies by the channel's place in the group.
void AppendGroupRow(int first, LeyTable& rows)
{
    Functions functions;
    LeyRow row;
    for (int place = 0; place < kGroupChannels; ++place) {
        const int c = first + place;
        const int axis = m_SISTransAxis[c];
        if (axis <= AXIS_TRANSVERSE)
            row[REG_VELOCITY_V + axis] = functions.GetFormatValue(m_SISPeak[c], c, true, false);
        row[REG_FREQUENCY_V + place] = wxString::Format("%d", functions.GetFrequency(c));
    }
    rows.push_back(row);
}

// The stored regression table shares the sample store with the monitor rows
// a header-only load reads: the import keeps it and puts it back.
class KeptRegressionTable {
public:
    KeptRegressionTable() : count_(m_StartFFT), entries_(static_cast<std::size_t>(RegressionRows()))
    {
        for (std::size_t e = 0; e < entries_.size(); ++e)
            for (int v = 0; v < kRegressionValues; ++v)
                entries_[e][v] = GetRegressionValue(static_cast<int>(e), v);
    }
    ~KeptRegressionTable()
    {
        m_StartFFT = count_;
        for (std::size_t e = 0; e < entries_.size(); ++e)
            for (int v = 0; v < kRegressionValues; ++v)
                SetRegressionValue(static_cast<int>(e), v, entries_[e][v]);
    }
    KeptRegressionTable(const KeptRegressionTable&) = delete;
    KeptRegressionTable& operator=(const KeptRegressionTable&) = delete;

private:
    int count_;
    std::vector<std::array<float, kRegressionValues>> entries_;
};

}  // namespace

std::string LeyFileBytes(const LeyTable& rows)
{
    std::string bytes;
    for (const LeyRow& row : rows) {
        for (const wxString& cell : row) {
            bytes += cell.empty() ? std::string("0") : cell.utf8_string();
            bytes += kValueEnd;
        }
    }
    return bytes;
}

LeyTable ParseLeyFile(const std::string& bytes)
{
    LeyTable rows;
    LeyValueEnds classify;
    LeyRow row;
    int column = 0;
    std::string value;
    for (const char byte : bytes) {
        const LeyValueEnds::Kind kind = classify.Classify(byte);
        if (kind == LeyValueEnds::kRestOfEnd)
            continue;
        if (kind == LeyValueEnds::kPartOfValue) {
            value += byte;
            continue;
        }
        row[column] = CellFromBytes(value);
        value.clear();
        if (++column == kRegressionValues) {
            rows.push_back(row);
            row = LeyRow();
            column = 0;
        }
    }
    // A file that ends inside a row: its last value runs to the end, the
    // cells after it stay empty.
    if (column > 0 || !value.empty()) {
        row[column] = CellFromBytes(value);
        rows.push_back(row);
    }
    return rows;
}

bool WriteLeyFile(const wxString& path, const LeyTable& rows)
{
    FileReplacement file(path);
    if (!file.IsOpened())
        return false;
    const std::string bytes = LeyFileBytes(rows);
    file.Write(bytes.data(), bytes.size());
    return file.Commit();
}

bool ReadLeyFile(const wxString& path, LeyTable& rows)
{
    wxLogNull quiet;
    wxFile file;
    off_t length = 0;
    if (!OpenRegularFile(file, path, &length))
        return false;
    if (length < 0 || length > kLeyFileMostBytes)
        return false;
    std::string bytes;
    if (!ReadTableBytes(file, bytes))
        return false;
    const LeyTable read = ParseLeyFile(bytes);
    for (const LeyRow& row : read)
        for (const wxString& cell : row)
            if (cell.length() > kLongestLeyValue)
                return false;
    rows.insert(rows.end(), read.begin(), read.end());
    return true;
}

int AppendImportedRows(LeyTable& rows)
{
    if (m_SISNumCh < kGroupChannels)
        return 0;
    // Imperial codes count as their metric twins from here on.
    for (int& type : m_SISTransType) {
        if (type > 99)
            type -= TRANS_IMPERIAL_OFFSET;
    }
    const std::size_t before = rows.size();
    if (IsTriaxialGroup(0))
        AppendGroupRow(0, rows);
    if (m_SISNumCh >= kSecondGroupNeeds && IsTriaxialGroup(kGroupChannels))
        AppendGroupRow(kGroupChannels, rows);
    return static_cast<int>(rows.size() - before);
}

int ImportRegressionFolder(LeyTable& rows)
{
    wxLogNull quiet;
    wxDir folder(".");
    if (!folder.IsOpened())
        return 0;
    const KeptRegressionTable table;
    int added = 0;
    wxString name;
    for (bool more = folder.GetFirst(&name, "*", wxDIR_FILES); more; more = folder.GetNext(&name)) {
        m_FileName = name;
        if (Functions().LoadSIStoMEM(false))
            added += AppendImportedRows(rows);
    }
    return added;
}

wxString RegressionCellText(int column, double value)
{
    if (column >= REG_FREQUENCY_V)
        return DecimalText(std::trunc(value), 0);
    return DecimalText(value, 2);
}

LeyTable RegressionTableTexts()
{
    LeyTable rows(static_cast<std::size_t>(RegressionRows()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kRegressionValues; ++c)
            rows[r][c] = RegressionCellText(c, GetRegressionValue(static_cast<int>(r), c));
    return rows;
}

bool StoreRegressionRows(const LeyTable& rows, InvalidRegressionCell& invalid)
{
    invalid = InvalidRegressionCell();
    if (rows.size() > static_cast<std::size_t>(kRegressionCapacity))
        return false;
    m_StartFFT = static_cast<int>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < kRegressionValues; ++c) {
            double x = LeadingNumber(rows[r][c]);
            if (c >= REG_FREQUENCY_V) {
                if (x < kLowestFrequency || x > kHighestFrequency)
                    x = 0.0;
            } else {
                const bool velocity = c >= REG_VELOCITY_V;
                const double lowest = velocity ? kLowestVelocity : kLowestChargeOrDistance;
                const double highest = velocity ? kHighestVelocity : kHighestChargeOrDistance;
                if (!(x >= lowest && x <= highest))
                    invalid = InvalidRegressionCell{static_cast<int>(r) + 1, c + 1, x};
            }
            SetRegressionValue(static_cast<int>(r), c, static_cast<float>(x));
        }
    }
    return true;
}
