// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

// A possible private event offer at the end of the day.
void EvenToPrivaDo(Form1& form);
// A click on the private-event box: accepting the offer locks the cup price.
void privateEventClick(Form1& form);
// The check run by every change of the cup price text.
void checkCupPrice(Form1& form);

}  // namespace vendoria
