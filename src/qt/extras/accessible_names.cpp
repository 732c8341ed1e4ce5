// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/extras/accessible_names.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace vendoria {
namespace {

// Dynamic property names written on widgets by the setters below and read back by describedFactory
// and DescribedWidget, so both sides must use these same keys.
constexpr const char* kRole = "vendoriaAccessibleRole";
constexpr const char* kFigure = "vendoriaAccessibleFigure";
constexpr const char* kUnit = "vendoriaAccessibleUnit";
constexpr const char* kHidden = "vendoriaAccessibleHidden";
constexpr const char* kChildren = "vendoriaAccessibleChildren";
constexpr const char* kAlso = "vendoriaAccessibleAlso";

// A null object counts as shown.
bool hidden(const QObject* object) {
  return object && object->property(kHidden).toBool();
}

// Made for each widget that carries kRole; its name, state and children are computed from the
// properties at every query, so a label's changing text is read as it is now.
class DescribedWidget : public QAccessibleWidget {
 public:
  DescribedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  // Only the Name text is built here, and only while the widget has no accessible name; the order
  // tried is button text, then row, then figure label.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
      return QAccessibleWidget::text(t);
    // The ampersand marks a mnemonic letter, so "&Ok" is read as "Ok".
    if (auto* button = button_()) return QString(button->text()).remove(u'&');
    if (const QVariant also = widget()->property(kAlso); also.isValid()) return row(also);
    const QString what = widget()->property(kFigure).toString();
    auto* label = qobject_cast<QLabel*>(widget());
    if (what.isEmpty() || !label) return QAccessibleWidget::text(t);
    const QString figure = label->text().simplified();
    // A label with no text is read as the bare "what", without a trailing colon.
    if (figure.isEmpty()) return what;
    const QString unit = widget()->property(kUnit).toString();
    // For example, what "Price", text "12" and unit "cups" are read as "Price: 12 cups".
    return what + QStringLiteral(": ") + figure + (unit.isEmpty() ? QString() : u' ' + unit);
  }

  // A button given a role of its own (an option read as a radio button) keeps its mark and
  // its press.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (auto* button = button_(); button && button->isCheckable()) {
      state.checkable = true;
      state.checked = button->isChecked();
    }
    // A hidden widget is reported invisible here, and children_ leaves it out of its parent's
    // list.
    state.invisible |= hidden(widget());
    return state;
  }

  // Decorative copies are left out; a widget given its children meets only those, in order.
  int childCount() const override { return static_cast<int>(children_().size()); }
  // An index outside the list gives null.
  QAccessibleInterface* child(int index) const override {
    const QList<QObject*> list = children_();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index])
                                             : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A child not in the list, such as a hidden one, gives -1.
    return child ? static_cast<int>(children_().indexOf(child->object())) : -1;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Press goes first, so it is the default action of any button given a role.
    if (button_()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (auto* button = button_(); button && action == pressAction())
      button->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button_() const { return qobject_cast<QAbstractButton*>(widget()); }

  // A list given by setAccessibleChildren is used as it stands; hidden widgets are filtered only
  // from the toolkit's own children.
  QList<QObject*> children_() const {
    if (const QVariant given = widget()->property(kChildren); given.isValid())
      return given.value<QList<QObject*>>();
    QList<QObject*> list;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
      if (QAccessibleInterface* child = QAccessibleWidget::child(i);
          child && !hidden(child->object()))
        list << child->object();
    return list;
  }

  // The row's own prefix, then the texts its labels show now, the empty ones left out.
  QString row(const QVariant& also) const {
    QStringList parts;
    for (QObject* other : also.value<QList<QObject*>>())
      if (auto* label = qobject_cast<QLabel*>(other); label && !label->text().trimmed().isEmpty())
        parts << label->text().simplified();
    // For example, prefix "1º lugar:" with labels showing "Lemon" and "120" is read as "1º lugar:
    // Lemon, 120".
    return widget()->property(kFigure).toString() + u' ' + parts.join(QStringLiteral(", "));
  }
};

// Null for non-widgets and for widgets without kRole, so Qt builds its own interface for them.
QAccessibleInterface* describedFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRole);
  if (!role.isValid()) return nullptr;
  return new DescribedWidget(static_cast<QWidget*>(object),
                             static_cast<QAccessible::Role>(role.toInt()));
}

// Own and Decoration map to NoRole; applyHints handles those two before reaching this function.
QAccessible::Role toRole(AccessRole role) {
  switch (role) {
    case AccessRole::Group:
      return QAccessible::Grouping;
    case AccessRole::Separator:
      return QAccessible::Separator;
    case AccessRole::Button:
      return QAccessible::Button;
    case AccessRole::Graphic:
      return QAccessible::Graphic;
    case AccessRole::RadioButton:
      return QAccessible::RadioButton;
    case AccessRole::Figure:
      return QAccessible::StaticText;
    case AccessRole::List:
      return QAccessible::List;
    case AccessRole::ListEntry:
      return QAccessible::ListItem;
    case AccessRole::Own:
    case AccessRole::Decoration:
      break;
  }
  return QAccessible::NoRole;
}

