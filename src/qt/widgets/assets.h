// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>
#include <string_view>

namespace vendoria {

// Registers the embedded pictures, pointers and sounds. The resources are linked from a static
// library, so they must be registered by hand before the first use; calling again is harmless.
void ensureAssets();

// The resource path of a picture by the name the controls use for it: the control whose
// designed picture it is ("Fig1", "Image6(3)") or the asset's own name ("page"). Empty when
// there is no such picture.
QString pictureResource(std::string_view picture);
// The resource path of a mouse pointer by its asset name ("calculator", "hand100").
QString cursorResource(std::string_view pointer);

// A window icon drawn from a picture at the usual icon sizes.
QIcon pictureIcon(std::string_view picture);

}  // namespace vendoria
