// Rows of the record browser: the folder scan, the name-key order and the
// cell rules of the filters.
#include "recording/browser_table.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/functions.h"
#include "state/globals.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr std::size_t kKeyCharacters = 8;
constexpr int kLastMonth = 12;

int HexDigit(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    if (v >= '0' && v <= '9')
        return static_cast<int>(v - '0');
    if (v >= 'a' && v <= 'f')
        return static_cast<int>(v - 'a' + 10);
    if (v >= 'A' && v <= 'F')
        return static_cast<int>(v - 'A' + 10);
    return -1;
}

bool IsBlank(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    return v == ' ' || v == '\t' || v == '\n' || v == '\v' || v == '\f' || v == '\r';
}

// Leading decimal digits of text from position start, as a number.
int LeadingDecimal(const wxString& text, std::size_t start)
{
    int value = 0;
    for (std::size_t i = start; i < text.length(); ++i) {
        const wxUniChar::value_type v = text[i].GetValue();
        if (v < '0' || v > '9')
            break;
        if (value > 100000000)
            break;   // no cell the browser makes comes near; stop before overflow
        value = value * 10 + static_cast<int>(v - '0');
    }
    return value;
}

// An integer in a printf format; quicker than the toolkit's formatting,
// which the scan would call several times a record.
wxString IntegerText(const char* format, int value)
{
    char text[48];
    const int length = std::snprintf(text, sizeof text, format, value);
    return wxString::FromAscii(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace

BrowserRow BrowserHeadings()
{
    Languages texts;
    BrowserRow headings;
    headings[BROWSER_SERIAL] = texts.GetString(kIdEquipments);
    headings[BROWSER_FILE] = texts.GetString(kIdFileMenu);
    headings[BROWSER_DATE] = texts.GetString(kIdDate) + "/" + texts.GetString(kIdTime);
    headings[BROWSER_NOTE1] = texts.GetString(kIdNote) + " 1";
    headings[BROWSER_NOTE2] = texts.GetString(kIdNote) + " 2";
    headings[BROWSER_LENGTH] = "t";
    for (int channel = 0; channel < kMaxChannels; ++channel)
        headings[BROWSER_FIRST_CHANNEL + channel] = wxString::Format("Ch.%d", channel + 1);
    return headings;
}

void FillRowOfLoadedRecord(const wxString& fileName, BrowserRow& row)
{
    Functions functions;
    row[BROWSER_SERIAL] = IntegerText("%04d", m_SISSerialNum);
    row[BROWSER_FILE] = fileName;
    row[BROWSER_DATE] = functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear) + " - " +
                        functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec);
    row[BROWSER_NOTE1] = m_SISNote1;
    row[BROWSER_NOTE2] = m_SISNote2;
    row[BROWSER_LENGTH] = IntegerText("%d s", m_SISTime);
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        if (channel >= m_SISNumCh || m_SISTransType[channel] == 0)
            continue;
        row[BROWSER_FIRST_CHANNEL + channel] =
            functions.GetFormatValue(m_SISPeak[channel], channel, true, true) +
            IntegerText("\n%i Hz", functions.GetFrequency(channel));
    }
}

