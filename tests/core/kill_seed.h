// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <iostream>
#include <random>

namespace vendoria {

// The seed of a kill test's delays, printed first so that a failure can be replayed:
// VENDORIA_KILL_SEED=N draws the same delays again (where they land still varies).
inline unsigned killSeed() {
  const char* given = std::getenv("VENDORIA_KILL_SEED");
  const unsigned seed =
      given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  std::cout << "seed " << seed << std::endl;
  return seed;
}

}  // namespace vendoria
