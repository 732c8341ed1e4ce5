// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/model/currency.h"

namespace vendoria {
class Form1;

// The cup price check: a price outside the limits goes back to the default with a beep, and a
// price above the warning level brings a warning.
namespace CupPrice {
inline const Currency Default = Currency::cents(50);
inline const Currency Highest = Currency::whole(5);
inline const Currency Lowest = Currency::cents(5);
inline const Currency WarnAbove = Currency::cents(150);
}  // namespace CupPrice

// A possible private event offer at the end of the day.
void EvenToPrivaDo(Form1& form);
// The click of Check1: accepting the offer locks the cup price.
void privateEventClick(Form1& form);
// The check run by every change of the cup price text (Text1).
void checkCupPrice(Form1& form);

}  // namespace vendoria
