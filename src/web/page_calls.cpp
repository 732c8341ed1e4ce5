// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_calls.h"

#include <emscripten.h>

#include <vector>

// Strings leave the page as a length first and then into a buffer of that size, so that the
// page never allocates in the program's memory while the program waits.

#ifdef VENDORIA_PAGE_SUSPENDS
// A promise: the browser suspends the program on it (suspend.js wraps this import).
EM_JS(int, vd_wait_event, (), { return Vendoria.page.waitEvent(); });
#else
// Without the suspending build, Emscripten's async import awaits the page's promise itself. In
// either build, nextEvent passes the returned int to taken as the event's length, and
// vd_take_event then copies the text.
EM_ASYNC_JS(int, vd_wait_event, (), { return await Vendoria.page.waitEvent(); });
#endif
// stringToUTF8 writes at most size bytes, including its terminating NUL, which is why taken
// allocates the length plus one.
EM_JS(void, vd_take_event, (char* buffer, int size),
      { stringToUTF8(Vendoria.page.takeEvent(), buffer, size); });
EM_JS(void, vd_set_stage, (int twipsPerPixel, int width, int height, int narrowWidth),
      { Vendoria.page.setStage(twipsPerPixel, width, height, narrowWidth); });
// The layout crosses as text and is parsed with JSON.parse on the page's side, as are the other
// JSON arguments below.
EM_JS(void, vd_build_window, (const char* json),
      { Vendoria.page.buildWindow(JSON.parse(UTF8ToString(json))); });
EM_JS(void, vd_show_window, (const char* name), { Vendoria.page.showWindow(UTF8ToString(name)); });
EM_JS(void, vd_remove_window, (const char* name),
      { Vendoria.page.removeWindow(UTF8ToString(name)); });
EM_JS(void, vd_mirror_control, (const char* window, const char* control, const char* json), {
  Vendoria.page.mirrorControl(UTF8ToString(window), UTF8ToString(control),
                              JSON.parse(UTF8ToString(json)));
});
EM_JS(void, vd_mirror_caption, (const char* window, const char* caption),
      { Vendoria.page.mirrorCaption(UTF8ToString(window), UTF8ToString(caption)); });
EM_JS(void, vd_focus_control, (const char* window, const char* control),
      { Vendoria.page.focusControl(UTF8ToString(window), UTF8ToString(control)); });
// The width comes back as a double in CSS pixels, so fractional widths are kept.
EM_JS(double, vd_text_width, (const char* font, const char* text),
      { return Vendoria.page.textWidth(JSON.parse(UTF8ToString(font)), UTF8ToString(text)); });
// Booleans cross as ints in both directions: 0 or 1 going into the page, and page results turned
// into 1 or 0 coming back, as in vd_open_link.
EM_JS(void, vd_run_timer, (int enabled), { Vendoria.page.runTimer(enabled != 0); });
EM_JS(void, vd_publish_actions, (const char* json),
      { Vendoria.page.publishActions(JSON.parse(UTF8ToString(json))); });
// The id is the box id that an answer event later names. The look argument is boxStyleJson's text,
// parsed here.
EM_JS(void, vd_show_box, (int id, const char* text, int style, const char* title, const char* look),
      {
        Vendoria.page.showBox(id, UTF8ToString(text), style, UTF8ToString(title),
                              JSON.parse(UTF8ToString(look)));
      });
EM_JS(void, vd_remove_box, (int id), { Vendoria.page.removeBox(id); });
EM_JS(void, vd_beep, (), { Vendoria.page.beep(); });
EM_JS(void, vd_play_sound, (const char* name), { Vendoria.page.playSound(UTF8ToString(name)); });
EM_JS(int, vd_open_link, (const char* target),
      { return Vendoria.page.openLink(UTF8ToString(target)) ? 1 : 0; });
EM_JS(void, vd_show_end_page, (), { Vendoria.page.showEndPage(); });
EM_JS(void, vd_show_left_page, (), { Vendoria.page.showLeftPage(); });
// Only logs a warning to the browser console; nothing comes back to the program.
EM_JS(void, vd_report_skipped, (const char* why),
      { console.warn("vendoria: skipped a failing step: " + UTF8ToString(why)); });
// A missing key (null or undefined) gives -1, so readStored can tell it from an empty value, which
// gives 0.
EM_JS(int, vd_stored_length, (const char* key), {
  const value = Vendoria.page.readStored(UTF8ToString(key));
  return value == null ? -1 : lengthBytesUTF8(value);
});
// The value is read again for the copy. If it is gone by then, the || gives an empty string, and
// size bounds what is written.
EM_JS(void, vd_take_stored, (const char* key, char* buffer, int size),
      { stringToUTF8(Vendoria.page.readStored(UTF8ToString(key)) || "", buffer, size); });
