// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/market_news.h"

#include <string>

#include "core/model/number_text.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

constexpr int kFirstNewsDay = 5;
constexpr int kNewsValues = 80;
// Values that the difficulty pushes below 0 all become the wage rise.
constexpr int kWageRise = 47;

void showPrice(Form1& form, int index, Currency price) {
  form.Label6[index].setCaption(formatPattern(price, Pattern::Money, form.locale));
}

// A price that rises by 2 to spread + 1 centavos.
void priceRise(Form1& form, Currency& price, int index, int spread, const char* what) {
  const int n = form.random.draw(spread) + 2;
  price += Currency::cents(n);
  form.Label9.setCaption(std::string("EXTRA! -- O preço ") + what + " aumentou em " +
                         plainWhole(n) + " centavos!");
  showPrice(form, index, price);
}

// A price that falls, unless it is already below 0.15.
void priceFall(Form1& form, Currency& price, int index, int spread, const char* what) {
  if (price < Currency::cents(15)) return;
  const int n = form.random.draw(spread) + 2;
  price -= Currency::cents(n);
  form.Label9.setCaption(std::string("EXTRA! -- O preço ") + what + " reduziu em " + plainWhole(n) +
                         " centavos!");
  showPrice(form, index, price);
}

// A supply cut for 2 to spread + 1 days, unless it is already short.
void shortage(Form1& form, std::uint8_t& days, int spread, const char* headline) {
  if (days > 0) return;
  const int d = form.random.draw(spread) + 2;
  days = static_cast<std::uint8_t>(d);
  const std::string second = "O abastecimento será normalizado em " + plainWhole(d) + " dias.";
  form.Label9.setCaption(joinLines({headline, second}));
}

}  // namespace

void NoVidaDeS(Form1& form) {
  if (leadingNumber(form.TiPo[16].caption()) < kFirstNewsDay) return;
  StandState& s = form.State;
  int v = form.random.draw(kNewsValues) - form.session.Settings.Difficulty;
  if (v < 0) v = kWageRise;
  switch (v) {
    case 12:
    case 38:
      priceRise(form, s.SugarPrice, 1, 8, "do açúcar");
      break;
    case 61:
      priceFall(form, s.SugarPrice, 1, 4, "do açúcar");
      break;
    case 16:
    case 42:
      priceRise(form, s.LemonPrice, 2, 15, "do limão");
      break;
    case 17:
      priceFall(form, s.LemonPrice, 2, 8, "do limão");
      break;
    case 9:
      priceRise(form, s.WaterPrice, 3, 4, "da água");
      break;
    case 11:
    case 31:
    case 44:
      priceRise(form, s.SnackPrice, 4, 5, "do salgadinho");
      break;
    case kWageRise:
      s.DailyWage += Currency::whole(5);
      form.Label9.setCaption("EXTRA! -- A diária dos empregados aumentou em $ 5,00!");
      form.Label5.setCaption(formatPattern(s.DailyWage * s.Employees, Pattern::Money, form.locale));
      break;
    case 50:
    case 51:
    case 70:
      shortage(form, s.SugarShortageDays, 8, "EXTRA! -- Falta de açúcar no mercado!");
      break;
    case 53:
    case 54:
    case 60:
      shortage(form, s.LemonShortageDays, 14, "EXTRA! -- Falta de limão no mercado!");
      break;
    case 56:
    case 62:
    case 63:
      shortage(form, s.WaterShortageDays, 10, "EXTRA! -- Falta de água no mercado!");
      break;
    case 57:
    case 58:
    case 64:
      shortage(form, s.SnackShortageDays, 8, "EXTRA! -- Sem salgadinhos no mercado!");
      break;
    default:
      break;
  }
}

}  // namespace vendoria
