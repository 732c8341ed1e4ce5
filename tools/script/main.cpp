// SPDX-License-Identifier: GPL-3.0-or-later

// vendoria-script: plays the game headless from a script and prints a transcript.
//   vendoria-script [SCRIPT]     reads standard input when no file is named
#include <fstream>
#include <iostream>

#include "script_runner.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: vendoria-script [SCRIPT]\n";
    return 2;
  }
  vendoria::ScriptRunner runner(std::cout);
  if (argc == 2) {
    std::ifstream file(argv[1]);
    if (!file) {
      std::cerr << "vendoria-script: cannot read " << argv[1] << "\n";
      return 2;
    }
    runner.run(file);
  } else {
    runner.run(std::cin);
  }
  return 0;
}
