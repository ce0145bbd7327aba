#include "recording/record_row_positions.h"

#include <cmath>

// Within one binade [2^(e-1), 2^e) every double is a multiple of its unit u,
// so while the exact sum of a position and the ratio stays in the binade the
// addition adds the ratio rounded to a multiple of u: the same step each
// time, unless the ratio lies exactly half-way (then the rounding alternates
// and the rows are stepped one by one). A sum below the binade's top less 1
// stays in it, since the ratio is below 1.
std::uint64_t RowPositions::AdvanceBelow(double limit, std::uint64_t maxRows)
{
    std::uint64_t rows = 0;
    while (rows < maxRows && m_position < limit) {
        if (m_position >= 2.0 && m_ratio < 1.0) {
            int exponent;
            std::frexp(m_position, &exponent);
            const double top = std::ldexp(1.0, exponent);
            const double unit = std::ldexp(1.0, exponent - 1 - 52);
            const double units = m_ratio / unit;
            const double whole = std::floor(units);
            const double fraction = units - whole;
            const double end = limit < top - 1.0 ? limit : top - 1.0;
            if (fraction != 0.5 && m_position < end) {
                const double step = (fraction < 0.5 ? whole : whole + 1.0) * unit;
                if (step > 0) {
                    const double estimate = std::ceil((end - m_position) / step);
                    const std::uint64_t remaining = maxRows - rows;
                    std::uint64_t count = remaining;
                    // The estimate is off by one at most: far beyond what is
                    // left, every row left stays below the end.
                    if (estimate < static_cast<double>(remaining) + 2.0) {
                        count = estimate < 1.0 ? 1 : static_cast<std::uint64_t>(estimate);
                        while (count > 1 && std::fma(static_cast<double>(count - 1), step, m_position) >= end)
                            --count;
                        while (std::fma(static_cast<double>(count), step, m_position) < end)
                            ++count;
                        if (count > remaining)
                            count = remaining;
                    }
                    m_position = std::fma(static_cast<double>(count), step, m_position);
                    rows += count;
                    continue;
                }
            }
        }
        m_position += m_ratio;
        ++rows;
    }
    return rows;
}
