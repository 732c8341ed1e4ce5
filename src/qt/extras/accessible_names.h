// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "core/controls/hint.h"

class QObject;
class QWidget;

namespace vendoria {

// What a screen reader hears of the game's own widgets beyond their texts. The classic widgets
// draw themselves, so a plain picture or frame says nothing unless told here.

// Gives `widget` a role of its own (a frame is a group, a picture a graphic or a button).
void setAccessibleRole(QWidget& widget, QAccessible::Role role);
// A figure label is read as "WHAT: figure UNIT", with the figure taken live from its text.
void setAccessibleFigure(QWidget& label, const QString& what, const QString& unit = {});
// A decorative copy drawn under or beside a text: a screen reader never meets it.
void hideFromScreenReaders(QWidget& widget);
// A screen reader meets only these children of `parent`, in this order.
void setAccessibleChildren(QWidget& parent, QAccessible::Role role,
                           const QList<QObject*>& children);
// One entry of a list, read "PREFIX text, text" from the labels' live texts (`first` among them).
void setAccessibleRow(QWidget& first, const QString& prefix, const QList<QObject*>& texts);
// Both texts at once; an empty description leaves the current one.
void describe(QWidget& widget, const QString& name, const QString& description = {});

// Gives each hint's widget (found by `widgetFor`; none: skipped) its role, name, description
// and tooltip. `shortcutFor` writes the shortcut of the action that clicks a control, for the
// tips that name it.
using WidgetLookup = std::function<QWidget*(std::string_view control)>;
using ShortcutText = std::function<QString(std::string_view control)>;
void applyHints(const std::vector<ControlHint>& hints, const WidgetLookup& widgetFor,
                const ShortcutText& shortcutFor = {});

}  // namespace vendoria
