// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_events.h"

#include "web/page_fields.h"

namespace vendoria::web {

// A static empty string backs out-of-range indexes, so the returned reference stays valid after
// the call.
const std::string& PageEvent::field(std::size_t index) const {
  static const std::string kNone;
  return index < fields.size() ? fields[index] : kNone;
}

// splitFields always yields at least one field, so front() is safe. For example, click, window,
// control meets click's least of three fields and keeps two after the name is dropped.
std::optional<PageEvent> parsePageEvent(const std::string& joined) {
  std::vector<std::string> fields = splitFields(joined);
  for (const PageEventKind& kind : kPageEvents) {
    if (kind.name != fields.front()) continue;
    if (fields.size() < kind.leastFields) return std::nullopt;
    fields.erase(fields.begin());
    return PageEvent{&kind, std::move(fields)};
  }
  return std::nullopt;
}

}  // namespace vendoria::web
