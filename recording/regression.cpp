#include "recording/functions.h"

bool Functions::CalcRegression() { return false; }
