// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <string_view>

#include "core/controls/form.h"
#include "core/controls/layout.h"
#include "qt/views/layout_widgets.h"

class QPushButton;

namespace vendoria {

// What the dialogs have in common on the desktop: the window drawn from its layout at 15 twips
// a pixel, the dialog's caption, the focus moves of its handlers, its designed place on the
// screen, its default and cancel buttons, and the rule that only the dialog itself decides when
// it closes. The dialog must outlive the view.
class DialogView : public QDialog {
 public:
  ~DialogView() override;
  DialogView(const DialogView&) = delete;
  DialogView& operator=(const DialogView&) = delete;

  Dialog& dialog() { return dialog_; }
  // The widget that draws a control, frame, shape or line by its name; null for none.
  QWidget* widgetFor(std::string_view name) const { return widgets_.widgetFor(name); }
  // Where the designed places are measured from.
  QWidget* clientArea() const { return client_; }

  // The raised edge, in pixels, that a window without a title bar draws around its client area.
  static constexpr int kBareBorder = 3;

 protected:
  DialogView(Dialog& dialog, const WindowLayout& layout, QWidget* parent);

  // Heard after each change of the dialog itself (caption, visible, its own state).
  virtual void dialogChanged() {}

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setButtons(const WindowLayout& layout);
  void refreshWindow();
  void place();

  Dialog& dialog_;
  QWidget* client_ = this;
  int border_ = 0;
  std::optional<QPoint> clientAt_;
  LayoutWidgets widgets_;
  // Esc presses this button; without one Esc does nothing.
  QPointer<QPushButton> cancel_;
  QPointer<QWidget> focusOnShow_;
  // Whether the desktop's close button (or its shortcut) may close the window.
  bool closable_ = true;
  bool placed_ = false;
};

}  // namespace vendoria
