// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/game/program.h"
#include "core/platform/scripted_platform.h"
#include "core/rules/sound.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

const std::string kSoundKey = ScriptedPlatform::settingKey("Tavrenko", "Vendoria", "Som");

// The switch is read at start without a write, and a change is stored at once.
TEST(SoundSetting, ReadAtStartAndStoredWhenSwitched) {
  struct Case {
    const char* stored;  // null: nothing stored
    bool on;
  } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"", true}, {"não", true}};
  for (const Case& c : cases) {
    ScriptedPlatform platform;
    if (c.stored) platform.settings[kSoundKey] = c.stored;
    RandomSource random = RandomSource::fromSeed(1);
    Program program(platform, random, LocaleFacts::ptBR());
    program.start();
    EXPECT_EQ(program.session.SoundOn, c.on) << (c.stored ? c.stored : "(none)");
    for (const auto& line : platform.lines)
      EXPECT_EQ(line.rfind("setting write", 0), std::string::npos) << line;

    platform.lines.clear();
    setSoundOn(program.session, platform, !c.on);
    EXPECT_EQ(program.session.SoundOn, !c.on);
    EXPECT_EQ(platform.settings[kSoundKey], c.on ? "0" : "1");
    EXPECT_EQ(platform.lines, std::vector<std::string>{std::string("setting write Som \"") +
                                                       (c.on ? "0" : "1") + "\""});
  }
}

// Switched off on the window, a day plays no clip; switched on again, the next day does. A
// switch to what is already set stores nothing.
TEST(SoundSetting, ClipsFollowTheSwitch) {
  ScriptedPlatform platform;
  platform.modalDriver = [](Dialog& dialog) { dialog.find("Command1")->click(); };
  RandomSource random = RandomSource::fromSeed(1);
  Program program(platform, random, LocaleFacts::ptBR());
  program.start();
  ASSERT_NE(program.mainWindow(), nullptr);
  const auto clips = [&] {
    int count = 0;
    for (const auto& line : platform.lines) count += line.rfind("sound ", 0) == 0;
    platform.lines.clear();
    return count;
  };
  EXPECT_EQ(clips(), 1);  // the new game's empty day
  Form1& form = *program.mainWindow();
  form.switchSound(true);
  EXPECT_TRUE(platform.lines.empty());
  form.switchSound(false);
  EXPECT_EQ(platform.lines, std::vector<std::string>{"setting write Som \"0\""});
  platform.lines.clear();
  form.Command1.click();
  EXPECT_EQ(clips(), 0);
  form.switchSound(true);
  form.Command1.click();
  EXPECT_EQ(clips(), 1);
}

}  // namespace
}  // namespace vendoria
