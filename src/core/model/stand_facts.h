// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "core/model/currency.h"

namespace vendoria {

// The four supply lines, numbered as their displays are (Label1(1) is sugar's stock).
enum class Supply { Sugar = 1, Lemon = 2, Water = 3, Snacks = 4 };

// The stand's fixed facts: what things cost, the limits, the recipe. The rules reckon with these
// and every message that quotes one is built from it, so a change here reaches the player's
// texts too. Views and guides read them from here.
namespace StandFacts {

// An amount of whole units and cents, usable in constants.
constexpr Currency money(std::int64_t units, std::int64_t cents = 0) {
  return Currency::fromTicks(units * Currency::kScale + cents * (Currency::kScale / 100));
}

// ---- A new game ---------------------------------------------------------------------------
inline constexpr Currency OpeningCash = money(200);
inline constexpr Currency SandboxOpeningCash = money(5000);
inline constexpr Currency OpeningDailyWage = money(50);
inline constexpr Currency OpeningCupPrice = money(0, 50);
inline constexpr Currency OpeningSnackPrice = money(1, 20);

// An opening supplier price is (draw(Spread) + LowestCents) centavos.
struct PriceDraw {
  int Spread;
  int LowestCents;
};
inline constexpr PriceDraw OpeningSugarPrice{25, 70};
inline constexpr PriceDraw OpeningWaterPrice{10, 12};
inline constexpr PriceDraw OpeningLemonPrice{80, 80};
inline constexpr PriceDraw OpeningSnackSupplierPrice{30, 60};

// ---- The recipe and production ------------------------------------------------------------
// What one cup of lemonade takes.
inline constexpr double SugarPerCup = 0.025;  // kg
inline constexpr double LemonsPerCup = 0.08;
inline constexpr double WaterPerCup = 0.1;  // litres
// "+" makes one batch.
inline constexpr int CupsPerBatch = 10;
inline constexpr double SugarPerBatch = SugarPerCup * CupsPerBatch;
inline constexpr double LemonsPerBatch = LemonsPerCup * CupsPerBatch;
inline constexpr double WaterPerBatch = WaterPerCup * CupsPerBatch;
static_assert(SugarPerBatch == 0.25 && LemonsPerBatch == 0.8 && WaterPerBatch == 1.0,
              "a batch takes exactly ten cups' worth");
// The cups a day allows: the owner alone, and each employee more.
inline constexpr double CupsPerDayAlone = 3000;
inline constexpr double CupsPerDayPerEmployee = 5000;

// ---- Supplies -----------------------------------------------------------------------------
// A click on "Adq." or a tick of a held picture buys one unit (kg, lemons, litres); snacks come
// in packs of this many units, at that many times the unit price.
inline constexpr int SnackPack = 100;
// A click on a stock figure buys a lot: sugar and lemons by the hundred, water by 250 litres;
// snacks have none.
inline constexpr int BulkLot = 100;
inline constexpr int WaterBulkLot = 250;
constexpr int bulkLotSize(Supply supply) {
  return supply == Supply::Water ? WaterBulkLot : BulkLot;
}

// ---- Selling prices -----------------------------------------------------------------------
inline constexpr Currency LowestCupPrice = money(0, 5);
inline constexpr Currency HighestCupPrice = money(5);
// Above this the player is warned that nothing will sell.
inline constexpr Currency CupPriceWarning = money(1, 50);
// A cup price that is not a number, or outside the limits, becomes this.
inline constexpr Currency DefaultCupPrice = OpeningCupPrice;
// A private event pays the ingredient cost, this much, and draw(15) centavos more...
inline constexpr Currency EventCupBonus = money(0, 2);
inline constexpr int EventMarginSpread = 15;
// ... and this much more while water is short.
inline constexpr Currency ShortWaterSurcharge = money(0, 8);

// ---- Staff --------------------------------------------------------------------------------
inline constexpr Currency HiringCost = money(150);
inline constexpr Currency FiringCost = money(300);
inline constexpr int MostEmployees = 5;
// No hiring after this day.
inline constexpr int LastHiringDay = 100;
// Staff resign once cash falls below this much per employee; each whole amount of
// CashThatKeepsOne in hand keeps one of them.
inline constexpr Currency ResignBelowPerEmployee = money(100);
inline constexpr Currency CashThatKeepsOne = money(500);

// ---- Market news --------------------------------------------------------------------------
inline constexpr int FirstNewsDay = 5;
// A supplier price below this does not fall any further.
inline constexpr Currency LowestFallingPrice = money(0, 15);
inline constexpr Currency WageRise = money(5);

}  // namespace StandFacts
}  // namespace vendoria
