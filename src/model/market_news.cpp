/*
 * Gives NoVidaDeS a body that leaves the main window unchanged.
 */
#include "model/market_news.h"

#include "ui/main/form1.h"

namespace vendoria {

void NoVidaDeS(Form1&) {}

}  // namespace vendoria
