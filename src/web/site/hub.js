// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the queue of input the program reads (one event at a time, as a
// desktop's event loop takes them) and the hooks the page's other modules join through
// (Vendoria, see README.md beside this file). The program's calls are made by the module of
// each concern; page_calls.js joins them as window.Vendoria.page, the page's half of the contract.

export const SEP = '\x1f';
const encoder = new TextEncoder();
const hooks = new Map();
const queue = [];
let waiting = null;
let tickQueued = false;
let ended = false;
let storagePrefix = '';
window.vendoriaTicks = 0;

export function send(...fields) {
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
export function sendTick() {
  if (tickQueued || ended) return;
  tickQueued = true;
  send('tick');
}

export function on(name, fn) {
  if (!hooks.has(name)) hooks.set(name, []);
  hooks.get(name).push(fn);
}
export function emit(name, ...args) {
  for (const fn of hooks.get(name) || []) {
    try {
      fn(...args);
    } catch (error) {
      console.error(error);
    }
  }
}

// Nothing more is queued once the page has ended; `farewell` leaves the program its last word.
export function end(farewell) {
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

// The program's calls this module answers.
export function waitEvent() {
  return new Promise((resolve) => {
    waiting = resolve;
    wake();
  });
}
export function takeEvent() {
  const event = queue.shift();
  if (event === 'tick') {
    tickQueued = false;
    window.vendoriaTicks += 1;
  }
  return event;
}
export function publishActions(actions) {
  Vendoria.actions = actions;
  emit('actions', actions);
}
export function beep() {
  emit('beep');
}
export function playSound(name) {
  emit('clip', name);
}
export function nameStorage(prefix) {
  storagePrefix = prefix;
}
// The program names the storage's prefix before anything is kept.
export const storageKey = (name) => storagePrefix + name;

// The hooks (README.md), also window.Vendoria: the program finds its calls there by name, under
// Vendoria.page, and the browser's tests read the actions and whether the page has ended.
export const Vendoria = {
  // The program's calls, joined by page_calls.js.
  page: {},
  on,
  send,
  actions: [],
  storageKey,
  get ended() {
    return ended;
  },
};
window.Vendoria = Vendoria;
