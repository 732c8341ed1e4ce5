// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer on a window: clicks, the control under the pointer, right clicks, and holds. A
// press on a picture, a label or a button holds until its release, which always arrives (the
// pointer is captured, and a release anywhere ends the hold). A release the page never hears
// (the pointer cancelled or its capture lost, the page hidden or another window in front)
// ends the hold as a release away from the control does.
import {emit, send} from './hub.js';

const HOLDS = new Set(['image', 'label', 'button', 'drawing', 'link']);
let held = null;
let suppressedClick = null;

function controlOf(win, target) {
  const el = target instanceof Element ? target.closest('[data-control]') : null;
  return el && win.element.contains(el) ? el : null;
}

export function wirePointer(win) {
  const client = win.client;
  client.addEventListener('pointerdown', (event) => {
    const el = controlOf(win, event.target);
    if (!el || !HOLDS.has(el.dataset.kind) || held) return;
    if (event.pointerType !== 'mouse') event.preventDefault();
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
  });
  client.addEventListener('click', (event) => {
    const el = controlOf(win, event.target);
    if (!el || el.dataset.kind === 'textbox') return;
    if (suppressedClick === el) return;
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
function release(event) {
  if (!held || event.pointerId !== held.pointerId) return;
  if (event.type === 'pointerup' && event.button !== held.button) return;
  const box = held.el.getBoundingClientRect();
  const inside = event.type === 'pointerup' && event.clientX >= box.left &&
      event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
  endHold(inside);
}
const lost = () => {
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
