// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of the calls between the program and its page, mirroring web/page_calls.h:
// every function the program calls (through page_calls.cpp) under the prototype of its C++
// side, imported from the module of its concern and joined here as window.Vendoria.page, where
// the program finds them by name. A module that lacks one fails the page's load (the import is
// not linked) rather than the middle of a game.
// Answered in page_calls.cpp itself: reportSkippedStep (the console), screenWidthPixels and
// screenHeightPixels (window.screen). The extras hear the rest through VendoriaExtras.hear
// (web/extras_bridge.cpp).
import {runTimer} from './clock.js';
import {
  buildWindow,
  focusControl,
  mirrorCaption,
  mirrorControl,
  removeBox,
  removeWindow,
  showBox,
  showWindow,
  textWidth
} from './desk.js';
import {
  beep,
  nameStorage,
  playSound,
  publishActions,
  takeEvent,
  Vendoria,
  waitEvent
} from './hub.js';
import {language, seed} from './locale.js';
import {removeStored, showLeftPage, writeStored} from './one_tab.js';
import {setStage} from './scale.js';
import {download, openLink, readStored, storageWorks} from './services.js';
import {showEndPage} from './start.js';

Object.assign(Vendoria.page, {
  // std::string nextEvent(): waitEvent() settles with the next input's length in UTF-8 bytes
  // once there is one (hub.js), and takeEvent() hands it over, its fields joined by
  // kFieldSeparator.
  waitEvent,
  takeEvent,

  // void setStage(int twipsPerPixel, int mainWidth, int mainHeight, int narrowWidth);
  setStage,  // scale.js

  // void buildWindow(const std::string& layoutJson);  (desk.js, drawn by windows.js)
  buildWindow,
  // void showWindow(const std::string& window);
  showWindow,
  // void removeWindow(const std::string& window);
  removeWindow,
  // void mirrorControl(const std::string& window, const std::string& control,
  //                    const std::string& stateJson);
  mirrorControl,
  // void mirrorCaption(const std::string& window, const std::string& caption);
  mirrorCaption,
  // void focusControl(const std::string& window, const std::string& control);
  focusControl,
  // double textWidth(const std::string& fontJson, const std::string& text);
  textWidth,
  // void runTimer(bool enabled);  (clock.js)
  runTimer,
  // void publishActions(const std::string& actionsJson);  (hub.js)
  publishActions,

  // void showBox(int id, const std::string& text, int style, const std::string& title,
  //              const std::string& look);  (desk.js, drawn by boxes.js)
  showBox,
  // void removeBox(int id);
  removeBox,

  // void beep();  void playSound(const std::string& name);  (hub.js: the 'beep' and 'clip'
  // hooks)
  beep,
  playSound,
  // bool openLink(const std::string& target);  (services.js)
  openLink,
  // void showEndPage();  (start.js)
  showEndPage,
  // void showLeftPage();  (one_tab.js)
  showLeftPage,

  // std::string readStored(const std::string& key, bool& found);  (services.js: null when
  // missing)
  readStored,
  // bool writeStored(const std::string& key, const std::string& value);  (one_tab.js: only
  // while the game is this tab's, else dropped)
  writeStored,
  // void removeStored(const std::string& key);  (one_tab.js)
  removeStored,
  // bool storageWorks();
  storageWorks,
  // void nameStorage(const std::string& prefix);  (hub.js: Vendoria.storageKey)
  nameStorage,
  // void download(const std::string& name, const std::string& base64);  (services.js)
  download,

  // std::string pageLanguage(bool afresh = false);  (locale.js)
  language,
  // std::optional<std::string> seedParameter();  (locale.js: null without one)
  seed,
});