EM_JS(int, vd_write_stored, (const char* key, const char* value),
      { return Vendoria.page.writeStored(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0; });
EM_JS(void, vd_remove_stored, (const char* key),
      { Vendoria.page.removeStored(UTF8ToString(key)); });
EM_JS(int, vd_storage_works, (), { return Vendoria.page.storageWorks() ? 1 : 0; });
EM_JS(void, vd_name_storage, (const char* prefix),
      { Vendoria.page.nameStorage(UTF8ToString(prefix)); });
EM_JS(void, vd_download, (const char* name, const char* base64),
      { Vendoria.page.download(UTF8ToString(name), UTF8ToString(base64)); });
// Only the length call passes afresh. vd_take_language then asks with false, so it copies what the
// page kept from that first call.
EM_JS(int, vd_language_length, (int afresh),
      { return lengthBytesUTF8(Vendoria.page.language(afresh != 0)); });
EM_JS(void, vd_take_language, (char* buffer, int size),
      { stringToUTF8(Vendoria.page.language(false), buffer, size); });
// Uses the same -1 convention as stored values, so seedParameter can tell no seed from an empty
// one.
EM_JS(int, vd_seed_length, (), {
  const seed = Vendoria.page.seed();
  return seed == null ? -1 : lengthBytesUTF8(seed);
});
EM_JS(void, vd_take_seed, (char* buffer, int size),
      { stringToUTF8(Vendoria.page.seed() || "", buffer, size); });
// The | 0 truncates the screen size to a 32-bit integer.
EM_JS(int, vd_screen_width, (), { return window.screen.width | 0; });
EM_JS(int, vd_screen_height, (), { return window.screen.height | 0; });

namespace vendoria::web {
namespace {

// A negative length yields an empty string without calling take. Otherwise the buffer has one
// extra byte for the NUL that take writes, and the string keeps exactly length bytes: a length of
// 5 gives a 6-byte buffer and a 5-byte string.
template <typename Take>
std::string taken(int length, Take take) {
  if (length < 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  take(buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace

// Waits, in either build, until the page has an event queued, then copies it out.
std::string nextEvent() {
  return taken(vd_wait_event(), vd_take_event);
}

void setStage(int twipsPerPixel, int mainWidth, int mainHeight, int narrowWidth) {
  vd_set_stage(twipsPerPixel, mainWidth, mainHeight, narrowWidth);
}
void buildWindow(const std::string& layoutJson) {
  vd_build_window(layoutJson.c_str());
}
void showWindow(const std::string& window) {
  vd_show_window(window.c_str());
}
void removeWindow(const std::string& window) {
  vd_remove_window(window.c_str());
}
void mirrorControl(const std::string& window, const std::string& control,
                   const std::string& stateJson) {
  vd_mirror_control(window.c_str(), control.c_str(), stateJson.c_str());
}
void mirrorCaption(const std::string& window, const std::string& caption) {
  vd_mirror_caption(window.c_str(), caption.c_str());
}
void focusControl(const std::string& window, const std::string& control) {
  vd_focus_control(window.c_str(), control.c_str());
}
double textWidth(const std::string& fontJson, const std::string& text) {
  return vd_text_width(fontJson.c_str(), text.c_str());
}
void runTimer(bool enabled) {
  vd_run_timer(enabled ? 1 : 0);
}
void publishActions(const std::string& actionsJson) {
  vd_publish_actions(actionsJson.c_str());
}
void showBox(int id, const std::string& text, int style, const std::string& title,
             const std::string& look) {
  vd_show_box(id, text.c_str(), style, title.c_str(), look.c_str());
}
void removeBox(int id) {
  vd_remove_box(id);
}
void beep() {
  vd_beep();
}
void playSound(const std::string& name) {
  vd_play_sound(name.c_str());
}
bool openLink(const std::string& target) {
  return vd_open_link(target.c_str()) != 0;
}
void showEndPage() {
  vd_show_end_page();
}
void showLeftPage() {
  vd_show_left_page();
}
void reportSkippedStep(const std::string& why) {
  vd_report_skipped(why.c_str());
}

// found is set from the length before copying. A missing key therefore returns an empty string
// with found false, and an empty stored value returns one with found true.
std::string readStored(const std::string& key, bool& found) {
  const int length = vd_stored_length(key.c_str());
  found = length >= 0;
  return taken(length,
               [&key](char* buffer, int size) { vd_take_stored(key.c_str(), buffer, size); });
}
bool writeStored(const std::string& key, const std::string& value) {
  return vd_write_stored(key.c_str(), value.c_str()) != 0;
}
void removeStored(const std::string& key) {
  vd_remove_stored(key.c_str());
}
void nameStorage(const std::string& prefix) {
  vd_name_storage(prefix.c_str());
}
bool storageWorks() {
  return vd_storage_works() != 0;
}
void download(const std::string& name, const std::string& base64) {
  vd_download(name.c_str(), base64.c_str());
}

std::string pageLanguage(bool afresh) {
  return taken(vd_language_length(afresh ? 1 : 0), vd_take_language);
}
// Absent gives nullopt. A present but empty seed goes through taken with length 0 and gives an
// empty string.
std::optional<std::string> seedParameter() {
  const int length = vd_seed_length();
  if (length < 0) return std::nullopt;
  return taken(length, vd_take_seed);
}
int screenWidthPixels() {
  return vd_screen_width();
}
int screenHeightPixels() {
  return vd_screen_height();
}

}  // namespace vendoria::web
