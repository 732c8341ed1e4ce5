// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's windows from the core's layout tables (sent by the program as JSON): one
// CSS pixel for 15 twips, the controls in their frames, stacked and named as the core names them.

// How windows are drawn now: twips per pixel set by the program's stage before it builds a
// window (scale.js), `narrow` by the page's scale, true on a phone held upright.
export const view = {
  twipsPerPixel: 1,
  narrow: false
};
const TEXT_SLACK = 4;
const px = (twips) => twips / view.twipsPerPixel + 'px';

// The faces the desktop draws with, then what a browser without them may use instead.
const FALLBACKS = {
  'Liberation Sans': 'Arimo, Arial, Helvetica, sans-serif',
  'Liberation Serif': 'Tinos, "Times New Roman", Times, serif',
  'DejaVu Sans': 'Verdana, "Bitstream Vera Sans", sans-serif',
};

export function cssFont(font) {
  const size = Math.round(font.points * 96 / 72);
  const rest = FALLBACKS[font.family] || 'sans-serif';
  return (font.bold ? 'bold ' : '') + size + 'px "' + font.family + '", ' + rest;
}

function place(el, box) {
  el.style.left = px(box[0]);
  el.style.top = px(box[1]);
  el.style.width = px(box[2]);
  el.style.height = px(box[3]);
}

// Pointers carry their hot spot in a leading comment, as the desktop reads it.
const pointers = new Map();
function applyPointer(el, name) {
  if (!name) return;
  if (!pointers.has(name)) {
    pointers.set(
        name,
        fetch('cursors/' + name + '.svg')
            .then((reply) => reply.text())
            .then((svg) => {
              const spot = /^\s*<!--\s*hotspot\s+(\d+)\s+(\d+)\s*-->/.exec(svg);
              return 'url("cursors/' + name + '.svg") ' + (spot ? spot[1] + ' ' + spot[2] : '0 0') +
                  ', pointer';
            })
            .catch(() => 'pointer'));
  }
  pointers.get(name).then((cursor) => {
    el.style.cursor = cursor;
  });
}

const TAGS = {
  button: 'button',
  textbox: 'input'
};

// Where a control lies and the type it is drawn in, from the arrangement shown.
function placeControl(el, row) {
  const look = row.look;
  place(el, row.place);
  el.classList.toggle('sized-to-text', look.autoSize);
  if (look.autoSize) {
    el.style.width = '';
    el.style.height = '';
  } else if (row.kind === 'label' && !look.border) {
    // A browser lays the stand-in faces out unhinted, a little wider than the desktop does:
    // the slack keeps a designed line on one line. Unbordered, it shows nowhere. It goes on
    // the side away from the text's anchor, so a right-aligned text still ends where designed.
    el.style.width = 'calc(' + px(row.place[2]) + ' + ' + TEXT_SLACK + 'px)';
    const shift = {right: TEXT_SLACK, center: TEXT_SLACK / 2}[look.align];
    if (shift) el.style.left = 'calc(' + px(row.place[0]) + ' - ' + shift + 'px)';
  }
  el.classList.toggle('fits', !!look.fitsText);
  el.arranged = row;
  applyFont(el);
}

// The row's type, or for a text kept on one line the type the program fitted it in.
function applyFont(el) {
  const look = el.arranged.look;
  const fitted =
      look.fitsText && el.fittedFonts && el.fittedFonts[view.narrow ? 'narrow' : 'design'];
  const font = fitted || look.font;
  el.style.font = font ? cssFont(font) : '';
}

function makeControl(row, win) {
  const el = document.createElement(TAGS[row.kind] || 'div');
  el.className = 'control ' + row.kind;
  el.dataset.control = row.name;
  el.dataset.kind = row.kind;
  const look = row.look;
  if (look.fore) el.style.color = look.fore;
  if (look.opaque && look.back) el.style.background = look.back;
  if (look.border) el.classList.add('bordered');
  if (row.kind !== 'button') el.style.textAlign = look.align;
  applyPointer(el, look.pointer);
  // A label with a pointer of its own answers the mouse: a finger's hold there is no scroll.
  if (look.pointer) el.classList.add('held');
  switch (row.kind) {
    case 'button':
      el.type = 'button';
      break;
    case 'textbox':
      el.type = 'text';
      el.autocomplete = 'off';
      el.spellcheck = false;
      if (look.decimal) el.inputMode = 'decimal';
      el.addEventListener('input', () => win.page.send('text', win.name, row.name, el.value));
      break;
    case 'checkbox':
    case 'option': {
      el.classList.add(row.kind === 'checkbox' ? 'check' : 'option');
      el.setAttribute('role', row.kind === 'checkbox' ? 'checkbox' : 'radio');
      el.tabIndex = 0;
      const mark = document.createElement('span');
      mark.className = 'mark';
      const caption = document.createElement('span');
      caption.className = 'caption';
      el.append(mark, caption);
      break;
    }
    case 'link':
      el.setAttribute('role', 'link');
      el.tabIndex = 0;
      break;
    case 'drawing':
      el.tabIndex = 0;
      el.setAttribute('role', 'log');
      break;
    case 'image':
      el.setAttribute('role', 'img');
      break;
    default:
      break;
  }
  return el;
}

