// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string_view>

namespace vendoria {

// Replaces the first head.size() bytes of `file` with `head`, keeping every byte after them
// (a missing file is created). A link is followed to the file it names. False when the file
// could not be updated; it is then as it was.
//
// The new content is written to a temporary file beside the old one, with the old file's
// permissions, owner and group where the system allows, and renamed over it, so that the file
// is always either the old content or the new. The kept bytes are copied a block at a time and
// holes stay holes. Where no new file can take its place (a shared folder with the sticky bit
// refuses the rename, a folder is not writable, a full disk) or the new file cannot take the
// old one's owner and group (someone else's file), but the file itself is writable, the head
// is written in place and flushed.
//
// A file that is not a regular file, or that cannot be opened for reading and writing, is left
// alone. Temporary files of this name left by a writer that was killed are removed first.
bool updateFileHead(const std::filesystem::path& file, std::string_view head);

// Replaces the whole of `file` with `content` the same way, always through a new file renamed
// over the old one, so that it is the old content or the new and never a mix. False when that
// cannot be done; the file is then as it was.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

// Writes `content` over the regular file `file` in place and cuts it there, for a folder that
// takes no new file: a write cut off midway may leave a mix of old and new. A link is not
// followed. False when the file is not a regular file open to writing, or the write fails.
bool overwriteFile(const std::filesystem::path& file, std::string_view content);

// What updateFileHead would find at `file` for a head of `length` bytes, learned without
// writing to it.
enum class HeadTarget {
  Missing,   // nothing of that name: a new file is made
  Holds,     // a regular file open to writing that holds `length` bytes or more
  Short,     // a regular file open to writing, shorter than that
  ReadOnly,  // a regular file that cannot be opened for writing: never written
  NotAFile,  // anything else (a folder, a pipe, a link to nothing): never written
};
HeadTarget headTargetOf(const std::filesystem::path& file, std::size_t length);

}  // namespace vendoria
