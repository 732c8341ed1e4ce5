// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "web/base64.h"
#include "web/extras_data.h"
#include "web/json_text.h"
#include "web/page_events.h"
#include "web/page_fields.h"
#include "web/page_locale.h"

using namespace vendoria;
using namespace vendoria::web;

namespace {

std::string joined(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& field : fields) {
    if (!out.empty()) out += kFieldSeparator;
    out += field;
  }
  return out;
}

}  // namespace

// The driver's two conventions are taken as they are, whatever the browser would print, so that
// the page shows what the driver prints; a language the page could not describe plays as pt_BR,
// and conventions that could not be a locale's (kept by the page and changed since) are none,
// so that the page works them out again.
TEST(PageLocale, NamedLanguagesTakeTheDriversConventionsAndTheRestFallBackToBrazil) {
  const LocaleFacts german{",", ".", "", "\u00a0€", "-", "\u00a0€", 2};
  const struct {
    std::string described;
    std::optional<LocaleFacts> expected;
  } cases[] = {
      {joined({"pt-BR", ".", ",", "x", "", "y", "", "2"}), LocaleFacts::ptBR()},
      {"pt", LocaleFacts::ptBR()},
      {joined({"en-US", ",", ".", "", "", "", "", "0"}), LocaleFacts::enUS()},
      {"en", LocaleFacts::enUS()},
      {joined({"de-DE", ",", ".", "", "\u00a0€", "-", "\u00a0€", "2"}), german},
      {joined({"fr-CH", ".", "\u2019", "CHF\u00a0", "", "CHF-", "", "2"}),
       LocaleFacts{".", "\u2019", "CHF\u00a0", "", "CHF-", "", 2}},
      {joined({"de-DE", ",", "", "", "", "-", "", "2"}),  // no grouping
       LocaleFacts{",", "", "", "", "-", "", 2}},
      {"xx-YY", LocaleFacts::ptBR()},                                     // no conventions
      {"", LocaleFacts::ptBR()},                                          // no language
      {joined({"de-DE", ",", ",", "", "", "-", "", "2"}), std::nullopt},  // one separator
      {joined({"de-DE", "", ".", "", "", "-", "", "2"}), std::nullopt},   // no decimal sign
      {joined({"de-DE", "5", ".", "", "", "-", "", "2"}), std::nullopt},  // a digit as the sign
      {joined({"de-DE", ",", "0", "", "", "-", "", "2"}), std::nullopt},  // a digit as the group
      {joined({"de-DE", ",", ".", "", "\u00a05", "-", "", "2"}), std::nullopt},  // a digit after
      {joined({"de-DE", ",", ".", "1", "", "-", "", "2"}), std::nullopt},        // a digit before
      {joined({"de-DE", ",", ".", "", "", "-", "", "many"}), std::nullopt},
      {joined({"de-DE", ",", ".", "", "", "-", "", "2x"}), std::nullopt},
      {joined({"de-DE", ",", ".", "", "", "-", "", "9"}), std::nullopt},
      {joined({"de-DE", ",", "."}), std::nullopt},  // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(localeFromPage(c.described), c.expected) << c.described;
}

TEST(PageStorage, EveryByteOfATableSurvivesBase64) {
  std::string bytes;
  for (int i = 0; i < 250; ++i) bytes += static_cast<char>((i * 37) & 0xff);
  for (std::size_t size : {0u, 1u, 2u, 3u, 250u}) {
    const std::string part = bytes.substr(0, size);
    EXPECT_EQ(fromBase64(toBase64(part)), std::optional<std::string>(part)) << size;
  }
  EXPECT_EQ(toBase64("Man"), "TWFu");
  EXPECT_EQ(toBase64("Ma"), "TWE=");
  EXPECT_EQ(fromBase64("TW\nE="), std::optional<std::string>("Ma"));
  for (const char* refused : {"TW*u", "TW=u", "ÿÿ"})
    EXPECT_EQ(fromBase64(refused), std::nullopt) << refused;
}

TEST(PageJson, TextsReachThePageAsTheCoreHoldsThem) {
  EXPECT_EQ(jsonString("Sim\n\"Não\"\\"), R"("Sim\n\"Não\"\\")");
  EXPECT_EQ(jsonString(std::string("a\x01\tb", 4)), R"("a\u0001\u0009b")");
  EXPECT_EQ(
      JsonObject{}.text("t", "R$ 1,00").number("n", 8.25).flag("f", false).raw("r", "[]").str(),
      R"({"t":"R$ 1,00","n":8.25,"f":false,"r":[]})");
}

TEST(PageHistory, DaysReachThePageAsValidJsonWithTheirRowAndTick) {
  DayRecord day;
  day.Day = 3;
  day.Weather = DayWeather::Rain;
  day.Temperature = 28;
  day.Cash = Currency::fromDouble(-12.5);
  day.Notice = "Falta de \"limão\"\nno mercado\\";
  const std::string json = historyJson({day}, LocaleFacts::ptBR());
  EXPECT_NE(json.find(R"("weather":"storm","weatherName":"Chuva","cells":["3","Chuva","28 °C",)"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("notice":"Falta de \"limão\"\nno mercado\\")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("Falta de \"limão\" no mercado\\"])"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("cashCents":-1250)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("tick":true)"), std::string::npos) << json;
  EXPECT_EQ(historyJson({}, LocaleFacts::ptBR()), "[]");
}

// The page's input is read once: a kind the program knows with at least its fields; anything
// else is dropped whole rather than half read.
TEST(PageEvents, OnlyAKnownKindWithItsFieldsIsTaken) {
  struct Case {
    std::string joined;
    std::optional<PageEventType> type;
    bool playerMove;
  };
  const Case cases[] = {
      {joined({"click", "Form1", "Command1"}), PageEventType::Click, true},
      {joined({"up", "Form1", "Image1(1)", "2"}), PageEventType::Up, true},
      {joined({"answer", "3", "6"}), PageEventType::Answer, false},
      {"tick", PageEventType::Tick, false},
      {joined({"move", "frmAbout", "frmAbout"}), PageEventType::Move, false},
      {joined({"key", "press", "g"}), PageEventType::Key, true},
      {"export", PageEventType::Export, false},
      {joined({"click", "Form1"}), std::nullopt, false},
      {joined({"answer", "3"}), std::nullopt, false},
      {"activate", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::optional<PageEvent> event = parsePageEvent(c.joined);
    ASSERT_EQ(event.has_value(), c.type.has_value()) << c.joined;
    if (!event) continue;
    EXPECT_EQ(event->type(), *c.type) << c.joined;
    EXPECT_EQ(event->kind->playerMove, c.playerMove) << c.joined;
  }
  const std::optional<PageEvent> up = parsePageEvent(joined({"up", "Form1", "Label3"}));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->field(1), "Label3");
  EXPECT_EQ(up->field(2), "");  // no button sent: the left one
}
