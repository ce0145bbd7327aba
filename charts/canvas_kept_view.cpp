// The kept picture of the time views: drawn once, then copied strip by strip
// while the cursor and the marks move over it.
#include "charts/kept_view.h"
#include "charts/my_canvas.h"

#include "charts/graphs_functions.h"
#include "state/globals.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>

// Every field of the key counts, so any change in view, size, scroll, scale, range or shown curves
// forces a redraw.
bool KeptViewKey::operator==(const KeptViewKey& other) const
{
    return view == other.view && size == other.size && origin == other.origin &&
           scale == other.scale && showStart == other.showStart && showEnd == other.showEnd &&
           channels == other.channels && std::equal(shown, shown + kMaxChannels, other.shown) &&
           wave == other.wave && math1 == other.math1 && math2 == other.math2 &&
           math1Calc == other.math1Calc && mathScale == other.mathScale;
}

namespace {

// Snapshots the globals that shape the drawn picture, with the canvas's size and scroll origin.
KeptViewKey CurrentKey(const wxSize& size, const wxPoint& origin)
{
    KeptViewKey key;
    key.view = m_CtrlCanvas;
    key.size = size;
    key.origin = origin;
    key.scale = m_Scale;
    key.showStart = m_ShowStart;
    key.showEnd = m_ShowEnd;
    key.channels = m_SISNumCh;
    std::copy(m_IsChShow, m_IsChShow + kMaxChannels, key.shown);
    key.wave = m_IsWaveShow;
    key.math1 = m_IsMath1Show;
    key.math2 = m_IsMath2Show;
    key.math1Calc = m_IsMath1Calc;
    key.mathScale = m_ApplyMathScale;
    return key;
}

// Draws the whole view into dc at the current scale; the long KBf view has its own drawing.
void DrawTimeView(wxDC& dc)
{
    GraphsFunctions graphs;
    dc.SetUserScale(m_Scale, m_Scale);
    dc.SetMapMode(wxMM_TEXT);
    if (m_CtrlCanvas == VIEW_KBF_LONG)
        graphs.ShowKBfLong(dc);
    else
        graphs.ShowAnalisys(dc);
}

}  // namespace

// Only a whole-window refresh marks the kept picture stale; a refresh of one rect keeps it, so
// that strip is copied again without redrawing.
void MyCanvas::Refresh(bool eraseBackground, const wxRect* rect)
{
    if (rect == nullptr && m_kept)
        m_kept->valid = false;
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

void MyCanvas::PaintKeptView(wxDC& dc)
{
    // The part the toolkit asks for, in the context's logical units (the
    // whole client area when it asks for no part).
    wxRect update;
    dc.GetClippingBox(update);

    const wxSize size = GetClientSize();
    // A zero-sized client gives no bitmap to draw into.
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return;
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    if (!m_kept)
        m_kept = std::make_unique<KeptView>();
    const KeptViewKey key = CurrentKey(size, origin);
    // The view is drawn again only when the picture is stale or the key has changed; otherwise the
    // kept bitmap is reused.
    if (!m_kept->valid || !(m_kept->key == key)) {
        if (!m_kept->bitmap.IsOk() || m_kept->bitmap.GetSize() != size)
            m_kept->bitmap.Create(size, 24);
        wxMemoryDC memory(m_kept->bitmap);
        DrawTimeView(memory);
        m_kept->key = key;
        m_kept->valid = true;
    }

    const wxRect client(origin, size);
    // The asked part is clipped to the visible area; an empty clip box means the whole client.
    const wxRect part = update.IsEmpty() ? client : update.Intersect(client);
    if (part.IsEmpty())
        return;
    wxMemoryDC source(m_kept->bitmap);
    // The bitmap begins at the scroll origin, so its x is the logical x less origin.x: with origin
    // (200, 0), a part at x 250 is read from bitmap x 50.
    dc.Blit(part.GetX(), part.GetY(), part.GetWidth(), part.GetHeight(), &source,
            part.GetX() - origin.x, part.GetY() - origin.y);
}
