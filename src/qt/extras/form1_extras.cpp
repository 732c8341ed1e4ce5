// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/form1_extras.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>

#include "core/rules/window_size.h"
#include "core/windows/form1_hints.h"
#include "qt/extras/accessible_names.h"
#include "qt/extras/guide_window.h"
#include "qt/extras/history_launcher.h"
#include "qt/views/form1_view.h"
#include "qt/widgets/window_scale.h"

namespace vendoria {
namespace {

// A control that reacts to the mouse keeps its own answer to a right click (the pictures and
// "+" hold for every button), and a price field keeps its editing menu.
bool reactsToMouse(Control& control) {
  // Any one of the three handlers counts.
  return control.onClick || control.onMouseDown || control.onMouseUp;
}

}  // namespace

// F2 uses makeHistoryWindow until openHistoryWith replaces it.
Form1Extras::Form1Extras(Form1View& view)
    : QObject(&view), view_(view), openHistory_(makeHistoryWindow) {
  Form1& form = view.form();
  // Actions are made in the table's order, which is also the menu's order; a row marked
  // separatorBefore puts a separator in front of its action.
  for (const WindowAction& row : form1Actions()) {
    if (row.separatorBefore) addSeparator();
    QAction* action = add(row);
    // Only the sound action is checkable, and it starts from the session's setting.
    if (row.name == kSoundAction) {
      action->setCheckable(true);
      action->setChecked(form.session.SoundOn);
      connect(action, &QAction::toggled, this, [this, &form](bool on) {
        form.switchSound(on);
        // A brief sign of the switch's state: F3 shows nothing else.
        QToolTip::showText(view_.mapToGlobal(view_.rect().center()),
                           QString::fromUtf8(on ? kSoundOnSign : kSoundOffSign), &view_, {}, 2000);
      });
    }
  }

  addSizes();

  // The menu belongs to the window's bare surface, its frames and the figures that only show.
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { showMenu(view_.mapToGlobal(at)); });
  for (Control* control : form.controls()) {
    QWidget* widget = view.widgetFor(control->name());
    if (!widget) continue;
    if (qobject_cast<QLineEdit*>(widget)) {
      // A price field would take some of the shortcuts as editing keys (Ctrl+E, Ctrl+D).
      widget->installEventFilter(this);
    } else if (reactsToMouse(*control)) {
      widget->setContextMenuPolicy(Qt::PreventContextMenu);
    }
  }
  // Hints come last because shortcutText reads clicks_, which add fills as each action is made.
  applyHints(
      form1Hints(form.locale), [&view](std::string_view name) { return view.widgetFor(name); },
      [this](std::string_view control) { return shortcutText(control); });
}

Form1Extras::~Form1Extras() = default;

// The action sits on the view with a window-wide shortcut context, so its key works whichever
// child has focus; the row is captured by value, so it outlives the loop's table.
QAction* Form1Extras::add(const WindowAction& row) {
  auto* action = new QAction(QString::fromStdString(row.text), this);
  action->setObjectName(QString::fromStdString(row.name));
  action->setShortcut(QKeySequence::fromString(QString::fromStdString(row.shortcut)));
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [this, row] {
    // Once the view has ended, the action's triggers do nothing.
    if (!view_.ended()) run(row);
  });
  view_.addAction(action);
  actions_.append(action);
  // Only rows naming a control are recorded here; a later row for the same control replaces the
  // earlier one.
  if (!row.control.empty()) clicks_[row.control] = action;
  return action;
}

void Form1Extras::addSizes() {
  // The group makes the sizes exclusive, so exactly one is checked at a time, starting with the
  // current scale.
  auto* group = new QActionGroup(this);
  for (int percent : WindowSize::Percents) {
    auto* action = new QAction(QString::number(percent) + QLatin1Char('%'), group);
    action->setObjectName(QStringLiteral("size") + QString::number(percent));
    action->setCheckable(true);
    action->setChecked(percent == windowScale());
    connect(action, &QAction::triggered, this, [this, percent] {
      if (!view_.ended()) pickSize(percent);
    });
    sizes_.append(action);
  }
}

void Form1Extras::pickSize(int percent) {
  storeWindowSize(view_.form().platform, percent);
  // The size is always stored; it is applied now only when it differs from the current scale and a
  // resizer is set, otherwise it waits for the next start.
  if (percent != windowScale() && resize_) resize_(percent);
}

