// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/high_score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/model/windows1252.h"

namespace vendoria {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kRecord = kHighScoreNameLength;
constexpr std::size_t kScoresAt = 5 * kRecord;

// The first 250 bytes of the file, zero beyond its end; empty when it cannot be read. Only a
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

bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Creates a new file beside `target` under a name of its own; the mode is narrowed by the
// process's umask as for any new file. -1 when none can be made.
int createBeside(const fs::path& target, std::string& name) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folder / (stem + "." + std::to_string(attempt))).string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes `content` to a new file beside `target` and renames it over `target`, so that the
// file is always either the old table or the new one. `mode`: the old file's permissions.
bool replaceFile(const fs::path& target, const std::string& content, std::optional<mode_t> mode) {
  std::string temporary;
  const int fd = createBeside(target, temporary);
  if (fd < 0) return false;
  bool ok = writeAll(fd, content) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  if (ok) {
    fs::rename(temporary, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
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

void LoadHighScores(HighScoreTable& table, const fs::path& file) {
  if (const auto bytes = readRecords(file)) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      table[i].Name = fromWindows1252(std::string_view(*bytes).substr(i * kRecord, kRecord));
      table[i].Score = readScore(*bytes, kScoresAt + i * kRecord);
    }
  }
  if (RepairHighScores(table)) SaveHighScores(table, file);
}

bool SaveHighScores(const HighScoreTable& table, const fs::path& file) {
  if (file.empty()) return false;
  std::error_code ec;
  fs::path target = file;
  // Write through a link to the file it names rather than replacing the link.
  if (fs::is_symlink(file, ec)) {
    target = fs::canonical(file, ec);
    if (ec) return false;
  }
  std::string content = highScoreRecords(table);
  std::optional<mode_t> mode;
  const auto status = fs::status(target, ec);
  if (fs::exists(status)) {
    // The old file must be one that could be updated in place: a read-only file stays
    // read-only, and bytes past 250 that cannot be read could not be kept.
    if (!fs::is_regular_file(status)) return false;
    std::fstream old(target, std::ios::binary | std::ios::in | std::ios::out);
    if (!old) return false;
    const std::string existing{std::istreambuf_iterator<char>(old), {}};
    if (old.bad()) return false;
    if (existing.size() > kHighScoreFileSize) content += existing.substr(kHighScoreFileSize);
    mode = static_cast<mode_t>(status.permissions() & fs::perms::mask);
  }
  return replaceFile(target, content, mode);
}

}  // namespace vendoria
