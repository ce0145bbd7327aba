#include "recording/functions.h"

bool Functions::LoadSIStoMEM(bool) { return false; }
signed char Functions::ReadCharFromSIS(int) { return 0; }
int Functions::ReadIntFromSIS(int) { return 0; }
float Functions::ReadFloatFromSIS(int) { return 0; }
