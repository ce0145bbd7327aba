// The radix-2 transform behind Functions::FFT, in pieces that the spectrum
// can also use apart: the bit-reversal order, the butterflies on data
// already in that order, and a real signal of length n transformed as n/2
// complex points.
#pragma once

namespace fast_transform {

// Powers of two from 1 to kMaxSamples.
bool IsTransformLength(int n);

// Swaps every element with its bit-reversed partner.
void BitReverse(int n, float* re, float* im);

// Butterflies of a transform whose input is in bit-reversed order; forward
// uses e^(-2*pi*i*k*t/n), otherwise e^(+...). No scaling.
void Butterflies(int n, float* re, float* im, bool forward);

// The forward transform, scaled by 1/n, of n real values x[t] (n at least
// 2), given as re[i] = x[2i] and im[i] = x[2i + 1] for i below n/2: all n
// bins into re and im (the upper half the mirror of the lower).
void RealForward(int n, float* re, float* im);

}  // namespace fast_transform
