// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1View;

// Tooltips and screen-reader names and descriptions, in Portuguese, for every control, frame
// and picture of the main window. Nothing that is drawn changes.
void describeForm1(Form1View& view);

}  // namespace vendoria
