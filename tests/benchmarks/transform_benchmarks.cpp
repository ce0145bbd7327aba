// The transform of 65536 points against FFTW's single-precision complex and
// real-input transforms of the same length, planned with FFTW_MEASURE.
#include "recording/functions.h"
#include "smallest.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#if defined(TREMOLINK_HAVE_FFTW)
#include <fftw3.h>
#endif

namespace {

// All three benchmarks use this length, so their timings cover the same transform size.
constexpr int kPoints = 65536;

// Fills kPoints floats from a linear congruential step, so each seed gives the same sequence on
// every run. The top 24 bits of the state, divided by 2^24, fall in [0, 1) and are shifted to
// [-0.5, 0.5).
std::vector<float> Input(unsigned seed)
{
    std::vector<float> values(kPoints);
    unsigned state = seed;
    for (float& v : values) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
    }
    return values;
}

void BM_Transform65536(benchmark::State& state)
{
    const std::vector<float> re0 = Input(1), im0 = Input(2);
    std::vector<float> re(kPoints), im(kPoints);
    Functions functions;
    for (auto _ : state) {
        // The copy back from re0 and im0 runs with the clock paused, so each timed call starts
        // from the same values whatever the previous call left in re and im.
        state.PauseTiming();
        std::memcpy(re.data(), re0.data(), sizeof(float) * kPoints);
        std::memcpy(im.data(), im0.data(), sizeof(float) * kPoints);
        state.ResumeTiming();
        functions.FFT(1, kPoints, re.data(), im.data());
        benchmark::DoNotOptimize(re.data());
    }
}
// Reports times in microseconds and adds a statistic named min, which Smallest computes over the
// repetitions.
BENCHMARK(BM_Transform65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Smallest);

#if defined(TREMOLINK_HAVE_FFTW)
void BM_FftwComplex65536(benchmark::State& state)
{
    const std::vector<float> re0 = Input(1), im0 = Input(2);
    auto* in = fftwf_alloc_complex(kPoints);
    auto* out = fftwf_alloc_complex(kPoints);
    fftwf_plan plan = fftwf_plan_dft_1d(kPoints, in, out, FFTW_FORWARD, FFTW_MEASURE);
    // The input is written only after planning, because FFTW_MEASURE planning overwrites the in
    // and out arrays.
    for (int k = 0; k < kPoints; ++k) {
        in[k][0] = re0[k];
        in[k][1] = im0[k];
    }
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
}
BENCHMARK(BM_FftwComplex65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Smallest);

void BM_FftwReal65536(benchmark::State& state)
{
    const std::vector<float> x = Input(1);
    float* in = fftwf_alloc_real(kPoints);
    // A real-input transform of kPoints samples gives kPoints / 2 + 1 = 32769 complex bins.
    auto* out = fftwf_alloc_complex(kPoints / 2 + 1);
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(kPoints, in, out, FFTW_MEASURE);
    std::memcpy(in, x.data(), sizeof(float) * kPoints);
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
}
BENCHMARK(BM_FftwReal65536)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Smallest);
#endif

}  // namespace
