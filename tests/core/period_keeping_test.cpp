// SPDX-License-Identifier: GPL-3.0-or-later

// A running period kept between runs: its text is read back whole or not at all, and a period
// continued after a close or a kill plays on exactly as a run that never stopped.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/file_bytes.h"
#include "core/game/program.h"
#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "core/platform/scripted_platform.h"
#include "core/platform/transcript_text.h"
#include "core/rules/period_keeping.h"
#include "core/script_runs.h"
#include "core/temp_dir.h"
#include "core/windows/marcador.h"

namespace vendoria {
namespace {

namespace fs = std::filesystem;

// Six days of hard play on seed 12; the sixth ends with a private event offer.
constexpr std::string_view kSixDays =
    "seed 12\nsetup 90 hard\nstart\nclick Command5\nclick Command5\nclick Command6\n"
    "click Command6\nclick Command6\nclick Command6\nclick Command6\nclick Command7\n"
    "click Command7\nclick Command7\nclick Command7\nclick Command8\ntick\nclick Label3\n"
    "click Command1\nclick Command1\nclick Command1\nclick Command1\nclick Command1\n";
// What the player does after the last day: take the offer, type a price, buy and make more.
constexpr std::string_view kAfterTheDay =
    "click Check1\ntype Text2 \"1,5\"\nclick Command5\nclick Command6\nclick Command6\n"
    "click Command6\nclick Command7\nclick Command7\nclick Command9\nclick Image1(4)\n";
// Every display, the state and the history, then three more days and all of it again.
constexpr std::string_view kLook =
    "show Form1 TiPo(16) Label2 Label1(1) Label1(2) Label1(3) Label1(4) Label6(1) Label6(2) "
    "Label6(3) Label6(4) Label3 Label5 Image1(4) Image5 Label4 Label10 PicOutPut Text1 Text2 "
    "Label8 Check1 Label9 Command1 Command4 Timer1\nstate\nhistory\n";
constexpr std::string_view kRestart = "answer 6\nstart\n";

std::string playOn() {
  return std::string(kLook) + "click Command1\nclick Command1\nclick Command1\n" +
         std::string(kLook);
}

TEST(PeriodKeeping, AContinuedPeriodShowsAndPlaysOnAsAnUnbrokenRun) {
  struct Case {
    std::string before;  // played up to the break
    const char* stop;
  };
  // A kill keeps what the last day's save left; a close keeps everything since as well.
  const Case cases[] = {
      {std::string(kSixDays) + std::string(kAfterTheDay), "stop close\n"},
      {std::string(kSixDays), "stop kill\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    TempDir unbrokenFolder, brokenFolder;
    Runs unbroken(unbrokenFolder.path()), broken(brokenFolder.path());
    unbroken.play(c.before);
    broken.play(c.before);
    broken.play(c.stop);
    EXPECT_EQ(broken.play(kRestart),
              "> answer 6\n> start\nmessage 36 \"Continuar o período de "
              "90 dias, no dia 6?\"\nanswer 6\n");
    const std::string expected = unbroken.play(playOn());
    EXPECT_NE(expected.find("TiPo(16) = \"9\""), std::string::npos) << expected;
    EXPECT_EQ(broken.play(playOn()), expected);
  }
}

// A kept text from a played period, cut or changed in one place at a time.
class KeptText : public ::testing::Test {
 protected:
  void SetUp() override {
    Runs runs(folder.path());
    runs.play(std::string(kSixDays) + std::string(kAfterTheDay) + "stop close\n");
    text = readAll(folder / StoredNames::KeptPeriodFile);
  }
  // The text with the first line that begins with `key` replaced by `line` (or removed).
  std::string withLine(const std::string& key, const std::string& line) const {
    const auto at = text.find("\n" + key) + 1;
    const auto end = text.find('\n', at) + 1;
    return text.substr(0, at) + (line.empty() ? "" : line + "\n") + text.substr(end);
  }
  TempDir folder;
  std::string text;
};

TEST_F(KeptText, ReadsBackAsWritten) {
  const auto period = readKeptPeriodText(text);
  ASSERT_TRUE(period) << text;
  EXPECT_EQ(keptPeriodText(*period), text);
  EXPECT_EQ(period->day(), 6);
  EXPECT_EQ(period->Days.size(), 5u);
  EXPECT_TRUE(period->Displays.EventTicked);
  EXPECT_EQ(period->Displays.SnackPrice, "1,5");
}

TEST_F(KeptText, IsNeverReadInPart) {
  for (std::size_t cut = 0; cut < text.size(); ++cut)
    ASSERT_FALSE(readKeptPeriodText(text.substr(0, cut))) << "cut at " << cut;
  const std::pair<std::string, std::string> changes[] = {
      {"Vendoria", "Vendoria Periodo 2"},
      {"PeriodDays", "PeriodDays 75"},
      {"Difficulty", "Difficulty 3"},
      {"Score", "Score 2147483648"},
      {"SugarPrice", "SugarPrice -0.0100"},
      {"LemonPrice", "LemonPrice 0.94"},
      {"SugarStock", "SugarStock nan"},
      {"SugarStock", "SugarStock 1e+30"},
      {"LemonStock", "LemonStock 2.30"},
      {"SnackStock", "SnackStock -1"},
      {"RainChance", "RainChance 98"},
      {"TemperatureForecast", "TemperatureForecast 43"},
      {"Employees", "Employees 6"},
      {"CupsMade", "CupsMade 07"},
      {"HoldBuySugar", "HoldBuySugar 3"},
      {"Form1", "Form1 \"unterminated"},
      {"TiPo(16)", "TiPo(16) \"5\""},
      {"TiPo(16)", "TiPo(16) \"91\""},
      {"Image1(4)", "Image1(4) \"Image2(6)\""},
      {"Image5", "Image5 \"../../etc/passwd\""},
      {"Text1", "Text1 \"" + std::string(65, '9') + "\""},
      {"Check1", "Check1 maybe"},
      {"Command1", "Command1 disabled"},
      {"Command4", "Command4 \"Novo\""},
      {"Day 3", "Day 4 sunny 30 0 0 25 30.0000 20.0000 155.1400 1249 \"\""},
      {"Day 3", ""},
      {"Day 3", "Day 3 snowy 30 0 0 25 30.0000 20.0000 155.1400 1249 \"\""},
      {"End", "End\nEnd"},
      {"Label9", "Label9 \"\" extra"},
      {"NextSeed", "NextSeed -1"},
  };
  for (const auto& [key, line] : changes)
    EXPECT_FALSE(readKeptPeriodText(withLine(key, line))) << key << " -> " << line;
  EXPECT_FALSE(readKeptPeriodText(text + "\n"));
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_FALSE(readKeptPeriodText(crlf));
}

// What is left in the folder: the table untouched, and the period kept only while it runs.
TEST(PeriodKeeping, AKeptPeriodGoesWhenItEndsOrIsDeclinedAndABadOneIsSetAside) {
  TempDir folder;
  const fs::path kept = folder / StoredNames::KeptPeriodFile;
  const fs::path aside = folder / (std::string(StoredNames::KeptPeriodFile) + ".bad");
  Runs runs(folder.path());
  runs.play("start\nclick Command1\nstop kill\n");
  EXPECT_TRUE(fs::exists(kept));
  runs.play("answer 7\nstart\n");
  EXPECT_FALSE(fs::exists(kept)) << "declined";

  std::string sixtyDays = "setup 60 easy\nstart\n";
  for (int day = 1; day <= 60; ++day) sixtyDays += "click Command1\n";
  runs.play("stop kill\n" + sixtyDays);
  const std::string table = readAll(folder / "Lemons.dat");
  EXPECT_FALSE(fs::exists(kept)) << "over";
  runs.play("stop close\nstart\nclick Command1\n");
  EXPECT_TRUE(fs::exists(kept));
  runs.play("click Command4\n");  // the high-score table while the period runs
  EXPECT_TRUE(fs::exists(kept));

  const std::string bad = "Vendoria Periodo 1\nPeriodDays 60\n";
  writeAll(kept, bad);
  const std::string transcript = runs.play("stop kill\nstart\n");
  EXPECT_NE(transcript.find("message 48 \"Não foi possível continuar"), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("dialog Form3"), std::string::npos) << transcript;
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(readAll(aside), bad);
  EXPECT_EQ(readAll(folder / "Lemons.dat"), table);
}

// A run that ended during its name entry (a log-out, a crash, another tab taking the game) left
// its period ended without a name: the next start shows that record's entry before anything
// else, and stores it once; a run ending during that entry stores it under the name in the box;
// a score the table as stored now no longer places is let go.
TEST(PeriodKeeping, ARecordWhoseNameWasNeverConfirmedIsAskedForAtTheNextStart) {
  TempDir folder;
  const fs::path kept = folder / StoredNames::KeptPeriodFile;
  const fs::path file = folder / StoredNames::HighScoreFile;
  const auto holds = [&](const std::string& name, std::int32_t score) {
    const HighScoreTable table = tableFromRecords(readAll(file));
    return std::count_if(table.begin(), table.end(), [&](const HighScoreEntry& e) {
      return e.Name == entryName(name) && e.Score == score;
    });
  };
  Runs runs(folder.path());
  writeAll(kept, endedPeriodText({30000000, std::nullopt}));
  std::string transcript = runs.play("name \"Bia\"\nstart\n");
  ASSERT_NE(transcript.find("dialog MarcaDor"), std::string::npos) << transcript;
  EXPECT_LT(transcript.find("dialog MarcaDor"), transcript.find("dialog Form3")) << transcript;
  EXPECT_EQ(holds("Bia", 30000000), 1);
  EXPECT_FALSE(fs::exists(kept));
  transcript = runs.play("stop kill\nstart\n");
  EXPECT_EQ(transcript.find("dialog MarcaDor"), std::string::npos) << transcript;
  EXPECT_EQ(holds("Bia", 30000000), 1);

  // The session ends while the entry is open, a name typed in its box.
  runs.play("stop kill\n");
  writeAll(kept, endedPeriodText({40000000, std::nullopt}));
  {
    ScriptedPlatform platform;
    RandomSource random = RandomSource::fromSeed(1);
    Program program(platform, random, LocaleFacts::ptBR());
    program.session.HighScoreFile = file.string();
    platform.modalDriver = [&](Dialog& dialog) {
      if (dialog.name() != "MarcaDor") return;
      dynamic_cast<MarcaDor&>(dialog).Text1.setText("Caio");
      program.keepForSessionEnd(false);
      EXPECT_TRUE(dialog.closed());
    };
    program.start();
    EXPECT_EQ(holds("Caio", 40000000), 1);
  }
  EXPECT_FALSE(fs::exists(kept));

  writeAll(kept, endedPeriodText({1, std::nullopt}));
  const std::string table = readAll(file);
  transcript = runs.play("stop kill\nstart\n");
  EXPECT_EQ(transcript.find("dialog MarcaDor"), std::string::npos) << transcript;
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(readAll(file), table);
}

// Only a regular file of a sensible size is read; anything else there reads as a period that
// cannot be continued, and never blocks (a named pipe).
TEST(PeriodKeeping, OnlyARegularFileIsRead) {
  TempDir folder;
  ScriptedPlatform storage;  // the file-based default
  const fs::path place = folder / StoredNames::KeptPeriodFile;
  EXPECT_EQ(storage.readKeptPeriod(place.string()), std::nullopt);
  EXPECT_EQ(storage.readKeptPeriod(""), std::nullopt);
  EXPECT_FALSE(storage.keepPeriod("", "x"));

  ASSERT_TRUE(storage.keepPeriod(place.string(), "long text\n"));
  ASSERT_TRUE(storage.keepPeriod(place.string(), "short\n"));
  EXPECT_EQ(storage.readKeptPeriod(place.string()), "short\n") << "replaced whole";

  writeAll(place, std::string(kMostKeptPeriodBytes + 1, 'x'));
  EXPECT_EQ(storage.readKeptPeriod(place.string()), "");
  fs::remove(place);
  fs::create_directory(place);
  EXPECT_EQ(storage.readKeptPeriod(place.string()), "");
  fs::remove(place);
  ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
  EXPECT_EQ(storage.readKeptPeriod(place.string()), "");
}

// A folder that takes nothing new (read-only, or a full disk): the period that cannot be read is
// not said to be set aside, and the player hears once that the running one is not kept.
class RefusingStorage : public ScriptedPlatform {
 public:
  bool keepPeriod(const std::string&, const std::string&) override { return false; }
  bool setAsideKeptPeriod(const std::string&) override { return false; }
};

TEST(PeriodKeeping, AFolderThatKeepsNothingIsToldOnceAndTruly) {
  TempDir folder;
  writeAll(folder / StoredNames::KeptPeriodFile, "Vendoria Periodo 1\n");
  RefusingStorage platform;
  platform.modalDriver = [](Dialog& dialog) {
    if (Control* ok = dialog.find("Command1")) ok->click();
  };
  RandomSource random = RandomSource::fromSeed(1);
  Program program(platform, random, LocaleFacts::ptBR());
  program.session.HighScoreFile = (folder / StoredNames::HighScoreFile).string();
  program.start();
  ASSERT_NE(program.mainWindow(), nullptr);
  for (int day = 0; day < 3; ++day) program.mainWindow()->Command1.click();

  std::string transcript;
  for (const auto& line : platform.lines) transcript += line + "\n";
  EXPECT_NE(transcript.find("nem pô-lo de lado"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("Ele foi posto de lado"), std::string::npos) << transcript;
  const std::string told = "message 48 " + quoted(kPeriodNotKept);
  const auto first = transcript.find(told);
  ASSERT_NE(first, std::string::npos) << transcript;
  EXPECT_EQ(transcript.find(told, first + 1), std::string::npos) << transcript;
}

}  // namespace
}  // namespace vendoria
