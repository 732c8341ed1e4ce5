// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/windows/form1_actions.h"

class QAction;
class QMenu;
class QWidget;

namespace vendoria {
class Form1;
class Form1View;

// What the main window offers beyond its classic controls: a menu on its bare surface and
// shortcuts in any focus for the guide, the period's history, the sound switch, and the
// mouse-only actions (hire, fire, the bulk lots, production up to the maximum), all from the
// window's actions table, with a submenu of the windows' sizes; and the tooltips and screen-reader
// texts of its hints. Each action clicks the control whose click it stands for, so the rules answer
// exactly as to the mouse. main() attaches it to the view; it lives as the view's child.
class Form1Extras : public QObject {
 public:
  explicit Form1Extras(Form1View& view);
  ~Form1Extras() override;
  Form1Extras(const Form1Extras&) = delete;
  Form1Extras& operator=(const Form1Extras&) = delete;

  // The menu's actions, in its order (separators included).
  QList<QAction*> actions() const { return actions_; }
  QAction* action(const QString& objectName) const;
  // Built at its first showing.
  QMenu& menu();

  // How F2 opens the history window (the module's loader unless replaced); null when the
  // module cannot be had, which the player is told in a plain box.
  using HistoryOpener = std::function<QWidget*(Form1&, QWidget*)>;
  void openHistoryWith(HistoryOpener opener);

  // How a window size the player picks is applied once it is stored (the window host builds
  // the window again, after this menu's signal has returned); without one the size waits for
  // the next start.
  using Resizer = std::function<void(int percent)>;
  void resizeWith(Resizer resizer) { resize_ = std::move(resizer); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* add(const WindowAction& row);
  void addSizes();
  void pickSize(int percent);
  void addSeparator();
  void run(const WindowAction& row);
  // The shortcut of the action that clicks `control`, as the desktop writes keys.
  QString shortcutText(std::string_view control) const;
  void showMenu(const QPoint& at);
  void showGuide();
  void showHistory();
  bool ours(const QKeySequence& key) const;
  static void bringUp(QWidget& window);
  // F1-F3 in `window` too, and Esc to close it.
  void shareKeys(QWidget& window);
  void tellHistoryMissing();

  Form1View& view_;
  QList<QAction*> actions_;
  std::map<std::string, QAction*, std::less<>> clicks_;
  std::unique_ptr<QMenu> menu_;
  QPointer<QWidget> guide_;
  QPointer<QWidget> history_;
  HistoryOpener openHistory_;
  QList<QAction*> sizes_;  // "size100", "size150", "size200", in the submenu
  Resizer resize_;
};

}  // namespace vendoria
