// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/controls/form.h"
#include "core/controls/look.h"

class QPushButton;

namespace vendoria {

// One control of a dialog's design: its place in twips inside its container (a frame, or the
// client area when `container` is empty) and its look.
struct DialogControl {
  std::string_view name;
  ControlKind kind;
  Twips place;
  Look look;
  std::string_view container = {};
};

// What the dialogs have in common on the desktop: a fixed client area drawn at 15 twips a
// pixel, the dialog's caption, the focus moves of its handlers, its designed place on the
// screen, and the rule that only the dialog itself decides when it closes. The dialog must
// outlive the view.
class DialogView : public QDialog {
 public:
  ~DialogView() override;
  DialogView(const DialogView&) = delete;
  DialogView& operator=(const DialogView&) = delete;

  Dialog& dialog() { return dialog_; }
  // The widget that draws a control, frame, shape or line by its name; null for none.
  QWidget* widgetFor(std::string_view name) const;
  // Where the designed places are measured from.
  QWidget* clientArea() const { return client_; }

 protected:
  DialogView(Dialog& dialog, QWidget* parent);

  // The client area's size and look. With `border` > 0 the window draws its own raised
  // dialog border of that many pixels around the client area (for a window without any
  // frame of the desktop's).
  void setClient(int widthTwips, int heightTwips, const FontSpec& font, int backgroundColor,
                 int border = 0);
  // Opens centred on the screen, or with the client area's top left at a designed place.
  void centreOnScreen() { clientAt_.reset(); }
  void placeClientAt(int leftTwips, int topTwips) { clientAt_ = QPoint(leftTwips, topTwips); }

  QWidget* container(std::string_view name) const;
  QWidget* remember(std::string_view name, QWidget* widget);
  // Builds and binds the widget of each designed control.
  void addControls(std::initializer_list<DialogControl> rows);
  // Where controls overlap, the one named first is drawn on top.
  void stackTopFirst(std::initializer_list<std::string_view> names);

  // Esc presses this button; without one Esc does nothing.
  void setCancelButton(QPushButton* button);
  // Whether the desktop's close button (or its shortcut) may close the window.
  void setClosableByPlayer(bool closable) { closable_ = closable; }

  // Heard after each change of the dialog itself (caption, visible, its own state).
  virtual void dialogChanged() {}

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refreshWindow();
  void place();

  Dialog& dialog_;
  QWidget* client_ = this;
  int border_ = 0;
  std::optional<QPoint> clientAt_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  QPointer<QPushButton> cancel_;
  QPointer<QWidget> focusOnShow_;
  bool closable_ = true;
  bool placed_ = false;
};

}  // namespace vendoria
