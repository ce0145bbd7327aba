// Peak-hold decimation of the rows of a long-term KBf record to the 8192
// rows of a window, shared among threads at output-row boundaries.
#pragma once

#include "state/types.h"

#include <cstdint>
#include <functional>

namespace kbf_decimation {

constexpr int kColumns = 6;

using WindowRow = float[kColumns];

// Threads a whole-window load uses unless told otherwise.
int DefaultThreads();

// Input row i from firstRow on (rows at or past dataRows read as zeros) lands
// on output row floor(position of i), the position being i additions of
// ratio (below 1); each output row keeps, per column, the first value of
// largest magnitude among its rows, divided by 100. Reads the rows from the
// record open as fd, each thread with positioned reads of its own. Called on
// the calling thread with the number of output rows written so far, in
// rising order, while the threads work. False when a read fails: every
// thread stops early and `window` holds nothing to use.
bool DecimateRows(int fd, std::uint64_t firstRow, std::uint64_t dataRows, double ratio, int threads,
                  WindowRow* window, const std::function<void(int rowsWritten)>& progress);

}  // namespace kbf_decimation
