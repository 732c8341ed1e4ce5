// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/marcador.h"

namespace vendoria {

MarcaDor::MarcaDor(std::function<void(const std::string&)> enter)
    : Dialog("MarcaDor", "High Score"), enter_(std::move(enter)) {
  addArray(Label1);
  add(Text1, Command1);
  Command1.onClick = [this] { ok(); };
}

void MarcaDor::load() {
  // The typing cursor starts in the name box.
  setFocus(Text1);
}

void MarcaDor::ok() {
  // An empty callback, the constructor's default, is skipped, and the dialog closes either way.
  if (enter_) enter_(Text1.text());
  close();
}

}  // namespace vendoria
