// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/platform/kept_period.h"

namespace vendoria {
struct Stand;

// A running period is kept where the platform keeps it (beside the high-score table) after
// every day and when the program ends, so that the next start can offer to continue it. A
// period that is over is not: what was kept of it is discarded.
void keepRunningPeriod(Stand& stand);
void discardKeptPeriod(Stand& stand);

// The period as it stood when kept, in a main window that has not loaded yet: the stand, the
// session's settings, score and history, every display, and where seeds are counted the next
// seed, so that the next day draws what it would have drawn without the break.
void resumeKeptPeriod(Stand& stand, const KeptPeriod& period);

}  // namespace vendoria
