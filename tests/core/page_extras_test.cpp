// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/table_files.h"
#include "web/extras_data.h"

namespace vendoria {
namespace {

// What the browser's import keeps: a table exactly as the game writes it, and nothing else.
TEST(PageExtras, OnlyATableTheGameWouldKeepIsImported) {
  // Names as the file holds them: one Windows-1252 byte a character.
  const std::string good = fileOf(
      {{"Ana", 50000}, {"Z\xe9", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}}, '\0');
  // Each variant differs from the accepted table in one byte, so its rejection can only come from
  // that byte: 0x81 is one of the positions Windows-1252 leaves unassigned, and the tab is a
  // control character.
  std::string undefinedByte = good;
  undefinedByte[3] = '\x81';
  std::string tab = good;
  tab[3] = '\t';
  // Each row pairs the bytes handed to web::recordsTable with whether a table must come back.
  struct Case {
    const char* what;
    std::string bytes;
    bool taken;
  };
  const Case cases[] = {
      {"a table the game wrote", good, true},
      {"the defaults", highScoreRecords(defaults()), true},
      {"bytes past 250, never read", good + "more", true},
      {"one byte short", good.substr(0, 249), false},
      {"nothing", "", false},
      {"zero bytes", std::string(250, '\0'), false},
      {"a text", std::string(300, 'a'), false},
      {"filler that is not zero",
       fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 10000}}),
       false},
      {"a byte the code page leaves undefined", undefinedByte, false},
      {"a control character in a name", tab, false},
      {"a score below the floor, which a kept table never holds",
       fileOf({{"Ana", 50000}, {"Bia", 40000}, {"Caio", 30000}, {"Duda", 20000}, {"Edu", 9999}},
              '\0'),
       false},
  };
  // An accepted table must write back as exactly the first 250 bytes it came from, so anything
  // past byte 250 is ignored rather than kept.
  for (const Case& c : cases) {
    const auto table = web::recordsTable(c.bytes);
    EXPECT_EQ(table.has_value(), c.taken) << c.what;
    if (table) {
      EXPECT_EQ(highScoreRecords(*table), c.bytes.substr(0, 250)) << c.what;
    }
  }
}

// The expected fragments fix the format: DayWeather::Rain is written under the key "storm" with
// its pt-BR name "Chuva", the quote, newline and backslash of the notice come out escaped, and a
// cash of -12.5 is written as -1250 whole cents.
TEST(PageExtras, HistoryDaysAreWrittenAsValidJson) {
  DayRecord day;
  day.Day = 3;
  day.Weather = DayWeather::Rain;
  day.Cash = Currency::fromDouble(-12.5);
  day.Notice = "Falta de \"limão\"\nno mercado\\";
  const std::string json = web::historyJson({day}, LocaleFacts::ptBR());
  EXPECT_NE(json.find(R"("weather":"storm","weatherName":"Chuva")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("notice":"Falta de \"limão\"\nno mercado\\")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("cashCents":-1250)"), std::string::npos) << json;
  // An empty history gives an empty JSON array, not an empty string.
  EXPECT_EQ(web::historyJson({}, LocaleFacts::ptBR()), "[]");
}

}  // namespace
}  // namespace vendoria
