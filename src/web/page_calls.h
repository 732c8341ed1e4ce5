// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "web/page_fields.h"

namespace vendoria::web {

// The calls between the program and its page (the object Vendoria.page, whose every function
// site/page_calls.js lists under its prototype here). The page only ever queues input; the
// program takes it with nextEvent(), the one call that waits.

// The next queued input, its fields joined by kFieldSeparator ("click", window, control).
std::string nextEvent();

// The twips in a CSS pixel and the main window's client size (twips): the page scales every
// window alike so that the main window fits the browser's; on a phone held upright, so that the
// main window's narrow arrangement (`narrowWidth` wide) fills its width.
void setStage(int twipsPerPixel, int mainWidth, int mainHeight, int narrowWidth);

// A window's elements from its layout (JSON, see layout_json.h), not yet on the page; shown
// and removed by name.
void buildWindow(const std::string& layoutJson);
void showWindow(const std::string& window);
void removeWindow(const std::string& window);
void mirrorControl(const std::string& window, const std::string& control,
                   const std::string& stateJson);
void mirrorCaption(const std::string& window, const std::string& caption);
void focusControl(const std::string& window, const std::string& control);
// How wide the page draws `text` in a font (JSON, as in a layout), in CSS pixels.
double textWidth(const std::string& fontJson, const std::string& text);
void runTimer(bool enabled);
void publishActions(const std::string& actionsJson);

// A message box of `style`; `look` is its icon, buttons and Esc's answer (layout_json.h:
// boxStyleJson), the first button the default one.
void showBox(int id, const std::string& text, int style, const std::string& title,
             const std::string& look);
void removeBox(int id);

void beep();
void playSound(const std::string& name);
// False when the browser refused to open it (a blocked pop-up).
bool openLink(const std::string& target);
void showEndPage();
// The game went to another tab: the page says so and offers to take it back.
void showLeftPage();
void reportSkippedStep(const std::string& why);

// The browser's storage; `found` tells a missing key from an empty value.
std::string readStored(const std::string& key, bool& found);
// False when the browser would not keep it (storage full or switched off).
bool writeStored(const std::string& key, const std::string& value);
void removeStored(const std::string& key);
// False when the browser's storage cannot be opened or takes no write at all.
bool storageWorks();
// Every key the page keeps in the browser's storage begins with `prefix`: called first.
void nameStorage(const std::string& prefix);
// The browser saves `base64`'s bytes as the file `name`.
void download(const std::string& name, const std::string& base64);

// The browser's language and its number conventions (web/page_locale.h); `afresh`: worked out
// again, not taken from what the page kept.
std::string pageLanguage(bool afresh = false);
// The address's ?seed=, none without one.
std::optional<std::string> seedParameter();
int screenWidthPixels();
int screenHeightPixels();

}  // namespace vendoria::web
