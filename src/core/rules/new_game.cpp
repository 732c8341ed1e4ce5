// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/new_game.h"

#include "core/model/game_settings.h"
#include "core/model/number_text.h"
#include "core/rules/day.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

// An opening supplier price: (draw + lowest) / 100 in single precision, which lands on whole
// cents once it is an amount.
Currency openingPrice(RandomSource& random, int spread, int lowestCents) {
  const float price = static_cast<float>(random.draw(spread) + lowestCents) / 100.0f;
  return Currency::fromDouble(price);
}

}  // namespace

void CaRReGa(Form1& form) {
  StandState& s = form.State;
  const LocaleFacts& locale = form.locale;
  const auto money = [&](Currency amount) { return formatPattern(amount, Pattern::Money, locale); };
  form.random.reseed();
  form.session.History.clear();

  form.Text1.setText(formatPattern(0.5, Pattern::Money, locale));
  form.Text2.setText(formatPattern(1.2, Pattern::Money, locale));
  form.Label5.setCaption(formatPattern(0.0, Pattern::Money, locale));
  s.Cash =
      Currency::whole(form.session.Settings.Difficulty == DifficultyLevel::Sandbox ? 5000 : 200);
  form.Label8.setCaption(money(s.Cash));

  s.SugarPrice = openingPrice(form.random, 25, 70);
  s.WaterPrice = openingPrice(form.random, 10, 12);
  s.LemonPrice = openingPrice(form.random, 80, 80);
  s.SnackPrice = openingPrice(form.random, 30, 60);

  s.SugarStock = s.LemonStock = s.WaterStock = 0.0f;
  s.SnackStock = 0;
  for (int i = 1; i <= 4; ++i) form.Label1[i].setCaption("0");
  s.DailyWage = Currency::whole(50);
  s.Employees = 0;
  s.SugarShortageDays = s.LemonShortageDays = s.WaterShortageDays = s.SnackShortageDays = 0;
  form.Image1[4].copyPictureFrom(form.Image2[0]);

  form.Label6[1].setCaption(money(s.SugarPrice));
  form.Label6[2].setCaption(money(s.LemonPrice));
  form.Label6[3].setCaption(money(s.WaterPrice));
  form.Label6[4].setCaption(money(s.SnackPrice));

  s.TemperatureForecast = static_cast<std::int16_t>(form.random.draw(30) + 5);

  // The first, empty day: play starts on day 1 with a forecast published.
  ProcessaTemPo(form);
  form.setCaption("Vendoria by: Tavrenko");
  form.Command1.setEnabled(true);
}

}  // namespace vendoria
