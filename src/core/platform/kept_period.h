// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game_settings.h"
#include "core/model/period_history.h"
#include "core/model/stand_state.h"

namespace vendoria {

// What the main window shows of a running period, each as the control holds it.
struct KeptDisplays {
  std::string Caption;                        // the window's caption (the score)
  std::string Day;                            // TiPo(16)
  std::string MaxProduction;                  // Label2
  std::array<std::string, 4> Stocks;          // Label1(1..4)
  std::array<std::string, 4> SupplierPrices;  // Label6(1..4)
  std::string Cups;                           // Label3
  std::string Payroll;                        // Label5
  std::string StaffPicture;                   // Image1(4)
  std::string WeatherPicture;                 // Image5
  std::string Weather;                        // Label4
  std::string Forecast;                       // Label10
  std::vector<std::string> Report;            // PicOutPut
  std::string CupPrice;                       // Text1, as typed
  std::string SnackPrice;                     // Text2, as typed
  std::string Cash;                           // Label8
  bool EventOffered = false;                  // Check1 shown
  bool EventTicked = false;                   // Check1 ticked
  std::string Notice;                         // Label9
  bool NextDayEnabled = true;                 // Command1
  std::string ScoreboardCaption;              // Command4

  friend bool operator==(const KeptDisplays&, const KeptDisplays&) = default;
};

// A running period as it stood, enough to show it and play on exactly as without the break.
struct KeptPeriod {
  StandState State;
  GameSettings Settings;
  std::int32_t Score = 0;
  std::vector<DayRecord> Days;
  KeptDisplays Displays;
  // The seed of the next reseed, kept where seeds are counted (the driver's fixed seed).
  std::optional<std::uint64_t> NextSeed;

  // The day about to be played, from the day counter.
  int day() const;
};

// The kept period as its file holds it: versioned text, one value a line.
std::string keptPeriodText(const KeptPeriod& period);
// Reads such a text whole; nothing when any part of it cannot be read, comes from another
// version, or lies outside what a running period of the game can hold.
std::optional<KeptPeriod> readKeptPeriodText(std::string_view text);
// The most a kept period's text may take; a longer one is not read.
inline constexpr std::size_t kMostKeptPeriodBytes = 256 * 1024;

// A period that ended with a place in the table, kept in the running period's place from its
// last day until its record is stored, so that no restart plays it again. The name is there
// once the player has confirmed it: its record must then reach the table, once.
struct EndedPeriod {
  std::int32_t Score = 0;
  std::optional<std::string> Name;

  friend bool operator==(const EndedPeriod&, const EndedPeriod&) = default;
};
std::string endedPeriodText(const EndedPeriod& period);
std::optional<EndedPeriod> readEndedPeriodText(std::string_view text);

// Where the period is kept beside the high-score file `tableFile`; empty with no table file.
std::string keptPeriodPlace(const std::string& tableFile);

}  // namespace vendoria
