// SPDX-License-Identifier: GPL-3.0-or-later
// What the page adds around the game's windows, joined to the page through its hooks (hub.js,
// src/web/README.md): the main window's menu on its bare surface, the guide (F1), the history
// (F2) and the sound switch (F3), the tooltips and screen-reader names, the sounds, and the
// high-score table's export and import. The program tells it the rest through
// window.VendoriaExtras.hear(what, json) (web/extras_bridge.cpp): 'mouse', the main window's
// controls that answer the mouse; 'holds', those that work while held; 'historyLook', the
// history's titles and series; 'guideName', what a screen reader calls the guide's page;
// 'sound', whether the clips play; 'soundSign', the switch's sign; 'history', the period's days.
import {Vendoria as page} from '../hub.js';

import * as audio from './audio.js';
import {applyHints} from './hints.js';
import * as menu from './menu.js';
import * as panels from './panels.js';
import * as records from './records.js';

const isMac = /Mac|iPhone|iPad/.test(navigator.platform || '');
let actions = [];
let mouseControls = new Set();
let holdControls = new Set();  // those a held button or finger works on
let soundOn = true;

// Shortcuts written as the browser's keys: "Ctrl+E", or "⌃E" on a Mac.
const keyText = (shortcut) => (isMac ? shortcut.replace(/^Ctrl\+/, '⌃') : shortcut);
const shortcutOf = (control) => {
  const action = actions.find((a) => a.control === control);
  return action ? keyText(action.shortcut) : '';
};
// A box or a modal window takes all input, as on the desktop.
const mainOnTop = () => {
  const top = page.topLayer();
  return !!top && top.window === 'Form1';
};

// Each action as the mouse would do it: the control's click, so the rules answer the same.
function run(action) {
  menu.close();
  if (action.name === 'guide')
    panels.showGuide(action.text);
  else if (action.name === 'history')
    panels.showHistory(action.text);
  else if (!mainOnTop())
    return;
  else if (action.name === 'sound')
    page.send('sound', soundOn ? '0' : '1');
  else if (action.control)
    page.send('click', 'Form1', action.control);
}
const runNamed = (name) => {
  const action = actions.find((a) => a.name === name);
  if (action) run(action);
};

// The menu's keys and the panels' stay theirs: in the guide and the history F1-F3 answer and
// Esc closes, and no key reaches the game behind them.
addEventListener('keydown', (event) => {
  const target = event.target instanceof Element ? event.target : null;
  const inMenu = target && target.closest('.vx-menu');
  if (!inMenu && !(target && target.closest('.vx-panel'))) return;
  event.stopPropagation();
  if (inMenu)
    menu.key(event);
  else if (event.key === 'Escape' && panels.closeFrom(target))
    event.preventDefault();
  else
    panelKeys(event);
}, true);
// The page's own actions (the guide, the history, the sound switch) by their shortcuts.
function panelKeys(event) {
  const action = actions.find((a) => !a.control && a.shortcut === event.key);
  if (!action) return;
  event.preventDefault();
  if (!event.repeat) run(action);
}
panels.answerKeys(panelKeys);

function menuEntries() {
  const entries = [];
  for (const action of actions) {
    if (action.separatorBefore) entries.push('separator');
    entries.push({
      name: action.name,
      text: action.text,
      shortcut: keyText(action.shortcut),
      checked: action.name === 'sound' ? soundOn : undefined,
      run: () => run(action),
    });
  }
  entries.push('separator');
  entries.push({name: 'export', text: 'Exportar recordes', run: records.exportTable});
  entries.push({name: 'import', text: 'Importar recordes', run: records.chooseFile});
  return entries;
}

// A finger has no keys: the menu it opens names none.
const coarse = window.matchMedia('(pointer: coarse)');
function showMenu(x, y, withKeys = !coarse.matches) {
  if (!actions.length || !mainOnTop()) return;
  const entries = menuEntries();
  if (!withKeys)
    entries.forEach((entry) => {
      if (entry !== 'separator') entry.shortcut = '';
    });
  menu.show(x, y, entries);
}

// The main window's "Menu" in its title bar, for a screen without a right button.
function addMenuButton(element) {
  const title = element.querySelector('.title');
  if (!title || title.querySelector('.vx-menu-button')) return;
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'vx-menu-button';
  button.textContent = 'Menu';
  button.setAttribute('aria-haspopup', 'menu');
  button.addEventListener('click', (event) => {
    const box = button.getBoundingClientRect();
    showMenu(
        box.left, box.bottom,
        event.pointerType === 'mouse' || event.detail === 0 ? !coarse.matches : false);
  });
  title.insertBefore(button, title.querySelector('.close'));
}

