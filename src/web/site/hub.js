// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the queue of input the program reads (one event at a time, as a
// desktop's event loop takes them) and the hooks the page's other scripts join through. It makes
// window.Vendoria (see README.md beside this file); the scripts loaded after it add the
// program's calls to VendoriaHub.calls, each for its own concern, and page_calls.js joins them
// as Vendoria.page, the page's half of the contract.
'use strict';

(function() {
const SEP = '\x1f';
const encoder = new TextEncoder();
const hooks = new Map();
const queue = [];
let waiting = null;
let tickQueued = false;
let ended = false;
let storagePrefix = '';
window.vendoriaTicks = 0;

function send(...fields) {
  if (ended) return;
  // A field never holds the separator (a pasted text might).
  queue.push(fields.map((field) => String(field).split(SEP).join('')).join(SEP));
  wake();
}
function wake() {
  if (waiting && queue.length) {
    const resolve = waiting;
    waiting = null;
    resolve(encoder.encode(queue[0]).length);
  }
}
// A tick not yet taken is never doubled.
function sendTick() {
  if (tickQueued || ended) return;
  tickQueued = true;
  send('tick');
}

function on(name, fn) {
  if (!hooks.has(name)) hooks.set(name, []);
  hooks.get(name).push(fn);
}
function emit(name, ...args) {
  for (const fn of hooks.get(name) || []) {
    try {
      fn(...args);
    } catch (error) {
      console.error(error);
    }
  }
}

// Nothing more is queued once the page has ended; `farewell` leaves the program its last word.
function end(farewell) {
  if (ended) return false;
  ended = true;
  if (farewell) {
    queue.length = 0;
    queue.push('ended');
    wake();
  }
  emit('stopped');
  return true;
}

// The program's calls this script answers (page_calls.js lists them all).
const calls = {
  waitEvent() {
    return new Promise((resolve) => {
      waiting = resolve;
      wake();
    });
  },
  takeEvent() {
    const event = queue.shift();
    if (event === 'tick') {
      tickQueued = false;
      window.vendoriaTicks += 1;
    }
    return event;
  },
  publishActions(actions) {
    Vendoria.actions = actions;
    emit('actions', actions);
  },
  beep() {
    emit('beep');
  },
  playSound(name) {
    emit('clip', name);
  },
  nameStorage(prefix) {
    storagePrefix = prefix;
  },
};

// What the page's own scripts share beyond the public hooks.
window.VendoriaHub = {
  SEP,
  emit,
  sendTick,
  end,
  calls,
};

window.Vendoria = {
  // The program's calls, joined by page_calls.js.
  page: {},
  on,
  send,
  actions: [],
  // The program names the storage's prefix before anything is kept.
  storageKey: (name) => storagePrefix + name,
  get ended() {
    return ended;
  },
};
})();