function makeFrame(frame) {
  const el = document.createElement('div');
  el.className = 'frame';
  el.dataset.frame = frame.name;
  el.setAttribute('role', 'group');
  if (frame.edge) {
    const edge = document.createElement('div');
    edge.className = 'edge';
    const legend = document.createElement('span');
    legend.className = 'legend';
    legend.textContent = frame.caption;
    el.setAttribute('aria-label', frame.caption);
    el.append(edge, legend);
  }
  return el;
}

function placeFrame(el, frame) {
  place(el, frame.place);
  if (!frame.edge) return;
  // The frame's font is its caption's; the controls inside keep the window's.
  const size = Math.round(frame.font.points * 96 / 72);
  el.querySelector('.edge').style.top = Math.round(size / 2) + 'px';
  el.querySelector('.legend').style.font = cssFont(frame.font);
}

function makeShape(shape) {
  const el = document.createElement('div');
  el.className = 'shape';
  el.dataset.shape = shape.name;
  const layers = [];
  if (shape.hatch && shape.hatchColor) {
    for (const angle of ['45deg', '-45deg'])
      layers.push(
          'repeating-linear-gradient(' + angle + ', ' + shape.hatchColor +
          ' 0 1px, transparent 1px 6px)');
  }
  el.style.background = layers.concat(shape.fill ? [shape.fill] : []).join(', ') || 'none';
  if (shape.border) el.style.border = '1px solid ' + shape.border;
  return el;
}

function makeLine(line) {
  const el = document.createElement('div');
  el.className = 'line';
  el.dataset.rule = line.name;
  el.setAttribute('role', 'separator');
  el.style.background = line.color || 'currentColor';
  return el;
}

function placeLine(el, line) {
  const [x1, y1] = line.from;
  const [x2, y2] = line.to;
  const half = Math.floor(line.width / 2);
  const left = Math.min(x1, x2) / view.twipsPerPixel;
  const top = Math.min(y1, y2) / view.twipsPerPixel;
  el.style.left = (y1 === y2 ? left : left - half) + 'px';
  el.style.top = (y1 === y2 ? top - half : top) + 'px';
  el.style.width = (y1 === y2 ? Math.abs(x2 - x1) / view.twipsPerPixel + 1 : line.width) + 'px';
  el.style.height = (y1 === y2 ? line.width : Math.abs(y2 - y1) / view.twipsPerPixel + 1) + 'px';
}

// The window in one of its arrangements: its design, or on a phone held upright the narrow
// one where it has one. Every element keeps its name and state; only places and type change.
export function arrange(win) {
  const layout = (view.narrow && win.layout.narrow) || win.layout;
  if (win.arranged === layout) return;
  win.arranged = layout;
  win.element.classList.toggle('narrow', layout !== win.layout);
  const client = win.client;
  client.style.width = px(layout.width);
  client.style.height = px(layout.height);
  client.style.font = cssFont(layout.font);
  const holder = (frame) => (frame ? win.elements.get(frame) : client);
  const placed = new Set();
  const put = (list, how) => {
    for (const item of list) {
      const el = win.elements.get(item.name);
      if (!el) continue;
      how(el, item);
      if ('frame' in item && el.parentElement !== holder(item.frame)) holder(item.frame).append(el);
      placed.add(el);
    }
  };
  put(layout.frames, placeFrame);
  put(layout.shapes, (el, shape) => place(el, shape.place));
  put(layout.lines, placeLine);
  put(layout.controls, placeControl);
  // Whatever the arrangement leaves out is not drawn in it.
  for (const el of win.elements.values()) el.classList.toggle('unplaced', !placed.has(el));
}

// Where things overlap the one named first lies on top; without a list, the controls' rows
// in their order over every line.
function stack(layout, elements) {
  const order = layout.stacking.length ? layout.stacking : layout.controls.map((row) => row.name);
  order.forEach((name, index) => {
    const el = elements.get(name);
    if (el) el.style.zIndex = String(order.length - index + 1);
  });
}

