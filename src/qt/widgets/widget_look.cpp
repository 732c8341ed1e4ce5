// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/widget_look.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGlobal>

#include "qt/widgets/cursors.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/window_scale.h"

namespace vendoria {

// Divides in double and rounds once, after the window scale is applied, so fractions of a pixel
// are not lost before scaling.
int twipsToPixels(int twips) {
  return scaledPixels(twips / static_cast<double>(kTwipsPerPixel));
}

// Each of the four values is rounded on its own, width and height included.
QRect toPixels(const Twips& place) {
  return {twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
          twipsToPixels(place.height)};
}

// Window and WindowText map to the Base and Text roles; an unknown index gives an invalid colour,
// which applyLook treats as none.
QColor systemColor(int index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case SystemColor::Window:
      return palette.color(QPalette::Base);
    case SystemColor::WindowText:
      return palette.color(QPalette::Text);
    case SystemColor::ButtonFace:
      return palette.color(QPalette::Button);
    case SystemColor::ButtonShadow:
      return palette.color(QPalette::Dark);
    case SystemColor::ButtonHighlight:
      return palette.color(QPalette::Light);
    default:
      return {};
  }
}

// Inherit, and any kind not listed, yields an invalid QColor, so callers leave that colour alone.
QColor toQColor(const Color& color) {
  switch (color.kind) {
    case Color::Kind::Rgb:
      return QColor(color.red, color.green, color.blue);
    case Color::Kind::System:
      return systemColor(color.system);
    case Color::Kind::Inherit:
      break;
  }
  return {};
}

// Left and any unlisted value end up as AlignLeft.
Qt::Alignment toQtAlignment(Align align) {
  switch (align) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

void applyLook(QWidget& widget, const Twips& place, const Look& look, QPalette::ColorRole backRole,
               QPalette::ColorRole foreRole) {
  widget.setGeometry(toPixels(place));
  if (look.font) widget.setFont(toQFont(*look.font));
  // The palette is copied, changed and set back, so roles the look does not name keep the widget's
  // own colours.
  QPalette palette = widget.palette();
  if (const QColor back = toQColor(look.back); back.isValid()) {
    // The background goes into all three groups, so a disabled widget keeps its designed
    // background.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, backRole, back);
  }
  // A disabled control keeps the toolkit's greyed text.
  if (const QColor fore = toQColor(look.fore); fore.isValid()) {
    for (auto group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, foreRole, fore);
  }
  widget.setPalette(palette);
  // Auto-fill follows opacity: a non-opaque widget shows its parent behind it.
  widget.setAutoFillBackground(look.opaque);
  // An empty pointer name leaves the widget's cursor as it is.
  if (!look.pointer.empty()) widget.setCursor(pointerCursor(look.pointer));
}

void mirrorState(const Control& control, QWidget& widget) {
  // Both are copied on every refresh, so a change of the control shows at its next observer call.
  widget.setEnabled(control.enabled());
  widget.setVisible(control.visible());
}

}  // namespace vendoria
