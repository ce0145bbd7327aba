#include "recording/functions.h"

void Functions::SetAnalisysStrings() {}
