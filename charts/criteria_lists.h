// The branches of the prevention-criteria chart that write lists instead of
// charting points: weighted peaks (DIN 4150-3 Annex E, the French order of
// 22 September 1994) and the NP 2074 vector sums. Both draw into the
// rectangle (x0, y0, w, h); the chart's frame is the caller's.
#pragma once

class GraphsFunctions;
class wxDC;

// Fills scales with the full scale of each of the record's channels.
void DrawWeightedPeaks(GraphsFunctions& kit, int x0, int y0, int w, int h, int scales[7],
                       wxDC& dc);
void DrawVectorSums(GraphsFunctions& kit, int x0, int y0, int w, int h, wxDC& dc);
