// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>

#include "core/windows/form1.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace vendoria {

// The main window's own input, beyond what each control's view forwards: key preview (keypad
// plus and g whichever control has the focus), activation, size and state, moves, closing, and
// the release of a mouse button held on a picture or on "+". It watches the whole application,
// because a release or a key-up can land in a message box or dialog that opened during the press.
// A release that goes to another program never comes: once the game loses the keys or the
// pointer (another program active, the window hidden or minimised), every hold ends as its
// release would end it.
class Form1InputView : public QObject {
 public:
  // `holdWidgets` are the widgets whose presses hold a marker until the release, with their
  // controls. The window and the widgets must outlive this object.
  Form1InputView(Form1& form, QWidget& window, std::map<QWidget*, Control*> holdWidgets);
  ~Form1InputView() override;
  Form1InputView(const Form1InputView&) = delete;
  Form1InputView& operator=(const Form1InputView&) = delete;

  // Once this says the program has ended, no input, tick or close reaches the form.
  void setEnded(std::function<bool()> ended) { ended_ = std::move(ended); }
  bool ended() const { return ended_ && ended_(); }

  // Before each tick: a release the desktop swallowed while a box was open still ends the hold.
  void beforeTick();
  // Puts the window where the form says it is, and back to normal when the form left maximised.
  void mirrorPlace();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Held {
    QPointer<QWidget> widget;
    Control* control;
    Qt::MouseButton button;
    bool boxOpened;  // a modal window opened since the press
  };

  bool inWindow(QObject* object) const;
  bool isKeyTarget(QObject* watched) const;
  bool previewKey(QKeyEvent& key);
  void keyReleasedAnywhere(QKeyEvent& key);
  void mousePressed(QObject* watched, QMouseEvent& mouse);
  void mouseReleased(QObject* watched, QMouseEvent& mouse);
  void releaseIfButtonUp();
  void releaseHeld();
  void loseHolds();
  void windowResized();
  void windowMoved();
  bool closeRequested(QEvent& event);

  Form1& form_;
  QWidget& window_;
  std::map<QWidget*, Control*> holdWidgets_;
  std::function<bool()> ended_;
  std::optional<Held> held_;
  bool keypadHeld_ = false;
  // The place last taken from the form or written back to it, in pixels.
  std::optional<QPoint> placed_;
  bool writingBack_ = false;
};

}  // namespace vendoria
