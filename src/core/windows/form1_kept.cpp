// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form1.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

// The displays in one table, so that what is kept and what is shown again cannot drift apart.
template <typename Window, typename Displays, typename Visit>
void pairUp(Window& w, Displays& d, Visit&& visit) {
  // One list serves both directions: reading fills the kept values from the controls, and writing
  // puts them back. Stocks and supplier prices go from the controls' 1-based indices to 0-based
  // arrays, so Label1(1) pairs with Stocks[0]. A display added here is kept and restored alike.
  visit(w, d.Caption);
  visit(w.TiPo[16], d.Day);
  visit(w.Label2, d.MaxProduction);
  for (int i = 1; i <= 4; ++i) {
    visit(w.Label1[i], d.Stocks[static_cast<std::size_t>(i - 1)]);
    visit(w.Label6[i], d.SupplierPrices[static_cast<std::size_t>(i - 1)]);
  }
  visit(w.Label3, d.Cups);
  visit(w.Label5, d.Payroll);
  visit(w.Image1[4], d.StaffPicture);
  visit(w.Image5, d.WeatherPicture);
  visit(w.Label4, d.Weather);
  visit(w.Label10, d.Forecast);
  visit(w.Text1, d.CupPrice);
  visit(w.Text2, d.SnackPrice);
  visit(w.Label8, d.Cash);
  visit(w.Label9, d.Notice);
  visit(w.Command4, d.ScoreboardCaption);
}

// The overload is picked by the control's type, so each control is read through the accessor it
// actually shows: caption, picture or text.
struct Read {
  void operator()(const Captioned& c, std::string& value) const { value = c.caption(); }
  void operator()(const Image& c, std::string& value) const { value = c.picture(); }
  void operator()(const TextBox& c, std::string& value) const { value = c.text(); }
};

// Mirrors Read. In showDisplays, the TextBox overload writes Text1 and Text2 through setText.
struct Write {
  void operator()(Captioned& c, const std::string& value) const { c.setCaption(value); }
  void operator()(Image& c, const std::string& value) const { c.setPicture(value); }
  void operator()(TextBox& c, const std::string& value) const { c.setText(value); }
};

}  // namespace

// The report lines, the Check1 state and the Command1 enabled flag are not single strings, so they
// are read outside pairUp.
KeptDisplays displaysShown(const Stand& stand) {
  const Form1& w = stand.window;
  KeptDisplays d;
  pairUp(w, d, Read{});
  d.Report = w.PicOutPut.lines();
  d.EventOffered = w.Check1.visible();
  d.EventTicked = w.Check1.checked();
  d.NextDayEnabled = w.Command1.enabled();
  return d;
}

void showDisplays(Stand& stand, const KeptDisplays& d) {
  Form1& w = stand.window;
  pairUp(w, d, Write{});
  // The area is cleared before the kept lines are printed, so the report is replaced rather than
  // appended to.
  w.PicOutPut.clear();
  for (const auto& line : d.Report) w.PicOutPut.printLine({line});
  // Visibility and tick are restored separately, so a box that was offered and ticked comes back
  // both shown and ticked.
  w.Check1.setVisible(d.EventOffered);
  w.Check1.setChecked(d.EventTicked);
  w.Command1.setEnabled(d.NextDayEnabled);
}

}  // namespace vendoria
