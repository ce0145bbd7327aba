// The radix-2 transform behind Functions::FFT, in pieces that the spectrum
// can also use apart: the bit-reversal order, the butterflies on data
// already in that order, and a real signal of length n transformed as n/2
// complex points.
#pragma once

namespace fast_transform {

// Powers of two from 1 to kMaxSamples.
bool IsTransformLength(int n);

// Position of element i after the bit-reversal permutation of n elements.
int Reversed(int i, int n);

// Swaps every element with its bit-reversed partner.
void BitReverse(int n, float* re, float* im);

// Butterflies of a transform whose input is in bit-reversed order; forward
// uses e^(-2*pi*i*k*t/n), otherwise e^(+...). No scaling.
void Butterflies(int n, float* re, float* im, bool forward);

// The forward transform, scaled by 1/n, of the n real values sample(t),
// t = 0 .. n-1, n at least 2: all n bins into re and im (the upper half the
// mirror of the lower). sample is called once per t, in rising order.
template <typename Sample>
void RealForward(int n, float* re, float* im, Sample sample);

// Bins of a real transform from the half-length complex one in re and im
// (elements 0 .. n/2 - 1), scaled by 1/n, into all n bins of re and im.
void RealPostPass(int n, float* re, float* im);

template <typename Sample>
void RealForward(int n, float* re, float* im, Sample sample)
{
    // Even samples as real parts, odd ones as imaginary parts, laid out
    // straight into bit-reversed order.
    const int half = n / 2;
    for (int i = 0; i < half; ++i) {
        const int p = Reversed(i, half);
        re[p] = sample(2 * i);
        im[p] = sample(2 * i + 1);
    }
    Butterflies(half, re, im, true);
    RealPostPass(n, re, im);
}

}  // namespace fast_transform
