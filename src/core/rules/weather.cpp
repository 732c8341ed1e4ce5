// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>

#include "core/model/game_settings.h"
#include "core/model/rounding.h"
#include "core/rules/day_parts.h"
#include "core/rules/sound.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// The rain draws of the forecast's band, every draw of the band made even after a hit.
bool rainFromForecast(RandomSource& random, int rainChance) {
  if (rainChance <= 9) return random.draw(100) == 93;
  if (rainChance <= 19) {
    const int first = random.draw(70);
    const int second = random.draw(50);
    return first == 39 || second == 39;
  }
  if (rainChance <= 29) return random.draw(30) == 16;
  if (rainChance <= 39) return random.draw(20) == 16;
  if (rainChance <= 49) return false;
  if (rainChance <= 69) return random.draw(9) == 3;
  if (rainChance <= 79) return random.draw(6) == 3;
  if (rainChance <= 89) return random.draw(4) == 3;
  return random.draw(2) == 0;
}

WeatherKind kindOf(int draw, int sunnyBelow, int cloudyUpTo) {
  if (draw < sunnyBelow) return WeatherKind::Sunny;
  return draw <= cloudyUpTo ? WeatherKind::Cloudy : WeatherKind::Foggy;
}

// A dry day's kind. In the 10-to-39 band a draw of 20 lies between sunny (below 20) and
// cloudy (21 to 30); it counts as cloudy, as in every other band cloudy starts where sunny
// ends.
WeatherKind dryWeather(RandomSource& random, int rainChance) {
  if (rainChance <= 9) return WeatherKind::Sunny;
  if (rainChance <= 39) return kindOf(random.draw(32), 20, 30);
  if (rainChance <= 59) return kindOf(random.draw(30), 15, 25);
  if (rainChance <= 79) return kindOf(random.draw(40), 15, 33);
  return kindOf(random.draw(30), 8, 14);
}

// Customers queue longer at a stand whose rivals are out of sugar, lemons or water.
int shortageBonus(const StandState& s, int sugar, int lemon, int water) {
  return (s.SugarShortageDays > 0 ? sugar : 0) + (s.LemonShortageDays > 0 ? lemon : 0) +
         (s.WaterShortageDays > 0 ? water : 0);
}

std::optional<Currency> cupMargin(const Stand& stand) {
  const auto cupPrice = readPrice(cupPriceShown(stand));
  if (!cupPrice) return std::nullopt;
  return *cupPrice - Currency::fromDouble(unitCupCost(stand.State));
}

// Snack units that sell on a dry day. A snack price that is not a number, or one that makes
// the price divisor 0, sells nothing; a price so near that point that the count leaves the
// int16 range sells the most the count can hold (then no more than the stock).
std::int16_t snackDemand(Stand& stand, std::int64_t base, int salePercent, int k) {
  const StandState& s = stand.State;
  const auto salePrice = readPrice(snackPriceShown(stand));
  if (!salePrice) return 0;
  const double divisor =
      std::fabs(((*salePrice - s.SnackPrice + Currency::cents(50)) * 8).toDouble());
  if (divisor == 0) return 0;
  const std::int16_t count = toInt16(static_cast<double>(base) / divisor);
  const float share = static_cast<float>(salePercent + k) / 100.0f;
  const float sold = static_cast<float>(count) * share;
  return static_cast<std::int16_t>(
      std::min<std::int32_t>(toInt16(std::floor(sold)), std::max(s.SnackStock, 0)));
}

// Steps of a dry day: picture and caption, the share of cups, the sound, the snacks.
void dryDay(Stand& stand, WeatherKind kind, DayDemand& day) {
  const StandState& s = stand.State;
  int percent = day.SalePercent;
  std::int64_t snackBase = 0;
  int k = 0;
  int draw = 0;
  switch (kind) {
    case WeatherKind::Sunny: {
      showWeather(stand, WeatherPicture::Sun,
                  joinLines({"Oba! Um dia de Sol.", "Ótimo para muita limonada!"}));
      const auto margin = cupMargin(stand);
      if (percent > 0 || (margin && *margin < Currency::cents(50)))
        percent += 25 + shortageBonus(s, 5, 10, 20);
      percent = std::min(percent, 100);
      playClip(stand, "s01");
      draw = stand.random.draw(300);
      snackBase = std::int64_t{s.CupsMade} * 2 + draw + percent;
      k = 10;
      break;
    }
    case WeatherKind::Cloudy:
      showWeather(stand, WeatherPicture::Clouds,
                  joinLines({"Dia nublado.", "Não é bom para ninguém."}));
      percent = std::max(percent - 20 + stand.random.draw(20), 0);
      if (percent > 0) percent += shortageBonus(s, 3, 6, 12);
      percent = std::min(percent, 100);
      playClip(stand, "s02");
      draw = stand.random.draw(200);
      snackBase = std::int64_t{s.CupsMade} * 2 + draw;
      k = 20;
      break;
    case WeatherKind::Foggy:
      showWeather(stand, WeatherPicture::Fog,
                  joinLines({"Dia com nevoeiro.", "Alguém te encontra?"}));
      percent = std::max(percent - 40 + stand.random.draw(30), 0);
      if (percent > 0) percent += 25 + shortageBonus(s, 2, 4, 8);
      percent = std::min(percent, 100);
      playClip(stand, "s03");
      draw = stand.random.draw(120);
      snackBase = std::int64_t{s.CupsMade} + draw + 10;
      k = 30;
      break;
    case WeatherKind::None:
      return;
  }
  day.SalePercent = static_cast<std::int16_t>(percent);
  day.SnacksSold = snackDemand(stand, snackBase, percent, k);
}

}  // namespace

DayDemand simulateWeather(Stand& stand) {
  StandState& s = stand.State;
  RandomSource& random = stand.random;
  DayDemand day;
  random.reseed();

  // Demand rests on the forecast and on the margin over the ingredient cost: each cent of
  // margin costs one point.
  const auto temperatureTerm = Currency::whole(s.TemperatureForecast * 2 + random.draw(30) + 10);
  int percent = 0;
  if (const auto margin = cupMargin(stand))
    percent = toInt16((temperatureTerm - *margin * 100).toDouble());
  if (stand.session.Settings.Difficulty == DifficultyLevel::Sandbox && percent > 0) percent += 15;
  percent = std::clamp(percent, 0, 100);

  day.Raining = rainFromForecast(random, s.RainChance);
  if (stand.session.Settings.Difficulty == DifficultyLevel::Hard) {
    if (!day.Raining && random.draw(8) == 3) day.Raining = true;
    percent = std::max(percent - random.draw(30), 0);
  }
  day.SalePercent = static_cast<std::int16_t>(percent);

  if (!day.Raining) {
    day.Kind = dryWeather(random, s.RainChance);
    dryDay(stand, day.Kind, day);
  } else {
    showWeather(stand, WeatherPicture::Rain, "Está chovendo. Sem consumidores hoje.");
    day.SalePercent = 0;
    playClip(stand, "s04");
  }

  // An accepted private event buys every cup at the agreed price, whatever the weather.
  if (privateEventAccepted(stand)) {
    day.SalePercent = 100;
    day.SnacksSold = 0;
    showCupPrice(stand, s.EventCupPrice);
  }
  return day;
}

}  // namespace vendoria
