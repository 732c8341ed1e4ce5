// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "core/model/period_history.h"

namespace vendoria {

// The weather of a day as the history's table shows it: its name and the main window's own
// picture of it.
QString weatherName(DayWeather weather);
QString weatherPicture(DayWeather weather);

}  // namespace vendoria
