// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "core/model/currency.h"
#include "core/model/number_text.h"
#include "core/model/period_history.h"

namespace vendoria {
struct Stand;

// The two halves of a day, shared by day.cpp, weather.cpp and settlement.cpp only.

enum class WeatherKind : std::uint8_t { None = 0, Sunny = 1, Cloudy = 2, Foggy = 3 };

// What the weather and the prices leave for the settlement.
struct DayDemand {
  std::int16_t SalePercent = 0;
  std::int16_t SnacksSold = 0;
  bool Raining = false;
  WeatherKind Kind = WeatherKind::None;
};

// First half: the weather drawn from yesterday's forecast, shown and sounded, and the share of
// cups and the snacks that sell.
DayDemand simulateWeather(Stand& stand);
// Second half: the report, the takings, the next forecast, the day counter, the wages and the
// bankruptcy check. Returns the day's figures; its cash and score are left to the day cycle.
DayRecord settleDay(Stand& stand, const DayDemand& demand);

// A selling price as an amount; empty when its text is not a number an amount can hold.
std::optional<Currency> readPrice(const ParsedAmount& price);

}  // namespace vendoria
