#include "recording/fast_transform.h"

#include "state/types.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace fast_transform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxBits = 16;
static_assert(kMaxSamples == 1 << kMaxBits, "the tables cover the largest transform");

// Tiles of the bit reversal: 16 x 16 elements.
constexpr int kTileBits = 4;
constexpr int kTile = 1 << kTileBits;
constexpr int kTileReversed[kTile] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

// Elements of a block that the early stages finish while it stays in the
// first-level cache (8 KB of both parts); a power of four.
constexpr int kCacheBlock = 1024;

// Four floats handled as one; plain arithmetic on them maps onto the
// machine's vector registers wherever it has them.
typedef float Quad __attribute__((vector_size(16)));

Quad Load(const float* p)
{
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}

void Store(float* p, Quad q)
{
    std::memcpy(p, &q, sizeof q);
}

// Four complex numbers, their real and imaginary parts apart as the arrays
// hold them.
struct Complex4 {
    Quad re, im;
};

Complex4 LoadComplex(const float* re, const float* im, int at)
{
    return {Load(re + at), Load(im + at)};
}

void StoreComplex(float* re, float* im, int at, Complex4 z)
{
    Store(re + at, z.re);
    Store(im + at, z.im);
}

// The radix-2 butterfly: a + w b into a, a - w b into b.
void Butterfly(Complex4& a, Complex4& b, Complex4 w)
{
    const Quad tr = w.re * b.re - w.im * b.im, ti = w.re * b.im + w.im * b.re;
    b = {a.re - tr, a.im - ti};
    a = {a.re + tr, a.im + ti};
}

// Twiddles of every stage side by side: entries h .. 2h-1 hold cos and sin of
// pi*k/h, k < h, for the stage of half-width h, so that each stage reads its
// own contiguously. From double precision: a single-precision recurrence
// drifts far off over the 32768 steps of a full-length last stage.
struct Tables {
    float cosine[kMaxSamples];
    float sine[kMaxSamples];
    std::uint16_t reversed[kMaxSamples];   // of kMaxBits bits

    Tables()
    {
        cosine[0] = 1.0f;
        sine[0] = 0.0f;
        for (int h = 1; h < kMaxSamples; h *= 2)
            for (int k = 0; k < h; ++k) {
                cosine[h + k] = static_cast<float>(std::cos(kPi * k / h));
                sine[h + k] = static_cast<float>(std::sin(kPi * k / h));
            }
        for (int i = 0; i < kMaxSamples; ++i) {
            int r = 0;
            for (int b = 0; b < kMaxBits; ++b)
                r |= ((i >> b) & 1) << (kMaxBits - 1 - b);
            reversed[i] = static_cast<std::uint16_t>(r);
        }
    }
};

const Tables& TheTables()
{
    static const Tables tables;
    return tables;
}

// Four twiddles from entry at, their sine part times sign.
Complex4 Twiddles(const Tables& t, int at, Quad sign)
{
    return {Load(t.cosine + at), sign * Load(t.sine + at)};
}

int Bits(int n)
{
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;
    return bits;
}

// The first two stages at once: blocks of four with the twiddles 1 and -+i.
void FirstTwoStages(int n, float* re, float* im, float sign)
{
    for (int b = 0; b < n; b += 4) {
        const float ar = re[b] + re[b + 1], ai = im[b] + im[b + 1];
        const float br = re[b] - re[b + 1], bi = im[b] - im[b + 1];
        const float cr = re[b + 2] + re[b + 3], ci = im[b + 2] + im[b + 3];
        const float dr = re[b + 2] - re[b + 3], di = im[b + 2] - im[b + 3];
        // d times (0, sign).
        const float tr = -sign * di, ti = sign * dr;
        re[b] = ar + cr;
        im[b] = ai + ci;
        re[b + 2] = ar - cr;
        im[b + 2] = ai - ci;
        re[b + 1] = br + tr;
        im[b + 1] = bi + ti;
        re[b + 3] = br - tr;
        im[b + 3] = bi - ti;
    }
}

