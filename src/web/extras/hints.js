// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips and what a screen reader hears of each control, frame and line (lists and their
// entries too), from the core's hint tables (a window's layout carries its own), put on the
// elements as title and ARIA attributes:
//   applyHints(windowElement, hints, shortcutOf)
// shortcutOf(control) writes the shortcut of the action that clicks the control, for the tips
// that name it.

const shortcutMark = '{shortcut}';
// The core's roles as the layout names them, and the ARIA role of each.
const roles = {
  group: 'group',
  separator: 'separator',
  button: 'button',
  graphic: 'img',
  radio: 'radio',
  figure: 'group',
};
const figures = new WeakMap();

// A figure is read as "NAME: figure UNIT", the figure as the label shows it now.
function nameFigure(element) {
  const hint = figures.get(element);
  const text =
      (element.dataset.text !== undefined ? element.dataset.text : element.textContent).trim();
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
    figureWatch.observe(element, {attributes: true, attributeFilter: ['data-text']});
  } else if (hint.name) {
    element.setAttribute('aria-label', hint.name);
  }
  if (!hint.tip) return;
  const tip = hint.tip.split(shortcutMark).join(shortcutOf(hint.control));
  element.title = tip;
  element.setAttribute('aria-description', tip);
}

const elementOf = (windowElement, control) => {
  const name = CSS.escape(control);
  // Controls, frames, shapes and lines share the core's names.
  return windowElement.querySelector(`[data-control="${name}"], [data-frame="${
      name}"], [data-shape="${name}"], [data-rule="${name}"]`);
};

// A list entry is read "NAME text, text" from the live texts it is read with, the empty ones
// left out.
function readAsEntry(windowElement, element, hint) {
  const texts = hint.readWith.map((control) => elementOf(windowElement, control)).filter(Boolean);
  const text = (other) => (other.dataset.text || '').replace(/\s+/g, ' ').trim();
  const read = () => element.setAttribute(
      'aria-label', [hint.name, texts.map(text).filter(Boolean).join(', ')].join(' '));
  read();
  for (const other of texts)
    new MutationObserver(read).observe(other, {attributes: true, attributeFilter: ['data-text']});
  element.setAttribute('role', 'listitem');
}

export function applyHints(windowElement, hints, shortcutOf = () => '') {
  for (const hint of hints) {
    const element = elementOf(windowElement, hint.control);
    if (!element) continue;
    if (hint.role === 'list') {
      element.setAttribute('role', 'list');
      element.setAttribute('aria-label', hint.name);
    } else if (hint.role === 'listEntry') {
      readAsEntry(windowElement, element, hint);
    } else {
      applyOne(element, hint, shortcutOf);
    }
  }
}
