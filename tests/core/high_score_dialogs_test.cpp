// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/form1_fixture.h"
#include "core/game/period_windows.h"
#include "core/model/high_score_file.h"
#include "core/platform/transcript_text.h"
#include "core/rules/high_score_table.h"
#include "core/temp_dir.h"
#include "core/windows/form2.h"
#include "core/windows/marcador.h"
#include "script_runner.h"

namespace vendoria {
namespace {

using Lines = std::vector<std::string>;

class HighScoreDialogs : public Form1Test {
 protected:
  const std::filesystem::path table = keepTableInTempFolder();

  void SetUp() override { RepairHighScores(session.HighScores); }

  // The period ends with a place: the name entry opens, `name` is left in its box (none: as
  // it stands) and confirmed.
  void enterName(const char* name) {
    platform.modalDriver = [name](Dialog& d) {
      auto& entry = dynamic_cast<MarcaDor&>(d);
      EXPECT_EQ(entry.caption(), "High Score");
      EXPECT_EQ(entry.Label1[0].caption(), "Parabéns!");
      if (name) entry.Text1.setText(name);
      entry.Command1.click();
      EXPECT_TRUE(entry.closed());
    };
    endDay(stand, DayEnd::PeriodOverWithPlace);
    EXPECT_EQ(scoreButtonText(), "Novo");
  }
  // A name entry whose table cannot be stored: the entry stays for the run and the player
  // hears that it will be gone.
  void expectEntryKeptButNotStored() {
    session.Score = 20000000;
    enterName("Ana");
    EXPECT_EQ(platform.lines, (Lines{"dialog MarcaDor",
                                     "message 48 \"Não foi possível gravar a tabela de recordes.\"",
                                     "answer 1", "closed MarcaDor"}));
    EXPECT_EQ(session.HighScores[0].Name, "Ana                      ");
  }
  std::vector<std::pair<std::string, std::string>> shownTable() {
    Form2 scores(session, LocaleFacts::ptBR());
    platform.modalDriver = [](Dialog& d) { d.find("Command1")->click(); };
    platform.showModal(scores);
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(scores.Label4[i].caption(), scores.Label5[i].caption());
      EXPECT_EQ(scores.Label6[i].caption(), scores.Label7[i].caption());
      rows.emplace_back(scores.Label4[i].caption(), scores.Label6[i].caption());
    }
    return rows;
  }
};

TEST_F(HighScoreDialogs, NameEntryInsertsTheScoreAndStoresTheTable) {
  session.Score = 2000000;
  enterName(nullptr);
  EXPECT_EQ(session.HighScores[2].Name, "Vencedor                 ");
  EXPECT_EQ(session.HighScores[2].Score, 2000000);
  EXPECT_EQ(platform.lines, (Lines{"dialog MarcaDor", "closed MarcaDor"}));

  session.Score = 600000;
  enterName("");
  EXPECT_EQ(session.HighScores[4].Name, std::string(25, ' '));

  HighScoreTable fromFile;
  LoadHighScores(fromFile, table);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(fromFile[i].Name, session.HighScores[i].Name);
    EXPECT_EQ(fromFile[i].Score, session.HighScores[i].Score);
  }
}

TEST_F(HighScoreDialogs, ANameEntryThatCannotBeStoredIsKeptForTheRunAndThePlayerIsTold) {
  std::filesystem::create_directory(table);
  expectEntryKeptButNotStored();
}