// Runs `action` once the finger pressed at `down` has stayed within 10 px for `ms`; a lift, a
// cancel or a move farther away first calls it off.
function afterStillHold(down, ms, action) {
  const timer = setTimeout(action, ms);
  const stop = (event) => {
    if (event.type === 'pointermove' &&
        Math.hypot(event.clientX - down.clientX, event.clientY - down.clientY) < 10)
      return;
    clearTimeout(timer);
    for (const kind of ['pointerup', 'pointercancel', 'pointermove'])
      removeEventListener(kind, stop, true);
  };
  for (const kind of ['pointerup', 'pointercancel', 'pointermove'])
    addEventListener(kind, stop, true);
}

// A finger held still on a control tells what it does, as the pointer resting on it does: the
// tooltip in a bubble. A control that works while held keeps its hold; one that answers a
// click is not clicked by the lift that ends the press.
let bubble = null;
const hideTip = () => {
  if (bubble) bubble.remove();
  bubble = null;
};
function touchTips(element) {
  let told = null;
  element.addEventListener('pointerdown', (down) => {
    hideTip();
    told = null;
    if (down.pointerType === 'mouse') return;
    const control = down.target.closest('[data-control][title]');
    if (!control || holdControls.has(control.dataset.control)) return;
    afterStillHold(down, 500, () => {
      told = control;
      showTip(control);
    });
  }, true);
  element.addEventListener('click', (event) => {
    if (!told || !told.contains(event.target)) return;
    told = null;
    event.stopPropagation();
    event.preventDefault();
  }, true);
}
function showTip(control) {
  hideTip();
  bubble = document.createElement('div');
  bubble.className = 'vx-tip';
  bubble.setAttribute('role', 'status');
  bubble.textContent = control.title;
  document.body.append(bubble);
  const box = control.getBoundingClientRect();
  const tip = bubble.getBoundingClientRect();
  const left = Math.max(4, Math.min(box.left, innerWidth - tip.width - 4));
  const top = box.bottom + tip.height + 8 < innerHeight ? box.bottom + 4 :
                                                          Math.max(4, box.top - tip.height - 4);
  bubble.style.left = left + 'px';
  bubble.style.top = top + 'px';
  setTimeout(hideTip, 8000);
}

// A finger held still on the bare surface is the right click a touch screen has no button for.
function holdForMenu(element) {
  element.addEventListener('pointerdown', (down) => {
    if (down.pointerType === 'mouse' || down.target.closest('[data-control]')) return;
    afterStillHold(down, 600, () => showMenu(down.clientX, down.clientY));
  });
}

page.on('actions', (list) => {
  actions = list;
  records.ensureInput((base64) => {
    if (mainOnTop()) page.send('import', base64);
  });
});
page.on('windowShown', (name, element, layout) => {
  applyHints(element, layout.hints || [], shortcutOf);
  touchTips(element);
  if (name === 'Form1') {
    holdForMenu(element);
    addMenuButton(element);
  }
});
// F1-F3 from the main window; a modal window keeps them.
page.on('action', (name, top) => {
  if (top === 'Form1') runNamed(name);
});
// The menu belongs to the main window's bare surface, its frames and the figures that only
// show; a control that answers the mouse keeps its own right click (a held picture buys with
// any button), and a price field is no place for it.
page.on('contextmenu', ({event, window: name, control}) => {
  if (name !== 'Form1') return;
  if (control && (mouseControls.has(control) || event.target.closest('input'))) return;
  showMenu(event.clientX, event.clientY);
});
page.on('beep', () => audio.beep());
page.on('clip', (clip) => audio.play(clip));
// A box, or the end, takes the place of an open menu.
page.on('boxShown', () => {
  menu.close();
  hideTip();
});
page.on('ended', () => menu.close());

// A sign for a moment at the foot of the page, read out by a screen reader.
let sign = null;
function showSign(text) {
  if (sign) sign.remove();
  const note = document.createElement('div');
  note.className = 'vx-toast';
  note.setAttribute('role', 'status');
  note.dataset.sign = '';
  note.textContent = text;
  document.body.append(note);
  sign = note;
  setTimeout(() => {
    note.remove();
    if (sign === note) sign = null;
  }, 2000);
}

// What the program tells the extras, found by its name.
function hear(what, json) {
  const data = JSON.parse(json);
  if (what === 'mouse')
    mouseControls = new Set(data);
  else if (what === 'holds')
    holdControls = new Set(data);
  else if (what === 'sound')
    soundOn = data;
  else if (what === 'historyLook')
    panels.takeLook(data);
  else if (what === 'guideName')
    panels.takeGuideName(data);
  else if (what === 'soundSign')
    showSign(data);
  else if (what === 'history')
    panels.takeDays(data);
}
window.VendoriaExtras = {hear};
