#!/usr/bin/python3
"""Reference data for the spectrum tests, computed with numpy in double precision.

Run with Debian's interpreter (it has numpy):
    /usr/bin/python3 make_reference.py
It rewrites transform.txt and bands.txt beside this script. Every input is
made again by the tests from the same formulas (the generator and signal()
below), so only derived values are stored.
"""

import math
import os

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
STORE = 65536          # rows of the sample store
BANDS = 512


class Lcg:
    """32-bit linear congruential generator; each value is exact in float32."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return ((self.state >> 8) - 8388608) / 16777216.0   # [-0.5, 0.5)


# ---------------------------------------------------------------- transform

def transform_input(n, seed):
    gen = Lcg(seed)
    re = np.empty(n, dtype=np.float32)
    im = np.empty(n, dtype=np.float32)
    for k in range(n):
        re[k] = gen.next()
        im[k] = gen.next()
    return re, im


# direction, n, seed; 1 is forward (kernel e^-, scaled by 1/n), any other
# value inverse (kernel e^+, unscaled)
TRANSFORMS = [
    (1, 1, 11),
    (1, 2, 12),
    (1, 8, 13),
    (1, 64, 14),
    (1, 1024, 15),
    (1, 65536, 16),
    (-1, 8, 17),
    (0, 1024, 18),
    (-1, 65536, 19),
]


def write_transforms(path):
    with open(path, "w") as out:
        out.write("# transform direction n seed rms_of_output stored_bins, then: bin re im\n")
        for direction, n, seed in TRANSFORMS:
            re, im = transform_input(n, seed)
            x = re.astype(np.float64) + 1j * im.astype(np.float64)
            if direction == 1:
                y = np.fft.fft(x) / n
            else:
                y = np.fft.ifft(x) * n
            rms = math.sqrt(float(np.mean(np.abs(y) ** 2)))
            bins = list(range(n)) if n <= 1024 else list(range(0, n, 61)) + [n - 1]
            out.write("transform %d %d %d %.17g %d\n" % (direction, n, seed, rms, len(bins)))
            for k in bins:
                out.write("%d %.10g %.10g\n" % (k, y[k].real, y[k].imag))


# ---------------------------------------------------------------- band spectra

def signal(tones, noise, seed, length, sps):
    """Sum of a*sin(2*pi*f*k/sps + phase) plus noise times the generator, as float32."""
    gen = Lcg(seed)
    out = np.empty(length, dtype=np.float32)
    for k in range(length):
        acc = 0.0
        for f, a, phase in tones:
            acc += a * math.sin(2.0 * math.pi * f * k / sps + phase)
        if noise != 0.0:
            acc += noise * gen.next()
        out[k] = np.float32(acc)
    return out


def band_spectrum(samples, end, sps, freq_range, start, count):
    """Spectrum of samples start.. of a recording of `end` samples: window
    lengthened to a power of two, samples outside the recording 0, band l made
    of bins l*b .. l*b + b - 1 with b = N // sps, band value the squared mean
    bin modulus of the 1/N-scaled transform. Bins from N/2 up only mirror the
    ones below, so the bands from the one holding bin N/2 up are left 0."""
    count = min(count, STORE)
    n = 1
    while n < count:
        n *= 2
    window = np.zeros(n)
    for i in range(n):
        idx = start + i
        if 0 <= idx < end:
            window[i] = float(samples[idx])
    amp = np.abs(np.fft.fft(window) / n)
    b = n // sps
    bands = min(256 if freq_range == 0 else BANDS, (n // 2) // b)
    value = np.zeros(BANDS)
    for band in range(1, bands):
        first = band * b
        value[band] = (amp[first:min(first + b, n)].sum() / b) ** 2
    largest = value.max()
    peak = int(np.argmax(value)) if largest > 0 else 0
    total = value.sum()
    if total == 0:
        total = 1e-9
    cumulative = np.cumsum(value * 100.0 / total)
    percent = value / largest * 100.0 if largest > 0 else np.zeros(BANDS)

    # The stored answers must not hang on rounding: each decision needs room.
    if largest > 0:
        others = np.delete(value, peak)
        assert others.max() < largest * (1 - 1e-3), "peak too close to another band"
    energy = []
    for threshold in (25.0, 50.0, 75.0):
        first = int(np.argmax(cumulative >= threshold))
        assert cumulative[first] >= threshold + 1e-3, "threshold %g too close" % threshold
        assert first == 0 or cumulative[first - 1] <= threshold - 1e-3, "threshold too close"
        energy.append(first)
    return peak, energy, percent, cumulative


# name, sps, seconds, freq_range, start, count, channels [(tones, noise, seed)]
CASES = [
    # a 40 Hz tone over a whole 64 s record: a 65536-point transform
    ("tone_40Hz_65536", 1024, 64, 1, 0, 65536, [
        ([(40.0, 1.0, 0.0)], 0.0, 0),
        ([(12.3, 0.8, 0.4), (150.0, 1.5, 1.0)], 0.5, 101),
    ]),
    # 30 %, 30 % and 40 % of the energy at 20, 60 and 100 Hz
    ("three_tones", 1024, 4, 1, 0, 4096, [
        ([(20.0, math.sqrt(0.3), 0.0), (60.0, math.sqrt(0.3), 0.5),
          (100.0, math.sqrt(0.4), 1.0)], 0.0, 0),
    ]),
    # 100 Hz and a stronger 300 Hz: the short range drops the 300 Hz band
    ("range_256", 1024, 2, 0, 0, 2048, [
        ([(100.0, 1.0, 0.0), (300.0, 2.0, 0.0)], 0.0, 0),
        ([(100.0, 1.0, 0.0), (300.0, 2.0, 0.0)], 0.05, 7),
    ]),
    ("range_512", 1024, 2, 1, 0, 2048, [
        ([(100.0, 1.0, 0.0), (300.0, 2.0, 0.0)], 0.0, 0),
        ([(100.0, 1.0, 0.0), (300.0, 2.0, 0.0)], 0.05, 7),
    ]),
    # window ending 96 samples past the end of the record
    ("window_at_end", 1000, 10, 1, 6000, 4000, [
        ([(33.3, 1.0, 0.2)], 0.2, 21),
        ([(8.0, 2.0, 0.0), (95.5, 1.0, 0.0)], 0.1, 22),
        ([], 1.0, 23),
    ]),
    # window starting before the record
    ("window_before_start", 1000, 3, 1, -300, 1000, [
        ([(50.0, 1.0, 0.0), (210.0, 0.7, 0.3)], 0.1, 31),
    ]),
    # 1000 samples from 100 on: the transform takes 24 more after the window
    ("count_1000", 1024, 4, 1, 100, 1000, [
        ([(64.0, 1.0, 0.0), (130.0, 0.9, 2.0)], 0.3, 41),
        ([(5.0, 3.0, 0.0)], 0.0, 0),
    ]),
    # four bins per band at 1000 sps: bands 500 to 511 hold 488 to 500 Hz
    ("tone_495Hz_1000sps", 1000, 4, 1, 0, 4000, [
        ([(494.6, 1.0, 0.0)], 0.0, 0),
        ([(120.0, 1.0, 0.0), (497.0, 1.5, 0.3)], 0.05, 61),
    ]),
    # two bins per band, window partly past the end
    ("noise_2000sps", 2000, 1, 1, 500, 1500, [
        ([(77.0, 0.5, 0.0)], 1.0, 51),
    ]),
]


def write_bands(path):
    with open(path, "w") as out:
        out.write("# case name sps seconds range start count channels\n")
        out.write("# channel tone_count (f a phase)... noise seed   -- one per channel\n")
        out.write("# result peak f25 f50 f75 / percent 512 values / cumulative 512 values"
                  " -- per channel\n")
        for name, sps, seconds, freq_range, start, count, channels in CASES:
            end = min(sps * seconds, STORE)
            out.write("case %s %d %d %d %d %d %d\n"
                      % (name, sps, seconds, freq_range, start, count, len(channels)))
            for tones, noise, seed in channels:
                parts = ["%d" % len(tones)]
                for f, a, phase in tones:
                    parts.append("%.17g %.17g %.17g" % (f, a, phase))
                parts.append("%.17g %d" % (noise, seed))
                out.write("channel " + " ".join(parts) + "\n")
            for tones, noise, seed in channels:
                samples = signal(tones, noise, seed, end, sps)
                peak, energy, percent, cumulative = band_spectrum(
                    samples, end, sps, freq_range, start, count)
                out.write("result %d %d %d %d\n" % (peak, energy[0], energy[1], energy[2]))
                out.write("percent " + " ".join("%.7g" % v for v in percent) + "\n")
                out.write("cumulative " + " ".join("%.7g" % v for v in cumulative) + "\n")


if __name__ == "__main__":
    write_transforms(os.path.join(HERE, "transform.txt"))
    write_bands(os.path.join(HERE, "bands.txt"))
