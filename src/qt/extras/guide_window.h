// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTextBrowser;
class QWidget;

namespace vendoria {

// "Como jogar": the player's guide, a page embedded in the program with the window's own
// pictures, in a window of its own owned by `parent` (not modal: the game goes on beside it).
QWidget* makeGuideWindow(QWidget* parent);
// The guide's text browser inside such a window.
QTextBrowser* guideBrowser(QWidget& window);

}  // namespace vendoria