// One stage of half-width h (at least 4).
void Stage(int n, int h, float* re, float* im, float sign)
{
    const Tables& t = TheTables();
    const Quad s = {sign, sign, sign, sign};
    for (int base = 0; base < n; base += 2 * h)
        for (int o = 0; o < h; o += 4) {
            const int i = base + o;
            Complex4 a = LoadComplex(re, im, i), b = LoadComplex(re, im, i + h);
            Butterfly(a, b, Twiddles(t, h + o, s));
            StoreComplex(re, im, i, a);
            StoreComplex(re, im, i + h, b);
        }
}

// Stages of half-width h and 2h (h at least 4) in one sweep over the data:
// each group of four elements goes through both while in registers.
void TwoStages(int n, int h, float* re, float* im, float sign)
{
    const Tables& t = TheTables();
    const Quad s = {sign, sign, sign, sign};
    for (int base = 0; base < n; base += 4 * h)
        for (int o = 0; o < h; o += 4) {
            const int i = base + o;
            const Complex4 w1 = Twiddles(t, h + o, s);
            const Complex4 w2 = Twiddles(t, 2 * h + o, s);
            const Complex4 w3 = Twiddles(t, 3 * h + o, s);
            Complex4 a = LoadComplex(re, im, i), b = LoadComplex(re, im, i + h);
            Complex4 c = LoadComplex(re, im, i + 2 * h), d = LoadComplex(re, im, i + 3 * h);
            // Stage h: (a, b) and (c, d).
            Butterfly(a, b, w1);
            Butterfly(c, d, w1);
            // Stage 2h: (a, c) and (b, d).
            Butterfly(a, c, w2);
            Butterfly(b, d, w3);
            StoreComplex(re, im, i, a);
            StoreComplex(re, im, i + h, b);
            StoreComplex(re, im, i + 2 * h, c);
            StoreComplex(re, im, i + 3 * h, d);
        }
}

// Bins of a real transform from the half-length complex one in re and im
// (elements 0 .. n/2 - 1), scaled by 1/n, into all n bins of re and im.
// The four floats of q in reverse order.
Quad Reverse(Quad q)
{
    return __builtin_shufflevector(q, q, 3, 2, 1, 0);
}

void RealPostPass(int n, float* re, float* im)
{
    const Tables& t = TheTables();
    const int half = n / 2;
    const float scale = 1.0f / static_cast<float>(n);
    // Bins k and half - k together: with E and O the transforms of the even
    // and the odd samples, X[k] = E + W^k O and X[half - k] = conj(E - W^k O).
    // W^k = cos(2*pi*k/n) - i sin(2*pi*k/n) is entry half + k of the tables.
    const float z0r = re[0], z0i = im[0];
    int k = 1;
    // Four bins from each end at a time while the two runs stay apart.
    const Quad h = {0.5f, 0.5f, 0.5f, 0.5f}, s = {scale, scale, scale, scale};
    for (; k + 3 < half - k - 3; k += 4) {
        const int q = half - k - 3;   // the run q .. q + 3 mirrors k + 3 .. k
        const Quad rk = Load(re + k), ik = Load(im + k);
        const Quad rq = Reverse(Load(re + q)), iq = Reverse(Load(im + q));
        const Quad er = h * (rk + rq), ei = h * (ik - iq);
        const Quad orr = h * (ik + iq), oi = h * (rq - rk);
        const Quad wr = Load(t.cosine + half + k), wi = -Load(t.sine + half + k);
        const Quad pr = wr * orr - wi * oi, pi = wr * oi + wi * orr;
        Store(re + k, (er + pr) * s);
        Store(im + k, (ei + pi) * s);
        Store(re + q, Reverse((er - pr) * s));
        Store(im + q, Reverse((pi - ei) * s));
    }
    for (; 2 * k <= half; ++k) {
        const int q = half - k;
        const float er = 0.5f * (re[k] + re[q]), ei = 0.5f * (im[k] - im[q]);
        const float orr = 0.5f * (im[k] + im[q]), oi = 0.5f * (re[q] - re[k]);
        const float wr = t.cosine[half + k], wi = -t.sine[half + k];
        const float pr = wr * orr - wi * oi, pi = wr * oi + wi * orr;
        re[k] = (er + pr) * scale;
        im[k] = (ei + pi) * scale;
        re[q] = (er - pr) * scale;
        im[q] = (pi - ei) * scale;
    }
    re[0] = (z0r + z0i) * scale;
    im[0] = 0.0f;
    re[half] = (z0r - z0i) * scale;
    im[half] = 0.0f;
    // The upper half mirrors the lower: bins n - k .. n - k - 3 from k .. k + 3.
    k = 1;
    for (; k + 3 < half; k += 4) {
        Store(re + n - k - 3, Reverse(Load(re + k)));
        Store(im + n - k - 3, -Reverse(Load(im + k)));
    }
    for (; k < half; ++k) {
        re[n - k] = re[k];
        im[n - k] = -im[k];
    }
}

}  // namespace

