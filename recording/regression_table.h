// The regression table: one entry per blast of eight values (charge,
// distance, peak velocity V, L, T, frequency V, L, T), kept in the sample
// store m_Trans with its entry count in m_StartFFT.
#pragma once

#include "state/types.h"

constexpr int kRegressionValues = 8;

enum RegressionValue : int {
    REG_CHARGE = 0,
    REG_DISTANCE = 1,
    REG_VELOCITY_V = 2,   // AxisCode a: REG_VELOCITY_V + a
    REG_VELOCITY_L = 3,
    REG_VELOCITY_T = 4,
    REG_FREQUENCY_V = 5,  // AxisCode a: REG_FREQUENCY_V + a
    REG_FREQUENCY_L = 6,
    REG_FREQUENCY_T = 7,
};

// A row of the store holds seven values: values 0-6 of entry i sit in row
// i, and the eighth values of all entries are packed into the rows after
// the last entry, so that no entry overlaps another.
constexpr int kRegressionCapacity = kMaxSamples * kMaxChannels / kRegressionValues;

float GetRegressionValue(int entry, int value);
// Entries or values outside the table are ignored.
void SetRegressionValue(int entry, int value, float x);
// m_StartFFT as a count of entries: never below 0 nor above the capacity
// (the global has other jobs that may leave any number in it).
int RegressionRows();
