// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "core/platform/kept_period.h"

namespace vendoria {
struct Stand;

inline constexpr const char* kPeriodNotKept =
    "Não foi possível guardar o período em andamento (Periodo.txt).\n"
    "Se o jogo for fechado agora, ele não poderá ser continuado.";

// A running period is kept where the platform keeps it (beside the high-score table) after
// every day and when the program ends, so that the next start can offer to continue it. A
// period that is over is not: what was kept of it is discarded. Where it cannot be kept the
// player hears so, once a run. A period another live program holds is left alone.
void keepRunningPeriod(Stand& stand);
void discardKeptPeriod(Stand& stand);

// Before the name entry, the period is kept as ended with its score, and once the player has
// confirmed it, with the name too, so that a run cut off at any moment neither plays the last
// day again nor loses the confirmed record (the next start stores it).
void keepEndedPeriod(Stand& stand, const std::optional<std::string>& name);

// The period as it stood when kept, in a main window that has not loaded yet: the stand, the
// session's settings, score and history, every display, and where seeds are counted the next
// seed, so that the next day draws what it would have drawn without the break.
void resumeKeptPeriod(Stand& stand, const KeptPeriod& period);

}  // namespace vendoria
