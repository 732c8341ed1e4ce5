// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>

#include "core/model/stand_facts.h"
#include "core/platform/kept_period.h"

namespace vendoria::kept {

// The ranges a running period's values keep to. Amounts and counts are bounded well past any
// period's reach, so that a value from elsewhere cannot overflow the game's sums.
inline constexpr Currency kMostAmount = StandFacts::money(1'000'000'000);
inline constexpr std::int64_t kMostCount = 1'000'000'000;
// Production takes single-precision shares off a stock, which may leave it a hair below zero.
inline constexpr float kLeastStock = -1;
inline constexpr int kLeastForecast = -10;
inline constexpr int kMostForecast = 42;
inline constexpr int kMostRainChance = 97;
inline constexpr std::size_t kMostText = 1024;
inline constexpr std::size_t kMostTyped = 64;
inline constexpr std::size_t kMostReportLines = 8;
inline constexpr std::int64_t kLeastScore = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kMostScore = std::numeric_limits<std::int32_t>::max();

// Every fixed line of the file, in its order, for the writer and the reader alike: `v` is
// called once per line with its key, the value and the value's range.
template <typename Visitor>
void visitFields(KeptPeriod& p, Visitor& v) {
  StandState& s = p.State;
  KeptDisplays& d = p.Displays;
  v.whole("PeriodDays", p.Settings.PeriodDays, 60, 120);
  v.whole("Difficulty", p.Settings.Difficulty, 0, 8);
  v.whole("Score", p.Score, kLeastScore, kMostScore);
  v.money("SugarPrice", s.SugarPrice, Currency(), kMostAmount);
  v.money("LemonPrice", s.LemonPrice, Currency(), kMostAmount);
  v.money("WaterPrice", s.WaterPrice, Currency(), kMostAmount);
  v.money("SnackPrice", s.SnackPrice, Currency(), kMostAmount);
  v.money("DailyWage", s.DailyWage, Currency(), kMostAmount);
  v.single("SugarStock", s.SugarStock);
  v.single("LemonStock", s.LemonStock);
  v.single("WaterStock", s.WaterStock);
  v.whole("SnackStock", s.SnackStock, 0, kMostCount);
  v.money("Cash", s.Cash, -kMostAmount, kMostAmount);
  v.whole("TemperatureForecast", s.TemperatureForecast, kLeastForecast, kMostForecast);
  v.whole("RainChance", s.RainChance, 0, kMostRainChance);
  v.whole("Employees", s.Employees, 0, StandFacts::MostEmployees);
  v.whole("CupsMade", s.CupsMade, 0, kMostCount);
  v.whole("HoldBuySugar", s.HoldBuySugar, 0, kHeld);
  v.whole("HoldBuyLemon", s.HoldBuyLemon, 0, kHeld);
  v.whole("HoldBuyWater", s.HoldBuyWater, 0, kHeld);
  v.whole("HoldBuySnacks", s.HoldBuySnacks, 0, kHeld);
  v.whole("HoldProduce", s.HoldProduce, 0, kHeld);
  v.whole("SugarShortageDays", s.SugarShortageDays, 0, 255);
  v.whole("LemonShortageDays", s.LemonShortageDays, 0, 255);
  v.whole("WaterShortageDays", s.WaterShortageDays, 0, 255);
  v.whole("SnackShortageDays", s.SnackShortageDays, 0, 255);
  v.money("EventCupPrice", s.EventCupPrice, Currency(), kMostAmount);
  v.text("Form1", d.Caption, kMostText);
  v.text("TiPo(16)", d.Day, kMostText);
  v.text("Label2", d.MaxProduction, kMostText);
  for (std::size_t i = 0; i < 4; ++i)
    v.text("Label1(" + std::to_string(i + 1) + ")", d.Stocks[i], kMostText);
  for (std::size_t i = 0; i < 4; ++i)
    v.text("Label6(" + std::to_string(i + 1) + ")", d.SupplierPrices[i], kMostText);
  v.text("Label3", d.Cups, kMostText);
  v.text("Label5", d.Payroll, kMostText);
  v.text("Image1(4)", d.StaffPicture, kMostText);
  v.text("Image5", d.WeatherPicture, kMostText);
  v.text("Label4", d.Weather, kMostText);
  v.text("Label10", d.Forecast, kMostText);
  v.text("Text1", d.CupPrice, kMostTyped);
  v.text("Text2", d.SnackPrice, kMostTyped);
  v.text("Label8", d.Cash, kMostText);
  v.flag("Check1", d.EventOffered, "shown", "hidden");
  v.flag("Check1", d.EventTicked, "checked", "unchecked");
  v.text("Label9", d.Notice, kMostText);
  v.flag("Command1", d.NextDayEnabled, "enabled", "disabled");
  v.text("Command4", d.ScoreboardCaption, kMostText);
}

}  // namespace vendoria::kept
