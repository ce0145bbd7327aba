// The samples the drawing benchmarks draw.
#pragma once

// Fills m_Trans with a blast-like record of 8 s at 8192 samples per second:
// decaying oscillations of a different frequency on each channel, with a
// little deterministic noise so that neighbouring rows rarely share a
// position. Only the samples: the record's header globals are left alone.
void FillBlastRecord();
