// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/extras_bridge.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "core/game/program.h"
#include "core/windows/form1_actions.h"
#include "web/extras_data.h"
#include "web/json_text.h"

// A page without the extras' script simply has none.
EM_JS(void, vd_extras_hear, (const char* what, const char* json), {
  const extras = globalThis.VendoriaExtras;
  if (extras) extras.hear(UTF8ToString(what), UTF8ToString(json));
});

namespace vendoria::web {
namespace {

void tell(const char* what, const std::string& json) {
  vd_extras_hear(what, json.c_str());
}

std::string mouseControls(Form1& form) {
  std::vector<std::string> names;
  for (const Control* control : form.controls())
    if (control->onClick || control->onMouseDown || control->onMouseUp)
      names.push_back(control->name());
  return jsonArray(names, [](const std::string& name) { return jsonString(name); });
}

// Those that work while a button or a finger is held on them.
std::string holdControls(Form1& form) {
  std::vector<std::string> names;
  for (const Control* control : form.controls())
    if (control->onMouseDown) names.push_back(control->name());
  return jsonArray(names, [](const std::string& name) { return jsonString(name); });
}

void tellSound(const Form1& form) {
  tell("sound", form.session.SoundOn ? "true" : "false");
}

void tellHistory(const Form1& form) {
  tell("history", historyJson(form.session.History.days(), form.locale));
}

}  // namespace

void attachExtras(Program& program) {
  auto shown = std::move(program.onMainWindowLoaded);
  program.onMainWindowLoaded = [shown = std::move(shown)](Form1& form) {
    if (shown) shown(form);
    tell("mouse", mouseControls(form));
    tell("holds", holdControls(form));
    tell("historyLook", historyLookJson());
    tell("guideName", jsonString(kGuidePageName));
    tellSound(form);
    tellHistory(form);
    // The menu's check mark follows the switch, whoever turned it.
    auto switched = std::move(form.onSoundSwitch);
    form.onSoundSwitch = [&form, switched = std::move(switched)](bool on) {
      if (switched) switched(on);
      tellSound(form);
      tell("soundSign", jsonString(on ? kSoundOnSign : kSoundOffSign));
    };
    // The history's one observer: nothing else in the browser watches it.
    form.session.History.onChange = [&form] { tellHistory(form); };
  };
}

}  // namespace vendoria::web
