// The main window's start state, before any record is shown and again after
// the record panel closes: only the commands that lead out of it are offered.
#pragma once

#include "state/types.h"

// Exit, open, summary, logger and configuration, with their menu items.
constexpr int kStartTools = BTN_EXIT | BTN_OPEN | BTN_SUMMARY | BTN_LOGGER | BTN_CONFIG;
static_assert(kStartTools == 0x21B, "start tools");

// Every menu-only item but Export.
constexpr int kStartMenuItems = BTN_MENU_CONNECT | BTN_MENU_REGRESSION | BTN_MENU_CRIT_DIN |
                                BTN_MENU_CRIT_UNE | BTN_MENU_CRIT_USBM | BTN_MENU_CRIT_NBR |
                                BTN_MENU_ABOUT | BTN_MENU_CRIT_SNI;
static_assert(kStartMenuItems == 0x1FE000, "start menu items");

// Both, for one call with the reset flag.
constexpr int kStartState = kStartTools | kStartMenuItems;
