// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario driver's script reader with the whole game behind it: any script runs to its
// end without a crash, a hang or a leak. The ticks of one `tick` command are capped so that
// one input stays short.
#include <cstdint>
#include <sstream>
#include <string>

#include "core/model/stored_names.h"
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each input starts from an empty folder, as a scenario does.
  std::error_code ec;
  const std::filesystem::path folder = vendoria::fuzzFolder();
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    std::filesystem::remove_all(entry.path(), ec);
  NullBuffer discard;
  std::ostream out(&discard);
  vendoria::ScriptRunner runner(out, (folder / vendoria::StoredNames::HighScoreFile).string());
  runner.setMostTicks(kMostTicksPerCommand);
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  runner.run(script);
  return 0;
}
