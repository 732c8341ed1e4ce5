// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/currency.h"

namespace vendoria {
class Form1;

namespace Staff {
inline constexpr int MostEmployees = 5;
// Hiring is refused once the day number passes this.
inline constexpr int LastHiringDay = 100;
inline const Currency HiringCost = Currency::whole(150);
inline const Currency FiringCost = Currency::whole(300);
}  // namespace Staff

// A click on the staff picture hires; a click on the payroll fires.
void hireEmployee(Form1& form);
void fireEmployee(Form1& form);
// Resignations when money runs short, after the day's wages.
void DemiSSaoVolunTaria(Form1& form);

}  // namespace vendoria
