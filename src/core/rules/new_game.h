// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// A new game: fresh prices and forecast, opening cash, then the first, empty day.
void CaRReGa(Form1& form);

}  // namespace vendoria