std::uint32_t NameKey(const wxString& fileName)
{
    // Read in place: the scan orders by this key once a row.
    const wxChar* text = fileName.wx_str();
    const std::size_t length = std::min(fileName.length(), kKeyCharacters);
    std::size_t i = 0;
    while (i < length && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A 0x prefix counts only when a digit follows it; otherwise the 0 is the number.
    if (i + 2 < length && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigit(text[i + 2]) >= 0)
        i += 2;
    std::uint32_t value = 0;
    for (; i < length; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            break;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return negative ? 0u - value : value;
}

std::vector<std::size_t> NameKeyOrder(const std::vector<std::uint32_t>& keys)
{
    // Each pass of the selection puts at p the first row, in the current
    // arrangement, holding the smallest key left, and the row that stood at
    // p takes its place. A heap of (key, place) gives that row at once; an
    // entry goes stale when its row has moved, and is dropped when it
    // surfaces. Row i stands at place i to begin with.
    using Entry = std::pair<std::uint64_t, std::size_t>;   // key and place packed, row
    const std::size_t count = keys.size();
    std::vector<std::size_t> rowAt(count);
    std::vector<Entry> heap;
    heap.reserve(count * 2);
    const auto packed = [](std::uint32_t key, std::size_t place) {
        return (static_cast<std::uint64_t>(key) << 32) | static_cast<std::uint64_t>(place);
    };
    for (std::size_t i = 0; i < count; ++i) {
        rowAt[i] = i;
        heap.emplace_back(packed(keys[i], i), i);
    }
    const auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::make_heap(heap.begin(), heap.end(), later);
    for (std::size_t p = 0; p + 1 < count; ++p) {
        Entry smallest;
        for (;;) {
            std::pop_heap(heap.begin(), heap.end(), later);
            smallest = heap.back();
            heap.pop_back();
            const std::size_t place = static_cast<std::size_t>(smallest.first & 0xFFFFFFFFu);
            if (rowAt[place] == smallest.second)
                break;
        }
        const std::size_t place = static_cast<std::size_t>(smallest.first & 0xFFFFFFFFu);
        if (place == p)
            continue;
        const std::size_t displaced = rowAt[p];
        rowAt[p] = smallest.second;
        rowAt[place] = displaced;
        heap.emplace_back(packed(keys[displaced], place), displaced);
        std::push_heap(heap.begin(), heap.end(), later);
    }
    return rowAt;
}

void SortByNameKey(std::vector<BrowserRow>& rows)
{
    std::vector<std::uint32_t> keys;
    keys.reserve(rows.size());
    for (const BrowserRow& row : rows)
        keys.push_back(NameKey(row[BROWSER_FILE]));
    const std::vector<std::size_t> order = NameKeyOrder(keys);
    // Rows go to their places cycle by cycle, cells swapped rather than copied.
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        std::size_t place = start;
        while (!placed[place]) {
            placed[place] = true;
            const std::size_t from = order[place];
            if (from == start)
                break;
            for (int column = 0; column < kBrowserColumns; ++column)
                rows[place][column].swap(rows[from][column]);
            place = from;
        }
    }
}

bool NamesARecordFile(const wxString& name)
{
    const std::size_t length = name.length();
    if (length < 3)
        return false;
    // ASCII endings, nearly every name, are compared in place; any other
    // goes through the toolkit's lower case as it always did.
    const wxChar* last = name.wx_str() + length - 3;
    if (last[0] > 0x7F || last[1] > 0x7F || last[2] > 0x7F)
        return name.Right(3).Lower() == "sis";
    const auto lower = [](wxChar c) { return c >= 'A' && c <= 'Z' ? static_cast<wxChar>(c - 'A' + 'a') : c; };
    return lower(last[0]) == 's' && lower(last[1]) == 'i' && lower(last[2]) == 's';
}

bool ScanRecordFolder(const wxString& folder, std::vector<BrowserRow>& rows)
{
    rows.clear();
    if (folder.empty())
        return false;
    const wxScopedCharBuffer path = folder.fn_str();
    DIR* dir = opendir(path.data());
    if (dir == nullptr)
        return false;
    {
        wxLogNull quiet;
        wxSetWorkingDirectory(folder);
    }

    // Names in the order the platform lists them. The entry type saves a
    // status call a file; only links and file systems that do not tell
    // need one. A deque grows without copying the names already listed.
    std::deque<wxString> names;
    bool anyRecordPattern = false;
    while (const dirent* entry = readdir(dir)) {
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            regular = fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (!regular)
            continue;
        const wxString name(entry->d_name, *wxConvFileName);
        if (name.empty())
            continue;
        // "*.sis" or "*.SIS" as the folder test asks, hidden files included.
        anyRecordPattern = anyRecordPattern || name.EndsWith(".sis") || name.EndsWith(".SIS");
        if (name[0] != '.')
            names.push_back(name);
    }
    closedir(dir);
    if (!anyRecordPattern)
        return true;

    rows.reserve(names.size());
    for (const wxString& name : names) {
        m_FileName = name;
        if (!NamesARecordFile(name))
            continue;
        // Filled in place: the toolkit's strings would be copied, not moved.
        if (Functions().LoadSIStoMEM(false)) {
            rows.emplace_back();
            FillRowOfLoadedRecord(name, rows.back());
        }
    }
    SortByNameKey(rows);
    return true;
}

int MonthOfDateCell(const wxString& cell, int dateFormat)
{
    if (dateFormat == DATE_MM_DD_YY)
        return LeadingDecimal(cell.Left(2), 0);
    const std::size_t dash = cell.find('-');
    if (dash == wxString::npos)
        return 0;
    return LeadingDecimal(cell.Mid(dash + 1, 2), 0);
}

int MonthOfName(const wxString& text)
{
    Languages texts;
    for (int month = 1; month < kLastMonth; ++month) {
        if (texts.GetString(kIdJanuary + month - 1) == text)
            return month;
    }
    return kLastMonth;
}

bool CellBeginsWith(const wxString& cell, const wxString& prefix)
{
    return cell.length() >= prefix.length() && cell.compare(0, prefix.length(), prefix) == 0;
}

int SecondsOfLengthCell(const wxString& cell)
{
    if (cell.length() < 2)
        return 0;
    return LeadingDecimal(cell.Left(cell.length() - 2), 0);
}

bool HasLongRecordMark(const wxString& name)
{
    for (const char* mark : {"M.", "m.", "L.", "l."}) {
        if (name.find(mark) != wxString::npos)
            return true;
    }
    return false;
}
