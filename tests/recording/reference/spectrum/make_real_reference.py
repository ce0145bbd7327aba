#!/usr/bin/python3
"""Reference for the spectrum of real samples, computed with numpy in double precision.

Run with Debian's interpreter (it has numpy):
    /usr/bin/python3 make_real_reference.py
It rewrites real_transform.txt beside this script. The samples come from the
generator of make_reference.py, one value per sample.
"""

import math
import os

import numpy as np

from make_reference import Lcg

HERE = os.path.dirname(os.path.abspath(__file__))

# n, seed
TRANSFORMS = [(2, 21), (4, 22), (8, 23), (1024, 24), (65536, 25)]


def main():
    with open(os.path.join(HERE, "real_transform.txt"), "w") as out:
        out.write("# transform direction n seed rms_of_output stored_bins, then: bin re im; real samples\n")
        for n, seed in TRANSFORMS:
            gen = Lcg(seed)
            x = np.array([gen.next() for _ in range(n)], dtype=np.float32).astype(np.float64)
            y = np.fft.fft(x) / n
            rms = math.sqrt(float(np.mean(np.abs(y) ** 2)))
            bins = list(range(n)) if n <= 1024 else sorted(set(list(range(0, n, 61)) + [1, n // 2 - 1, n // 2, n // 2 + 1, n - 1]))
            out.write("transform 1 %d %d %.17g %d\n" % (n, seed, rms, len(bins)))
            for k in bins:
                out.write("%d %.10g %.10g\n" % (k, y[k].real, y[k].imag))


if __name__ == "__main__":
    main()
