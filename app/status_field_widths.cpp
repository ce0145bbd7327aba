/*
 * Computes the pixel widths of the status bar's fields. Each field first gets the width its text
 * needs, and never less than `least`. When all the needs fit, ShareByWeight spreads the spare
 * pixels by weight. When they do not fit, the last field is served first, and each earlier field
 * either shows its whole text or drops back to `least`.
 */
#include "app/status_field_widths.h"

#include <algorithm>
#include <numeric>

namespace {

// Shares `room` among the first `count` fields by weight; what integer
// division leaves goes to the last of them.
void ShareByWeight(int room, std::size_t count, const std::vector<int>& weights,
                   std::vector<int>& widths)
{
    // `weights` must hold at least `count` entries. The sum and the loop read exactly that many.
    if (count == 0)
        return;
    const int weightSum = std::accumulate(weights.begin(), weights.begin() + count, 0);
    int shared = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int share = weightSum > 0 ? room * weights[i] / weightSum : 0;
        widths[i] += share;
        shared += share;
    }
    // Integer division leaves a remainder. For room 10 and weights 1, 2, 3, the shares are 1, 3
    // and 5, making 9, so the last field gets the one pixel left over and its share becomes 6.
    widths[count - 1] += room - shared;
}

}  // namespace

std::vector<int> StatusFieldWidths(int total, const std::vector<int>& needs,
                                   const std::vector<int>& weights, int least)
{
    const std::size_t count = needs.size();
    std::vector<int> widths(count, least);
    if (count == 0)
        return widths;
    // A negative total is treated as a bar with no width.
    total = std::max(total, 0);
    std::vector<int> wanted(count);
    for (std::size_t i = 0; i < count; ++i)
        wanted[i] = std::max(needs[i], least);
    const int needed = std::accumulate(wanted.begin(), wanted.end(), 0);
    if (needed <= total) {
        widths = wanted;
        ShareByWeight(total - needed, count, weights, widths);
        return widths;
    }
    // A field cut short would show a fragment: one without room gives way.
    const int others = least * static_cast<int>(count - 1);
    // Every other field is first held at `least`, and the last field takes its need from what
    // remains, but never less than `least`. For total 100, least 4, three fields and a last need
    // of 150, the last field gets 100 − 8 = 92.
    widths.back() = std::max(std::min(wanted.back(), total - others), least);
    int left = total - others - widths.back();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const int extra = wanted[i] - least;
        // Fields are tried in order. An early field that fits can use up the room that a later,
        // smaller field would have needed.
        if (extra <= left) {
            widths[i] = wanted[i];
            left -= extra;
        }
    }
    // Pixels that no field could use whole go to the last field.
    widths.back() += std::max(left, 0);
    return widths;
}
