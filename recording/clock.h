// Clock times of day: read-outs add seconds to a record's start and wrap at
// midnight.
#pragma once

#include <cstdint>

constexpr std::int64_t kSecondsPerDay = 86400;
