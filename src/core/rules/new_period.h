// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// A new period once its setup is chosen: the day counter from 0, a new game, the period open.
void StartNewPeriod(Stand& stand);

}  // namespace vendoria
