// Widths of the status bar's fields: the texts first, the rest by weight.
#pragma once

#include <vector>

// Pixel widths of fields that share `total` pixels; no field is narrower
// than `least` (its borders: a field that narrow shows nothing). Each field
// gets the width its text needs and what is left is shared by the weights.
// When the needs do not fit, the last field (the result line) keeps its
// need, up to the whole bar, and each field before it, in order, shows its
// whole text where the rest still holds it or gives way whole.
std::vector<int> StatusFieldWidths(int total, const std::vector<int>& needs,
                                   const std::vector<int>& weights, int least = 0);
