#!/usr/bin/python3
"""Reference data for the criterion weighting of a velocity record.

Run with Debian's python3 (numpy):  /usr/bin/python3 make_reference.py
Writes reference.txt beside this script: one row per sample, the columns
named in its '# columns:' line: the recorded signal and its weighted form
under each criterion.

The weighting is evaluated directly on the spectrum: numpy's FFT of the
whole record, every bin between the constant component and the Nyquist bin
(and its mirror) divided by the criterion's limit curve relative to its
low-frequency limit, then the inverse FFT.
"""
import os

import numpy as np

F32 = np.float32
SPS = 256
SECONDS = 2
N = SPS * SECONDS

# Limit velocity (mm/s) of a DIN 4150-3 line at frequency f.
DIN_LINES = {
    "zeile1": lambda f: 20.0 if f <= 10 else (0.5 * f + 15 if f <= 50 else (0.2 * f + 30 if f <= 100 else 50.0)),
    "zeile2": lambda f: 5.0 if f <= 10 else (0.25 * f + 2.5 if f <= 50 else (0.1 * f + 10 if f <= 100 else 20.0)),
    "zeile3": lambda f: 3.0 if f <= 10 else (0.125 * f + 1.75 if f <= 50 else (0.04 * f + 6 if f <= 100 else 10.0)),
}


def din_weight(line):
    return lambda f: line(0.0) / line(f)


def french_weight(f):
    if 1 <= f < 5:
        return 5.0 / f
    if f > 30:
        return 30.0 / f
    return 1.0


def signal():
    t = np.arange(N) / SPS
    x = (0.3 + 2.0 * np.sin(2 * np.pi * 2 * t)
         + 1.5 * np.sin(2 * np.pi * 7.5 * t + 0.4)
         + 1.0 * np.sin(2 * np.pi * 20 * t + 1.1)
         + 0.8 * np.sin(2 * np.pi * 33.3 * t)
         + 1.2 * np.sin(2 * np.pi * 45.5 * t + 2.0)
         + 0.7 * np.sin(2 * np.pi * 75 * t + 0.2)
         + 0.5 * np.sin(2 * np.pi * 110 * t + 0.9)
         + 0.25 * np.cos(np.pi * np.arange(N)))   # at the Nyquist frequency
    return x.astype(F32)


def weighted(x, weight):
    spectrum = np.fft.fft(x.astype(np.float64))
    for k in range(1, N // 2):
        f = float(F32(k) * F32(SPS) / F32(N))
        w = weight(f)
        spectrum[k] *= w
        spectrum[N - k] *= w
    return np.real(np.fft.ifft(spectrum))


def main():
    x = signal()
    columns = {"signal": x.astype(np.float64)}
    for name, line in DIN_LINES.items():
        columns[name] = weighted(x, din_weight(line))
    columns["french"] = weighted(x, french_weight)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference.txt")
    with open(path, "w") as out:
        out.write("# one velocity channel at %d samples per second, %d s, and its weighted forms\n"
                  % (SPS, SECONDS))
        out.write("# columns: %s\n" % " ".join(columns))
        for row in np.column_stack(list(columns.values())):
            out.write(" ".join("%.9g" % v for v in row) + "\n")


if __name__ == "__main__":
    main()
