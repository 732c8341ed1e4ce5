// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score file: any bytes load as a repaired table, and load, an entry, save and load
// again give back the same table with every byte past the table where it was.
//
// Input: byte 0, a hole of that many 4 KiB blocks (with one byte after it) appended to the
// file; bytes 1-4, a score to enter (little-endian); byte 5, the length of the name that
// follows; then the file's own bytes.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "core/model/windows1252.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"

namespace vendoria {
namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

bool sameTable(const HighScoreTable& a, const HighScoreTable& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Name != b[i].Name || a[i].Score != b[i].Score) return false;
  return true;
}

}  // namespace
}  // namespace vendoria

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vendoria;
  if (size < 6) return -1;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t holeBlocks = static_cast<unsigned char>(input[0]);
  std::uint32_t score = 0;
  for (int i = 0; i < 4; ++i) score |= static_cast<std::uint32_t>(data[1 + i]) << (8 * i);
  const std::size_t nameLength = std::min<std::size_t>(data[5], size - 6);
  const std::string name(input.substr(6, nameLength));
  const std::string_view bytes = input.substr(6 + nameLength);
  std::string content(bytes);
  if (holeBlocks > 0) content += std::string(holeBlocks * 4096, '\0') + "z";

  const auto file = fuzzFolder() / StoredNames::HighScoreFile;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The hole as a hole, with the byte after it.
    if (holeBlocks > 0) out.seekp(static_cast<std::streamoff>(content.size() - 1)) << "z";
  }
  std::string records = content.substr(0, std::min(content.size(), kHighScoreFileSize));
  records.resize(kHighScoreFileSize, '\0');
  const std::string tail = content.size() > kHighScoreFileSize ? content.substr(250) : "";

  // Any bytes load; an entry at or above the floor is taken as the file holds it.
  HighScoreTable table;
  FUZZ_CHECK(LoadHighScores(table, file));
  bool repaired = false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    FUZZ_CHECK(table[i].Score >= kHighScoreFloor);
    std::uint32_t stored = 0;
    for (std::size_t b = 0; b < 4; ++b)
      stored |= static_cast<std::uint32_t>(static_cast<unsigned char>(records[125 + i * 25 + b]))
                << (8 * b);
    const auto was = static_cast<std::int32_t>(stored);
    repaired = repaired || was < kHighScoreFloor;
    if (was >= kHighScoreFloor) {
      FUZZ_CHECK(table[i].Score == was);
      FUZZ_CHECK(toWindows1252(table[i].Name) == records.substr(i * 25, 25));
    }
  }
  FUZZ_CHECK(readAll(file) == (repaired ? highScoreRecords(table) + tail : content));

  InsertHighScore(table, name, static_cast<std::int32_t>(score));
  FUZZ_CHECK(SaveHighScores(table, file));
  FUZZ_CHECK(readAll(file) == highScoreRecords(table) + tail);

  HighScoreTable again;
  FUZZ_CHECK(LoadHighScores(again, file));
  FUZZ_CHECK(sameTable(again, table));
  FUZZ_CHECK(readAll(file) == highScoreRecords(table) + tail);
  return 0;
}
