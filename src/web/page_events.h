// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendoria::web {

// The input the page queues for the program (Vendoria.send), one kind a row of kPageEvents.
enum class PageEventType {
  Answer,  // answer, box id, answer: a message box's button
  Tick,    // tick: the main window's timer
  Click,   // click, window, control
  Down,    // down, window, control[, button]: 0 left, 1 middle, 2 right
  Up,      // up, window, control[, button]
  Move,    // move, window, control (or the window's own name for its bare surface)
  Text,    // text, window, control, value: a text box's new text
  Close,   // close, window: its title bar's close button
  Key,     // key, down|up|press, NumpadAdd or a character
  Sound,   // sound, 1|0: the sound switch
  Import,  // import, base64: a high-score table brought in
  Export,  // export: the table asked for as a file
  Leave,   // leave: another tab of the site takes the game over
  Ended,   // ended: the page has ended and queues nothing more
};

struct PageEventKind {
  std::string_view name;
  PageEventType type;
  std::size_t leastFields;  // the name included
  // A move of the player's: the running period is kept once it has run to its end.
  bool playerMove;
};

inline constexpr PageEventKind kPageEvents[] = {
    {"answer", PageEventType::Answer, 3, false}, {"tick", PageEventType::Tick, 1, false},
    {"click", PageEventType::Click, 3, true},    {"down", PageEventType::Down, 3, true},
    {"up", PageEventType::Up, 3, true},          {"move", PageEventType::Move, 3, false},
    {"text", PageEventType::Text, 4, true},      {"close", PageEventType::Close, 2, true},
    {"key", PageEventType::Key, 3, true},        {"sound", PageEventType::Sound, 2, true},
    {"import", PageEventType::Import, 2, true},  {"export", PageEventType::Export, 1, false},
    {"leave", PageEventType::Leave, 1, false},   {"ended", PageEventType::Ended, 1, false},
};

struct PageEvent {
  const PageEventKind* kind;
  // The fields after the name.
  std::vector<std::string> fields;
  PageEventType type() const { return kind->type; }
  // The field at `index`, or empty where the page sent fewer.
  const std::string& field(std::size_t index) const;
};

// One queued input as kFieldSeparator joined it; none for a kind the program does not know or
// one with fewer fields than its kind takes.
std::optional<PageEvent> parsePageEvent(const std::string& joined);

}  // namespace vendoria::web
