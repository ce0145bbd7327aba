#include "recording/functions.h"

bool Functions::FIRFilter(float*) { return false; }
