// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/high_score_file.h"

#include <cstdint>
#include <fstream>
#include <optional>

#include "core/model/file_update.h"
#include "core/model/windows1252.h"

namespace vendoria {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kRecord = kHighScoreNameLength;
constexpr std::size_t kScoresAt = 5 * kRecord;

// The first 250 bytes of the file, zero beyond its end; none when it cannot be read. Only a
// regular file is opened: a folder or a pipe of that name must not hang or fail the load.
std::optional<std::string> readRecords(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(kHighScoreFileSize, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Nothing of that name, so nothing to lose. Any other failure to learn what is there (a
// folder that may not be searched, say) counts as a file that cannot be read.
bool missing(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::symlink_status(file, ec);
  if (status.type() == fs::file_type::not_found) return true;
  if (fs::is_symlink(status)) return !fs::exists(fs::status(file, ec)) && !ec;
  return false;
}

std::int32_t readScore(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(value);
}

void writeScore(std::string& bytes, std::size_t at, std::int32_t score) {
  const auto value = static_cast<std::uint32_t>(score);
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A C0 or C1 control character, or DEL: never part of a name the game wrote (the code page's
// undefined bytes read as C1 controls).
bool holdsControl(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

std::string highScoreRecords(const HighScoreTable& table) {
  std::string bytes(kHighScoreFileSize, '\0');
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::string name = toWindows1252(table[i].Name);
    name.resize(kRecord, ' ');
    bytes.replace(i * kRecord, kRecord, name);
    writeScore(bytes, kScoresAt + i * kRecord, table[i].Score);
  }
  return bytes;
}

HighScoreTable tableFromRecords(std::string_view records) {
  std::string bytes(records.substr(0, kHighScoreFileSize));
  bytes.resize(kHighScoreFileSize, '\0');
  HighScoreTable table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].Name = fromWindows1252(std::string_view(bytes).substr(i * kRecord, kRecord));
    table[i].Score = readScore(bytes, kScoresAt + i * kRecord);
  }
  return table;
}

bool LoadHighScores(HighScoreTable& table, const fs::path& file) {
  const auto bytes = readRecords(file);
  if (bytes) table = tableFromRecords(*bytes);
  const bool readable = bytes || missing(file);
  // A table that could not be read is still there: the defaults must not take its place.
  if (!RepairHighScores(table) || !readable) return readable;
  // A link may name any file of the player's; one that is not already a table is not ours to
  // repair, so it is left as one that cannot be read.
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    table = HighScoreTable{};
    RepairHighScores(table);
    return false;
  }
  SaveHighScores(table, file);
  return true;
}

bool SaveHighScores(const HighScoreTable& table, const fs::path& file) {
  if (file.empty()) return false;
  return updateFileHead(file, highScoreRecords(table));
}

std::optional<HighScoreTable> keptTableFromBytes(std::string_view bytes) {
  if (bytes.size() < kHighScoreFileSize) return std::nullopt;
  const std::string_view head = bytes.substr(0, kHighScoreFileSize);
  HighScoreTable table = tableFromRecords(head);
  if (highScoreRecords(table) != head) return std::nullopt;
  for (const HighScoreEntry& entry : table)
    if (holdsControl(entry.Name)) return std::nullopt;
  if (RepairHighScores(table)) return std::nullopt;
  return table;
}

}  // namespace vendoria
