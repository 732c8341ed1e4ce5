// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/market_news.h"

#include <limits>
#include <string>
#include <string_view>

#include "core/model/message_amounts.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// The news value is draw(kNewsValues) lowered by the difficulty.
constexpr int kNewsValues = 80;
// A draw of 0 at the highest difficulty a setting can hold.
constexpr int kLowest = -std::numeric_limits<std::uint8_t>::max();
// The second line of every shortage's news.
constexpr std::string_view kShortageDays = "O abastecimento será normalizado em # dias.";

enum class Change { Rise, Fall, Short, Wage };
using enum Change;
using enum Supply;

// One kind of news: the news values it answers, what changes, and the text in the notice strip.
// A price rises or falls by 2 to spread + 1 centavos; a supply runs short for 2 to spread + 1
// days. The text's "#" stands for that number (for the wage rise, for its amount).
struct NewsRow {
  int from, to;
  Change change;
  Supply supply;  // none for the wage rise
  int spread;
  std::string_view text;
};

// Values the difficulty pushes below 0 all become the wage rise.
// clang-format off
constexpr NewsRow kNews[] = {
// {from,    to, change, supply, spread, text}
  {kLowest,  -1, Wage,  Supply{},  0, "EXTRA! -- A diária dos empregados aumentou em #!"},
  {9,         9, Rise,  Water,     4, "EXTRA! -- O preço da água aumentou em # centavos!"},
  {11,       11, Rise,  Snacks,    5, "EXTRA! -- O preço do salgadinho aumentou em # centavos!"},
  {12,       12, Rise,  Sugar,     8, "EXTRA! -- O preço do açúcar aumentou em # centavos!"},
  {16,       16, Rise,  Lemon,    15, "EXTRA! -- O preço do limão aumentou em # centavos!"},
  {17,       17, Fall,  Lemon,     8, "EXTRA! -- O preço do limão reduziu em # centavos!"},
  {31,       31, Rise,  Snacks,    5, "EXTRA! -- O preço do salgadinho aumentou em # centavos!"},
  {38,       38, Rise,  Sugar,     8, "EXTRA! -- O preço do açúcar aumentou em # centavos!"},
  {42,       42, Rise,  Lemon,    15, "EXTRA! -- O preço do limão aumentou em # centavos!"},
  {44,       44, Rise,  Snacks,    5, "EXTRA! -- O preço do salgadinho aumentou em # centavos!"},
  {47,       47, Wage,  Supply{},  0, "EXTRA! -- A diária dos empregados aumentou em #!"},
  {50,       51, Short, Sugar,     8, "EXTRA! -- Falta de açúcar no mercado!"},
  {53,       54, Short, Lemon,    14, "EXTRA! -- Falta de limão no mercado!"},
  {56,       56, Short, Water,    10, "EXTRA! -- Falta de água no mercado!"},
  {57,       58, Short, Snacks,    8, "EXTRA! -- Sem salgadinhos no mercado!"},
  {60,       60, Short, Lemon,    14, "EXTRA! -- Falta de limão no mercado!"},
  {61,       61, Fall,  Sugar,     4, "EXTRA! -- O preço do açúcar reduziu em # centavos!"},
  {62,       63, Short, Water,    10, "EXTRA! -- Falta de água no mercado!"},
  {64,       64, Short, Snacks,    8, "EXTRA! -- Sem salgadinhos no mercado!"},
  {70,       70, Short, Sugar,     8, "EXTRA! -- Falta de açúcar no mercado!"},
};
// clang-format on

constexpr bool rowsInOrder() {
  int last = kLowest - 1;
  for (const NewsRow& row : kNews) {
    if (row.from <= last || row.to < row.from) return false;
    last = row.to;
  }
  return last < kNewsValues;
}
static_assert(rowsInOrder(), "news rows follow each other in value order, never overlapping");

std::string filled(std::string_view text, const std::string& amount) {
  const auto mark = text.find('#');
  return std::string(text.substr(0, mark)) + amount + std::string(text.substr(mark + 1));
}

const NewsRow* rowFor(int value) {
  for (const NewsRow& row : kNews)
    if (row.from <= value && value <= row.to) return &row;
  return nullptr;
}

void apply(Stand& stand, const NewsRow& row) {
  StandState& s = stand.State;
  switch (row.change) {
    case Rise:
    case Fall: {
      Currency& price = priceOf(s, row.supply);
      if (row.change == Fall && price < StandFacts::LowestFallingPrice) return;
      const int n = stand.random.draw(row.spread) + 2;
      if (row.change == Rise)
        price += Currency::cents(n);
      else
        price -= Currency::cents(n);
      showNotice(stand, filled(row.text, plainWhole(n)));
      showSupplierPrice(stand, row.supply);
      return;
    }
    case Short: {
      std::uint8_t& days = shortageDaysOf(s, row.supply);
      if (days > 0) return;
      const int d = stand.random.draw(row.spread) + 2;
      days = static_cast<std::uint8_t>(d);
      showNotice(stand, joinLines({row.text, filled(kShortageDays, plainWhole(d))}));
      return;
    }
    case Wage:
      s.DailyWage += StandFacts::WageRise;
      showNotice(stand, filled(row.text, dollarsAndCents(StandFacts::WageRise)));
      showStaff(stand);
      return;
  }
}

}  // namespace

void NoVidaDeS(Stand& stand) {
  if (dayShown(stand) < StandFacts::FirstNewsDay) return;
  const int value = stand.random.draw(kNewsValues) - stand.session.Settings.Difficulty;
  if (const NewsRow* row = rowFor(value)) apply(stand, *row);
}

}  // namespace vendoria
