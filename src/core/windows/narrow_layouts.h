// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/controls/layout.h"

namespace vendoria {

// A window's arrangement for a phone held upright (same controls, texts and Tab order as its
// design), or null for a window that keeps its design there too.
const WindowLayout* narrowLayout(std::string_view window);

}  // namespace vendoria
