// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

inline constexpr const char* kPeriodOverCaption = "Novo";
inline constexpr const char* kPeriodOpenCaption = "Placar";

std::string money(const Form1& form, Currency amount) {
  return formatPattern(amount, Pattern::Money, form.locale);
}

Label& stockFigure(Form1& form, Supply supply) {
  return form.Label1[static_cast<int>(supply)];
}

}  // namespace

void showCash(Form1& form) {
  form.Label8.setCaption(money(form, form.State.Cash));
}

void showStaff(Form1& form) {
  const StandState& s = form.State;
  form.Image1[4].copyPictureFrom(form.Image2[s.Employees]);
  form.Label5.setCaption(money(form, s.DailyWage * s.Employees));
}

void showStock(Form1& form, Supply supply, std::string_view pattern) {
  const StandState& s = form.State;
  Label& figure = stockFigure(form, supply);
  switch (supply) {
    case Supply::Sugar:
      figure.setCaption(formatPattern(s.SugarStock, pattern, form.locale));
      break;
    case Supply::Lemon:
      figure.setCaption(formatPattern(s.LemonStock, pattern, form.locale));
      break;
    case Supply::Water:
      figure.setCaption(plainSingle(s.WaterStock, form.locale));
      break;
    case Supply::Snacks:
      figure.setCaption(plainWhole(s.SnackStock));
      break;
  }
}

void showEmptyStocks(Form1& form) {
  for (const Supply supply : {Supply::Sugar, Supply::Lemon, Supply::Water, Supply::Snacks})
    stockFigure(form, supply).setCaption("0");
}

void showSupplierPrice(Form1& form, Supply supply) {
  form.Label6[static_cast<int>(supply)].setCaption(money(form, priceOf(form.State, supply)));
}

void showCups(Form1& form) {
  form.Label3.setCaption(plainWhole(form.State.CupsMade));
}

void showForecast(Form1& form) {
  const StandState& s = form.State;
  form.Label10.setCaption(
      joinLines({"Próxima previsão...", "Temperatura máxima: " + plainWhole(s.TemperatureForecast),
                 "Possibilidade de chuva: " + plainWhole(s.RainChance) + " %"}));
}

void showMaxProduction(Form1& form, double cups) {
  form.Label2.setCaption(plainDouble(cups, form.locale));
}

void showDay(Form1& form, double day) {
  form.TiPo[16].setCaption(plainDouble(day, form.locale));
}

void showWeather(Form1& form, int picture, const std::string& caption) {
  form.Image5.copyPictureFrom(form.Image6[picture]);
  form.Label4.setCaption(caption);
}

void showReport(Form1& form, const DayReport& day) {
  const LocaleFacts& locale = form.locale;
  ReportArea& report = form.PicOutPut;
  report.clear();
  report.printLine({" Copos feitos: ", reportNumber(day.cupsMade, locale)});
  report.printLine({" Vendidos:      ", reportNumber(day.cupsSold, locale)});
  report.printLine({" Custo:         ", formatCurrency(day.unitCost, locale)});
  report.printLine({" Lucro:         ", formatPattern(day.profit, Pattern::Money, locale)});
  report.printLine({" Sg Vend.:   ", reportNumber(day.snacksSold, locale)});
  report.printLine({"       " + std::string(41, '-')});
  report.printLine({" Vendas Tot.:   ", formatCurrency(day.salesTotal, locale)});
  report.printLine({" Custo Total:    ", formatCurrency(day.totalCost, locale)});
}

void showNotice(Form1& form, const std::string& text) {
  form.Label9.setCaption(text);
}

void showScore(Form1& form, std::int32_t score) {
  form.setCaption("Vendoria. Placar: " + plainWhole(score));
}

void showTitle(Form1& form) {
  form.setCaption("Vendoria by: Tavrenko");
}

void showPeriodOpen(Form1& form) {
  form.Command1.setEnabled(true);
  form.Command4.setCaption(kPeriodOpenCaption);
}

void showPeriodOver(Form1& form) {
  form.Command1.setEnabled(false);
  form.Command4.setCaption(kPeriodOverCaption);
}

bool periodOver(const Form1& form) {
  return form.Command4.caption() == kPeriodOverCaption;
}

void showCupPrice(Form1& form, Currency price) {
  form.Text1.setText(money(form, price));
}

void showSnackPrice(Form1& form, Currency price) {
  form.Text2.setText(money(form, price));
}

ParsedAmount cupPriceShown(const Form1& form) {
  return parseAmount(form.Text1.text(), form.locale);
}

ParsedAmount snackPriceShown(const Form1& form) {
  return parseAmount(form.Text2.text(), form.locale);
}

void offerPrivateEvent(Form1& form) {
  form.Check1.setVisible(true);
  form.Check1.setChecked(false);
}

void withdrawPrivateEvent(Form1& form) {
  form.Check1.setVisible(false);
}

bool privateEventTicked(const Form1& form) {
  return form.Check1.checked();
}

bool privateEventAccepted(const Form1& form) {
  return form.Check1.visible() && form.Check1.checked();
}

double dayShown(const Form1& form) {
  return leadingNumber(form.TiPo[16].caption());
}

double maxProductionShown(const Form1& form) {
  return leadingNumber(form.Label2.caption());
}

double cupsShown(const Form1& form) {
  return leadingNumber(form.Label3.caption());
}

void pauseDays(Form1& form) {
  form.Timer1.setEnabled(false);
}

void resumeDays(Form1& form) {
  form.Timer1.setEnabled(true);
}

}  // namespace vendoria
