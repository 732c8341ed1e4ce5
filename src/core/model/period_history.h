// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/currency.h"

namespace vendoria {

// The weather a day showed.
enum class DayWeather : std::uint8_t { Sunny, Cloudy, Foggy, Rain };

// One played day as the player saw it.
struct DayRecord {
  int Day = 0;
  DayWeather Weather = DayWeather::Sunny;
  int Temperature = 0;  // the forecast maximum the day was played under
  std::int32_t CupsMade = 0;
  std::int32_t CupsSold = 0;
  std::int32_t SnacksSold = 0;
  Currency Takings;
  Currency Costs;
  Currency Cash;  // after the day's wages
  std::int32_t Score = 0;
  std::string Notice;  // the notice strip the day was played under (market news, shortages)
};

// The played days of the current period, in order; a new game clears it. One observer (the
// history window) hears of every change.
class PeriodHistory {
 public:
  const std::vector<DayRecord>& days() const { return days_; }
  void add(const DayRecord& day) {
    days_.push_back(day);
    changed();
  }
  void clear() {
    if (days_.empty()) return;
    days_.clear();
    changed();
  }
  std::function<void()> onChange;

 private:
  void changed() {
    if (onChange) onChange();
  }
  std::vector<DayRecord> days_;
};

}  // namespace vendoria
