// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: Timer1 ticks every 10 ms while the program keeps it enabled.
'use strict';

(function() {
let timer = null;
function run(enabled) {
  if (enabled && !timer && !Vendoria.ended) {
    timer = setInterval(VendoriaHub.sendTick, 10);
  } else if (!enabled && timer) {
    clearInterval(timer);
    timer = null;
  }
}
VendoriaHub.calls.runTimer = run;
})();
