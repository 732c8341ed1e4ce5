// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
struct Stand;

// A possible private event offer at the end of the day.
void EvenToPrivaDo(Stand& stand);
// A click on the private-event box: accepting the offer locks the cup price.
void privateEventClick(Stand& stand);
// The check run by every change of the cup price text.
void checkCupPrice(Stand& stand);

}  // namespace vendoria
