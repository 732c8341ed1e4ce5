// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips and what a screen reader hears of each control, frame and line, from the core's hint
// tables (a window's layout carries its own), put on the elements as title and ARIA attributes:
//   VendoriaHints.apply(windowElement, hints, shortcutOf)
// shortcutOf(control) writes the shortcut of the action that clicks the control, for the tips
// that name it.
'use strict';

globalThis.VendoriaHints = (() => {
  const shortcutMark = '{shortcut}';
  // The core's roles as the layout names them, and the ARIA role of each.
  const roles = {
    group: 'group', separator: 'separator', button: 'button', graphic: 'img', radio: 'radio',
    figure: 'group',
  };
  const figures = new WeakMap();

  // A figure is read as "NAME: figure UNIT", the figure as the label shows it now.
  function nameFigure(element) {
    const hint = figures.get(element);
    const text = (element.dataset.text !== undefined ? element.dataset.text : element.textContent).trim();
    element.setAttribute('aria-label', [hint.name + ':', text, hint.unit].join(' ').trim());
  }
  const figureWatch = new MutationObserver((changes) => changes.forEach((c) => nameFigure(c.target)));

  function applyOne(element, hint, shortcutOf) {
    if (hint.role === 'decoration') {
      element.setAttribute('aria-hidden', 'true');
      return;
    }
    if (roles[hint.role]) element.setAttribute('role', roles[hint.role]);
    if (hint.role === 'figure') {
      figures.set(element, hint);
      nameFigure(element);
      figureWatch.observe(element, { attributes: true, attributeFilter: ['data-text'] });
    } else if (hint.name) {
      element.setAttribute('aria-label', hint.name);
    }
    if (!hint.tip) return;
    const tip = hint.tip.split(shortcutMark).join(shortcutOf(hint.control));
    element.title = tip;
    element.setAttribute('aria-description', tip);
  }

  function apply(windowElement, hints, shortcutOf = () => '') {
    for (const hint of hints) {
      const name = CSS.escape(hint.control);
      // Controls, frames, shapes and lines share the core's names.
      const element = windowElement.querySelector(
        `[data-control="${name}"], [data-frame="${name}"], [data-shape="${name}"], [data-rule="${name}"]`);
      if (element) applyOne(element, hint, shortcutOf);
    }
  }

  // The high-score table is read as a list, top to bottom, each entry once: its place, the name
  // and the score, as the desktop's screen reader hears it.
  function describeHighScores(windowElement) {
    const frame = windowElement.querySelector('[data-frame="Frame1"]');
    const control = (name) => windowElement.querySelector(`[data-control="${CSS.escape(name)}"]`);
    if (!frame) return;
    for (let place = 1; place <= 5; ++place) {
      const name = control(`Label4(${place})`);
      const score = control(`Label6(${place})`);
      if (!name || !score) return;
      const text = (element) => (element.dataset.text || '').trim();
      const read = () => name.setAttribute('aria-label', `${place}º lugar: ${text(name)}, ${text(score)}`);
      read();
      for (const element of [name, score])
        new MutationObserver(read).observe(element, { attributes: true, attributeFilter: ['data-text'] });
      name.setAttribute('role', 'listitem');
      score.setAttribute('aria-hidden', 'true');
    }
    frame.setAttribute('role', 'list');
    frame.setAttribute('aria-label', 'Placar');
  }

  function applyWindow(windowElement, hints, shortcutOf) {
    apply(windowElement, hints, shortcutOf);
    if (windowElement.dataset.window === 'Form2') describeHighScores(windowElement);
  }

  return { apply: applyWindow };
})();
