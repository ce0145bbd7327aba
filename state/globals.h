// Every shared global of the program.
#pragma once

#include "state/derived_globals.h"
#include "state/print_globals.h"
#include "state/recording_globals.h"
#include "state/regression_globals.h"
#include "state/settings_globals.h"
#include "state/text_globals.h"
#include "state/view_globals.h"
#include "state/window_globals.h"
