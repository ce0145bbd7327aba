// Every shared global of the program.
#pragma once

#include "recording/state/derived_globals.h"
#include "recording/state/print_globals.h"
#include "recording/state/recording_globals.h"
#include "recording/state/regression_globals.h"
#include "recording/state/settings_globals.h"
#include "recording/state/text_globals.h"
#include "recording/state/view_globals.h"
#include "recording/state/window_globals.h"
