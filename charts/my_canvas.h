// The drawing surface of the main window: paints the view named by
// m_CtrlCanvas, follows the mouse in the time views (cursor line, marks,
// read-out) and carries the four zoom operations. Everything it shows comes
// from the shared globals; the zoom operations act on the current `canvas`.
#pragma once

#include <wx/scrolwin.h>

class MyCanvas : public wxScrolledWindow {
public:
    MyCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~MyCanvas() override;

    void OnDraw(wxDC& dc) override;
    void OnMouseMove(wxMouseEvent& event);

    void OnZoomx1();
    void OnZoomArea();
    void OnZoomPlus();
    void OnZoomMinus();

private:
    // Lines the time views do not draw themselves: the free cursor and the
    // two marks, at their stored x, over the view just painted.
    void DrawCursorLines(wxDC& dc);
    void DrawEmptyCanvas(wxDC& dc);
    // Repaints the strip of the client area around logical x.
    void RefreshStrip(int x);

    wxDECLARE_EVENT_TABLE();
};

// Clears the free cursor and the two measurement marks: whatever shows
// another time window or another record starts without them.
void ResetCursorAndMarks();
