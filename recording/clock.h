// Clock times of day: read-outs and sheets add seconds to a record's start
// and wrap at midnight.
#pragma once

#include <wx/string.h>

#include <cstdint>

constexpr std::int64_t kSecondsPerDay = 86400;

// The second of the day `seconds` after hour:minute:second, counted again
// from 0 past midnight (either way).
inline std::int64_t SecondOfDay(std::int64_t hour, std::int64_t minute, std::int64_t second,
                                std::int64_t seconds)
{
    const std::int64_t t = (hour * 3600 + minute * 60 + second + seconds) % kSecondsPerDay;
    return t < 0 ? t + kSecondsPerDay : t;
}

// "hh:mm:ss" of a second of the day.
wxString ClockText(std::int64_t secondOfDay);
