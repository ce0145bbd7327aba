// The three lines of DIN 4150-3 limit velocities for short-term vibration, in
// mm/s: flat up to 10 Hz, two straight pieces up to 100 Hz, flat above. The
// criterion weighting divides by them and the criteria chart draws them.
#pragma once

struct DinLine {
    float below10, slope10to50, offset10to50, slope50to100, offset50to100, above100;
};

// Lines 1, 2 and 3 ("Zeile 1" to "Zeile 3"), structure types 1 to 3.
constexpr int kDinLineCount = 3;
constexpr DinLine kDinLines[kDinLineCount] = {
    {20.0f, 0.5f, 15.0f, 0.2f, 30.0f, 50.0f},
    {5.0f, 0.25f, 2.5f, 0.1f, 10.0f, 20.0f},
    {3.0f, 0.125f, 1.75f, 0.04f, 6.0f, 10.0f},
};

// The line's limit velocity at f Hz.
constexpr float DinLimitAt(const DinLine& line, float f)
{
    if (f <= 10.0f)
        return line.below10;
    if (f <= 50.0f)
        return line.slope10to50 * f + line.offset10to50;
    if (f <= 100.0f)
        return line.slope50to100 * f + line.offset50to100;
    return line.above100;
}
