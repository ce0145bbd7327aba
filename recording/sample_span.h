// How much of the fixed sample store the loaded record covers. Record
// headers come from files, so both counts are clamped to the store.
#pragma once

// m_SISsps x m_SISTime, within 0 .. kMaxSamples (0 for a non-positive rate
// or length).
int LoadedSampleCount();

// m_SISNumCh within 0 .. kMaxChannels.
int LoadedChannelCount();

// The samples per channel the criterion weighting transforms: the whole
// record when its length in seconds and its sample count are powers of two
// that fit the work areas, else 0 (nothing can be weighted).
int WeightableSampleCount();
