// SPDX-License-Identifier: GPL-3.0-or-later

// The kept period's reader: any text is read whole or refused, a text it reads is the one
// text the writer gives for that period, and a period it reads can be continued and played.
#include <cstdint>
#include <fstream>
#include <string>

#include "core/game/program.h"
#include "core/model/stored_names.h"
#include "core/platform/kept_period.h"
#include "core/platform/scripted_platform.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vendoria;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto period = readKeptPeriodText(text);
  if (!period) return 0;
  FUZZ_CHECK(keptPeriodText(*period) == text);

  // Continued through the program's start, then a day and the moves that read the state.
  const auto table = fuzzFolder() / StoredNames::HighScoreFile;
  std::ofstream(fuzzFolder() / StoredNames::KeptPeriodFile, std::ios::binary) << text;
  ScriptedPlatform platform;
  RandomSource random = RandomSource::fromSeed(1);
  Program program(platform, random, LocaleFacts::ptBR());
  program.session.HighScoreFile = table.string();
  platform.queueAnswer(Answer::Yes);
  program.start();
  Form1* form = program.mainWindow();
  FUZZ_CHECK(form && form->TiPo[16].caption() == period->Displays.Day);
  form->Command9.click();
  form->Command5.click();
  form->Image1[4].click();
  form->Command1.click();
  form->Command4.click();
  return 0;
}
