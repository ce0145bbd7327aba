#include "recording/functions.h"

bool Functions::TranslateSIS(bool) { return false; }
