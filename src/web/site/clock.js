// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: Timer1 ticks every 10 ms while the program keeps it enabled.
import {sendTick, Vendoria} from './hub.js';

let timer = null;
export function runTimer(enabled) {
  if (enabled && !timer && !Vendoria.ended) {
    timer = setInterval(sendTick, 10);
  } else if (!enabled && timer) {
    clearInterval(timer);
    timer = null;
  }
}
