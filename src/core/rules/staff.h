// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// A click on the staff picture hires; a click on the payroll fires.
void hireEmployee(Stand& stand);
void fireEmployee(Stand& stand);
// Resignations when money runs short, after the day's wages.
void DemiSSaoVolunTaria(Stand& stand);

}  // namespace vendoria
