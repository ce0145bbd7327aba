// What the screen views share: the chart fills the canvas's visible client
// area whatever the user scale.
#pragma once

#include <wx/gdicmn.h>

class wxDC;

// Text height a screen view starts from (page units): the views set every
// text attribute first, whatever a sheet printed before them left.
constexpr int kViewTextHeight = 30;

// Time axes are divided in ten.
constexpr int kTimeDivisions = 10;

// Client size of the current canvas, or of the context when there is none
// (a bitmap the view is drawn into).
wxSize ViewClientSize(wxDC& dc);

// The client area in logical units: client size / m_Scale, truncated.
wxSize ViewChartSize(wxDC& dc);

// Clears the context to the canvas's background colour.
void ClearToCanvasBackground(wxDC& dc);

// Pen of width 1 in m_Conf_Colors entry `colourIndex`.
void SelectTracePen(int colourIndex, wxDC& dc);
