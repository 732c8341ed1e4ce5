// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// Possible market news of the day, from day 5 on.
void NoVidaDeS(Stand& stand);

}  // namespace vendoria