// A table that could not be read at start-up may be readable by now; it must not be lost.
TEST_F(HighScoreDialogs, ATableThatCouldNotBeReadIsNeverWrittenOver) {
  const std::string before(300, 'x');
  std::ofstream(table, std::ios::binary) << before;
  session.HighScoreFileUnreadable = true;
  expectEntryKeptButNotStored();
  std::ifstream in(table, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

// At start-up, through the driver: the player hears once that the table is the default one,
// "Placar" shows the defaults, and the folder in the way stays as it was.
TEST_F(HighScoreDialogs, AnUnreadableTableIsAnnouncedOnceAtStart) {
  std::filesystem::create_directory(table);
  std::ostringstream transcript;
  ScriptRunner runner(transcript, table.string());
  std::istringstream script("start\nclick Command4\nclick Command4\n");
  runner.run(script);
  const std::string text = transcript.str();
  const std::string box = "message 0 " + quoted(kHighScoresUnreadable) + "\nanswer 1\n";
  const auto first = text.find(box);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_LT(first, text.find("> click Command4"));
  EXPECT_EQ(text.find(box, first + 1), std::string::npos) << text;
  EXPECT_NE(text.find("Form2.Label4(1) = \"Karvelino\"\nForm2.Label6(1) = \"10.000.000\""),
            std::string::npos)
      << text;
  EXPECT_TRUE(std::filesystem::is_empty(table));
  for (const auto& entry : std::filesystem::directory_iterator(table.parent_path()))
    EXPECT_TRUE(entry.path() == table || entry.path().extension() == StoredNames::LockEnding)
        << entry.path();
}

TEST_F(HighScoreDialogs, TableShowsNamesWithoutTrailingSpacesAndGroupedScores) {
  session.HighScores[1] = {entryName("  Ana"), 5000001};
  session.HighScores[3] = {entryName(""), 777777};
  session.HighScores[4].Score = 0;  // repaired on opening, in memory only
  const auto rows = shownTable();
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Karvelino", "10.000.000"},
                                                                    {"  Ana", "5.000.001"},
                                                                    {"Karvelino", "1.000.000"},
                                                                    {"", "777.777"},
                                                                    {"Karvelino", "100.000"}}));
  EXPECT_EQ(shownTable(), rows);
  EXPECT_FALSE(std::filesystem::exists(table));
}

// A platform that keeps the table's 250 bytes in storage of its own, as a browser would.
class BytesKeepingPlatform : public ScriptedPlatform {
 public:
  std::map<std::string, std::string> kept;

  bool loadHighScores(HighScoreTable& table, const std::string& place) override {
    if (const auto it = kept.find(place); it != kept.end()) table = tableFromRecords(it->second);
    RepairHighScores(table);
    return true;
  }
  bool saveHighScores(const HighScoreTable& table, const std::string& place) override {
    kept[place] = highScoreRecords(table);
    return true;
  }
  // Storage of its own needs no lock file; one player writes it at a time.
  Claim claimHighScores(const std::string&) override { return {}; }
};

TEST(HighScoreStorage, TheGameKeepsTheTableWhereverThePlatformKeepsIt) {
  TempDir here(/*enter=*/true);
  BytesKeepingPlatform platform;
  HighScoreTable earlier;
  RepairHighScores(earlier);
  InsertHighScore(earlier, "Bia", 20000000);
  platform.kept["recordes"] = highScoreRecords(earlier);
  Session session;
  session.HighScoreFile = "recordes";
  RandomSource random = RandomSource::fromSeed(1);
  Form1 form(session, platform, random, LocaleFacts::ptBR());
  connectForm1(form);
  form.load();
  EXPECT_EQ(session.HighScores[0].Name, entryName("Bia"));

  platform.modalDriver = [](Dialog& dialog) {
    dynamic_cast<MarcaDor&>(dialog).Text1.setText("Caio");
    dialog.find("Command1")->click();
  };
  session.Score = 30000000;
  endDay(form.stand, DayEnd::PeriodOverWithPlace);
  const HighScoreTable kept = tableFromRecords(platform.kept["recordes"]);
  EXPECT_EQ(kept[0].Name, entryName("Caio"));
  EXPECT_EQ(kept[1].Name, entryName("Bia"));
  EXPECT_TRUE(std::filesystem::is_empty(here.path())) << "no file anywhere";
}

}  // namespace
}  // namespace vendoria
