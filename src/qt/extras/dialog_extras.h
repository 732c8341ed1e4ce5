// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class DialogView;

// Screen-reader names and roles for the dialogs' pictures, groups and text fields, and the
// setup dialog's tooltip on its address (the sandbox switch). Nothing that is drawn changes.
// The dialog views' decorator: main() hands it to the dialog factory.
void describeDialog(DialogView& view);

}  // namespace vendoria
