// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/scripted_platform.h"

#include "core/controls/form.h"
#include "core/platform/box_style.h"
#include "core/platform/transcript_text.h"

namespace vendoria {

// Each transcript line is kept in lines and then passed to onLine when a listener is set.
void ScriptedPlatform::say(const std::string& line) {
  lines.push_back(line);
  if (onLine) onLine(line);
}

int ScriptedPlatform::defaultAnswer(int style) {
  const BoxStyle box = decodeBoxStyle(style);
  // The first of Ok, No or Cancel that the box offers is the answer. A box with neither Yes nor
  // Retry is never answered that way by default. Example: 35 offers Yes, No and Cancel, so it
  // gives No, and 53 gives Cancel.
  for (const int answer : {Answer::Ok, Answer::No, Answer::Cancel})
    for (const BoxButton& button : box.buttons)
      if (button.answer == answer) return answer;
  return Answer::Ok;
}

int ScriptedPlatform::showMessage(const std::string& text, int style, const std::string& title) {
  std::string line = "message " + std::to_string(style) + " " + quoted(text);
  if (!title.empty()) line += " title " + quoted(title);
  say(line);
  int answer = defaultAnswer(style);
  // A queued answer takes precedence and is returned as it stands, whatever buttons the box shows.
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  say("answer " + std::to_string(answer));
  return answer;
}

void ScriptedPlatform::beep() {
  say("beep");
}

void ScriptedPlatform::playSound(const std::string& name) {
  say("sound " + name);
}

// Settings are held in one flat map keyed "application/section/key".
std::string ScriptedPlatform::settingKey(const std::string& application, const std::string& section,
                                         const std::string& key) {
  return application + "/" + section + "/" + key;
}

std::string ScriptedPlatform::readSetting(const std::string& application,
                                          const std::string& section, const std::string& key,
                                          const std::string& fallback) {
  const auto found = settings.find(settingKey(application, section, key));
  return found == settings.end() ? fallback : found->second;
}

void ScriptedPlatform::writeSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& value) {
  settings[settingKey(application, section, key)] = value;
  // The transcript names only the key, not the application or section.
  say("setting write " + key + " " + quoted(value));
}

OpenResult ScriptedPlatform::openDocument(const std::string& target) {
  say("open " + quoted(target));
  return openResult;
}

void ScriptedPlatform::showModal(Dialog& dialog) {
  say("dialog " + dialog.name());
  // Every close from here on, whether from load, the driver or the close below, logs the dialog's
  // name.
  dialog.onClose = [this, &dialog] { say("closed " + dialog.name()); };
  dialog.load();
  // A dialog that closed itself while loading gets no driver.
  if (!dialog.closed() && modalDriver) modalDriver(dialog);
  dialog.close();
  // The handler holds this platform and the dialog, so it is cleared before the dialog leaves this
  // call.
  dialog.onClose = nullptr;
}

void ScriptedPlatform::stepSkipped(const std::string& why) {
  say("skipped " + quoted(why));
}

void ScriptedPlatform::endProgram() {
  // Only the first call logs "end". Later calls do nothing.
  if (ended) return;
  ended = true;
  say("end");
}

}  // namespace vendoria
