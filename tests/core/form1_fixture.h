// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include "core/game/form1_events.h"
#include "core/model/random_source.h"
#include "core/platform/scripted_platform.h"
#include "core/windows/form1.h"

namespace vendoria {

// The draw r for which Int(n × r) is k.
inline double drawFor(int k, int n) {
  return (k + 0.5) / n;
}

// A main window on the scripted platform, with nothing loaded: tests set the state they need
// and queue the draws and answers they expect.
class Form1Test : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Session session;
  RandomSource random = RandomSource::fromSeed(1);
  Form1 form{session, platform, random, LocaleFacts::ptBR()};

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
  // The platform's transcript since the last call.
  std::vector<std::string> takeLines() {
    auto lines = std::move(platform.lines);
    platform.lines.clear();
    return lines;
  }
};

}  // namespace vendoria
