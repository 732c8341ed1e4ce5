// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

#include "core/controls/control.h"
#include "core/controls/look.h"

class QWidget;

namespace vendoria {

// Layouts are in twips; the views draw at kTwipsPerPixel to a device-independent pixel, so
// Qt's high-dpi scaling keeps the designed proportions on any screen, times the window size
// the player picked (window_scale.h).
int twipsToPixels(int twips);
QRect toPixels(const Twips& place);

// A system colour from the application palette: window (5), window text (8), button face (15),
// button shadow (16), button highlight (20).
QColor systemColor(int index);
// An invalid colour for Color::Kind::Inherit.
QColor toQColor(const Color& color);
Qt::Alignment toQtAlignment(Align align);

// Sets the widget's place, font, colours and mouse pointer from the layout. The background is
// painted only when the look is opaque; `backRole` and `foreRole` are the palette roles the
// widget kind draws with.
void applyLook(QWidget& widget, const Twips& place, const Look& look,
               QPalette::ColorRole backRole = QPalette::Window,
               QPalette::ColorRole foreRole = QPalette::WindowText);

// Shows and enables the widget as the control is.
void mirrorState(const Control& control, QWidget& widget);

}  // namespace vendoria
