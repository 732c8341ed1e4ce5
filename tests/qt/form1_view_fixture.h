// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>
#include <string_view>

#include "core/form1_fixture.h"
#include "qt/extras/form1_extras.h"
#include "qt/views/form1_view.h"

namespace vendoria {

// The shown top-level window of that object name (the guide, the history ...), if any.
inline QWidget* shownTopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// The main window's view over a form on the scripted platform, nothing loaded, with the extras
// attached as the program attaches them.
class Form1ViewTest : public Form1Test {
 protected:
  Form1View view{form};
  Form1Extras& extras{*new Form1Extras(view)};  // the view's child

  template <typename W = QWidget>
  W* widget(std::string_view name) {
    QWidget* found = view.widgetFor(name);
    EXPECT_NE(found, nullptr) << name;
    return dynamic_cast<W*>(found);
  }
};

}  // namespace vendoria
