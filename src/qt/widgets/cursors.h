// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QString>
#include <optional>
#include <string_view>

namespace vendoria {

// A custom mouse pointer drawn from its SVG asset at 32 × 32 with the hot spot its first line
// gives ("<!-- hotspot X Y -->"). The ordinary arrow when the asset is missing.
QCursor pointerCursor(std::string_view pointer);

// The hot spot written in an SVG pointer's first line, if any.
std::optional<QPoint> pointerHotSpot(const QString& svgText);

}  // namespace vendoria
