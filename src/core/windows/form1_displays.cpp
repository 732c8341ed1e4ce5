// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form1_displays.h"

#include "core/windows/form1.h"

namespace vendoria {
namespace {

// Command4's caption doubles as the period's state: periodOver compares it with this text, so the
// two caption texts must stay different.
inline constexpr const char* kPeriodOverCaption = "Novo";
inline constexpr const char* kPeriodOpenCaption = "Placar";

std::string money(const Stand& stand, Currency amount) {
  return formatPattern(amount, Pattern::Money, stand.locale);
}

// A supply's number is its index in Label1, and in Label6 for its price in showSupplierPrice.
Label& stockFigure(Stand& stand, Supply supply) {
  return stand.window.Label1[static_cast<int>(supply)];
}

}  // namespace

void showCash(Stand& stand) {
  stand.window.Label8.setCaption(money(stand, stand.State.Cash));
}

void showStaff(Stand& stand) {
  const StandState& s = stand.State;
  // The staff picture is the Image2 entry at the index equal to Employees; the wage shown is
  // DailyWage times Employees, so 3 employees at a daily wage of 20 show 60 as money.
  stand.window.Image1[4].copyPictureFrom(stand.window.Image2[s.Employees]);
  stand.window.Label5.setCaption(money(stand, s.DailyWage * s.Employees));
}

void showStock(Stand& stand, Supply supply, std::string_view pattern) {
  const StandState& s = stand.State;
  Label& figure = stockFigure(stand, supply);
  // Only sugar and lemon use the caller's pattern; water is written as a plain single and snacks
  // as a whole number, whatever pattern is passed.
  switch (supply) {
    case Supply::Sugar:
      figure.setCaption(formatPattern(s.SugarStock, pattern, stand.locale));
      break;
    case Supply::Lemon:
      figure.setCaption(formatPattern(s.LemonStock, pattern, stand.locale));
      break;
    case Supply::Water:
      figure.setCaption(plainSingle(s.WaterStock, stand.locale));
      break;
    case Supply::Snacks:
      figure.setCaption(plainWhole(s.SnackStock));
      break;
  }
}

void showEmptyStocks(Stand& stand) {
  // This writes the text "0" without reading State, so until showStock runs the shown figures may
  // differ from the stock held.
  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks})
    stockFigure(stand, supply).setCaption("0");
}

void showSupplierPrice(Stand& stand, Supply supply) {
  stand.window.Label6[static_cast<int>(supply)].setCaption(
      money(stand, priceOf(stand.State, supply)));
}

void showCups(Stand& stand) {
  stand.window.Label3.setCaption(plainWhole(stand.State.CupsMade));
}

void showForecast(Stand& stand) {
  const StandState& s = stand.State;
  // For a forecast of 32 and a rain chance of 40, the second and third lines read "Temperatura
  // máxima: 32" and "Possibilidade de chuva: 40 %".
  stand.window.Label10.setCaption(
      joinLines({"Próxima previsão...", "Temperatura máxima: " + plainWhole(s.TemperatureForecast),
                 "Possibilidade de chuva: " + plainWhole(s.RainChance) + " %"}));
}

void showMaxProduction(Stand& stand, double cups) {
  stand.window.Label2.setCaption(plainDouble(cups, stand.locale));
}

void showDay(Stand& stand, double day) {
  // TiPo[16] holds the day figure, and dayShown reads it back from this caption.
  stand.window.TiPo[16].setCaption(plainDouble(day, stand.locale));
}

void showWeather(Stand& stand, int picture, const std::string& caption) {
  stand.window.Image5.copyPictureFrom(stand.window.Image6[picture]);
  stand.window.Label4.setCaption(caption);
}

