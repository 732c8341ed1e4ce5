// SPDX-License-Identifier: GPL-3.0-or-later
// A context menu drawn in the page, as the desktop's: entries with their shortcuts, check marks
// and separators; arrows, Enter and Esc move in it, a click elsewhere closes it.
//   show(x, y, entries)  entries: {text, shortcut, checked, run} or 'separator'
//   close()
//   key(event)           a key pressed in the menu

let shown = null;
let pressed = false;   // a press on the open menu, which a click of the pointer must follow
let focusBack = null;  // where the keys were before the menu took them

export function close() {
  if (!shown) return;
  const hadFocus = shown.contains(document.activeElement);
  shown.remove();
  shown = null;
  document.removeEventListener('pointerdown', outside, true);
  if (hadFocus && focusBack && focusBack.isConnected) focusBack.focus({preventScroll: true});
}

function outside(event) {
  if (shown && !shown.contains(event.target)) close();
}

function item(entry) {
  const row = document.createElement('div');
  row.setAttribute('role', entry.checked === undefined ? 'menuitem' : 'menuitemcheckbox');
  if (entry.checked !== undefined) row.setAttribute('aria-checked', String(entry.checked));
  row.tabIndex = -1;
  if (entry.name) row.dataset.action = entry.name;
  const text = document.createElement('span');
  text.textContent = entry.text;
  const key = document.createElement('kbd');
  key.textContent = entry.shortcut || '';
  row.append(text, key);
  row.addEventListener('click', (event) => {
    // A finger lifted after the hold that opened the menu lands on an entry it never chose.
    if (event.detail > 0 && !pressed) return;
    close();
    entry.run();
  });
  return row;
}

function move(menu, by) {
  const items = [...menu.querySelectorAll('[tabindex]')];
  const at = items.indexOf(document.activeElement);
  items[(at + by + items.length) % items.length].focus();
}

// The keys of a menu in focus; the page hands them here before anything else sees them.
export function key(event) {
  const steps = {ArrowDown: 1, ArrowUp: -1};
  if (!shown) return;
  if (steps[event.key])
    move(shown, steps[event.key]);
  else if (event.key === 'Escape')
    close();
  else if (event.key === 'Enter' || event.key === ' ')
    document.activeElement.click();
  else if (event.key !== 'Tab')
    return;
  event.preventDefault();
}

export function show(x, y, entries) {
  close();
  focusBack = document.activeElement;
  const menu = document.createElement('div');
  menu.className = 'vx-menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', 'Ações');
  for (const entry of entries) {
    if (entry === 'separator') {
      const line = document.createElement('div');
      line.setAttribute('role', 'separator');
      menu.append(line);
    } else {
      menu.append(item(entry));
    }
  }
  document.body.append(menu);
  // Kept inside the page's window.
  const box = menu.getBoundingClientRect();
  menu.style.left = Math.max(0, Math.min(x, innerWidth - box.width)) + 'px';
  menu.style.top = Math.max(0, Math.min(y, innerHeight - box.height)) + 'px';
  shown = menu;
  pressed = false;
  menu.addEventListener('pointerdown', () => {
    pressed = true;
  });
  document.addEventListener('pointerdown', outside, true);
  menu.querySelector('[tabindex]').focus();
}
