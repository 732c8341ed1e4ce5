// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// A click on the staff picture hires; a click on the payroll fires.
void hireEmployee(Form1& form);
void fireEmployee(Form1& form);
// Resignations when money runs short, after the day's wages.
void DemiSSaoVolunTaria(Form1& form);

}  // namespace vendoria
