// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// One day of trade: the weather and demand, then the settlement and the report.
void ProcessaTemPo(Form1& form);

}  // namespace vendoria
