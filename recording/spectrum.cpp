#include "recording/functions.h"

void Functions::FFT(int, int, float*, float*) {}
void Functions::CalcFFT(int, int) {}
