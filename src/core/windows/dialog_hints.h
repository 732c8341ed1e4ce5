// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "core/controls/hint.h"

namespace vendoria {

// Screen-reader names, roles and descriptions and the tooltips of the dialogs' controls,
// pictures and groups, by the dialog's name; none for a dialog without any.
const std::vector<ControlHint>& dialogHints(std::string_view dialog);

}  // namespace vendoria
