// The frame every printable sheet starts with: page, border and title block.
#include "charts/graphs_functions.h"

#include "charts/sheet_parts.h"
#include "charts/zoom_window.h"
#include "state/globals.h"

#include <wx/dc.h>
#include <wx/bitmap.h>

namespace {

constexpr int kFrameTitleBottom = 250;
constexpr int kFrameLogoCellRight = 600, kFrameCompanyCellLeft = 1500;
constexpr int kFrameLogoCentreX = 450, kFrameTitleCentreY = 175;
constexpr int kFrameCompanyPictureLeft = 1840;
constexpr int kFrameCompanyCentreX = 1675, kFrameTitleCentreX = 1050;

// Copies a picture at its own size, one pixel per logical unit, with its
// mask. Drawn directly rather than blitted from a memory context: the
// vector contexts (SVG) refuse a masked blit but take a masked bitmap.
void CopyFramePicture(const wxBitmap& picture, int left, int top, wxDC& dc)
{
    if (!picture.IsOk())
        return;
    dc.DrawBitmap(picture, left, top, true);
}

}  // namespace

void GraphsFunctions::DrawTremolinkFrame(wxString title1, wxString title2, wxDC& dc)
{
    // Paper stays white; the screen preview takes the background colour.
    dc.SetPen(wxPen(*wxBLACK, 8, wxPENSTYLE_TRANSPARENT));
    if (m_CrtlPrinter)
        dc.SetBrush(*wxWHITE_BRUSH);
    else
        dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_BACKGROUND], wxBRUSHSTYLE_SOLID));
    Rectangle(0, 0, kPageWidth, kPageHeight, dc);

    dc.SetPen(wxPen(*wxBLACK, 8, wxPENSTYLE_SOLID));
    Rectangle(kSheetFrameLeft, kSheetFrameTop, kSheetFrameRight, kSheetFrameBottom, dc);
    dc.DrawLine(kSheetFrameLeft, kFrameTitleBottom, kSheetFrameRight, kFrameTitleBottom);
    dc.DrawLine(kFrameLogoCellRight, kSheetFrameTop, kFrameLogoCellRight, kFrameTitleBottom);
    dc.DrawLine(kFrameCompanyCellLeft, kSheetFrameTop, kFrameCompanyCellLeft, kFrameTitleBottom);

    const int edition = EditionOfSerial(m_SISSerialNum);
    if (edition >= 0 && edition < kLogoCount) {
        const wxBitmap& logo = m_CrtlPrinter ? m_LogoP[edition] : m_Logo[edition];
        if (logo.IsOk())
            CopyFramePicture(logo, kFrameLogoCentreX - logo.GetWidth() / 2,
                        kFrameTitleCentreY - logo.GetHeight() / 2, dc);
    }
    if (m_Conf_CompanyBmp.IsOk())
        CopyFramePicture(m_Conf_CompanyBmp, kFrameCompanyPictureLeft,
                    kFrameTitleCentreY - m_Conf_CompanyBmp.GetHeight() / 2, dc);

    // Upright whatever the drawing before left, so that every drawing of a
    // sheet shows the same company lines; long lines shrink to their cell.
    SetTextStyle(30, true, false);
    dc.SetPen(wxPen(*wxBLACK, 5, wxPENSTYLE_SOLID));
    const int companyLeft = kFrameCompanyCellLeft + kSheetTextGap;
    const int companyRight = kFrameCompanyPictureLeft - kSheetTextGap;
    CenterTextWithin(m_Conf_Company1, kFrameCompanyCentreX, 150, companyLeft, companyRight, dc);
    CenterTextWithin(m_Conf_Company2, kFrameCompanyCentreX, 200, companyLeft, companyRight, dc);

    m_TxtHeight = 50;
    m_TxtItalic = true;
    const int titleLeft = kFrameLogoCellRight + kSheetTextGap;
    const int titleRight = kFrameCompanyCellLeft - kSheetTextGap;
    CenterTextWithin(title1, kFrameTitleCentreX, 145, titleLeft, titleRight, dc);
    CenterTextWithin(title2, kFrameTitleCentreX, 205, titleLeft, titleRight, dc);
}
