// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/name_entry.h"

#include "core/model/game_settings.h"
#include "core/platform/platform.h"
#include "core/windows/marcador.h"

namespace vendoria {

void showNameEntry(Platform& platform, Session& session,
                   std::function<void(const std::string&)> enter) {
  MarcaDor entry(std::move(enter));
  // Declared after entry, confirming is destroyed before it, even if showModal throws, so
  // ConfirmNameEntry is cleared while the entry it presses still exists.
  struct Confirming {
    Session& session;
    ~Confirming() { session.ConfirmNameEntry = nullptr; }
  } confirming{session};
  session.ConfirmNameEntry = [&entry] {
    // A box already closed is not pressed again.
    if (!entry.closed()) entry.Command1.click();
  };
  platform.showModal(entry);
}

}  // namespace vendoria
