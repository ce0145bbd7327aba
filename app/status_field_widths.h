// Widths of the status bar's fields: the texts first, the rest by weight.
#pragma once

#include <vector>

// Pixel widths of fields that share `total` pixels. Each field gets the
// width its text needs and what is left is shared by the weights. When the
// needs do not fit, the last field (the result line) keeps its need, up to
// the whole bar, and the fields before it share the rest by their weights.
std::vector<int> StatusFieldWidths(int total, const std::vector<int>& needs,
                                   const std::vector<int>& weights);
