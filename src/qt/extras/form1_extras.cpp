// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/form1_extras.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "core/rules/sound.h"
#include "core/rules/supplies.h"
#include "qt/extras/form1_hints.h"
#include "qt/extras/guide_window.h"
#include "qt/extras/history_launcher.h"
#include "qt/views/form1_view.h"

namespace vendoria {
namespace {

// A control that reacts to the mouse keeps its own answer to a right click (the pictures and
// "+" hold for every button), and a price field keeps its editing menu.
bool reactsToMouse(Control& control) {
  return control.onClick || control.onMouseDown || control.onMouseUp;
}

}  // namespace

Form1Extras::Form1Extras(Form1View& view) : QObject(&view), view_(view) {
  Form1& form = view.form();
  add("guide", QString::fromUtf8("Como jogar"), Qt::Key_F1, [this] { showGuide(); });
  add("history", QString::fromUtf8("Histórico do período"), Qt::Key_F2, [this] { showHistory(); });
  QAction* sound = add("sound", QString::fromUtf8("Som"), Qt::Key_F3, [] {});
  sound->setCheckable(true);
  sound->setChecked(form.session.SoundOn);
  connect(sound, &QAction::toggled, this, [&form](bool on) {
    if (on != form.session.SoundOn) setSoundOn(form.session, form.platform, on);
  });
  addSeparator();
  add("hire", QString::fromUtf8("Contratar empregado"), QKeySequence(Qt::CTRL | Qt::Key_E),
      [this] { clickControl("Image1(4)"); });
  add("fire", QString::fromUtf8("Demitir empregado"), QKeySequence(Qt::CTRL | Qt::Key_D),
      [this] { clickControl("Label5"); });
  const char* lots[] = {"Lote de açúcar (%1 kg)", "Lote de limão (%1 kg)",
                        "Lote de água (%1 litros)"};
  for (int i = 1; i <= 3; ++i) {
    const QString text =
        QString::fromUtf8(lots[i - 1]).arg(StandFacts::bulkLotSize(static_cast<Supply>(i)));
    add(QStringLiteral("lot%1").arg(i), text, QKeySequence(Qt::CTRL | (Qt::Key_0 + i)), [this, i] {
      clickControl(i == 1 ? "Label1(1)" : i == 2 ? "Label1(2)" : "Label1(3)");
    });
  }
  add("maximum", QString::fromUtf8("Produzir até o máximo"), QKeySequence(Qt::CTRL | Qt::Key_M),
      [this] { clickControl("Label3"); });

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
  describeForm1(view);
}

Form1Extras::~Form1Extras() = default;

QAction* Form1Extras::add(const QString& name, const QString& text, const QKeySequence& key,
                          std::function<void()> run) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
    if (!view_.ended()) run();
  });
  view_.addAction(action);
  actions_.append(action);
  return action;
}

void Form1Extras::addSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  actions_.append(separator);
}

QAction* Form1Extras::action(const QString& objectName) const {
  for (QAction* action : actions_)
    if (action->objectName() == objectName) return action;
  return nullptr;
}

void Form1Extras::clickControl(const char* name) {
  if (Control* control = view_.form().find(name)) control->click();
}

QMenu& Form1Extras::menu() {
  if (!menu_) {
    menu_ = std::make_unique<QMenu>(&view_);
    menu_->addActions(actions_);
  }
  return *menu_;
}

void Form1Extras::showMenu(const QPoint& at) {
  if (view_.ended()) return;
  menu().popup(at);
}

void Form1Extras::showGuide() {
  if (!guide_) guide_ = makeGuideWindow(&view_);
  guide_->show();
  guide_->raise();
  guide_->activateWindow();
}

void Form1Extras::showHistory() {
  if (!history_) history_ = makeHistoryWindow(view_.form(), &view_);
  if (!history_) return;  // the module is missing: said on standard error
  history_->show();
  history_->raise();
  history_->activateWindow();
}

bool Form1Extras::ours(const QKeySequence& key) const {
  for (QAction* action : actions_)
    if (!action->shortcut().isEmpty() && action->shortcut() == key) return true;
  return false;
}

bool Form1Extras::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  auto& key = static_cast<QKeyEvent&>(*event);
  if (!ours(QKeySequence(key.keyCombination()))) return false;
  // Left unclaimed, the key goes on to the window's shortcut.
  key.ignore();
  return true;
}

}  // namespace vendoria
