#include "recording/functions.h"

void Functions::IIRFilter() {}
void Functions::Derivative(float*) {}
void Functions::Integrate(float*) {}
void Functions::RMS(float*) {}
