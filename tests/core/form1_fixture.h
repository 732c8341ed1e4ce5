// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/game/form1_events.h"
#include "core/model/random_source.h"
#include "core/model/stored_names.h"
#include "core/platform/scripted_platform.h"
#include "core/temp_dir.h"
#include "core/windows/form1.h"
#include "core/windows/form1_displays.h"

namespace vendoria {

// The draw r for which Int(n × r) is k.
inline double drawFor(int k, int n) {
  return (k + 0.5) / n;
}

// A main window on the scripted platform, with nothing loaded: tests set the state they need
// and queue the draws and answers they expect. Tests speak of what the window shows and what
// the player does; which control that is is said here only.
class Form1Test : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Session session;
  RandomSource random = RandomSource::fromSeed(1);
  Form1 form{session, platform, random, LocaleFacts::ptBR()};
  Stand& stand = form.stand;

  Form1Test() { connectForm1(form); }

  // The supplier prices most tests reckon with.
  void setUsualPrices() {
    form.State.SugarPrice = Currency::cents(80);
    form.State.LemonPrice = Currency::cents(120);
    form.State.WaterPrice = Currency::cents(15);
    form.State.SnackPrice = Currency::cents(70);
  }

  void queueDraws(std::initializer_list<double> draws) {
    for (double r : draws) random.queue(r);
  }
  // Keeps the high-score table in a fresh folder of the test's own (by default it is kept
  // nowhere); returns the file's path.
  std::filesystem::path keepTableInTempFolder() {
    tableFolder_.emplace();
    session.HighScoreFile = (*tableFolder_ / StoredNames::HighScoreFile).string();
    return session.HighScoreFile;
  }
  // The platform's transcript since the last call.
  std::vector<std::string> takeLines() {
    auto lines = std::move(platform.lines);
    platform.lines.clear();
    return lines;
  }

  // ---- What the window shows. Texts the rules read back as numbers end in "Text": their
  // display functions already hold the name ending in "Shown".
  std::string titleShown() const { return form.caption(); }
  std::string cashShown() const { return form.Label8.caption(); }
  std::string payrollShown() const { return form.Label5.caption(); }
  std::string staffShown() const { return form.Image1[4].picture(); }
  std::string stockShown(Supply supply) const { return form.Label1[index(supply)].caption(); }
  std::string supplierPriceShown(Supply supply) const {
    return form.Label6[index(supply)].caption();
  }
  std::string noticeShown() const { return form.Label9.caption(); }
  std::string forecastShown() const { return form.Label10.caption(); }
  std::string weatherShown() const { return form.Image5.picture(); }
  std::string weatherCaptionShown() const { return form.Label4.caption(); }
  std::vector<std::string> reportLines() const { return form.PicOutPut.lines(); }
  std::string dayText() const { return form.TiPo[16].caption(); }
  std::string cupsText() const { return form.Label3.caption(); }
  std::string maxProductionText() const { return form.Label2.caption(); }
  std::string cupPriceText() const { return form.Text1.text(); }
  std::string snackPriceText() const { return form.Text2.text(); }
  std::string scoreButtonText() const { return form.Command4.caption(); }
  bool nextDayEnabled() const { return form.Command1.enabled(); }
  bool daysRunning() const { return form.Timer1.enabled(); }
  bool eventOffered() const { return form.Check1.visible(); }
  bool eventTicked() const { return form.Check1.checked(); }

  // ---- Shown by the test itself, as an earlier step would have left it.
  void setDay(const std::string& text) { form.TiPo[16].setCaption(text); }
  void setCups(const std::string& text) { form.Label3.setCaption(text); }
  void setMaxProduction(const std::string& text) { form.Label2.setCaption(text); }
  void setNotice(const std::string& text) { form.Label9.setCaption(text); }
  void setPayroll(const std::string& text) { form.Label5.setCaption(text); }
  void setCash(const std::string& text) { form.Label8.setCaption(text); }
  void setStockTexts(const std::string& text) {
    form.Label1.forEach([&](Label& label) { label.setCaption(text); });
  }
  void setSupplierPriceTexts(const std::string& text) {
    form.Label6.forEach([&](Label& label) { label.setCaption(text); });
  }
  void setStaffPicture(const std::string& picture) { form.Image1[4].setPicture(picture); }
  void setWeatherPicture(const std::string& picture) { form.Image5.setPicture(picture); }
  // The event box as an earlier day or click left it, without running its rule.
  void setEventShown(bool shown) { form.Check1.setVisible(shown); }
  void setEventTicked(bool ticked) { form.Check1.setChecked(ticked); }

  // ---- What the player does.
  void typeCupPrice(const std::string& text) { form.Text1.setText(text); }
  void typeSnackPrice(const std::string& text) { form.Text2.setText(text); }
  void clickNextDay() { form.Command1.click(); }
  void clickBuy(Supply supply) { buyButton(supply).click(); }
  // A click on the stock figure of supply number `index` (4 is snacks; others are no supply).
  void clickStock(int index) { form.Label1[index].click(); }
  void pressPicture(Supply supply, MouseButton button = MouseButton::Left) {
    picture(supply).mouseDown(button);
  }
  void releasePicture(Supply supply, MouseButton button = MouseButton::Left) {
    picture(supply).mouseUp(button);
  }
  void clickProduce() { form.Command9.click(); }
  void pressProduce() { form.Command9.mouseDown(MouseButton::Left); }
  void releaseProduce() { form.Command9.mouseUp(MouseButton::Left); }
  void clickCups() { form.Label3.click(); }
  void clickStaff() { form.Image1[4].click(); }
  void clickPayroll() { form.Label5.click(); }
  void clickEventBox() { form.Check1.click(); }
  void clickScoreButton() { form.Command4.click(); }
  void clickAbout() { form.Command3.click(); }
  void clickQuit() { form.Command2.click(); }

 private:
  std::optional<TempDir> tableFolder_;
  static int index(Supply supply) { return static_cast<int>(supply); }
  Button& buyButton(Supply supply) {
    Button* buttons[] = {&form.Command5, &form.Command6, &form.Command7, &form.Command8};
    return *buttons[index(supply) - 1];
  }
  Image& picture(Supply supply) {
    Image* pictures[] = {&form.Fig1, &form.Fig2, &form.Fig3, &form.Fig4};
    return *pictures[index(supply) - 1];
  }
};

}  // namespace vendoria
