// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer on a window: clicks, the control under the pointer, right clicks, and holds. A
// press on a picture, a label or a button holds until its release, which always arrives (the
// pointer is captured, and a release anywhere ends the hold). A release the page never hears
// (the pointer cancelled or its capture lost, the page hidden or another window in front)
// ends the hold as a release away from the control does.
// Where the page scrolls under a finger (a phone held upright), a finger's press waits: it holds
// once the finger has rested REST_MS, and a lift before then is a tap (its press, release and
// click made at the lift); a finger that moves is the page's scroll (the browser cancels the
// pointer), never a press.
import {emit, send} from './hub.js';

const HOLDS = new Set(['image', 'label', 'button', 'drawing', 'link']);
const REST_MS = 150;
const SLOP_PX = 10;
let held = null;
let waiting = null;  // a finger's press not yet a hold: {start, down, timer}
let suppressedClick = null;
let tap = null;  // a tap's press made at its lift: {el, clicked}

const scrollsUnderFinger = () => document.body.classList.contains('narrow');

function hold(win, el, event) {
  held = {
    win: win.name,
    control: el.dataset.control,
    el,
    pointerId: event.pointerId,
    button: event.button
  };
  try {
    el.setPointerCapture(event.pointerId);
  } catch (error) {
    // the pointer is already gone: its release follows
  }
  if (el.dataset.kind === 'button' && event.pointerType !== 'mouse')
    el.focus({preventScroll: true});
  send('down', win.name, el.dataset.control, event.button);
}

function stopWaiting() {
  clearTimeout(waiting.timer);
  waiting = null;
}

function controlOf(win, target) {
  const el = target instanceof Element ? target.closest('[data-control]') : null;
  return el && win.element.contains(el) ? el : null;
}

export function wirePointer(win) {
  const client = win.client;
  client.addEventListener('pointerdown', (event) => {
    const el = controlOf(win, event.target);
    if (!el || !HOLDS.has(el.dataset.kind) || held || waiting) return;
    if (event.pointerType !== 'mouse' && scrollsUnderFinger()) {
      const start = () => {
        stopWaiting();
        hold(win, el, event);
      };
      waiting = {start, down: event, timer: setTimeout(start, REST_MS)};
      return;
    }
    if (event.pointerType !== 'mouse') event.preventDefault();
    hold(win, el, event);
  });
  client.addEventListener('click', (event) => {
    const el = controlOf(win, event.target);
    if (!el || el.dataset.kind === 'textbox') return;
    if (suppressedClick === el) return;
    if (tap && tap.el === el) {
      tap.clicked = true;  // after the tap's release, as a click follows its release
      return;
    }
    send('click', win.name, el.dataset.control);
  });
  // The pointer's moves, only to a window that hears them.
  let over = null;
  if (win.layout.hearsMoves)
    win.element.addEventListener('pointerover', (event) => {
      const el = controlOf(win, event.target);
      const name = el ? el.dataset.control : win.name;
      if (name === over) return;
      over = name;
      send('move', win.name, name);
    });
  client.addEventListener('contextmenu', (event) => {
    if (event.target.closest('input')) return;  // a price field keeps its editing menu
    event.preventDefault();
    const el = controlOf(win, event.target);
    emit('contextmenu', {event, window: win.name, control: el ? el.dataset.control : null});
  });
}

function endHold(inside) {
  const {win, control, el, button} = held;
  held = null;
  // A release away from the control is no click, as on the desktop.
  if (!inside) {
    suppressedClick = el;
    setTimeout(() => {
      suppressedClick = null;
    }, 0);
  }
  send('up', win, control, button);
}
function within(el, event) {
  const box = el.getBoundingClientRect();
  return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top &&
      event.clientY < box.bottom;
}
// A finger lifted before it rested: its press now, its release as long after as the finger was
// down (a picture held through a tick buys), and then its click.
function playTap(up) {
  const {start, down} = waiting;
  start();
  held.pointerId = null;  // the pointer is gone: only this tap's end releases it
  const pressed = held;
  const inside = within(pressed.el, up);
  const thisTap = tap = {el: pressed.el, clicked: false};
  setTimeout(() => {
    if (tap === thisTap) tap = null;
    if (held !== pressed) return;  // lost meanwhile
    endHold(inside);
    if (inside && thisTap.clicked) send('click', pressed.win, pressed.control);
  }, Math.max(0, up.timeStamp - down.timeStamp));
}
function release(event) {
  if (waiting && event.pointerId === waiting.down.pointerId) {
    if (event.type !== 'pointerup') {
      stopWaiting();
      return;
    }
    playTap(event);
    return;
  }
  if (!held || event.pointerId !== held.pointerId) return;
  if (event.type === 'pointerup' && event.button !== held.button) return;
  endHold(event.type === 'pointerup' && within(held.el, event));
}
// A finger that moves before it rests scrolls: no press at all.
window.addEventListener('pointermove', (event) => {
  if (!waiting || event.pointerId !== waiting.down.pointerId) return;
  const {clientX, clientY} = waiting.down;
  if (Math.hypot(event.clientX - clientX, event.clientY - clientY) >= SLOP_PX) stopWaiting();
}, true);
const lost = () => {
  if (waiting) stopWaiting();
  tap = null;
  if (held) endHold(false);
};
window.addEventListener('pointerup', release, true);
window.addEventListener('pointercancel', release, true);
window.addEventListener('lostpointercapture', release, true);
window.addEventListener('blur', lost);
document.addEventListener('visibilitychange', () => {
  if (document.hidden) lost();
});
document.addEventListener('contextmenu', (event) => {
  if (!event.target.closest('input')) event.preventDefault();
});
