// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/number_text.h"
#include "core/platform/kept_period.h"
#include "core/windows/stand.h"

namespace vendoria {

// The main window's displays. Each is written by one function and read back by one, so which
// control shows a figure, and in what form, is decided here only; the rules call these.

// ---- Written from the stand's state ---------------------------------------------------------

// Label8.
void showCash(Stand& stand);
// The staff picture Image1(4) and the payroll Label5.
void showStaff(Stand& stand);
// A supply's stock figure Label1(i). Sugar and lemons take `pattern`, water and snacks have
// their own forms.
void showStock(Stand& stand, Supply supply, std::string_view pattern = Pattern::StockShort);
// Every stock figure reads "0" for a new game.
void showEmptyStocks(Stand& stand);
// A supply's price Label6(i).
void showSupplierPrice(Stand& stand, Supply supply);
// The cups made today, Label3.
void showCups(Stand& stand);
// The next forecast, Label10.
void showForecast(Stand& stand);

// ---- Written from a rule's figures ----------------------------------------------------------

// The maximum-production figure, Label2.
void showMaxProduction(Stand& stand, double cups);
// The day counter TiPo(16).
void showDay(Stand& stand, double day);
// Today's weather: the picture Image6(picture) in Image5 and its caption in Label4.
namespace WeatherPicture {
inline constexpr int Sun = 1;
inline constexpr int Clouds = 2;
inline constexpr int Fog = 3;
inline constexpr int Rain = 4;
}  // namespace WeatherPicture
void showWeather(Stand& stand, int picture, const std::string& caption);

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
void showReport(Stand& stand, const DayReport& report);

// The notice strip Label9 (market news, shortages); empty clears it.
void showNotice(Stand& stand, const std::string& text);

// The window caption: the score of the day, or the title of a new game.
void showScore(Stand& stand, std::int32_t score);
void showTitle(Stand& stand);

// The period's state: while it runs "Vá em frente..." (Command1) is enabled and Command4 reads
// "Placar"; once it is over (the last day, or bankruptcy) Command1 is disabled and Command4
// reads "Novo".
void showPeriodOpen(Stand& stand);
void showPeriodOver(Stand& stand);
bool periodOver(const Stand& stand);

// The two selling prices, Text1 (a cup) and Text2 (a snack), as the player's locale writes
// money. Writing the cup price runs its check, as any change of that text does.
void showCupPrice(Stand& stand, Currency price);
void showSnackPrice(Stand& stand, Currency price);
ParsedAmount cupPriceShown(const Stand& stand);
ParsedAmount snackPriceShown(const Stand& stand);

// The private-event box Check1: offered (shown, unticked) for one day, then withdrawn.
void offerPrivateEvent(Stand& stand);
void withdrawPrivateEvent(Stand& stand);
bool privateEventTicked(const Stand& stand);
// Offered and ticked: the contract holds.
bool privateEventAccepted(const Stand& stand);

// ---- Read back as state ---------------------------------------------------------------------

// The day counter's leading number (the day about to be played).
double dayShown(const Stand& stand);
double maxProductionShown(const Stand& stand);
double cupsShown(const Stand& stand);
// The notice strip's text.
const std::string& noticeShown(const Stand& stand);

// The window's outer top-left corner on the screen, in twips. The view moves the window when
// these change; the stored place is kept only while the window is in its normal state.
float windowTop(const Stand& stand);
float windowLeft(const Stand& stand);
void moveWindowTop(Stand& stand, float top);
void moveWindowLeft(Stand& stand, float left);
bool windowNormal(const Stand& stand);

// Every display a running period shows, as it stands (form1_kept.cpp), and the same shown
// again in a main window that has no handlers yet, so that nothing reacts to the writes.
KeptDisplays displaysShown(const Stand& stand);
void showDisplays(Stand& stand, const KeptDisplays& displays);

// The day timer Timer1, stopped while the setup dialog of a new period is open.
void pauseDays(Stand& stand);
void resumeDays(Stand& stand);

}  // namespace vendoria