bool IsTransformLength(int n)
{
    return n > 0 && n <= kMaxSamples && (n & (n - 1)) == 0;
}

void BitReverse(int n, float* re, float* im)
{
    const std::uint16_t* reversed = TheTables().reversed;
    const int bits = Bits(n);
    if (bits < 2 * kTileBits) {
        const int shift = kMaxBits - bits;
        for (int i = 0; i < n; ++i) {
            const int j = reversed[i] >> shift;
            if (i < j) {
                std::swap(re[i], re[j]);
                std::swap(im[i], im[j]);
            }
        }
        return;
    }
    // Index i = (high, middle, low) with kTileBits high and low bits goes to
    // (reversed low, reversed middle, reversed high). Swapping element by
    // element would step through memory by large powers of two, all in the
    // same cache set; instead each tile of 16 rows of 16 is copied aside
    // whole, together with its partner, and written back transposed.
    const int middleBits = bits - 2 * kTileBits;
    const int rowShift = bits - kTileBits;
    const int middleShift = kMaxBits - middleBits;
    float tileRe[2][kTile][kTile], tileIm[2][kTile][kTile];
    for (int middle = 0; middle < (1 << middleBits); ++middle) {
        const int partner = middleBits > 0 ? reversed[middle] >> middleShift : 0;
        if (partner < middle)
            continue;
        const int bases[2] = {middle << kTileBits, partner << kTileBits};
        const int tiles = partner == middle ? 1 : 2;
        for (int t = 0; t < tiles; ++t)
            for (int high = 0; high < kTile; ++high) {
                const int row = (high << rowShift) | bases[t];
                std::memcpy(tileRe[t][high], re + row, sizeof tileRe[t][high]);
                std::memcpy(tileIm[t][high], im + row, sizeof tileIm[t][high]);
            }
        // Tile t lands where its partner was.
        for (int t = 0; t < tiles; ++t) {
            const int source = tiles == 1 ? 0 : 1 - t;
            for (int high = 0; high < kTile; ++high) {
                const int row = (high << rowShift) | bases[t];
                const int low = kTileReversed[high];
                for (int column = 0; column < kTile; ++column) {
                    re[row + column] = tileRe[source][kTileReversed[column]][low];
                    im[row + column] = tileIm[source][kTileReversed[column]][low];
                }
            }
        }
    }
}

void Butterflies(int n, float* re, float* im, bool forward)
{
    const float sign = forward ? -1.0f : 1.0f;
    if (n == 2) {
        const float r = re[1], i = im[1];
        re[1] = re[0] - r;
        im[1] = im[0] - i;
        re[0] += r;
        im[0] += i;
        return;
    }
    if (n < 4)
        return;
    // The stages whose groups fit a block of the first-level cache are done
    // block by block, each block through all of them while it stays there;
    // only the wider stages sweep the whole array.
    const int block = n < kCacheBlock ? n : kCacheBlock;
    for (int b = 0; b < n; b += block) {
        FirstTwoStages(block, re + b, im + b, sign);
        int h = 4;
        for (; 4 * h <= block; h *= 4)
            TwoStages(block, h, re + b, im + b, sign);
        if (h < block)
            Stage(block, h, re + b, im + b, sign);
    }
    int h = block;
    for (; 4 * h <= n; h *= 4)
        TwoStages(n, h, re, im, sign);
    if (h < n)
        Stage(n, h, re, im, sign);
}

void RealForward(int n, float* re, float* im)
{
    BitReverse(n / 2, re, im);
    Butterflies(n / 2, re, im, true);
    RealPostPass(n, re, im);
}

}  // namespace fast_transform
