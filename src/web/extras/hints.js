// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips and what a screen reader hears of each control, from the core's hint tables
// (web/extras_data.h: hintsJson), put on the controls' elements as title and ARIA attributes
// whenever a window is shown:
//   VendoriaHints.set(window, hints)   the hints of one window ("Form1", "Form3", ...)
//   VendoriaHints.shortcuts(textOf)    textOf(control) writes the shortcut that clicks it
'use strict';

globalThis.VendoriaHints = (() => {
  const shortcutMark = '{shortcut}';
  const byWindow = new Map();
  const figures = new WeakMap();
  let shortcutOf = () => '';

  const roles = {
    Group: 'group', Separator: 'separator', Button: 'button', Graphic: 'img',
    RadioButton: 'radio', Figure: 'group',
  };

  // A figure is read as "NAME: figure UNIT", the figure as the label shows it now.
  function nameFigure(element) {
    const hint = figures.get(element);
    const text = element.dataset.text !== undefined ? element.dataset.text : element.textContent;
    element.setAttribute('aria-label', [hint.name + ':', text.trim(), hint.unit].join(' ').trim());
  }

  function applyOne(element, hint) {
    if (hint.role === 'Decoration') {
      element.setAttribute('aria-hidden', 'true');
      return;
    }
    if (roles[hint.role]) element.setAttribute('role', roles[hint.role]);
    if (hint.role === 'Figure') {
      figures.set(element, hint);
      nameFigure(element);
    } else if (hint.name) {
      element.setAttribute('aria-label', hint.name);
    }
    if (!hint.tip) return;
    const tip = hint.tip.split(shortcutMark).join(shortcutOf(hint.control));
    element.title = tip;
    element.setAttribute('aria-description', tip);
  }

  function apply(windowElement) {
    for (const hint of byWindow.get(windowElement.dataset.window) || []) {
      const element = windowElement.querySelector(`[data-control="${CSS.escape(hint.control)}"]`);
      if (element) applyOne(element, hint);
    }
  }

  function applyAll() {
    for (const shown of document.querySelectorAll('[data-window]')) apply(shown);
  }

  // A window shown, or a control drawn again inside one, gets its hints; a figure's name follows
  // its text.
  new MutationObserver((changes) => {
    const touched = new Set();
    for (const change of changes) {
      if (change.type === 'attributes') {
        if (figures.has(change.target)) nameFigure(change.target);
        continue;
      }
      for (const node of change.addedNodes) {
        if (node.nodeType !== Node.ELEMENT_NODE) continue;
        const shown = node.closest('[data-window]');
        if (shown && (node === shown || node.matches('[data-control]') || node.querySelector('[data-control]')))
          touched.add(shown);
        for (const inner of node.querySelectorAll('[data-window]')) touched.add(inner);
      }
    }
    touched.forEach(apply);
  }).observe(document.documentElement, {
    childList: true, subtree: true, attributes: true, attributeFilter: ['data-text'],
  });

  return {
    set(windowName, hints) {
      byWindow.set(windowName, hints);
      applyAll();
    },
    shortcuts(textOf) {
      shortcutOf = textOf;
      applyAll();
    },
  };
})();
