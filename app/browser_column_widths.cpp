// Column widths from summed character advances: each distinct character is
// measured once, every cell's width is estimated as the sum over its widest
// line, and only the texts that may be the widest are laid out exactly.
#include "app/browser_column_widths.h"

#include <wx/dcclient.h>
#include <wx/grid.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace browser_grid {

namespace {

// Advances are kept in 1/64 pixel so that sums are exact.
constexpr long kUnits = 64;
// A character laid out this many times over gives its advance to 1/16 pixel.
constexpr int kRepeat = 16;
// Distinct texts laid out exactly per column, at most.
constexpr std::size_t kMostExact = 24;
// Space the grid leaves around a column's text when it sizes the column.
constexpr int kColumnMargin = 10;

// How far a laid-out width may exceed its summed advances (rounding and
// kerning): a few pixels, and a little more on long texts.
long Slack(long estimate)
{
    return 3 * kUnits + estimate / 25;
}

int CeilPixels(long units)
{
    return static_cast<int>((units + kUnits - 1) / kUnits);
}

class Advances {
public:
    explicit Advances(wxDC& dc) : m_dc(dc) { m_ascii.fill(-1); }

    long Of(wxChar c)
    {
        const auto code = static_cast<unsigned long>(c);
        if (code < m_ascii.size()) {
            if (m_ascii[code] < 0)
                m_ascii[code] = Measure(c);
            return m_ascii[code];
        }
        const auto known = m_others.find(c);
        if (known != m_others.end())
            return known->second;
        return m_others[c] = Measure(c);
    }

private:
    long Measure(wxChar c)
    {
        wxCoord width = 0;
        wxCoord height = 0;
        m_dc.GetTextExtent(wxString(c, kRepeat), &width, &height);
        return (static_cast<long>(width) * kUnits + kRepeat / 2) / kRepeat;
    }

    wxDC& m_dc;
    std::array<long, 128> m_ascii;
    std::unordered_map<wxChar, long> m_others;
};

// The widest line of text as summed advances.
long Estimate(const wxString& text, Advances& advances)
{
    long widest = 0;
    long line = 0;
    const wxChar* c = text.wx_str();
    for (std::size_t i = 0, n = text.length(); i < n; ++i) {
        if (c[i] == '\n') {
            widest = std::max(widest, line);
            line = 0;
        } else {
            line += advances.Of(c[i]);
        }
    }
    return std::max(widest, line);
}

int LaidOutWidth(wxDC& dc, const wxString& text)
{
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    return width;
}

// Summed advances of every cell, row by row (each row's texts lie together
// in memory), kCellsPerRow a row.
constexpr std::size_t kCellsPerRow = kBrowserColumns;
using Estimates = std::vector<long>;

// The widest cell text of column, in pixels, never below any cell's
// laid-out width.
int WidestCell(wxDC& dc, const std::vector<BrowserRow>& rows, int column, const Estimates& estimates)
{
    const auto estimateAt = [&estimates, column](std::size_t row) {
        return estimates[row * kCellsPerRow + static_cast<std::size_t>(column)];
    };
    long largest = 0;
    for (std::size_t row = 0; row < rows.size(); ++row)
        largest = std::max(largest, estimateAt(row));
    // The widest real text is at least largest less its slack; only texts
    // whose own slack reaches past that can be wider. Each row below either
    // fits within its bound, repeats a text laid out already, is laid out,
    // or (too many near the top) widens the column to its bound.
    const long contender = largest - 2 * Slack(largest);
    int widest = 0;
    std::vector<const wxString*> measured;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const long estimate = estimateAt(row);
        if (estimate <= contender)
            continue;
        const int bound = CeilPixels(estimate + Slack(estimate));
        if (bound <= widest)
            continue;
        const wxString& text = rows[row][column];
        const auto same = [&text](const wxString* seen) { return *seen == text; };
        if (std::any_of(measured.begin(), measured.end(), same))
            continue;
        if (measured.size() == kMostExact) {
            widest = bound;
            continue;
        }
        widest = std::max(widest, LaidOutWidth(dc, text));
        measured.push_back(&text);
    }
    return widest;
}

// The grid keeps a minimum width per column out of reach; this reads it.
struct GridAccess : wxGrid {
    using wxGrid::GetColMinimalWidth;
};

}  // namespace

void SizeColumnsToContents(wxGrid* grid, const std::vector<BrowserRow>& rows)
{
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    Advances advances(dc);
    Estimates estimates(rows.size() * kCellsPerRow);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < kCellsPerRow; ++column)
            estimates[row * kCellsPerRow + column] = Estimate(rows[row][column], advances);
    }
    std::array<int, kBrowserColumns> widths{};
    for (int column = 0; column < kBrowserColumns; ++column)
        widths[column] = WidestCell(dc, rows, column, estimates);

    // The rest as the grid's own sizing does it: the heading counts, a
    // margin goes around the text, an empty column takes the default width.
    dc.SetFont(grid->GetLabelFont());
    int (wxGrid::*minimal)(int) const = &GridAccess::GetColMinimalWidth;
    for (int column = 0; column < kBrowserColumns; ++column) {
        int width = std::max(widths[column], LaidOutWidth(dc, grid->GetColLabelValue(column)));
        width = width == 0 ? grid->GetDefaultColSize() : width + kColumnMargin;
        grid->SetColSize(column, std::max(width, (grid->*minimal)(column)));
    }
}

}  // namespace browser_grid
