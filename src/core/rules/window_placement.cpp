// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/window_placement.h"

#include <limits>
#include <optional>
#include <string>

#include "core/model/number_text.h"
#include "core/platform/attempt.h"
#include "core/windows/form1.h"

namespace vendoria {
namespace {

inline constexpr const char* kQuitQuestion = "Você quer realmente encerrar o jogo atual?";

// A stored coordinate read the locale's way; a text that is not a number, or a number no
// window coordinate can hold, gives nothing and the current coordinate stays.
std::optional<float> storedCoordinate(Form1& form, const char* key, const char* fallback) {
  const std::string text =
      form.platform.readSetting(Placement::Application, Placement::Section, key, fallback);
  const auto value = parseNumber(text, form.locale);
  if (!value || *value > std::numeric_limits<float>::max() ||
      *value < -std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

void RestoreWindowPosition(Form1& form) {
  attempt(form.platform, [&] {
    if (const auto top = storedCoordinate(form, Placement::TopKey, Placement::DefaultTop))
      form.setTop(*top);
  });
  attempt(form.platform, [&] {
    if (const auto left = storedCoordinate(form, Placement::LeftKey, Placement::DefaultLeft))
      form.setLeft(*left);
  });
  attempt(form.platform, [&] {
    const double height = form.platform.screenTwips().height;
    if (form.top() < 0 || form.top() > height - Placement::KeepHeight)
      form.setTop(Placement::FallbackTop);
  });
  attempt(form.platform, [&] {
    const int width = form.platform.screenTwips().width;
    if (form.left() < 0 || form.left() > static_cast<double>(width) - Placement::KeepWidth)
      form.setLeft(static_cast<float>(width / 2));
  });
}

void SaveWindowPosition(Form1& form) {
  if (form.windowState() != WindowState::Normal) return;
  attempt(form.platform, [&] {
    form.platform.writeSetting(Placement::Application, Placement::Section, Placement::TopKey,
                               plainSingle(form.top(), form.locale));
  });
  attempt(form.platform, [&] {
    form.platform.writeSetting(Placement::Application, Placement::Section, Placement::LeftKey,
                               plainSingle(form.left(), form.locale));
  });
}

void closeMainWindow(Form1& form) {
  attempt(form.platform, [&] { SaveWindowPosition(form); });
  form.platform.endProgram();
}

void quitAfterConfirmation(Form1& form) {
  const int answer = form.platform.showMessage(kQuitQuestion, MessageStyle::YesNoCancelQuestion);
  if (std::to_string(answer) != "6") return;
  closeMainWindow(form);
}

}  // namespace vendoria
