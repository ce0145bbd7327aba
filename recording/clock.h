// Clock times of day: read-outs and sheets add seconds to a record's start
// and wrap at midnight.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <cstdio>

constexpr std::int64_t kSecondsPerDay = 86400;

// The second of the day `seconds` after hour:minute:second, counted again
// from 0 past midnight (either way).
inline std::int64_t SecondOfDay(std::int64_t hour, std::int64_t minute, std::int64_t second,
                                std::int64_t seconds)
{
    const std::int64_t t = (hour * 3600 + minute * 60 + second + seconds) % kSecondsPerDay;
    return t < 0 ? t + kSecondsPerDay : t;
}

// "hh:mm:ss" of a second of the day. The plain printf is many times quicker
// than the toolkit's, and a folder scan asks for two clock texts a record.
inline wxString ClockText(std::int64_t secondOfDay)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%02d:%02d:%02d",
                                     static_cast<int>(secondOfDay / 3600),
                                     static_cast<int>(secondOfDay / 60 % 60),
                                     static_cast<int>(secondOfDay % 60));
    return wxString::FromAscii(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}
