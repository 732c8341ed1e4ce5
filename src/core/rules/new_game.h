// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// A new game: fresh prices and forecast, opening cash, then the first, empty day.
void CaRReGa(Stand& stand);

}  // namespace vendoria
