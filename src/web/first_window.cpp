// SPDX-License-Identifier: GPL-3.0-or-later

// Writes to OUTPUT.json the setup window as the program first shows it, for the page to draw
// while the program is still loading: the stage, the window's layout JSON, every control's state
// JSON and the storage's prefix, as one JSON object (the build writes it into the page). The
// setup window depends on nothing stored, so the same drawing serves every start on which no
// message box comes first.

#include <cstdio>
#include <string>

#include "core/controls/look.h"
#include "core/model/game_settings.h"
#include "core/model/stored_names.h"
#include "core/platform/scripted_platform.h"
#include "core/windows/dialog_hints.h"
#include "core/windows/form1_layout.h"
#include "core/windows/form3.h"
#include "core/windows/form3_layout.h"
#include "core/windows/narrow_layouts.h"
#include "web/json_text.h"
#include "web/layout_json.h"

using namespace vendoria;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: first_window OUTPUT.json\n");
    return 2;
  }
  ScriptedPlatform platform;
  GameSettings settings;
  Form3 setup(settings, platform, [] {});
  const WindowLayout& layout = form3_layout::kWindow;
  web::JsonObject states;
  for (const ControlPlace& row : layout.controls) {
    const Control* control = setup.find(row.name);
    if (!control) {
      std::fprintf(stderr, "the setup window has no control %s\n", std::string(row.name).c_str());
      return 1;
    }
    states.raw(row.name, web::controlStateJson(*control));
  }
  const std::string json =
      web::JsonObject{}
          .raw("stage", "[" + std::to_string(kTwipsPerPixel) + "," +
                            std::to_string(form1_layout::kWindow.clientWidth) + "," +
                            std::to_string(form1_layout::kWindow.clientHeight) + "," +
                            std::to_string(narrowLayout("Form1")->clientWidth) + "]")
          .raw("layout", web::layoutJson(layout, setup.caption(), true, dialogHints(setup.name()),
                                         narrowLayout(setup.name())))
          .raw("states", states.str())
          .text("storagePrefix", StoredNames::keyPrefix())
          .str();
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out || std::fprintf(out, "%s\n", json.c_str()) < 0 || std::fclose(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
