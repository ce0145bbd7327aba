#!/usr/bin/python3
"""Reference data for the derived signals (filter, derivative, integral, RMS).

Run with Debian's python3 (numpy, scipy):  /usr/bin/python3 make_reference.py
Writes reference.txt beside this script: one row per sample, the columns
named in its '# columns:' line.

The biquads are designed here from their defining formulas in double
precision and rounded to single precision, as the program stores them; the
outputs come from scipy.signal.lfilter with those coefficients, run in
double precision. The derivative and the running sum follow numpy in
single precision; the RMS follows its recurrence in double precision.
"""
import os

import numpy as np
from scipy.signal import lfilter

F32 = np.float32
SPS = 128
SECONDS = 2
N = SPS * SECONDS


def biquad(kind, f0, q, sps):
    w0 = 2.0 * np.pi * f0 / sps
    s, c = np.sin(w0), np.cos(w0)
    alpha = s / (2.0 * q)
    g = 1.0 / (1.0 + alpha)
    a = [1.0, -2.0 * c * g, (1.0 - alpha) * g]
    if kind == "low":
        b1 = (1.0 - c) * g
        b = [b1 / 2.0, b1, b1 / 2.0]
    elif kind == "high":
        b1 = -(1.0 + c) * g
        b = [-b1 / 2.0, b1, -b1 / 2.0]
    else:
        b0 = alpha * g
        b = [b0, 0.0, -b0]
    as_float = lambda v: np.array(v, dtype=F32).astype(np.float64)
    return as_float(b), as_float(a)


def signal():
    t = np.arange(N) / SPS
    x = (0.5 + 3.0 * np.sin(2 * np.pi * 5 * t)
         + 2.0 * np.sin(2 * np.pi * 24 * t + 0.3)
         + 1.0 * np.sin(2 * np.pi * 50 * t + 1.0)
         + 4.0 * np.exp(-3.0 * t) * np.sin(2 * np.pi * 11 * t))
    return x.astype(F32)


def derivative(x, to_mm):
    k = F32(to_mm)
    a = np.zeros(N, dtype=F32)
    a[:-1] = (k * x[1:] - k * x[:-1]) * F32(SPS) / F32(1000) / F32(9.80665)
    return a


def integral(x):
    running = np.zeros(N, dtype=F32)
    running[1:] = np.cumsum(x[1:] / F32(SPS) * F32(1000), dtype=F32)
    b, a = biquad("high", 0.5, 0.75, SPS)
    out = np.zeros(N)
    out[1:] = lfilter(b, a, running[1:].astype(np.float64))
    return out


def rms(x, recorded_peak):
    k = (1.0 - np.exp(-1.0 / (0.125 * SPS))) / 2.0
    r = 0.04
    out = np.zeros(N)
    for j, v in enumerate(x.astype(np.float64)):
        r = r + (v * v / r - r) * k
        if j <= 59 and r > recorded_peak / 1.5:
            r = r / (60 - j)
        r = max(r, 0.01)
        out[j] = r
    return out


def main():
    x = signal()
    xd = x.astype(np.float64)
    columns = {
        "signal": xd,
        "lowpass_20": lfilter(*biquad("low", 20, 0.75, SPS), xd),
        "highpass_20": lfilter(*biquad("high", 20, 0.75, SPS), xd),
        "bandpass_30": lfilter(*biquad("band", 30, 0.8, SPS), xd),
        "derivative_mm": derivative(x, 1.0),
        "derivative_in": derivative(x, 25.4),
        "integral": integral(x),
        "rms_peak_9": rms(x, 9.0),
        "rms_peak_0_1": rms(x, 0.1),
    }
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference.txt")
    with open(path, "w") as out:
        out.write("# derived signals of one channel at %d samples per second, %d s\n" % (SPS, SECONDS))
        out.write("# columns: %s\n" % " ".join(columns))
        table = np.column_stack(list(columns.values()))
        for row in table:
            out.write(" ".join("%.9g" % v for v in row) + "\n")


if __name__ == "__main__":
    main()
