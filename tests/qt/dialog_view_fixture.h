// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "qt/extras/dialog_extras.h"
#include "qt/platform/qt_platform.h"
#include "qt/views/dialog_view.h"
#include "qt/views/dialog_views.h"

namespace vendoria {

// A designed place in twips, measured from the dialog's client area.
struct DesignedPlace {
  std::string_view name;
  int left, top, width, height;
  bool sizedToText = false;
};

// Each control within one pixel of its design, as rounding twips to pixels allows; a label
// sized to its text has its designed corner and the size of its text in the stand-in face.
inline void expectPlaces(const DialogView& view, std::initializer_list<DesignedPlace> rows) {
  for (const DesignedPlace& row : rows) {
    QWidget* w = view.widgetFor(row.name);
    ASSERT_NE(w, nullptr) << row.name;
    const QPoint corner = w->mapTo(view.clientArea(), QPoint(0, 0));
    EXPECT_NEAR(corner.x(), row.left / 15.0, 1.0) << row.name;
    EXPECT_NEAR(corner.y(), row.top / 15.0, 1.0) << row.name;
    if (row.sizedToText) {
      auto* label = qobject_cast<QLabel*>(w);
      ASSERT_NE(label, nullptr) << row.name;
      EXPECT_EQ(w->size(), w->fontMetrics().size(0, label->text())) << row.name;
    } else {
      EXPECT_NEAR(w->width(), row.width / 15.0, 1.0) << row.name;
      EXPECT_NEAR(w->height(), row.height / 15.0, 1.0) << row.name;
    }
  }
}

// Shows `dialog` modally through the platform with the game's views (decorated as the program
// decorates them) and runs `act` on its
// view once it is on screen; whatever `act` leaves open is closed afterwards.
inline void whileShown(Dialog& dialog, const std::function<void(DialogView&)>& act) {
  QtPlatform platform;
  registerDialogViews(platform, describeDialog);
  bool acted = false;
  QTimer::singleShot(0, [&] {
    auto* view = dynamic_cast<DialogView*>(QApplication::activeModalWidget());
    EXPECT_NE(view, nullptr) << dialog.name();
    if (view) {
      EXPECT_TRUE(view->isVisible());
      act(*view);
      acted = true;
    }
    dialog.close();
  });
  platform.showModal(dialog);
  EXPECT_TRUE(acted) << dialog.name();
}

}  // namespace vendoria
