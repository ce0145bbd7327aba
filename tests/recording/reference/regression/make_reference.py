#!/usr/bin/python3
"""Reference data for the attenuation-law fit V = K * Q^alpha * D^beta.

Run with Debian's python3 (numpy, scipy):  /usr/bin/python3 make_reference.py
Writes beside this script:
  blasts.txt    the table: charge Q, distance D, peak velocity vertical,
                longitudinal, transverse (one blast a line)
  expected.txt  one fit a line: case name, the three axis flags, forced
                ratio (or 'search'), confidence, then the expected ratio,
                K, alpha, beta, R and KS

The ratio alpha/beta is searched over the same single-precision steps the
program takes (-0.90 upwards by 0.01 while not above -0.1), in double
precision; at the chosen ratio scipy.stats.linregress gives the law. The
script refuses data whose best ratio does not stand clear of the next best,
so that single-precision sums pick the same ratio.
"""
import os

import numpy as np
from scipy.stats import linregress

F32 = np.float32
HERE = os.path.dirname(os.path.abspath(__file__))


def make_blasts():
    rng = np.random.default_rng(20240619)   # a seed whose best ratios stand clear
    count = 18
    q = np.round(rng.uniform(2.0, 400.0, count), 2)
    d = np.round(rng.uniform(40.0, 1200.0, count), 1)
    alpha, beta = 0.75, -1.5   # ratio -0.5
    law = lambda k: k * q ** alpha * d ** beta * np.exp(rng.normal(0.0, 0.12, count))
    v = np.column_stack([law(900.0), law(1200.0), law(700.0)])
    return np.column_stack([q, d, np.round(v, 4)]).astype(F32).astype(np.float64)


def ratios():
    r = F32(-0.9)
    out = []
    while r <= F32(-0.1):
        out.append(float(r))
        r = F32(r + F32(0.01))
    return out


def points(table, flags):
    rows = [(q, d, row[2 + axis]) for row in table for axis in range(3) if flags[axis]
            for q, d in [(row[0], row[1])]]
    return np.array(rows)


def fit(pts, ratio):
    x = np.log10(pts[:, 1] * pts[:, 0] ** ratio)
    y = np.log10(pts[:, 2])
    res = linregress(x, y)
    return 10 ** res.intercept, res.slope, abs(res.rvalue)


def case(name, table, flags, forced, confidence):
    pts = points(table, flags)
    if forced is None:
        scored = sorted(((fit(pts, r)[2], r) for r in ratios()), reverse=True)
        (best_r, ratio), (second_r, _) = scored[0], scored[1]
        assert best_r - second_r > 5e-5, (name, best_r - second_r)
        print(name, "margin", best_r - second_r)
    else:
        ratio = forced
    k, beta, r = fit(pts, ratio)
    alpha = ratio * beta
    k_max = np.max(pts[:, 2] / (pts[:, 0] ** alpha * pts[:, 1] ** beta))
    ks = k + (k_max - k) * (confidence - 50.0) / 50.0
    return "%s %d %d %d %s %g %.9g %.9g %.9g %.9g %.9g %.9g" % (
        name, *flags, "search" if forced is None else "%g" % forced, confidence,
        ratio, k, alpha, beta, r, ks)


def main():
    table = make_blasts()
    np.savetxt(os.path.join(HERE, "blasts.txt"), table, fmt="%.9g",
               header="charge_kg distance_m v_vertical v_longitudinal v_transverse")
    lines = [
        case("all_axes_searched", table, (1, 1, 1), None, 80.0),
        case("vertical_transverse_forced", table, (1, 0, 1), -0.5, 50.0),
        case("longitudinal_searched", table, (0, 1, 0), None, 100.0),
        case("vertical_forced_steep", table, (1, 0, 0), -0.3, 75.0),
    ]
    with open(os.path.join(HERE, "expected.txt"), "w") as out:
        out.write("# name vertical longitudinal transverse ratio_forced confidence"
                  " ratio K alpha beta R KS\n")
        out.write("\n".join(lines) + "\n")
    print("%d ratios searched" % len(ratios()))


if __name__ == "__main__":
    main()
