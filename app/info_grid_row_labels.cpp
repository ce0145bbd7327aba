/*
 * Makes a grid's row labels shrink together until every one fits the header width. A cell
 * attribute provider set on the grid's table hands out a single renderer, and that renderer works
 * out the size again from all rows' texts for each label it draws.
 */
#include "app/info_grid_row_labels.h"

#include <wx/dc.h>
#include <wx/grid.h>

namespace {

// Below this a label would no longer be read; it is then cut instead.
constexpr int kRowLabelLeastPoints = 6;
// Between the text and each side of the label's border.
constexpr int kRowLabelSideRoom = 1;

// Tries sizes from the label font's size downward and returns the first at which every row label
// is at most room wide. For example, with label font 10, room 38 and a label that is 40 wide at 10
// and 36 at 9, size 9 is returned. Size 6 is returned without a test, even when the label font
// starts at 6 or below.
wxFont FittingRowLabelFont(const wxGrid& grid, wxDC& dc, int room)
{
    wxFont font = grid.GetLabelFont();
    for (int points = font.GetPointSize(); points > kRowLabelLeastPoints; --points) {
        font.SetPointSize(points);
        dc.SetFont(font);
        bool fits = true;
        for (int row = 0; row < grid.GetNumberRows() && fits; ++row)
            fits = dc.GetTextExtent(grid.GetRowLabelValue(row)).GetWidth() <= room;
        if (fits)
            return font;
    }
    font.SetPointSize(kRowLabelLeastPoints);
    return font;
}

class FittingRowLabelRenderer : public wxGridRowHeaderRendererDefault {
public:
    void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect,
                   int horizAlign, int vertAlign, int textOrientation) const override
    {
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(grid.GetLabelTextColour());
        // Room is the rect width less 1 on each side; every label uses the same room, so all come
        // out at one size.
        dc.SetFont(FittingRowLabelFont(grid, dc, rect.GetWidth() - 2 * kRowLabelSideRoom));
        grid.DrawTextRectangle(dc, value, rect, horizAlign, vertAlign, textOrientation);
    }
};

class FittingRowLabelProvider : public wxGridCellAttrProvider {
public:
    // The same renderer serves every row; the row index is ignored.
    const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int) override { return m_renderer; }

private:
    FittingRowLabelRenderer m_renderer;
};

}  // namespace

void FitInformationRowLabels(wxGrid& grid)
{
    wxGridTableBase* table = grid.GetTable();
    // A provider of this type already in place is kept, so calling again changes nothing; any
    // other provider is replaced.
    if (table == nullptr || dynamic_cast<FittingRowLabelProvider*>(table->GetAttrProvider()) != nullptr)
        return;
    table->SetAttrProvider(new FittingRowLabelProvider);
}
