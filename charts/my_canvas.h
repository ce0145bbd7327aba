// The drawing surface of the main window: paints the view named by
// m_CtrlCanvas, follows the mouse in the time views (cursor line, marks,
// read-out) and carries the four zoom operations. Everything it shows comes
// from the shared globals; the zoom operations act on the current `canvas`.
#pragma once

#include <wx/scrolwin.h>

#include <memory>

struct KeptView;

class MyCanvas : public wxScrolledWindow {
public:
    MyCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~MyCanvas() override;

    void OnDraw(wxDC& dc) override;
    // A repaint of the whole canvas also forgets the kept time view; a
    // strip (a rectangle) reuses it.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void OnMouseMove(wxMouseEvent& event);

    void OnZoomx1();
    void OnZoomArea();
    void OnZoomPlus();
    void OnZoomMinus();
    // Back to the origin for good: the views drawn to the window's size
    // have nothing beyond it to scroll to.
    void StopScrolling();

private:
    // Lines the time views do not draw themselves: the free cursor and the
    // two marks, at their stored x, over the view just painted.
    void DrawCursorLines(wxDC& dc);
    void DrawEmptyCanvas(wxDC& dc);
    // Repaints the strip of the client area around logical x.
    void RefreshStrip(int x);
    // Time views: copies the part to repaint from the kept picture, drawing
    // the view into it first when it is out of date.
    void PaintKeptView(wxDC& dc);

    std::unique_ptr<KeptView> m_kept;

    wxDECLARE_EVENT_TABLE();
};

// Clears the free cursor and the two measurement marks: whatever shows
// another time window or another record starts without them.
void ResetCursorAndMarks();