// The window's elements, not yet on the page: { element, client, controls, layout }.
export function buildWindow(layout, page) {
  const win = {name: layout.name, layout, page, controls: new Map()};
  const el = document.createElement('section');
  el.className = 'window frame-' + layout.frame;
  el.dataset.window = layout.name;
  el.dataset.text = layout.caption;
  // The main window is a named region of the page; every other window is modal.
  if (layout.modal) {
    el.setAttribute('role', 'dialog');
    el.setAttribute('aria-modal', 'true');
  }
  el.setAttribute('aria-label', layout.caption || 'Vendoria');
  if (layout.frame !== 'bare') {
    const title = document.createElement('header');
    title.className = 'title';
    const caption = document.createElement('span');
    caption.className = 'caption';
    caption.textContent = layout.caption;
    title.append(caption);
    if (layout.frame !== 'dialog-no-close') {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Fechar');
      // The mark is drawn, not read: the button is read by its name.
      const mark = document.createElement('span');
      mark.setAttribute('aria-hidden', 'true');
      mark.textContent = '\u00d7';
      close.append(mark);
      close.addEventListener('click', () => page.send('close', layout.name));
      title.append(close);
    }
    el.append(title);
    win.caption = caption;
  }
  const client = document.createElement('div');
  client.className = 'client';
  if (layout.background) client.style.background = layout.background;
  el.append(client);

  const elements = new Map();
  const holder = (frame) => (frame ? elements.get(frame) : client);
  for (const frame of layout.frames) {
    const f = makeFrame(frame);
    if (frame.edge && layout.background)
      f.querySelector('.legend').style.background = layout.background;
    elements.set(frame.name, f);
    client.append(f);
  }
  win.elements = elements;
  for (const shape of layout.shapes) {
    const s = makeShape(shape);
    elements.set(shape.name, s);
    holder(shape.frame).append(s);
  }
  for (const line of layout.lines) {
    const l = makeLine(line);
    elements.set(line.name, l);
    holder(line.frame).append(l);
  }
  for (const row of layout.controls) {
    const c = makeControl(row, win);
    elements.set(row.name, c);
    win.controls.set(row.name, c);
    holder(row.frame).append(c);
  }
  stack(layout, elements);
  win.element = el;
  win.client = client;
  arrange(win);
  return win;
}

// The control's state as the core holds it, on its element whatever its tag.
export function mirrorControl(el, state) {
  el.hidden = !state.visible;
  if (state.font) {
    el.fittedFonts = {design: state.font, narrow: state.narrowFont};
    applyFont(el);
  }
  el.setAttribute('aria-disabled', state.enabled ? 'false' : 'true');
  const kind = el.dataset.kind;
  if (kind === 'button' || kind === 'checkbox' || kind === 'option')
    el.tabIndex = state.enabled ? 0 : -1;
  if ('text' in state) {
    el.dataset.text = state.text;
    if (kind === 'textbox') {
      if (el.value !== state.text) el.value = state.text;
      if (state.maxLength > 0) el.maxLength = state.maxLength;
      el.readOnly = !state.enabled;
    } else if (kind === 'checkbox' || kind === 'option') {
      el.querySelector('.caption').textContent = state.text;
    } else if (el.textContent !== state.text) {
      el.textContent = state.text;
    }
  }
  if ('checked' in state) el.setAttribute('aria-checked', state.checked ? 'true' : 'false');
  if ('underlined' in state) el.classList.toggle('underlined', state.underlined);
  if ('picture' in state) {
    el.dataset.picture = state.picture;
    let img = el.querySelector('img');
    if (!state.asset) {
      if (img) img.remove();
    } else {
      if (!img) {
        img = document.createElement('img');
        img.alt = '';
        img.draggable = false;
        el.append(img);
      }
      const src = 'pictures/' + state.asset + '.svg';
      if (img.getAttribute('src') !== src) img.setAttribute('src', src);
    }
  }
  if ('lines' in state) {
    const rows = el.children;
    while (rows.length > state.lines.length) el.lastChild.remove();
    state.lines.forEach((line, index) => {
      let row = rows[index];
      if (!row) {
        row = document.createElement('div');
        row.dataset.line = String(index + 1);
        el.append(row);
      }
      if (row.textContent !== line) row.textContent = line;
    });
  }
}

// A text's width in a font as a control draws it, in CSS pixels.
let measurer = null;
export function textWidth(font, text) {
  measurer = measurer || document.createElement('canvas').getContext('2d');
  measurer.font = cssFont(font);
  return measurer.measureText(text).width;
}
