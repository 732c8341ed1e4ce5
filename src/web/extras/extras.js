// SPDX-License-Identifier: GPL-3.0-or-later
// What the page adds around the game's windows, from the core's tables: the main window's menu
// on its bare surface and its shortcuts in any focus (the guide, the history, the sound switch,
// hire and fire, the bulk lots, production up to the maximum), the tooltips and screen-reader
// names, the history's days, and the high-score table's export and import.
//   VendoriaExtras.hear(what, data)  what the page and the program tell (data: object or JSON):
//     'layout'  a window's layout as the page builds it (its name and hints)
//     'actions' the main window's actions table        'mouse'  the controls that answer the mouse
//     'sound'   whether the clips play                 'history' the period's days
//   VendoriaExtras.send(fields)      set by the page: queues one input for the program
//                                    (['click', window, control], ['sound', '0'|'1'], ['import', base64])
'use strict';

globalThis.VendoriaExtras = (() => {
  const extras = { send: () => {} };
  const isMac = /Mac|iPhone|iPad/.test(navigator.platform || '');
  let actions = [];
  let mouseControls = new Set();
  let soundOn = true;

  const modalOpen = () => !!document.querySelector('[role="alertdialog"], [aria-modal="true"]');

  // Shortcuts written as the browser's keys: "Ctrl+E", or "⌃E" on a Mac.
  const keyText = (shortcut) => (isMac ? shortcut.replace(/^Ctrl\+/, '⌃') : shortcut);

  function matches(shortcut, event) {
    const ctrl = shortcut.startsWith('Ctrl+');
    const key = ctrl ? shortcut.slice(5) : shortcut;
    if (event.ctrlKey !== ctrl || event.altKey || event.metaKey) return false;
    if (/^[0-9]$/.test(key)) return event.code === 'Digit' + key || event.key === key;
    return event.key.toUpperCase() === key.toUpperCase();
  }

  // Each action as the mouse would do it: the control's click, so the rules answer the same.
  function run(action) {
    VendoriaMenu.close();
    if (action.name === 'guide') VendoriaPanels.guide();
    else if (action.name === 'history') VendoriaPanels.history();
    else if (action.name === 'sound') extras.send(['sound', soundOn ? '0' : '1']);
    else if (action.control) extras.send(['click', 'Form1', action.control]);
  }

  // F1-F3 answer in the guide and the history too; the other shortcuts belong to the main window.
  // A box or a modal window takes every key, as on the desktop.
  function key(event, inPanel) {
    const action = actions.find((a) => a.shortcut && matches(a.shortcut, event));
    if (!action || modalOpen()) return;
    if (inPanel && !['guide', 'history', 'sound'].includes(action.name)) return;
    event.preventDefault();
    event.stopPropagation();
    if (!event.repeat) run(action);
  }
  document.addEventListener('keydown', (event) => {
    key(event, !!(event.target.closest && event.target.closest('.vx-panel')));
  }, true);
  VendoriaPanels.keys = (event) => key(event, true);

  function menuEntries() {
    const entries = [];
    for (const action of actions) {
      if (action.separatorBefore) entries.push('separator');
      entries.push({
        name: action.name, text: action.text, shortcut: keyText(action.shortcut),
        checked: action.name === 'sound' ? soundOn : undefined, run: () => run(action),
      });
    }
    entries.push('separator');
    entries.push({ name: 'export', text: 'Exportar recordes', run: VendoriaRecords.exportTable });
    entries.push({
      name: 'import', text: 'Importar recordes',
      run: () => VendoriaRecords.chooseFile((base64) => extras.send(['import', base64])),
    });
    return entries;
  }

  // The menu belongs to the main window's bare surface, its frames and the figures that only
  // show; a control that answers the mouse keeps its own right click (a held picture buys with
  // any button), a price field its editing menu.
  document.addEventListener('contextmenu', (event) => {
    const main = event.target.closest && event.target.closest('[data-window="Form1"]');
    if (!main || !actions.length || event.target.closest('input, textarea')) return;
    event.preventDefault();
    const control = event.target.closest('[data-control]');
    if ((control && mouseControls.has(control.dataset.control)) || modalOpen()) return;
    VendoriaMenu.show(event.clientX, event.clientY, menuEntries());
  });

  function setActions(list) {
    actions = list;
    VendoriaHints.shortcuts((control) => {
      const action = actions.find((a) => a.control === control);
      return action ? keyText(action.shortcut) : '';
    });
    VendoriaRecords.ensureInput((base64) => extras.send(['import', base64]));
  }

  extras.hear = (what, data) => {
    if (typeof data === 'string') data = JSON.parse(data);
    if (what === 'layout') VendoriaHints.set(data.name, data.hints || []);
    else if (what === 'actions') setActions(data);
    else if (what === 'mouse') mouseControls = new Set(data);
    else if (what === 'sound') soundOn = !!data;
    else if (what === 'history') VendoriaPanels.days(data);
  };

  return extras;
})();
