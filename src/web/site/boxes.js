// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: a modal alert dialog with the style's icon, the text line by line and the
// Portuguese buttons the program chose.

const circle = (fill, mark) =>
    '<svg class="icon" viewBox="0 0 32 32" aria-hidden="true"><circle cx="16" cy="16" r="15" fill="' +
    fill + '" stroke="#00000055"/>' + mark + '</svg>';
const letter = (text) =>
    '<text x="16" y="23" text-anchor="middle" font-family="Liberation Serif, serif" font-weight="bold" ' +
    'font-size="21" fill="#fff">' + text + '</text>';
// By the icon the core's box style names.
const ICONS = {
  stop: circle(
      '#d32f2f',
      '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>'),
  question: circle('#1e63c4', letter('?')),
  exclamation:
      '<svg class="icon" viewBox="0 0 32 32" aria-hidden="true"><path d="M16 2 L31 29 L1 29 Z" fill="#f5c211" ' +
      'stroke="#8a6d00" stroke-linejoin="round"/><path d="M16 11 V20" stroke="#000" stroke-width="3.5" ' +
      'stroke-linecap="round"/><circle cx="16" cy="25" r="2" fill="#000"/></svg>',
  information: circle('#1e63c4', letter('i')),
};

export function buildBox(text, style, title, look, answer) {
  const box = document.createElement('section');
  box.className = 'window box';
  box.setAttribute('role', 'alertdialog');
  box.setAttribute('aria-modal', 'true');
  box.dataset.messageStyle = String(style);
  const id = 'box-' + Math.random().toString(36).slice(2);
  box.setAttribute('aria-labelledby', id + '-title');
  box.setAttribute('aria-describedby', id + '-text');

  const header = document.createElement('header');
  header.className = 'title';
  header.id = id + '-title';
  header.textContent = title;
  const body = document.createElement('div');
  body.className = 'body';
  const icon = ICONS[look.icon];
  if (icon) body.insertAdjacentHTML('beforeend', icon);
  const message = document.createElement('div');
  message.dataset.messageText = '';
  message.id = id + '-text';
  message.textContent = text;
  body.append(message);
  const row = document.createElement('div');
  row.className = 'buttons';
  for (const [caption, value] of look.buttons) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.dataset.answer = String(value);
    button.addEventListener('click', () => answer(value));
    row.append(button);
  }
  box.append(header, body, row);
  return box;
}
