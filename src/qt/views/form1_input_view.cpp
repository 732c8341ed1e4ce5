// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form1_input_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "qt/widgets/mouse.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {
namespace {

bool isKeypadPlus(const QKeyEvent& key) {
  return key.key() == Qt::Key_Plus && (key.modifiers() & Qt::KeypadModifier);
}

WindowState stateOf(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return WindowState::Minimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximized;
  return WindowState::Normal;
}

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

}  // namespace

Form1InputView::Form1InputView(Form1& form, QWidget& window,
                               std::map<QWidget*, Control*> holdWidgets)
    : form_(form), window_(window), holdWidgets_(std::move(holdWidgets)) {
  qApp->installEventFilter(this);
}

Form1InputView::~Form1InputView() {
  qApp->removeEventFilter(this);
}

bool Form1InputView::inWindow(QObject* object) const {
  if (!object || !object->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(object);
  return widget == &window_ || window_.isAncestorOf(widget);
}

// The desktop hands a key first to the window's focus widget (or to the window itself when
// nothing has the focus), then to its parents while nobody takes it: the preview sees it once.
bool Form1InputView::isKeyTarget(QObject* watched) const {
  QWidget* first = window_.focusWidget() ? window_.focusWidget() : &window_;
  return watched == first;
}

bool Form1InputView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (ended()) return isInput(type) && inWindow(watched);

  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto& key = static_cast<QKeyEvent&>(*event);
      if (isKeyTarget(watched)) return previewKey(key);
      if (type == QEvent::KeyRelease && watched->isWidgetType()) keyReleasedAnywhere(key);
      return false;
    }
    case QEvent::MouseButtonPress:
      mousePressed(watched, static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseButtonRelease:
      mouseReleased(watched, static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::ApplicationStateChange:
      if (static_cast<QApplicationStateChangeEvent&>(*event).applicationState() !=
          Qt::ApplicationActive)
        loseHolds();
      return false;
    default:
      break;
  }

  if (watched != &window_ && watched != window_.windowHandle()) return false;
  switch (type) {
    case QEvent::WindowBlocked:
      if (held_) held_->boxOpened = true;
      break;
    case QEvent::WindowUnblocked:
      releaseIfButtonUp();
      break;
    default:
      break;
  }
  if (watched != &window_) return false;
  switch (type) {
    case QEvent::WindowActivate:
      form_.activate();
      break;
    // A box or window of the game's own taking the keys hands the releases on; only another
    // program leaves no window of the game active.
    case QEvent::WindowDeactivate:
      if (!QApplication::activeWindow()) loseHolds();
      break;
    case QEvent::Hide:
      loseHolds();
      break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      if (window_.isMinimized()) loseHolds();
      windowResized();
      break;
    case QEvent::Move:
      windowMoved();
      break;
    case QEvent::Close:
      return closeRequested(*event);
    default:
      break;
  }
  return false;
}

// Keypad plus belongs to the window and never reaches the focused control (in a price field it
// would type a '+'); g runs the day first and then reaches the control, so a price field also
// gets its letter.
bool Form1InputView::previewKey(QKeyEvent& key) {
  if (isKeypadPlus(key)) {
    if (key.type() == QEvent::KeyPress) {
      keypadHeld_ = true;
      form_.keyDown(Key::KeypadPlus);
    } else if (!key.isAutoRepeat()) {
      keypadHeld_ = false;
      form_.keyUp(Key::KeypadPlus);
    }
    return true;
  }
  if (key.type() == QEvent::KeyPress && key.text() == QStringLiteral("g"))
    form_.keyPress(Key::LowerG);
  return false;
}

// A key-up that lands in a box or dialog opened while keypad plus was held still ends the hold.
void Form1InputView::keyReleasedAnywhere(QKeyEvent& key) {
  if (!isKeypadPlus(key) || key.isAutoRepeat()) return;
  keypadHeld_ = false;
  form_.keyUp(Key::KeypadPlus);
}

void Form1InputView::mousePressed(QObject* watched, QMouseEvent& mouse) {
  if (!watched->isWidgetType() || !toMouseButton(mouse.button())) return;
  const auto found = holdWidgets_.find(static_cast<QWidget*>(watched));
  if (found == holdWidgets_.end()) return;
  held_ = Held{found->first, found->second, mouse.button(), false};
}

// The pressed widget hears its own release, unless a modal window opened since the press: the
// desktop then forgets which widget was pressed and hands the release to no widget at all. Such
// a release, or one that lands in another window (a box that opened under the pointer) or on
// another widget, is handed to the held control here, as it reaches its window.
void Form1InputView::mouseReleased(QObject* watched, QMouseEvent& mouse) {
  if (!held_ || mouse.button() != held_->button) return;
  if (watched == held_->widget) {
    held_.reset();
    return;
  }
  if (watched == window_.windowHandle() && !held_->boxOpened) return;  // on its way to the widget
  releaseHeld();
}

// While a modal window is open the desktop drops the release meant for the main window, but
// the application's button state still follows the mouse: a button no longer down has been let
// go, wherever that happened.
void Form1InputView::releaseIfButtonUp() {
  if (!held_ || !held_->boxOpened) return;
  if (QGuiApplication::mouseButtons() & held_->button) return;
  releaseHeld();
}

void Form1InputView::releaseHeld() {
  const Held held = *held_;
  held_.reset();
  if (const auto button = toMouseButton(held.button)) held.control->mouseUp(*button);
}

void Form1InputView::loseHolds() {
  if (keypadHeld_) {
    keypadHeld_ = false;
    form_.keyUp(Key::KeypadPlus);
  }
  if (held_) releaseHeld();
}

void Form1InputView::beforeTick() {
  if (!held_) return;
  if (QApplication::activeModalWidget()) held_->boxOpened = true;
  releaseIfButtonUp();
}

void Form1InputView::windowResized() {
  form_.setWindowState(stateOf(window_.windowState()));
  form_.resize();
}

// Only the normal window's place is the player's; a minimised or maximised one lies elsewhere.
void Form1InputView::windowMoved() {
  if (window_.windowState() != Qt::WindowNoState) return;
  const QPoint place = window_.pos();
  placed_ = place;
  writingBack_ = true;
  form_.setLeft(static_cast<float>(place.x() * kTwipsPerPixel));
  form_.setTop(static_cast<float>(place.y() * kTwipsPerPixel));
  writingBack_ = false;
}

bool Form1InputView::closeRequested(QEvent& event) {
  if (!form_.onCloseRequest) return false;
  // The window stays until the program ends it (ending hides every window).
  event.ignore();
  form_.onCloseRequest();
  return true;
}

void Form1InputView::mirrorPlace() {
  if (form_.windowState() == WindowState::Normal && window_.isMaximized()) window_.showNormal();
  // The window moves only when the form changes its place itself (the stored place at load),
  // never to chase the player's own moves as they are written back.
  if (writingBack_) return;
  const QPoint place(qRound(form_.left() / kTwipsPerPixel), qRound(form_.top() / kTwipsPerPixel));
  if (placed_ == place) return;
  placed_ = place;
  if (window_.pos() != place) window_.move(place);
}

}  // namespace vendoria
