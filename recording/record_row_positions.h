// Positions of the input rows of a decimated window: row i sits at the sum
// of i additions of the ratio in double precision. Stepping row by row is a
// chain of dependent additions that dominates a long window, so runs of rows
// that cannot change the rounding are counted in one go, with exactly the
// result the additions would give.
#pragma once

#include <cstdint>

class RowPositions {
public:
    explicit RowPositions(double ratio) : m_ratio(ratio) {}

    // Position of the next row.
    double Current() const { return m_position; }

    // Moves past the rows, from the next one on and at most maxRows of them,
    // whose positions lie below limit; returns how many there were.
    std::uint64_t AdvanceBelow(double limit, std::uint64_t maxRows);

private:
    double m_ratio;
    double m_position = 0;
};
