// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as on the desktop: Tab in the window's order, Enter for the default button (or
// the focused one), Esc for the cancel button, arrows within a group of options, g and keypad
// plus on the main window, F1-F3 and the main window's Ctrl shortcuts. Every other key is the
// browser's (F5 reloads, F11 and F12 and its shortcuts work).

const FOCUSABLE = new Set(['button', 'textbox', 'checkbox', 'option', 'drawing', 'link']);
// Keys by the browser's names; the program maps them to the codes its windows know.
const KEYPAD_PLUS = 'NumpadAdd';

function takesFocus(el) {
  return el && !el.hidden && el.getAttribute('aria-disabled') !== 'true' &&
      FOCUSABLE.has(el.dataset.kind);
}

// The window's Tab order (a hidden or disabled control is skipped); without one, the order
// of its controls.
export function focusable(win) {
  const names =
      win.layout.tabOrder.length ? win.layout.tabOrder : win.layout.controls.map((row) => row.name);
  return names.map((name) => win.controls.get(name)).filter(takesFocus);
}

// The key in the actions' notation ("F1", "Ctrl+E"); null for a key no action could take.
function shortcutOf(event) {
  if (event.altKey || event.metaKey) return null;
  if (!event.ctrlKey) return /^F\d+$/.test(event.key) ? event.key : null;
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  return 'Ctrl+' + key;
}

// The option beside `el` in its group (the frame holding it), `step` away, round the group.
const ARROWS = {
  ArrowDown: 1,
  ArrowRight: 1,
  ArrowUp: -1,
  ArrowLeft: -1
};
function optionBeside(el, step) {
  const group =
      [...el.parentElement.children].filter((c) => c.dataset.kind === 'option' && takesFocus(c));
  const at = group.indexOf(el);
  return group.length > 1 && at >= 0 ? group[(at + step + group.length) % group.length] : null;
}

export function wireKeys({send, emit, topLayer, windows, actions}) {
  // Keypad plus held on the main window: its release is sent however the keys are lost.
  let keypadHeld = false;
  const releaseKeypad = () => {
    if (!keypadHeld) return;
    keypadHeld = false;
    send('key', 'up', KEYPAD_PLUS);
  };

  const cycle = (list, step) => {
    if (!list.length) return;
    const at = list.indexOf(document.activeElement);
    const next =
        at < 0 ? (step > 0 ? 0 : list.length - 1) : (at + step + list.length) % list.length;
    list[next].focus({preventScroll: true});
  };

  let pressedOn = null;  // where a character the main window heard was typed
  document.addEventListener('keydown', (event) => {
    pressedOn = null;
    const top = topLayer();
    if (!top) return;
    if (event.key === 'Tab') {
      event.preventDefault();
      const list = top.kind === 'box' ? [...top.element.querySelectorAll('button')] :
                                        focusable(windows.get(top.name));
      cycle(list, event.shiftKey ? -1 : 1);
      return;
    }
    const shortcut = shortcutOf(event);
    const action = shortcut && actions().find((a) => a.shortcut === shortcut);
    if (top.kind === 'box') {
      // A box keeps the game's shortcuts from the browser, and answers none of them.
      if (action)
        event.preventDefault();
      else if (event.key === 'Escape') {
        event.preventDefault();
        top.answer(top.dismiss);
      } else if (
          event.key === 'Enter' &&
          !(document.activeElement instanceof HTMLButtonElement &&
            top.element.contains(document.activeElement))) {
        event.preventDefault();
        top.answer(top.buttons[0][1]);
      }
      return;
    }
    const win = windows.get(top.name);
    if (!win) return;
    const main = top.name === 'Form1';
    if (event.code === KEYPAD_PLUS) {
      // Keypad plus belongs to the window: it never types a '+' into a price.
      event.preventDefault();
      if (main && !event.repeat) {
        keypadHeld = true;
        send('key', 'down', KEYPAD_PLUS);
      }
      return;
    }
    // The main window's actions: a click of their control, or the page's own (the guide, the
    // history, the sound switch), which may also answer over another window.
    if (action) {
      event.preventDefault();
      if (event.repeat) return;
      if (!action.control)
        emit('action', action.name, top.name);
      else if (main)
        send('click', 'Form1', action.control);
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Escape') {
      if (!win.layout.cancelButton) return;
      event.preventDefault();
      send('click', win.name, win.layout.cancelButton);
      return;
    }
    const focused = document.activeElement;
    const kind = focused && focused.dataset ? focused.dataset.kind : null;
    const inWindow = kind && win.element.contains(focused);
    // Arrows choose within a group of options, as a click on the one they reach.
    if (ARROWS[event.key] && kind === 'option' && inWindow) {
      event.preventDefault();
      const next = optionBeside(focused, ARROWS[event.key]);
      if (!next) return;
      next.focus({preventScroll: true});
      send('click', win.name, next.dataset.control);
      return;
    }
    if (event.key === 'Enter' && kind === 'link' && inWindow) {
      event.preventDefault();
      send('click', win.name, focused.dataset.control);
      return;
    }
    if (event.key === 'Enter') {
      // The focused button takes Enter as it takes Space; elsewhere the default button.
      if (kind === 'button' && win.element.contains(focused)) return;
      event.preventDefault();
      if (win.layout.defaultButton) send('click', win.name, win.layout.defaultButton);
      return;
    }
    if (event.key === ' ' && (kind === 'checkbox' || kind === 'option') &&
        win.element.contains(focused)) {
      event.preventDefault();
      send('click', win.name, focused.dataset.control);
      return;
    }
    // A typed character reaches the main window first (g plays the day), then the control.
    if (main && event.key.length === 1) {
      pressedOn = focused;
      send('key', 'press', event.key);
    }
  }, true);

  // The program answers the key before the browser types its character: if that opened a
  // window (the name entry after the last day), the character was never meant for it.
  document.addEventListener('keypress', (event) => {
    if (pressedOn && document.activeElement !== pressedOn) event.preventDefault();
    pressedOn = null;
  }, true);

  document.addEventListener('keyup', (event) => {
    // Its release ends the hold wherever it lands.
    if (event.code === KEYPAD_PLUS) {
      event.preventDefault();
      keypadHeld = false;
      send('key', 'up', KEYPAD_PLUS);
    }
  }, true);
  // A release that goes to another window or tab never comes here: losing the keys ends the
  // hold as the release would.
  window.addEventListener('blur', releaseKeypad);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) releaseKeypad();
  });
}
