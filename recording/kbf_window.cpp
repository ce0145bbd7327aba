#include "recording/functions.h"

void Functions::LoadKBfWave(unsigned long, unsigned long) {}
void Functions::SetProgressReporter(ProgressReporter*) {}
