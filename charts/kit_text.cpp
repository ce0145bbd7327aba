// Texts sized in page units, and plain boxes.
#include "charts/graphs_functions.h"

#include "state/globals.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/font.h>

#include <algorithm>
#include <cstdint>

namespace {

const char* const kTextReferenceString = "abcdefghijk01234567.,-+!=";
constexpr int kTextMeasurePoints = 10;
// Pango keeps sizes in 1/1024 points in an int; far above any sheet text.
constexpr std::int64_t kTextLargestPoints = 5000;

}  // namespace

void GraphsFunctions::Rectangle(int x1, int y1, int x2, int y2, wxDC& dc)
{
    dc.DrawRectangle(x1, y1, x2 - x1, y2 - y1);
}

void GraphsFunctions::SetText(wxDC& dc)
{
    // A font the settings never gave would make every call below assert.
    if (!m_Conf_Font.IsOk())
        m_Conf_Font = wxFont(wxFontInfo(kTextMeasurePoints).Family(wxFONTFAMILY_SWISS));

    m_Conf_Font.SetWeight(m_TxtBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    m_Conf_Font.SetStyle(m_TxtItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    m_Conf_Font.SetUnderlined(false);
    m_Conf_Font.SetPointSize(kTextMeasurePoints);
    dc.SetFont(m_Conf_Font);

    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(kTextReferenceString, &width, &height);
    // Far zoomed in, the reference may measure less than one logical unit.
    if (height < 1)
        height = 1;

    const int factor = m_CrtlPrinter ? m_Conf_FontScPrinter : m_Conf_FontScScreen;
    std::int64_t size = static_cast<std::int64_t>(m_TxtHeight) * kTextMeasurePoints / height;
    size = size * factor / 100;
    // Cairo cannot draw a font of no size; settings may ask for any factor.
    size = std::clamp<std::int64_t>(size, 1, kTextLargestPoints);
    m_Conf_Font.SetPointSize(static_cast<int>(size));
    dc.SetFont(m_Conf_Font);
    // Texts are black on every sheet and view, whatever the context held.
    dc.SetTextForeground(*wxBLACK);
}

void GraphsFunctions::SetTextStyle(int height, bool bold, bool italic)
{
    m_TxtHeight = height;
    m_TxtBold = bold;
    m_TxtItalic = italic;
}

int GraphsFunctions::TextWidth(wxString text, wxDC& dc)
{
    SetText(dc);
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(text, &width, &height);
    return width;
}

int GraphsFunctions::FittingTextHeight(const wxString& text, int room, wxDC& dc)
{
    const int wanted = m_TxtHeight;
    int width = TextWidth(text, dc);
    if (width <= room || width <= 0)
        return wanted;
    // The point size follows the height in steps: a first guess in
    // proportion, then down until it fits.
    m_TxtHeight = std::max(1, static_cast<int>(std::int64_t{wanted} * std::max(room, 0) / width));
    width = TextWidth(text, dc);
    while (width > room && m_TxtHeight > 1) {
        --m_TxtHeight;
        width = TextWidth(text, dc);
    }
    const int fitting = m_TxtHeight;
    m_TxtHeight = wanted;
    return fitting;
}

int GraphsFunctions::FittingTextHeight(const std::vector<wxString>& texts, int room, wxDC& dc)
{
    int fitting = m_TxtHeight;
    for (const wxString& text : texts)
        fitting = std::min(fitting, FittingTextHeight(text, room, dc));
    return fitting;
}

int GraphsFunctions::PutTextWithin(wxString text, int x, int y, int right, wxDC& dc)
{
    const int wanted = m_TxtHeight;
    m_TxtHeight = FittingTextHeight(text, right - x, dc);
    const int width = TextWidth(text, dc);
    PutText(text, x, y, dc);
    m_TxtHeight = wanted;
    return x + width;
}

int GraphsFunctions::CenterTextWithin(wxString text, int x, int y, int left, int right, wxDC& dc)
{
    const int wanted = m_TxtHeight;
    m_TxtHeight = FittingTextHeight(text, 2 * std::min(x - left, right - x), dc);
    const int width = TextWidth(text, dc);
    CenterText(text, x, y, dc);
    m_TxtHeight = wanted;
    return x - width / 2;
}

void GraphsFunctions::CenterText(wxString text, int x, int y, wxDC& dc)
{
    SetText(dc);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(text, &w, &h);
    dc.DrawText(text, x - w / 2, y - h / 2);
}

void GraphsFunctions::PutText(wxString text, int x, int y, wxDC& dc)
{
    SetText(dc);
    dc.DrawText(text, x, y);
}

void GraphsFunctions::PutVertText(wxString text, int x, int y, wxDC& dc)
{
    SetText(dc);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(text, &w, &h);
    dc.DrawRotatedText(text, x - h / 2, y, 90.0);
}