void Form1Extras::run(const WindowAction& row) {
  if (!row.control.empty()) {
    if (Control* control = view_.form().find(row.control)) control->click();
  } else if (row.name == kGuideAction) {
    showGuide();
  } else if (row.name == kHistoryAction) {
    showHistory();
  }
}

QString Form1Extras::shortcutText(std::string_view control) const {
  const auto found = clicks_.find(control);
  return found == clicks_.end() ? QString()
                                : found->second->shortcut().toString(QKeySequence::NativeText);
}

void Form1Extras::addSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  actions_.append(separator);
}

// Main actions are searched before sizes, and the first match by object name wins; null when none
// matches.
QAction* Form1Extras::action(const QString& objectName) const {
  for (const QList<QAction*>& list : {actions_, sizes_})
    for (QAction* action : list)
      if (action->objectName() == objectName) return action;
  return nullptr;
}

QMenu& Form1Extras::menu() {
  if (!menu_) {
    menu_ = std::make_unique<QMenu>(&view_);
    menu_->addActions(actions_);
    menu_->addSeparator();
    QMenu* sizes = menu_->addMenu(QString::fromUtf8(WindowSize::MenuText));
    sizes->setObjectName(QStringLiteral("sizes"));
    sizes->addActions(sizes_);
  }
  return *menu_;
}

void Form1Extras::showMenu(const QPoint& at) {
  // Once the view has ended, no menu is shown.
  if (view_.ended()) return;
  menu().popup(at);
}

void Form1Extras::showGuide() {
  // The guide is made once and kept; QPointer becomes null if the window is destroyed, so the next
  // F1 makes a new one.
  if (!guide_) {
    guide_ = makeGuideWindow(&view_, view_.form().session.HighScoreFile);
    shareKeys(*guide_);
  }
  bringUp(*guide_);
}

void Form1Extras::showHistory() {
  if (!history_) {
    history_ = openHistory_(view_.form(), &view_);
    // A failed opener leaves history_ null, so each later F2 tries again and tells the player
    // again.
    if (!history_) return tellHistoryMissing();
    shareKeys(*history_);
  }
  bringUp(*history_);
}

void Form1Extras::bringUp(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

void Form1Extras::shareKeys(QWidget& window) {
  // The player reaches for F1-F3 in whichever of the game's windows is in front.
  for (QAction* action : actions_) {
    const std::string name = action->objectName().toStdString();
    // These actions are shared, not copied, so the sound switch keeps one checked state across
    // every window.
    if (name == kGuideAction || name == kHistoryAction || name == kSoundAction)
      window.addAction(action);
  }
  // The Esc action is owned by the window and closes only that window.
  auto* close = new QAction(&window);
  close->setObjectName(QStringLiteral("close"));
  close->setShortcut(Qt::Key_Escape);
  close->setShortcutContext(Qt::WindowShortcut);
  connect(close, &QAction::triggered, &window, &QWidget::close);
  window.addAction(close);
}

void Form1Extras::tellHistoryMissing() {
  // Not modal to the application: the game goes on behind it, and nothing waits on it.
  auto* box = new QMessageBox(QMessageBox::NoIcon, view_.windowTitle(),
                              QString::fromUtf8(kHistoryMissing), QMessageBox::Ok, &view_);
  box->setObjectName(QStringLiteral("historyMissing"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() shows the box window-modal and returns at once; WA_DeleteOnClose frees it when it is
  // closed.
  box->open();
}

void Form1Extras::openHistoryWith(HistoryOpener opener) {
  openHistory_ = std::move(opener);
}

bool Form1Extras::ours(const QKeySequence& key) const {
  // Actions without a shortcut are skipped, so an empty key never counts as ours.
  for (QAction* action : actions_)
    if (!action->shortcut().isEmpty() && action->shortcut() == key) return true;
  return false;
}

bool Form1Extras::eventFilter(QObject* watched, QEvent* event) {
  // Only ShortcutOverride is taken here; every other event passes through to the line edit
  // untouched.
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  auto& key = static_cast<QKeyEvent&>(*event);
  // A key that no action uses returns false, so the price field keeps it for editing.
  if (!ours(QKeySequence(key.keyCombination()))) return false;
  // Left unclaimed, the key goes on to the window's shortcut.
  key.ignore();
  return true;
}

}  // namespace vendoria
