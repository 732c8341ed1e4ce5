// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario driver's script reader with the whole game behind it: any script runs to its
// end without a crash, a hang or a leak. The ticks of one `tick` command are capped so that
// one input stays short.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_folder.h"
#include "script_runner.h"

namespace {

constexpr long kMostTicksPerCommand = 200;

// Discards the transcript.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The game reads and writes its high-score file in the working folder.
  if (::chdir(vendoria::fuzzFolder().c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each input starts from an empty folder, as a scenario does.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec))
    std::filesystem::remove_all(entry.path(), ec);
  NullBuffer discard;
  std::ostream out(&discard);
  vendoria::ScriptRunner runner(out);
  runner.setMostTicks(kMostTicksPerCommand);
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  runner.run(script);
  return 0;
}
