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

// The program itself is running: the site may be kept for play offline without slowing its start.
let drawing = false;
function markRunning() {
  if (!drawing && !performance.getEntriesByName('vendoria-running').length)
    performance.mark('vendoria-running');
}

function firstFocus(win) {
  return VendoriaKeys.focusable(win)[0] || null;
}

// The storage's prefix as the program names it, known before it runs from the build's copy of
// the setup window, so that the page reads and writes its own keys under it from the start.
if (window.vendoriaFirstWindow)
  VendoriaHub.calls.nameStorage(window.vendoriaFirstWindow.storagePrefix);

// The setup window, drawn from the build's copy of it (window.vendoriaFirstWindow) while the
// program loads, when nothing the page can see would put a box or a notice before it: storage
// that keeps nothing, a kept period, a seed in the address, another tab that plays.
function drawFirstWindow() {
  const first = window.vendoriaFirstWindow;
  const page = VendoriaHub.calls;
  if (!first || windows.size || new URLSearchParams(location.search).has('seed')) return;
  if (!page.storageWorks() || page.readStored(Vendoria.storageKey('Periodo.txt')) !== null) return;
  if (VendoriaTab.playedElsewhere()) return;
  drawing = true;
  page.setStage(...first.stage);
  page.buildWindow(first.layout);
  windows.get(first.layout.name).drawnAhead = true;
  for (const [control, state] of Object.entries(first.states))
    page.mirrorControl(first.layout.name, control, state);
  page.showWindow(first.layout.name);
  drawing = false;
}
VendoriaHub.drawFirstWindow = drawFirstWindow;

Object.assign(VendoriaHub.calls, {
  buildWindow(layout) {
    markRunning();
    const drawn = windows.get(layout.name);
    if (drawn && drawn.drawnAhead) {
      drawn.drawnAhead = false;
      if (JSON.stringify(drawn.layout) === JSON.stringify(layout)) {
        drawn.adopting = true;
        return;
      }
      VendoriaHub.calls.removeWindow(layout.name);
    }
    const win = VendoriaWindows.buildWindow(layout, {send});
    windows.set(layout.name, win);
    VendoriaPointer.wire(win);
  },
  showWindow(name) {
    const win = windows.get(name);
    if (win && win.adopting) win.adopting = false;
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
    // The player may have moved in a drawn window before the program took it.
    if (!el || win.adopting) return;
    if (win.shown)
      el.focus({preventScroll: true});
    else
      win.pendingFocus = el;
  },
  showBox(id, text, style, title, look) {
    markRunning();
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
