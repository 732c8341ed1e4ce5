// SPDX-License-Identifier: GPL-3.0-or-later

// The work the game does on its own: a timer tick with nothing held (100 times a second while
// the game sits idle) and a whole next-day command.
#include <benchmark/benchmark.h>

#include "core/game/form1_events.h"
#include "core/platform/scripted_platform.h"
#include "core/rules/day_cycle.h"
#include "core/rules/new_game.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

struct Stand {
  ScriptedPlatform platform;
  Session session;
  RandomSource random = RandomSource::fromSeed(7);
  Form1 form{session, platform, random, LocaleFacts::ptBR()};
  Stand() {
    platform.onLine = nullptr;
    connectForm1(form);
    CaRReGa(form);
  }
};

void IdleTick(benchmark::State& state) {
  Stand stand;
  for (auto _ : state) stand.form.tick();
}
BENCHMARK(IdleTick);

void NextDay(benchmark::State& state) {
  Stand stand;
  stand.session.Settings.PeriodDays = 120;
  for (auto _ : state) {
    if (!stand.form.Command1.enabled()) {
      state.PauseTiming();
      stand.form.TiPo[16].setCaption("0");
      CaRReGa(stand.form);
      stand.platform.lines.clear();
      state.ResumeTiming();
    }
    nextDay(stand.form);
  }
}
BENCHMARK(NextDay);

}  // namespace
}  // namespace vendoria
