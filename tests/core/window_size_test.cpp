// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/model/stored_names.h"
#include "core/platform/scripted_platform.h"
#include "core/rules/window_size.h"

namespace vendoria {
namespace {

// The main window's client area at 100%.
constexpr ScreenTwips kMainWindow{5805, 5220};

TEST(WindowSize, AFirstStartPicksTheLargestSizeTheScreenHolds) {
  struct Case {
    ScreenTwips screen;
    int want;
  } cases[] = {
      {{28800, 15600}, 200},  // 1920x1040 pixels
      {{20490, 11100}, 200},  // 1366x740
      {{15360, 10800}, 150},  // 1024x720
      {{12000, 9000}, 150},   // 800x600
      {{11850, 11040}, 200},  // exactly the frame and twice the client area
      {{11849, 11040}, 150}, {{11850, 11039}, 150}, {{8947, 8430}, 150},
      {{8946, 8430}, 100},   {{6000, 5000}, 100},  // smaller than the window itself: still 100
      {{0, 0}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    ScriptedPlatform platform;
    EXPECT_EQ(startingWindowSize(platform, c.screen, kMainWindow), c.want);
    // Picking is not choosing: nothing is written until the player picks.
    EXPECT_TRUE(platform.settings.empty());
  }
}

TEST(WindowSize, AStoredSizeWinsOnlyWhenItNamesOneOfTheSizes) {
  struct Case {
    const char* stored;
    int want;  // on a screen that holds 200%
  } cases[] = {
      {"100", 100},  {"150", 150},  {"200", 200}, {"125", 200},  {"", 200},
      {" 150", 200}, {"150%", 200}, {"abc", 200}, {"-100", 200}, {"1e3", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ScriptedPlatform platform;
    platform.settings[ScriptedPlatform::settingKey("Tavrenko", "Vendoria", "Tamanho")] = c.stored;
    EXPECT_EQ(startingWindowSize(platform, {28800, 15600}, kMainWindow), c.want);
  }
}

TEST(WindowSize, APickedSizeIsStoredAndReadBack) {
  ScriptedPlatform platform;
  EXPECT_EQ(storedWindowSize(platform), std::nullopt);
  storeWindowSize(platform, 150);
  EXPECT_EQ(storedWindowSize(platform), 150);
  EXPECT_EQ(startingWindowSize(platform, {6000, 5000}, kMainWindow), 150);
}

}  // namespace
}  // namespace vendoria