QString toQString(const std::string& text) {
  return QString::fromStdString(text);
}

// The function-local static installs the factory once, at the first call, however many widgets get
// roles.
void installFactory() {
  static const bool installed = (QAccessible::installFactory(describedFactory), true);
  (void)installed;
}

}  // namespace

// The factory is installed before the property is set, so the next query of this widget reaches
// describedFactory.
void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
  installFactory();
  widget.setProperty(kRole, static_cast<int>(role));
  // A widget's change events may already have made and kept its toolkit interface; the next
  // query makes ours instead.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleFigure(QWidget& label, const QString& what, const QString& unit) {
  setAccessibleRole(label, QAccessible::StaticText);
  label.setProperty(kFigure, what);
  label.setProperty(kUnit, unit);
}

void hideFromScreenReaders(QWidget& widget) {
  // A widget with no role of its own keeps the role Qt already gives it (Client when there is
  // none), so it moves to DescribedWidget and can report itself invisible without changing what it
  // is.
  const auto keepRole = [](QWidget& w) {
    if (w.property(kRole).isValid()) return;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&w);
    setAccessibleRole(w, made ? made->role() : QAccessible::Client);
  };
  keepRole(widget);
  widget.setProperty(kHidden, true);
  // The parent's toolkit interface would still list it.
  if (QWidget* parent = widget.parentWidget()) keepRole(*parent);
}

void setAccessibleChildren(QWidget& parent, QAccessible::Role role,
                           const QList<QObject*>& children) {
  setAccessibleRole(parent, role);
  parent.setProperty(kChildren, QVariant::fromValue(children));
}

// The prefix goes under kFigure, which row reads; because text checks kAlso before kFigure, the
// widget is read as a row rather than as a figure.
void setAccessibleRow(QWidget& first, const QString& prefix, const QList<QObject*>& texts) {
  setAccessibleRole(first, QAccessible::ListItem);
  first.setProperty(kFigure, prefix);
  first.setProperty(kAlso, QVariant::fromValue(texts));
}

void describe(QWidget& widget, const QString& name, const QString& description) {
  widget.setAccessibleName(name);
  if (!description.isEmpty()) widget.setAccessibleDescription(description);
}

// Hints are walked in order: a List hint opens a list that gathers the following ListEntry widgets
// until the next List hint or the end, and endList then gives them to it as its only children.
void applyHints(const std::vector<ControlHint>& hints, const WidgetLookup& widgetFor,
                const ShortcutText& shortcutFor) {
  QWidget* list = nullptr;
  QList<QObject*> entries;
  const auto endList = [&] {
    if (list) setAccessibleChildren(*list, QAccessible::List, entries);
    list = nullptr;
    entries.clear();
  };
  for (const ControlHint& hint : hints) {
    QWidget* widget = widgetFor(hint.control);
    // A control with no widget is skipped, along with all of its hint.
    if (!widget) continue;
    if (hint.role == AccessRole::Decoration) {
      hideFromScreenReaders(*widget);
      continue;
    }
    if (hint.role == AccessRole::List) {
      endList();
      list = widget;
      widget->setAccessibleName(toQString(hint.name));
      continue;
    }
    if (hint.role == AccessRole::ListEntry) {
      QList<QObject*> texts;
      // Controls that find no widget are left out of the row.
      for (const std::string& control : hint.readWith)
        if (QWidget* read = widgetFor(control)) texts << read;
      setAccessibleRow(*widget, toQString(hint.name), texts);
      // An entry that comes before any List hint is still read as a row but belongs to no list.
      if (list) entries << widget;
      continue;
    }
    if (hint.role == AccessRole::Figure) {
      setAccessibleFigure(*widget, toQString(hint.name), toQString(hint.unit));
    } else {
      if (hint.role != AccessRole::Own) setAccessibleRole(*widget, toRole(hint.role));
      if (!hint.name.empty()) widget->setAccessibleName(toQString(hint.name));
    }
    if (hint.tip.empty()) continue;
    QString tip = toQString(hint.tip);
    // Each shortcut mark in the tip becomes the key text, empty when no action clicks the control;
    // without shortcutFor the mark stays as written.
    if (shortcutFor)
      tip.replace(QString::fromUtf8(kShortcutMark.data(), kShortcutMark.size()),
                  shortcutFor(hint.control));
    widget->setToolTip(tip);
    widget->setAccessibleDescription(tip);
  }
  // Closes the last list still open, which no later List hint would close.
  endList();
}

}  // namespace vendoria
