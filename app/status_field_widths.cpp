#include "app/status_field_widths.h"

#include <algorithm>
#include <numeric>

namespace {

// Shares `room` among the first `count` fields by weight; what integer
// division leaves goes to the last of them.
void ShareByWeight(int room, std::size_t count, const std::vector<int>& weights,
                   std::vector<int>& widths)
{
    if (count == 0)
        return;
    const int weightSum = std::accumulate(weights.begin(), weights.begin() + count, 0);
    int shared = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int share = weightSum > 0 ? room * weights[i] / weightSum : 0;
        widths[i] += share;
        shared += share;
    }
    widths[count - 1] += room - shared;
}

}  // namespace

std::vector<int> StatusFieldWidths(int total, const std::vector<int>& needs,
                                   const std::vector<int>& weights)
{
    const std::size_t count = needs.size();
    std::vector<int> widths(count, 0);
    if (count == 0)
        return widths;
    total = std::max(total, 0);
    const int needed = std::accumulate(needs.begin(), needs.end(), 0);
    if (needed <= total) {
        widths = needs;
        ShareByWeight(total - needed, count, weights, widths);
    } else {
        widths.back() = std::min(needs.back(), total);
        ShareByWeight(total - widths.back(), count - 1, weights, widths);
    }
    return widths;
}
