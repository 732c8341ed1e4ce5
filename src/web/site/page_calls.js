// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of the calls between the program and its page, mirroring web/page_calls.h:
// every function the program calls (through page_calls.cpp) under the prototype of its C++
// side. Each is made by the script of its concern (in VendoriaHub.calls) and joined here as
// Vendoria.page; a page that lacks one fails at its load rather than in the middle of a game.
// Answered in page_calls.cpp itself: reportSkippedStep (the console), screenWidthPixels and
// screenHeightPixels (window.screen). The extras hear the rest through VendoriaExtras.hear
// (web/extras_bridge.cpp).
'use strict';

(function() {
const made = VendoriaHub.calls;
const call = (name) => {
  if (typeof made[name] !== 'function') throw new Error('vendoria: the page has no ' + name);
  return made[name];
};

Object.assign(Vendoria.page, {
  // std::string nextEvent(): waitEvent() settles with the next input's length in UTF-8 bytes
  // once there is one (hub.js), and takeEvent() hands it over, its fields joined by
  // kFieldSeparator.
  waitEvent: call('waitEvent'),
  takeEvent: call('takeEvent'),

  // void setStage(int twipsPerPixel, int mainWidth, int mainHeight, int narrowWidth);
  setStage: call('setStage'),  // scale.js

  // void buildWindow(const std::string& layoutJson);  (desk.js, drawn by windows.js)
  buildWindow: call('buildWindow'),
  // void showWindow(const std::string& window);
  showWindow: call('showWindow'),
  // void removeWindow(const std::string& window);
  removeWindow: call('removeWindow'),
  // void mirrorControl(const std::string& window, const std::string& control,
  //                    const std::string& stateJson);
  mirrorControl: call('mirrorControl'),
  // void mirrorCaption(const std::string& window, const std::string& caption);
  mirrorCaption: call('mirrorCaption'),
  // void focusControl(const std::string& window, const std::string& control);
  focusControl: call('focusControl'),
  // double textWidth(const std::string& fontJson, const std::string& text);
  textWidth: call('textWidth'),
  // void runTimer(bool enabled);  (clock.js)
  runTimer: call('runTimer'),
  // void publishActions(const std::string& actionsJson);  (hub.js)
  publishActions: call('publishActions'),

  // void showBox(int id, const std::string& text, int style, const std::string& title,
  //              const std::string& look);  (desk.js, drawn by boxes.js)
  showBox: call('showBox'),
  // void removeBox(int id);
  removeBox: call('removeBox'),

  // void beep();  void playSound(const std::string& name);  (hub.js: the 'beep' and 'clip'
  // hooks)
  beep: call('beep'),
  playSound: call('playSound'),
  // bool openLink(const std::string& target);  (services.js)
  openLink: call('openLink'),
  // void showEndPage();  (start.js)
  showEndPage: call('showEndPage'),
  // void showLeftPage();  (one_tab.js)
  showLeftPage: call('showLeftPage'),

  // std::string readStored(const std::string& key, bool& found);  (services.js: null when
  // missing)
  readStored: call('readStored'),
  // bool writeStored(const std::string& key, const std::string& value);
  writeStored: call('writeStored'),
  // void removeStored(const std::string& key);
  removeStored: call('removeStored'),
  // bool storageWorks();
  storageWorks: call('storageWorks'),
  // void nameStorage(const std::string& prefix);  (hub.js: Vendoria.storageKey)
  nameStorage: call('nameStorage'),
  // void download(const std::string& name, const std::string& base64);  (services.js)
  download: call('download'),

  // std::string pageLanguage(bool afresh = false);  (locale.js)
  language: call('language'),
  // std::optional<std::string> seedParameter();  (locale.js: null without one)
  seed: call('seed'),
});
})();
