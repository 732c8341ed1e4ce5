// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/number_text.h"
#include "core/windows/form1.h"

namespace vendoria {

// The main window's displays. Each is written by one function and read back by one, so which
// control shows a figure, and in what form, is decided here only; the rules call these.

// ---- Written from the stand's state ---------------------------------------------------------

// Label8.
void showCash(Form1& form);
// The staff picture Image1(4) and the payroll Label5.
void showStaff(Form1& form);
// A supply's stock figure Label1(i). Sugar and lemons take `pattern`, water and snacks have
// their own forms.
void showStock(Form1& form, Supply supply, std::string_view pattern = Pattern::StockShort);
// Every stock figure reads "0" for a new game.
void showEmptyStocks(Form1& form);
// A supply's price Label6(i).
void showSupplierPrice(Form1& form, Supply supply);
// The cups made today, Label3.
void showCups(Form1& form);
// The next forecast, Label10.
void showForecast(Form1& form);

// ---- Written from a rule's figures ----------------------------------------------------------

// The maximum-production figure, Label2.
void showMaxProduction(Form1& form, double cups);
// The day counter TiPo(16).
void showDay(Form1& form, double day);
// Today's weather: the picture Image6(picture) in Image5 and its caption in Label4.
namespace WeatherPicture {
inline constexpr int Sun = 1;
inline constexpr int Clouds = 2;
inline constexpr int Fog = 3;
inline constexpr int Rain = 4;
}  // namespace WeatherPicture
void showWeather(Form1& form, int picture, const std::string& caption);

// The day's report in PicOutPut.
struct DayReport {
  std::int32_t cupsMade = 0;
  double cupsSold = 0;
  double unitCost = 0;
  double profit = 0;
  std::int16_t snacksSold = 0;
  Currency salesTotal;
  Currency totalCost;
};
void showReport(Form1& form, const DayReport& report);

// The notice strip Label9 (market news, shortages); empty clears it.
void showNotice(Form1& form, const std::string& text);

// The window caption: the score of the day, or the title of a new game.
void showScore(Form1& form, std::int32_t score);
void showTitle(Form1& form);

// The period's state: while it runs "Vá em frente..." (Command1) is enabled and Command4 reads
// "Placar"; once it is over (the last day, or bankruptcy) Command1 is disabled and Command4
// reads "Novo".
void showPeriodOpen(Form1& form);
void showPeriodOver(Form1& form);
bool periodOver(const Form1& form);

// The two selling prices, Text1 (a cup) and Text2 (a snack), as the player's locale writes
// money. Writing the cup price runs its check, as any change of that text does.
void showCupPrice(Form1& form, Currency price);
void showSnackPrice(Form1& form, Currency price);
ParsedAmount cupPriceShown(const Form1& form);
ParsedAmount snackPriceShown(const Form1& form);

// The private-event box Check1: offered (shown, unticked) for one day, then withdrawn.
void offerPrivateEvent(Form1& form);
void withdrawPrivateEvent(Form1& form);
bool privateEventTicked(const Form1& form);
// Offered and ticked: the contract holds.
bool privateEventAccepted(const Form1& form);

// ---- Read back as state ---------------------------------------------------------------------

// The day counter's leading number (the day about to be played).
double dayShown(const Form1& form);
double maxProductionShown(const Form1& form);
double cupsShown(const Form1& form);

// The day timer Timer1, stopped while the setup dialog of a new period is open.
void pauseDays(Form1& form);
void resumeDays(Form1& form);

}  // namespace vendoria
