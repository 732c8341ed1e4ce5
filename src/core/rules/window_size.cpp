// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/window_size.h"

#include <algorithm>
#include <string>

#include "core/model/stored_names.h"

namespace vendoria {

std::optional<int> storedWindowSize(Storage& storage) {
  const std::string text = storage.readSetting(StoredNames::Organisation, StoredNames::Application,
                                               StoredNames::WindowSizeKey, "");
  // The text must equal a size's decimal form exactly: "150" matches, while "150.0", " 150" or an
  // empty text give nothing.
  for (int percent : WindowSize::Percents)
    if (text == std::to_string(percent)) return percent;
  return std::nullopt;
}

void storeWindowSize(Storage& storage, int percent) {
  storage.writeSetting(StoredNames::Organisation, StoredNames::Application,
                       StoredNames::WindowSizeKey, std::to_string(percent));
}

int windowSizeFitting(ScreenTwips screen, ScreenTwips window) {
  // Starting at 100 makes 100 the answer even when no size fits. Example: screen 19200 by 10800,
  // client 9000 by 6000: 200 needs 18240 by 12600, too tall; 150 needs 13740 by 9600 and fits, so
  // 150.
  int best = WindowSize::Percents.front();
  for (int percent : WindowSize::Percents) {
    // In 64 bits: a screen's twips times a percentage may not fit an int.
    const auto fits = [percent](long long client, int frame, int room) {
      return client * percent / 100 + frame <= room;
    };
    if (fits(window.width, WindowSize::FrameWidth, screen.width) &&
        fits(window.height, WindowSize::FrameHeight, screen.height))
      best = std::max(best, percent);
  }
  return best;
}

int startingWindowSize(Storage& storage, ScreenTwips screen, ScreenTwips window) {
  // value_or's argument is evaluated before the call, so the fitting size is computed even when a
  // stored one is found.
  return storedWindowSize(storage).value_or(windowSizeFitting(screen, window));
}

}  // namespace vendoria
