// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows and message boxes on the page: built, shown as layers, mirrored,
// focused and removed as the program asks; the keyboard and the pointer wired to them.
import {buildBox} from './boxes.js';
import {emit, nameStorage, send, Vendoria} from './hub.js';
import {focusable, wireKeys} from './keys.js';
import * as layers from './layers.js';
import {wirePointer} from './pointer.js';
import {fit, setStage} from './scale.js';
import * as draw from './windows.js';

const windows = new Map();  // name -> the window built by windows.js

// The start is over when the player can first act, on the first window or box shown: the setup
// window, or what comes before it (a box about a kept period to continue, or one that cannot be
// read; the name entry of a record a run ended before its Ok).
function markReady() {
  if (!performance.getEntriesByName('vendoria-ready').length) performance.mark('vendoria-ready');
}

// The program itself is running: the site may be kept for play offline without slowing its start.
let drawing = false;
function markRunning() {
  if (!drawing && !performance.getEntriesByName('vendoria-running').length)
    performance.mark('vendoria-running');
}

function firstFocus(win) {
  return focusable(win)[0] || null;
}

// The build's copy of the setup window as the program first shows it (first_window.cpp),
// written into the page as data and read by its first paint.
const firstPaint = window.vendoriaFirstPaint;
const firstWindow = firstPaint.firstWindow;

// The storage's prefix as the program names it, known before it runs from that copy, so that
// the page reads and writes its own keys under it from the start.
if (firstWindow) nameStorage(firstWindow.storagePrefix);

// The setup window, drawn from the build's copy of it while the program loads, where the page's
// first paint says nothing it can see would put a box or a notice before it. It takes the place
// of the build's drawing that the first paint showed, and plays the moves the player made there.
export function drawFirstWindow() {
  if (!firstWindow || windows.size || !firstPaint.mayDrawAhead()) {
    firstPaint.takeOver();
    return;
  }
  drawing = true;
  setStage(...firstWindow.stage);
  buildWindow(firstWindow.layout);
  const win = windows.get(firstWindow.layout.name);
  win.drawnAhead = true;
  for (const [control, state] of Object.entries(firstWindow.states))
    mirrorControl(firstWindow.layout.name, control, state);
  showWindow(firstWindow.layout.name);
  drawing = false;
  for (const move of firstPaint.takeOver()) playHeld(win, move);
}

// A move held by the first paint, made again on the window now drawn: a click, or a key where
// the focus now is, as keys.js takes it (and as the browser would, a focused button's Enter or
// Space).
function playHeld(win, move) {
  if (move.click) {
    const el = win.controls.get(move.click);
    if (!el) return;
    el.focus({preventScroll: true});
    el.click();
    return;
  }
  const target = document.activeElement || document.body;
  const key = new KeyboardEvent(
      'keydown',
      {key: move.key, code: move.code, shiftKey: move.shiftKey, bubbles: true, cancelable: true});
  target.dispatchEvent(key);
  if (!key.defaultPrevented && (move.key === 'Enter' || move.key === ' ') &&
      target instanceof HTMLButtonElement)
    target.click();
}

// The program's calls this module answers.
export function buildWindow(layout) {
  markRunning();
  const drawn = windows.get(layout.name);
  if (drawn && drawn.drawnAhead) {
    drawn.drawnAhead = false;
    if (JSON.stringify(drawn.layout) === JSON.stringify(layout)) {
      drawn.adopting = true;
      return;
    }
    removeWindow(layout.name);
  }
  const win = draw.buildWindow(layout, {send});
  windows.set(layout.name, win);
  wirePointer(win);
}
export function showWindow(name) {
  const win = windows.get(name);
  if (win && win.adopting) win.adopting = false;
  if (!win || win.shown) return;
  win.shown = true;
  layers.add({
    kind: 'window',
    name,
    win,
    element: win.element,
    modal: win.layout.modal,
    at: win.layout.at
  });
  fit();
  const first = win.pendingFocus || firstFocus(win);
  win.pendingFocus = null;
  if (first) first.focus({preventScroll: true});
  markReady();
  emit('windowShown', name, win.element, win.layout);
}
export function removeWindow(name) {
  const win = windows.get(name);
  if (!win) return;
  windows.delete(name);
  layers.drop((layer) => layer.kind === 'window' && layer.name === name);
  emit('windowRemoved', name);
}
export function mirrorControl(name, control, state) {
  const win = windows.get(name);
  const el = win && win.controls.get(control);
  if (el) draw.mirrorControl(el, state);
}
export function textWidth(font, text) {
  return draw.textWidth(font, text);
}
export function mirrorCaption(name, caption) {
  const win = windows.get(name);
  if (!win) return;
  win.element.dataset.text = caption;
  win.element.setAttribute('aria-label', caption || 'Vendoria');
  if (win.caption) win.caption.textContent = caption;
  if (name === 'Form1') document.title = caption;
}
export function focusControl(name, control) {
  const win = windows.get(name);
  const el = win && win.controls.get(control);
  // The player may have moved in a drawn window before the program took it.
  if (!el || win.adopting) return;
  if (win.shown)
    el.focus({preventScroll: true});
  else
    win.pendingFocus = el;
}
// One box at a time: a box the program shows while another is on the page (one shown from the
// loop that waits for the first's answer) waits its turn. A box leaves the page once it is
// answered, and the next one shows; the program removes each in its own time.
const boxes = [];  // not yet answered, in the order the program showed them: the first is shown
export function showBox(id, text, style, title, look) {
  markRunning();
  boxes.push({id, text, style, title, look});
  if (boxes.length === 1) presentBox(boxes[0]);
}
function presentBox(box) {
  const {id, text, style, title, look} = box;
  const answer = (value) => {
    if (boxes[0] !== box) return;
    send('answer', id, value);
    removeBox(id);
  };
  const element = buildBox(text, style, title, look, answer);
  layers.add({
    kind: 'box',
    id,
    element,
    modal: true,
    dismiss: look.dismiss,
    buttons: look.buttons,
    answer
  });
  fit();
  const first = element.querySelector('button');
  if (first) first.focus({preventScroll: true});
  markReady();
  emit('boxShown', element, {text, style, title});
}
export function removeBox(id) {
  const at = boxes.findIndex((box) => box.id === id);
  if (at < 0) return;
  boxes.splice(at, 1);
  if (at > 0) return;
  layers.drop((layer) => layer.kind === 'box' && layer.id === id);
  if (boxes.length) presentBox(boxes[0]);
}

wireKeys({send, emit, topLayer: layers.top, windows, actions: () => Vendoria.actions || []});

Vendoria.windowElement = (name) => (windows.get(name) || {}).element || null;
