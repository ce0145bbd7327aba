// A long-term KBf record is kept in whole 30-s blocks.
#pragma once

#include <cstdint>

// The record's length in ms, up to its next whole block; 0 for a length
// that is not positive.
std::int64_t WholeRecordMs(int seconds);
