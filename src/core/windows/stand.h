// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/game_settings.h"
#include "core/model/locale_facts.h"
#include "core/model/random_source.h"
#include "core/model/stand_state.h"
#include "core/platform/platform.h"

namespace vendoria {

class Form1;

// What a rule holds: the stand's state, the session, the services and the locale. The main
// window stays incomplete here, so a rule reaches its controls only through the display
// functions (form1_displays.h), never by name.
struct Stand {
  StandState& State;
  Session& session;
  Platform& platform;
  RandomSource& random;
  const LocaleFacts& locale;
  Form1& window;
};

}  // namespace vendoria
