// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "core/controls/hint.h"
#include "core/model/locale_facts.h"

namespace vendoria {

// Screen-reader names, roles and descriptions and the tooltips, in Portuguese, for every
// control, frame, line and picture of the main window; the figures they quote are the stand's
// own, written in `locale`.
std::vector<ControlHint> form1Hints(const LocaleFacts& locale);

}  // namespace vendoria
