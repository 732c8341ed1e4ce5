// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// Possible market news of the day, from day 5 on.
void NoVidaDeS(Form1& form);

}  // namespace vendoria
