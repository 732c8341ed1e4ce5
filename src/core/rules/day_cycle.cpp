// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/day_cycle.h"

#include "core/model/high_scores.h"
#include "core/model/int128.h"
#include "core/rules/day.h"
#include "core/rules/high_score_table.h"
#include "core/rules/market_news.h"
#include "core/rules/prices.h"
#include "core/rules/staff.h"
#include "core/windows/form1_displays.h"

#include <limits>

namespace vendoria {
namespace {

// Int(stock × price): the stock as an amount, the product rounded to four decimals, then
// the floor to whole money.
Currency stockWorth(Currency stock, Currency price) {
  const std::int64_t ticks = (stock * price).ticks();
  std::int64_t whole = ticks / Currency::kScale;
  if (ticks % Currency::kScale < 0) --whole;
  return Currency::whole(whole);
}

// An amount times a whole factor, rounded to a whole number half to even. A score beyond the
// int32 range is held at its nearest end.
std::int32_t scoreOf(Currency value, int factor) {
  const Int128 quotient =
      divideHalfEven(static_cast<Int128>(value.ticks()) * factor, Currency::kScale);
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  if (quotient < lowest) return lowest;
  if (quotient > highest) return highest;
  return static_cast<std::int32_t>(quotient);
}

DayRecord withClose(DayRecord day, Currency cash, std::int32_t score) {
  day.Cash = cash;
  day.Score = score;
  return day;
}

}  // namespace

DayEnd nextDay(Stand& stand) {
  const std::string notice = noticeShown(stand);
  showNotice(stand, "");
  DayRecord day = ProcessaTemPo(stand);
  day.Notice = notice;
  DemiSSaoVolunTaria(stand);
  EvenToPrivaDo(stand);
  NoVidaDeS(stand);
  return HighScoRe(stand, &day);
}

DayEnd HighScoRe(Stand& stand, const DayRecord* day) {
  const StandState& s = stand.State;
  Session& session = stand.session;

  const Currency stockValue = stockWorth(Currency::fromDouble(s.SugarStock), s.SugarPrice) +
                              stockWorth(Currency::fromDouble(s.LemonStock), s.LemonPrice) +
                              stockWorth(Currency::fromDouble(s.WaterStock), s.WaterPrice) +
                              stockWorth(Currency::whole(s.SnackStock), s.SnackPrice) + s.Cash;
  // Short periods and a larger staff count for more.
  const int scoreFactor = s.Employees + 21 - 5 * (session.Settings.PeriodDays / 30);
  session.Score = scoreOf(stockValue, scoreFactor);
  if (session.Settings.Difficulty == DifficultyLevel::Sandbox) session.Score = 0;
  showScore(stand, session.Score);
  if (day) session.History.add(withClose(*day, s.Cash, session.Score));

  if (dayShown(stand) != session.Settings.PeriodDays + 1) return DayEnd::PeriodGoesOn;
  reloadHighScoreTable(stand.platform, session);
  return qualifiesForHighScores(session.HighScores, session.Score) ? DayEnd::PeriodOverWithPlace
                                                                   : DayEnd::PeriodOver;
}

}  // namespace vendoria
