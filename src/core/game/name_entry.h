// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace vendoria {
class Platform;
struct Session;

// The name entry of a record, modal. Its Ok hands the name to `enter`. While it is open,
// `session.ConfirmNameEntry` presses that Ok, so that a run ending meanwhile (a log-out, the
// terminal closed) stores the record under the name the box holds.
void showNameEntry(Platform& platform, Session& session,
                   std::function<void(const std::string& name)> enter);

}  // namespace vendoria
