// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/window_placement.h"

#include <limits>
#include <optional>
#include <string>

#include "core/model/number_text.h"
#include "core/model/stored_names.h"
#include "core/platform/attempt.h"
#include "core/rules/period_keeping.h"
#include "core/windows/form1_displays.h"

namespace vendoria {
namespace {

inline constexpr const char* kQuitQuestion = "Você quer realmente encerrar o jogo atual?";

// A stored coordinate read the locale's way; a text that is not a number, or a number no
// window coordinate can hold, gives nothing and the current coordinate stays.
std::optional<float> storedCoordinate(Stand& stand, const char* key, const char* fallback) {
  const std::string text = stand.platform.readSetting(StoredNames::Organisation,
                                                      StoredNames::Application, key, fallback);
  const auto value = parseNumber(text, stand.locale);
  // A double outside float's finite range is refused here, before the cast below, because
  // converting such a value to float is undefined; any text parseNumber rejects is refused too.
  if (!value || *value > std::numeric_limits<float>::max() ||
      *value < -std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

void RestoreWindowPosition(Stand& stand) {
  // The stored places are applied before the two checks so that the checks test the restored
  // coordinates; each of the four steps runs in its own attempt call.
  attempt(stand.platform, [&] {
    if (const auto top = storedCoordinate(stand, StoredNames::TopKey, Placement::DefaultTop))
      moveWindowTop(stand, *top);
  });
  attempt(stand.platform, [&] {
    if (const auto left = storedCoordinate(stand, StoredNames::LeftKey, Placement::DefaultLeft))
      moveWindowLeft(stand, *left);
  });
  attempt(stand.platform, [&] {
    const double height = stand.platform.screenTwips().height;
    // Example: on a screen 11520 twips high, tops from 0 to 11220 stay; a stored top of 11400, or
    // any negative top, becomes FallbackTop, 390.
    if (windowTop(stand) < 0 || windowTop(stand) > height - Placement::KeepHeight)
      moveWindowTop(stand, Placement::FallbackTop);
  });
  attempt(stand.platform, [&] {
    const int width = stand.platform.screenTwips().width;
    if (windowLeft(stand) < 0 ||
        windowLeft(stand) > static_cast<double>(width) - Placement::KeepWidth)
      moveWindowLeft(stand, static_cast<float>(width / 2));
  });
}

void SaveWindowPosition(Stand& stand) {
  // A minimised or maximised window writes nothing, so the place last stored from the normal state
  // stays.
  if (!windowNormal(stand)) return;
  attempt(stand.platform, [&] {
    stand.platform.writeSetting(StoredNames::Organisation, StoredNames::Application,
                                StoredNames::TopKey, plainSingle(windowTop(stand), stand.locale));
  });
  attempt(stand.platform, [&] {
    stand.platform.writeSetting(StoredNames::Organisation, StoredNames::Application,
                                StoredNames::LeftKey, plainSingle(windowLeft(stand), stand.locale));
  });
}

void closeMainWindow(Stand& stand) {
  attempt(stand.platform, [&] { SaveWindowPosition(stand); });
  attempt(stand.platform, [&] { keepRunningPeriod(stand); });
  // The program ends only after the save and the period step have each run, in that order.
  stand.platform.endProgram();
}

void quitAfterConfirmation(Stand& stand) {
  const int answer = stand.platform.showMessage(kQuitQuestion, MessageStyle::YesNoCancelQuestion);
  // Only Yes closes; No and Cancel both leave the game running.
  if (answer != Answer::Yes) return;
  closeMainWindow(stand);
}

}  // namespace vendoria
