// SPDX-License-Identifier: GPL-3.0-or-later

// The event loop of the page: every input the page queued, dispatched to the core's windows.

#include <charconv>

#include "core/platform/attempt.h"
#include "core/rules/period_keeping.h"
#include "core/windows/dialog_hints.h"
#include "core/windows/form1_actions.h"
#include "core/windows/form1_hints.h"
#include "core/windows/form1_layout.h"
#include "core/windows/form2_layout.h"
#include "core/windows/form3_layout.h"
#include "core/windows/frm_about.h"
#include "core/windows/frm_about_layout.h"
#include "core/windows/marcador_layout.h"
#include "web/json_text.h"
#include "web/page_calls.h"
#include "web/web_platform.h"

namespace vendoria::web {
namespace {

const WindowLayout* dialogLayout(const std::string& name) {
  for (const WindowLayout* layout : {&form3_layout::kWindow, &form2_layout::kWindow,
                                     &marcador_layout::kWindow, &frm_about_layout::kWindow})
    if (layout->name == name) return layout;
  return nullptr;
}

bool closableByPlayer(const std::string& name) {
  const WindowLayout* layout = dialogLayout(name);
  return layout && layout->frame != WindowFrame::DialogNoClose &&
         layout->frame != WindowFrame::Bare;
}

int number(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

MouseButton mouseButton(const std::string& text) {
  switch (number(text)) {
    case 1:
      return MouseButton::Middle;
    case 2:
      return MouseButton::Right;
    default:
      return MouseButton::Left;
  }
}

// The browser's name of the keypad's plus key.
constexpr std::string_view kKeypadPlus = "NumpadAdd";

std::string actionsJson() {
  return jsonArray(form1Actions(), [](const WindowAction& action) {
    return JsonObject{}
        .text("name", action.name)
        .text("text", action.text)
        .text("shortcut", action.shortcut)
        .text("control", action.control)
        .flag("separatorBefore", action.separatorBefore)
        .str();
  });
}

}  // namespace

void WebPlatform::showMainWindow(Form1& form) {
  form1_ = &form;
  mainWindow_ =
      std::make_unique<WindowBinder>(form, form1_layout::kWindow, false, form1Hints(form.locale));
  form.Timer1.setObserver([&form] { runTimer(form.Timer1.enabled()); });
  runTimer(form.Timer1.enabled());
  publishActions(actionsJson());
  mainWindow_->show();
  activateMainWindow();
}

void WebPlatform::showModal(Dialog& dialog) {
  std::unique_ptr<WindowBinder> view;
  if (const WindowLayout* layout = dialogLayout(dialog.name()); layout && !ended_)
    view = std::make_unique<WindowBinder>(dialog, *layout, true, dialogHints(dialog.name()));
  // As with any window, the load runs before it is shown and may close it straight away.
  dialog.load();
  if (view && !dialog.closed() && !ended_) {
    dialogs_.push_back(view.get());
    view->show();
    runUntil([&dialog] { return dialog.closed(); });
    dialogs_.pop_back();
  }
  dialog.close();
  view.reset();
  activateMainWindow();
}

void WebPlatform::run() {
  runUntil([] { return false; });
  // The end page has replaced the windows; the main window goes before the program does.
  if (form1_) form1_->Timer1.setObserver(nullptr);
  mainWindow_.reset();
  form1_ = nullptr;
}

void WebPlatform::runUntil(const std::function<bool()>& done) {
  ++loops_;
  // A handler that fails is skipped and reported, as a step of the load is; the game goes on.
  while (!ended_ && !done()) {
    // A refused write is told where the game waits for the player, never in the middle of a move.
    if (loops_ == 1) tellStorageRefused();
    if (ended_) break;
    const std::vector<std::string> event = splitFields(nextEvent());
    attempt(*this, [&] { dispatch(event); });
    // A page can be closed at any moment without a word to the program, so the running period
    // is kept after each of the player's moves, as it stands once the move has run to its end:
    // only in the main loop, never in the middle of a day or under a dialog.
    if (loops_ == 1 && form1_ && !ended_ && !event.empty() && event[0] != "tick" &&
        event[0] != "answer")
      attempt(*this, [this] { keepRunningPeriod(form1_->stand); });
  }
  --loops_;
}

WindowBinder* WebPlatform::windowNamed(const std::string& name) {
  if (mainWindow_ && form1_ && form1_->name() == name) return mainWindow_.get();
  for (WindowBinder* dialog : dialogs_)
    if (dialog->form().name() == name) return dialog;
  return nullptr;
}

bool WebPlatform::takesInput(const WindowBinder* window) const {
  if (!window || openBoxes_ > 0) return false;
  return dialogs_.empty() ? window == mainWindow_.get() : window == dialogs_.back();
}

void WebPlatform::activateMainWindow() {
  if (form1_ && !ended_ && takesInput(mainWindow_.get())) form1_->activate();
}

void WebPlatform::dispatch(const std::vector<std::string>& event) {
  const std::string& type = event[0];
  if (type == "answer" && event.size() >= 3) {
    answers_[number(event[1])] = number(event[2]);
  } else if (type == "tick") {
    if (form1_ && form1_->Timer1.enabled() && form1_->Timer1.onTick) form1_->Timer1.onTick();
  } else if (type == "key" || type == "sound" || type == "activate") {
    mainWindowInput(event);
  } else if (type == "leave") {
    leave();
  } else if (type == "import" && event.size() >= 2) {
    if (takesInput(mainWindow_.get())) importTable(event[1]);
  } else if (type == "export") {
    if (takesInput(mainWindow_.get())) exportTable();
  } else if (event.size() >= 2) {
    windowInput(event);
  }
}

void WebPlatform::windowInput(const std::vector<std::string>& event) {
  const std::string& type = event[0];
  WindowBinder* window = windowNamed(event[1]);
  if (!window) return;
  Form& form = window->form();
  Control* control = event.size() >= 3 ? form.find(event[2]) : nullptr;
  // A release always arrives, whatever opened since the press.
  if (type == "up") {
    if (control) control->mouseUp(mouseButton(event.size() >= 4 ? event[3] : ""));
    return;
  }
  if (!takesInput(window)) return;
  if (type == "close") {
    if (&form == form1_) {
      if (form1_->onCloseRequest) form1_->onCloseRequest();
    } else if (closableByPlayer(form.name())) {
      static_cast<Dialog&>(form).close();
    }
    return;
  }
  if (!control) return;
  if (type == "click") {
    control->click();
  } else if (type == "down") {
    control->mouseDown(mouseButton(event.size() >= 4 ? event[3] : ""));
  } else if (type == "text" && event.size() >= 4) {
    if (auto* box = dynamic_cast<TextBox*>(control); box && box->acceptsInput())
      box->setText(event[3]);
  } else if (type == "move") {
    if (auto* about = dynamic_cast<frmAbout*>(&form)) about->mouseMove(*control);
  }
}

void WebPlatform::mainWindowInput(const std::vector<std::string>& event) {
  if (!form1_) return;
  const std::string& type = event[0];
  const bool keyUp = type == "key" && event.size() >= 3 && event[1] == "up";
  // Like a release, a key's release ends a hold wherever it lands.
  if (keyUp) {
    if (event[2] == kKeypadPlus) form1_->keyUp(Key::KeypadPlus);
    return;
  }
  if (!takesInput(mainWindow_.get())) return;
  if (type == "activate") {
    form1_->activate();
  } else if (type == "sound" && event.size() >= 2) {
    form1_->switchSound(event[1] == "1");
  } else if (type == "key" && event.size() >= 3) {
    if (event[1] == "down" && event[2] == kKeypadPlus) form1_->keyDown(Key::KeypadPlus);
    // A character's code as the window hears it: only the one-byte characters have one.
    if (event[1] == "press" && event[2].size() == 1 &&
        static_cast<unsigned char>(event[2][0]) < 0x80)
      form1_->keyPress(event[2][0]);
  }
}

}  // namespace vendoria::web
