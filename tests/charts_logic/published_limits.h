// Limit velocities of the published standards, written from the standards
// themselves: the reference the calculator and the criteria charts are both
// checked against.
#pragma once

#include <algorithm>
#include <cmath>

namespace published {

inline const double kTwoPi = 2.0 * std::acos(-1.0);

// DIN 4150-3 Table 1, short-term vibration at the foundation, lines 1-3:
// flat below 10 Hz, straight from 10 to 50 and from 50 to 100 Hz; the
// 100 Hz value above.
inline double Din(int line, double f)
{
    const double at10[] = {20, 5, 3};
    const double at50[] = {40, 15, 8};
    const double at100[] = {50, 20, 10};
    const int i = line - 1;
    if (f <= 10)
        return at10[i];
    if (f <= 50)
        return at10[i] + (f - 10) * (at50[i] - at10[i]) / 40;
    if (f <= 100)
        return at50[i] + (f - 50) * (at100[i] - at50[i]) / 50;
    return at100[i];
}

// UNE 22-381, structure groups I-III: a velocity from 2 to 15 Hz, a
// displacement (mm) from 15 to 75 Hz, a velocity above 75 Hz.
inline double Une(int group, double f)
{
    const double low[] = {20, 9, 4};
    const double displacement[] = {0.212, 0.095, 0.042};
    const double high[] = {100, 45, 20};
    const int i = group - 1;
    if (f < 15)
        return low[i];
    if (f <= 75)
        return kTwoPi * f * displacement[i];
    return high[i];
}

// USBM RI 8507 Appendix B and OSMRE: the 0.03 in displacement line, the
// 0.5 in/s (plaster) or 0.75 in/s (drywall) plateau, the 0.008 in line and
// 2.0 in/s, in/s.
inline double Usbm(double plateau, double f)
{
    return std::min({kTwoPi * 0.03 * f, std::max(plateau, kTwoPi * 0.008 * f), 2.0});
}

// NBR 9653: 15 mm/s at 4 Hz rising linearly to 20 at 15 Hz, then linearly
// to 50 at 40 Hz, 50 above.
inline double Nbr(double f)
{
    if (f <= 15)
        return 15 + (f - 4) * 5.0 / 11.0;
    if (f <= 40)
        return 20 + (f - 15) * 30.0 / 25.0;
    return 50;
}

}  // namespace published
