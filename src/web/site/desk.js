// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows and message boxes on the page: built, shown as layers, mirrored,
// focused and removed as the program asks; the keyboard and the pointer wired to them.
'use strict';

(function() {
const {emit} = VendoriaHub;
const send = Vendoria.send;
const windows = new Map();  // name -> the window built by windows.js

// The start is over when the player can first act: on the setup window, or on the box that
// comes before it (a kept period to continue, or one that cannot be read).
function markReady() {
  if (!performance.getEntriesByName('vendoria-ready').length) performance.mark('vendoria-ready');
}

function firstFocus(win) {
  return VendoriaKeys.focusable(win)[0] || null;
}

Object.assign(VendoriaHub.calls, {
  buildWindow(layout) {
    const win = VendoriaWindows.buildWindow(layout, {send});
    windows.set(layout.name, win);
    VendoriaPointer.wire(win);
  },
  showWindow(name) {
    const win = windows.get(name);
    if (!win || win.shown) return;
    win.shown = true;
    VendoriaLayers.add({
      kind: 'window',
      name,
      win,
      element: win.element,
      modal: win.layout.modal,
      at: win.layout.at
    });
    const first = win.pendingFocus || firstFocus(win);
    win.pendingFocus = null;
    if (first) first.focus({preventScroll: true});
    if (name === 'Form3') markReady();
    emit('windowShown', name, win.element, win.layout);
  },
  removeWindow(name) {
    const win = windows.get(name);
    if (!win) return;
    windows.delete(name);
    VendoriaLayers.drop((layer) => layer.kind === 'window' && layer.name === name);
    emit('windowRemoved', name);
  },
  mirrorControl(name, control, state) {
    const win = windows.get(name);
    const el = win && win.controls.get(control);
    if (el) VendoriaWindows.mirrorControl(el, state);
  },
  textWidth(font, text) {
    return VendoriaWindows.textWidth(font, text);
  },
  mirrorCaption(name, caption) {
    const win = windows.get(name);
    if (!win) return;
    win.element.dataset.text = caption;
    win.element.setAttribute('aria-label', caption || 'Vendoria');
    if (win.caption) win.caption.textContent = caption;
    if (name === 'Form1') document.title = caption;
  },
  focusControl(name, control) {
    const win = windows.get(name);
    const el = win && win.controls.get(control);
    if (!el) return;
    if (win.shown)
      el.focus({preventScroll: true});
    else
      win.pendingFocus = el;
  },
  showBox(id, text, style, title, look) {
    const element =
        VendoriaBoxes.build(text, style, title, look, (answer) => send('answer', id, answer));
    VendoriaLayers.add(
        {kind: 'box', id, element, modal: true, dismiss: look.dismiss, buttons: look.buttons});
    const first = element.querySelector('button');
    if (first) first.focus({preventScroll: true});
    markReady();
    emit('boxShown', element, {text, style, title});
  },
  removeBox(id) {
    VendoriaLayers.drop((layer) => layer.kind === 'box' && layer.id === id);
  },
});

VendoriaKeys.wire(
    {send, emit, topLayer: VendoriaLayers.top, windows, actions: () => Vendoria.actions || []});

Vendoria.windowElement = (name) => (windows.get(name) || {}).element || null;
})();
