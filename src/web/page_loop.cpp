// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_loop.h"

#include <charconv>

#include "core/platform/attempt.h"
#include "core/windows/dialog_hints.h"
#include "core/windows/form1_actions.h"
#include "core/windows/form1_hints.h"
#include "core/windows/form1_layout.h"
#include "core/windows/form2_layout.h"
#include "core/windows/form3_layout.h"
#include "core/windows/frm_about_layout.h"
#include "core/windows/marcador_layout.h"
#include "web/json_text.h"
#include "web/layout_json.h"
#include "web/page_calls.h"

namespace vendoria::web {
namespace {

// Finds a dialog's layout by its name among the four dialog layouts; any other name, the main
// window's included, gives null.
const WindowLayout* dialogLayout(const std::string& name) {
  for (const WindowLayout* layout : {&form3_layout::kWindow, &form2_layout::kWindow,
                                     &marcador_layout::kWindow, &frm_about_layout::kWindow})
    if (layout->name == name) return layout;
  return nullptr;
}

// Unknown names cannot be closed either, since they have no layout.
bool closableByPlayer(const std::string& name) {
  const WindowLayout* layout = dialogLayout(name);
  return layout && layout->frame != WindowFrame::DialogNoClose &&
         layout->frame != WindowFrame::Bare;
}

// from_chars leaves `value` as it was when no digits lead, so empty or non-numeric text gives 0,
// and "12x" gives 12.
int number(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// 1 is middle and 2 is right; 0, an empty field and any other number fall to left.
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

// One object per action, in the order form1Actions gives them.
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

// Each box gets a fresh id, so an answer left from an earlier box cannot close a later one; while
// `openBoxes_` is above zero no window takes input.
int PageLoop::showBox(const std::string& text, int style, const std::string& title) {
  const BoxStyle look = decodeBoxStyle(style);
  // After the end no box is shown, and the style's dismiss answer stands in for the player's.
  if (ended_) return look.dismiss;
  const int id = ++lastBox_;
  ++openBoxes_;
  web::showBox(id, text, style, title, boxStyleJson(look));
  runUntil([this, id] { return answers_.count(id) > 0; });
  --openBoxes_;
  removeBox(id);
  const auto found = answers_.find(id);
  // The nested loop also stops when the program ends, and then no answer came: the dismiss answer
  // is used.
  const int answer = found == answers_.end() ? look.dismiss : found->second;
  // Erased so the map holds only answers still awaited.
  answers_.erase(id);
  activateMainWindow();
  return answer;
}

void PageLoop::showMainWindow(Form1& form) {
  form1_ = &form;
  mainWindow_ =
      std::make_unique<WindowBinder>(form, form1_layout::kWindow, false, form1Hints(form.locale));
  // The observer passes Timer1's state on to runTimer from now on; the call after it sets the
  // page's timer to the state Timer1 has now.
  form.Timer1.setObserver([&form] { runTimer(form.Timer1.enabled()); });
  runTimer(form.Timer1.enabled());
  publishActions(actionsJson());
  mainWindow_->show();
  activateMainWindow();
}

// With no layout, or after the end, the dialog still loads and is closed, but is never drawn or
// waited for.
void PageLoop::showModal(Dialog& dialog) {
  std::unique_ptr<WindowBinder> view;
  if (const WindowLayout* layout = dialogLayout(dialog.name()); layout && !ended_)
    view = std::make_unique<WindowBinder>(dialog, *layout, true, dialogHints(dialog.name()));
  // As with any window, the load runs before it is shown and may close it straight away.
  dialog.load();
  if (view && !dialog.closed() && !ended_) {
    // Pushed before showing so takesInput routes input to it, and popped once it closes so the
    // window under it takes input again.
    dialogs_.push_back(view.get());
    view->show();
    runUntil([&dialog] { return dialog.closed(); });
    dialogs_.pop_back();
  }
  // Runs on every path, so a dialog that was never shown also ends closed.
  dialog.close();
  view.reset();
  activateMainWindow();
}

void PageLoop::run() {
  // The condition is never true, so only the end of the program stops the main loop.
  runUntil([] { return false; });
  // The end page has replaced the windows; the main window goes before the program does.
  if (form1_) form1_->Timer1.setObserver(nullptr);
  mainWindow_.reset();
  form1_ = nullptr;
}

void PageLoop::runUntil(const std::function<bool()>& done) {
  ++loops_;
  // A handler that fails is skipped and reported, as a step of the load is; the game goes on.
  while (!ended_ && !done()) {
    // A box shown here runs runUntil again, which raises `loops_` to 2, so the hook is not called
    // from inside it.
    if (loops_ == 1 && onMainLoopWait) onMainLoopWait();
    // A box shown there runs a loop of its own, which may have taken what this one waits for.
    if (ended_ || done()) break;
    const std::optional<PageEvent> event = parsePageEvent(nextEvent());
    // Text the parser cannot read is dropped, and the loop waits for the next event.
    if (!event) continue;
    // `platform_` hears of a handler that failed.
    attempt(platform_, [&] { dispatch(*event); });
    // A move's end, only in the main loop: never in the middle of a day or under a dialog.
    if (loops_ == 1 && form1_ && !ended_ && event->kind->playerMove && onPlayerMove) onPlayerMove();
  }
  --loops_;
}

WindowBinder* PageLoop::windowNamed(const std::string& name) {
  // The main window is checked first, then the dialogs from the oldest to the newest.
  if (mainWindow_ && form1_ && form1_->name() == name) return mainWindow_.get();
  for (WindowBinder* dialog : dialogs_)
    if (dialog->form().name() == name) return dialog;
  return nullptr;
}

// With the main window and one dialog open, only the dialog takes input; with any box open, none
// does.
bool PageLoop::takesInput(const WindowBinder* window) const {
  if (!window || openBoxes_ > 0) return false;
  return dialogs_.empty() ? window == mainWindow_.get() : window == dialogs_.back();
}

void PageLoop::activateMainWindow() {
  if (form1_ && !ended_ && mainTakesInput()) form1_->activate();
}

void PageLoop::dispatch(const PageEvent& event) {
  switch (event.type()) {
    case PageEventType::Answer:
      // The first field is the box's id and the second is its answer; answers are kept for any id,
      // and showBox collects them.
      answers_[number(event.field(0))] = number(event.field(1));
      break;
    case PageEventType::Tick:
      if (form1_ && form1_->Timer1.enabled() && form1_->Timer1.onTick) form1_->Timer1.onTick();
      break;
    case PageEventType::Key:
    case PageEventType::Sound:
      mainWindowInput(event);
      break;
    case PageEventType::Leave:
      if (onLeave) onLeave();
      break;
    case PageEventType::Import:
      if (mainTakesInput() && onImport) onImport(event.field(0));
      break;
    case PageEventType::Export:
      if (mainTakesInput() && onExport) onExport();
      break;
    // Handled by end(), not here.
    case PageEventType::Ended:
      break;
    case PageEventType::Click:
    case PageEventType::Down:
    case PageEventType::Up:
    case PageEventType::Move:
    case PageEventType::Text:
    case PageEventType::Close:
      windowInput(event);
      break;
  }
}

void PageLoop::windowInput(const PageEvent& event) {
  WindowBinder* window = windowNamed(event.field(0));
  if (!window) return;
  Form& form = window->form();
  Control* control = form.find(event.field(1));
  // A release always arrives, whatever opened since the press.
  if (event.type() == PageEventType::Up) {
    if (control) control->mouseUp(mouseButton(event.field(2)));
    return;
  }
  if (!takesInput(window)) return;
  if (event.type() == PageEventType::Close) {
    if (&form == form1_) {
      if (form1_->onCloseRequest) form1_->onCloseRequest();
    } else if (closableByPlayer(form.name())) {
      static_cast<Dialog&>(form).close();
    }
    return;
  }
  if (!control) return;
  switch (event.type()) {
    case PageEventType::Click:
      control->click();
      break;
    case PageEventType::Down:
      control->mouseDown(mouseButton(event.field(2)));
      break;
    case PageEventType::Text:
      if (auto* box = dynamic_cast<TextBox*>(control); box && box->acceptsInput())
        box->setText(event.field(2));
      break;
    case PageEventType::Move:
      // Only forms that hear mouse moves get them.
      if (form.hearsMouseMoves()) form.mouseMove(*control);
      break;
    default:
      break;
  }
}

void PageLoop::mainWindowInput(const PageEvent& event) {
  if (!form1_) return;
  const bool key = event.type() == PageEventType::Key;
  // Like a release, a key's release ends a hold wherever it lands.
  if (key && event.field(0) == "up") {
    if (event.field(1) == kKeypadPlus) form1_->keyUp(Key::KeypadPlus);
    return;
  }
  if (!mainTakesInput()) return;
  if (!key) {
    form1_->switchSound(event.field(0) == "1");
  } else if (event.field(0) == "down") {
    if (event.field(1) == kKeypadPlus) form1_->keyDown(Key::KeypadPlus);
  } else if (event.field(0) == "press") {
    // A character's code as the window hears it: only the one-byte characters have one.
    const std::string& typed = event.field(1);
    // Characters under 0x80 are the only one-byte characters in UTF-8, so any other typed
    // character is dropped.
    if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) < 0x80)
      form1_->keyPress(typed[0]);
  }
}

}  // namespace vendoria::web
