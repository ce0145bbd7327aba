/*
 * Helpers shared by the screen views: the drawing area in logical units, taken from the canvas or
 * the context, a background clear, and a trace pen. The clear and the pen fall back to a plain
 * colour when the stored one is not valid.
 */
#include "charts/view_area.h"

#include "charts/my_canvas.h"
#include "state/globals.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include <cmath>

wxSize ViewClientSize(wxDC& dc)
{
    if (canvas != nullptr)
        return canvas->GetClientSize();
    // With no canvas, the context's own size counts.
    return dc.GetSize();
}

wxSize ViewChartSize(wxDC& dc)
{
    const wxSize client = ViewClientSize(dc);
    // The canvas never paints at a scale of 0; a bitmap drawn before the
    // first fit counts in pixels.
    const double scale = std::isfinite(m_Scale) && m_Scale > 0.0f ? m_Scale : 1.0;
    // Example: a client area of 1200 x 800 at m_Scale 1.5 gives a chart of 800 x 533.
    return wxSize(static_cast<int>(client.GetWidth() / scale),
                  static_cast<int>(client.GetHeight() / scale));
}

void ClearToCanvasBackground(wxDC& dc)
{
    const wxColour background =
        canvas != nullptr ? canvas->GetBackgroundColour() : wxColour(*wxWHITE);
    dc.SetBackground(wxBrush(background.IsOk() ? background : *wxWHITE));
    dc.Clear();
}

void SelectTracePen(int colourIndex, wxDC& dc)
{
    const wxColour colour = m_Conf_Colors[colourIndex];
    dc.SetPen(wxPen(colour.IsOk() ? colour : *wxBLACK, 1, wxPENSTYLE_SOLID));
}