void showReport(Stand& stand, const DayReport& day) {
  const LocaleFacts& locale = stand.locale;
  ReportArea& report = stand.window.PicOutPut;
  // Clearing first makes each day's report replace the previous one instead of adding lines below
  // it.
  report.clear();
  report.printLine({" Copos feitos: ", reportNumber(day.cupsMade, locale)});
  report.printLine({" Vendidos:      ", reportNumber(day.cupsSold, locale)});
  report.printLine({" Custo:         ", formatCurrency(day.unitCost, locale)});
  report.printLine({" Lucro:         ", formatPattern(day.profit, Pattern::Money, locale)});
  report.printLine({" Sg Vend.:   ", reportNumber(day.snacksSold, locale)});
  // The separator is seven spaces followed by 41 dashes.
  report.printLine({"       " + std::string(41, '-')});
  report.printLine({" Vendas Tot.:   ", formatCurrency(day.salesTotal, locale)});
  report.printLine({" Custo Total:    ", formatCurrency(day.totalCost, locale)});
}

void showNotice(Stand& stand, const std::string& text) {
  stand.window.Label9.setCaption(text);
}

void showScore(Stand& stand, std::int32_t score) {
  stand.window.setCaption("Vendoria. Placar: " + plainWhole(score));
}

void showTitle(Stand& stand) {
  stand.window.setCaption("Vendoria by: Tavrenko");
}

void showPeriodOpen(Stand& stand) {
  stand.window.Command1.setEnabled(true);
  stand.window.Command4.setCaption(kPeriodOpenCaption);
}

void showPeriodOver(Stand& stand) {
  stand.window.Command1.setEnabled(false);
  stand.window.Command4.setCaption(kPeriodOverCaption);
}

bool periodOver(const Stand& stand) {
  return stand.window.Command4.caption() == kPeriodOverCaption;
}

void showCupPrice(Stand& stand, Currency price) {
  stand.window.Text1.setText(money(stand, price));
}

void showSnackPrice(Stand& stand, Currency price) {
  stand.window.Text2.setText(money(stand, price));
}

ParsedAmount cupPriceShown(const Stand& stand) {
  return parseAmount(stand.window.Text1.text(), stand.locale);
}

ParsedAmount snackPriceShown(const Stand& stand) {
  return parseAmount(stand.window.Text2.text(), stand.locale);
}

void offerPrivateEvent(Stand& stand) {
  stand.window.Check1.setVisible(true);
  // Clearing the tick on each offer keeps a tick left from an earlier offer from counting for this
  // one.
  stand.window.Check1.setChecked(false);
}

void withdrawPrivateEvent(Stand& stand) {
  stand.window.Check1.setVisible(false);
}

bool privateEventTicked(const Stand& stand) {
  return stand.window.Check1.checked();
}

bool privateEventAccepted(const Stand& stand) {
  // Unlike privateEventTicked, a tick left on a withdrawn, hidden box does not count here.
  return stand.window.Check1.visible() && stand.window.Check1.checked();
}

const std::string& noticeShown(const Stand& stand) {
  return stand.window.Label9.caption();
}

// These readers take the number back from the shown caption through leadingNumber, not from State.
double dayShown(const Stand& stand) {
  return leadingNumber(stand.window.TiPo[16].caption());
}

double maxProductionShown(const Stand& stand) {
  return leadingNumber(stand.window.Label2.caption());
}

double cupsShown(const Stand& stand) {
  return leadingNumber(stand.window.Label3.caption());
}

float windowTop(const Stand& stand) {
  return stand.window.top();
}

float windowLeft(const Stand& stand) {
  return stand.window.left();
}

void moveWindowTop(Stand& stand, float top) {
  stand.window.setTop(top);
}

void moveWindowLeft(Stand& stand, float left) {
  stand.window.setLeft(left);
}

bool windowNormal(const Stand& stand) {
  return stand.window.windowState() == WindowState::Normal;
}

void pauseDays(Stand& stand) {
  // Pausing and resuming only switch Timer1 off or on; its interval is left as it is.
  stand.window.Timer1.setEnabled(false);
}

void resumeDays(Stand& stand) {
  stand.window.Timer1.setEnabled(true);
}

}  // namespace vendoria
