// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QTextBrowser;
class QWidget;

namespace vendoria {

// "Como jogar": the player's guide, a page embedded in the program with the window's own
// pictures, in a window of its own owned by `parent` (not modal: the game goes on beside it).
// It tells where the high-score table lies: `tableFile`, or in memory only when empty.
QWidget* makeGuideWindow(QWidget* parent, const std::string& tableFile);
// The guide's text browser inside such a window.
QTextBrowser* guideBrowser(QWidget& window);

}  // namespace vendoria
