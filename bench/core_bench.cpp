// SPDX-License-Identifier: GPL-3.0-or-later

// The work the game does on its own: a timer tick with nothing held (100 times a second while
// the game sits idle) and a whole next-day command.
#include <benchmark/benchmark.h>

#include "core/game/form1_events.h"
#include "core/game/period_windows.h"
#include "core/platform/scripted_platform.h"
#include "core/rules/new_game.h"
#include "core/rules/new_period.h"
#include "core/windows/form1.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

struct Game {
  ScriptedPlatform platform;
  Session session;
  RandomSource random = RandomSource::fromSeed(7);
  Form1 form{session, platform, random, LocaleFacts::ptBR()};
  Game() {
    platform.onLine = nullptr;
    connectForm1(form);
    CaRReGa(form.stand);
  }
};

void IdleTick(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.tick();
}
BENCHMARK(IdleTick);

void NextDay(benchmark::State& state) {
  Game game;
  game.session.Settings.PeriodDays = 120;
  for (auto _ : state) {
    if (periodOver(game.form.stand)) {
      state.PauseTiming();
      StartNewPeriod(game.form.stand);
      game.platform.lines.clear();
      state.ResumeTiming();
    }
    playNextDay(game.form.stand);
  }
}
BENCHMARK(NextDay);

}  // namespace
}  // namespace vendoria
