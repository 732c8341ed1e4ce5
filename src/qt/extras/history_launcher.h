// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vendoria {
class Form1;

// Loads the history module at the first call (start-up pays nothing for the charts) and opens
// a window of it, owned by `parent`, that charts the history of `form`'s session and follows it
// while it lives; null when the module cannot be loaded.
QWidget* makeHistoryWindow(Form1& form, QWidget* parent);

}  // namespace vendoria
