// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "core/platform/box_style.h"
#include "core/platform/platform.h"
#include "core/platform/scripted_platform.h"
#include "core/windows/history_look.h"

namespace vendoria {
namespace {

// Every platform shows a style alike: its icon, its buttons in order, what Esc answers, and the
// driver's answer when its script names none.
TEST(BoxStyle, EachStyleHasItsIconButtonsAndEscAnswer) {
  // style goes to decodeBoxStyle; dismiss is what Esc answers, and unanswered is what
  // ScriptedPlatform::defaultAnswer gives when a script names no answer.
  struct Case {
    int style;
    BoxIcon icon;
    std::vector<int> answers;
    int dismiss;
    int unanswered;
  };
  // The rows with bare style numbers have no icon, and style 2 falls back to a single Ok button.
  const Case cases[] = {
      {MessageStyle::Plain, BoxIcon::None, {Answer::Ok}, Answer::Ok, Answer::Ok},
      {MessageStyle::Stop, BoxIcon::Stop, {Answer::Ok}, Answer::Ok, Answer::Ok},
      {MessageStyle::YesNoCancelQuestion,
       BoxIcon::Question,
       {Answer::Yes, Answer::No, Answer::Cancel},
       Answer::Cancel,
       Answer::No},
      {MessageStyle::YesNoQuestion,
       BoxIcon::Question,
       {Answer::Yes, Answer::No},
       Answer::No,
       Answer::No},
      {MessageStyle::YesNoExclamation,
       BoxIcon::Exclamation,
       {Answer::Yes, Answer::No},
       Answer::No,
       Answer::No},
      {MessageStyle::Information, BoxIcon::Information, {Answer::Ok}, Answer::Ok, Answer::Ok},
      {1, BoxIcon::None, {Answer::Ok, Answer::Cancel}, Answer::Cancel, Answer::Ok},
      {5, BoxIcon::None, {Answer::Retry, Answer::Cancel}, Answer::Cancel, Answer::Cancel},
      {2, BoxIcon::None, {Answer::Ok}, Answer::Ok, Answer::Ok},  // a set the game never asks
  };
  // The button answers are gathered in the order the box lists them, so a reordered set fails just
  // as a wrong one does.
  for (const Case& c : cases) {
    const BoxStyle box = decodeBoxStyle(c.style);
    std::vector<int> answers;
    for (const BoxButton& button : box.buttons) answers.push_back(button.answer);
    EXPECT_EQ(box.icon, c.icon) << c.style;
    EXPECT_EQ(answers, c.answers) << c.style;
    EXPECT_EQ(box.dismiss, c.dismiss) << c.style;
    // For every style, Esc never answers Yes.
    EXPECT_NE(box.dismiss, Answer::Yes) << c.style;
    // The scripted default can differ from Esc: for the yes/no/cancel question Esc gives Cancel
    // but an unanswered script gets No.
    EXPECT_EQ(ScriptedPlatform::defaultAnswer(c.style), c.unanswered) << c.style;
  }
  // The second button of the yes/no question, with plainCaption applied to its caption, must read
  // "Não".
  EXPECT_EQ(plainCaption(decodeBoxStyle(MessageStyle::YesNoQuestion).buttons[1].caption), "Não");
}

// The charts' day axes label every day of a short history, and every 5th or 10th of a long one.
TEST(HistoryLook, DayTicksThinOutAsTheHistoryGrows) {
  struct Case {
    int days;
    int interval;
  };
  // The cases sit on both sides of each boundary: every day up to 20 days, every 5th from 21 to
  // 60, and every 10th from 61 onwards.
  for (const Case c :
       {Case{1, 1}, Case{20, 1}, Case{21, 5}, Case{60, 5}, Case{61, 10}, Case{120, 10}})
    EXPECT_EQ(dayTickInterval(c.days), c.interval) << c.days;
  // Every day is labelled at interval 1; at interval 5, day 10 is labelled and day 11 is not.
  EXPECT_TRUE(labelledDay(7, 1));
  EXPECT_TRUE(labelledDay(10, 5));
  EXPECT_FALSE(labelledDay(11, 5));
}

TEST(HistoryLook, ARowHoldsEveryColumnAsTheTableShowsIt) {
  DayRecord day;
  day.Day = 12;
  day.Weather = DayWeather::Foggy;
  day.Temperature = 31;
  day.CupsMade = 40;
  day.CupsSold = 38;
  day.Cash = Currency::fromDouble(1234.5);
  // The leading, trailing and doubled spaces and the newline must all collapse to single spaces in
  // the notice cell.
  day.Notice = "  O limão\nsubiu  de preço ";
  const auto cells = historyCells(day, LocaleFacts::ptBR());
  // historyCells gives one cell per entry of kHistoryColumns, so indices into it follow that
  // column order.
  ASSERT_EQ(cells.size(), kHistoryColumns.size());
  EXPECT_EQ(cells[0], "12");
  EXPECT_EQ(cells[kHistoryWeatherColumn], "Nevoeiro");
  EXPECT_EQ(cells[2], "31 °C");
  EXPECT_EQ(cells[3], "40");
  EXPECT_EQ(cells[kHistoryNoticeColumn], "O limão subiu de preço");
  // Foggy is shown as "Nevoeiro" in the table and uses the picture "fog".
  EXPECT_STREQ(weatherLook(DayWeather::Foggy).picture, "fog");
}

}  // namespace
}  // namespace vendoria
