// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the page opens beside the game, as the desktop opens them beside its main window:
// the player's guide (F1) and the period's history (F2). Neither is modal; the game goes on
// behind them, and the history follows each new day while it is open.
//   showGuide(title)        shows the guide under its action's title
//   showHistory(title)      shows the history under its action's title
//   takeGuideName(name)     what a screen reader calls the guide's page, as the core names it
//   takeLook(look)          the history's look, as the core gives it
//   takeDays(days)          the period's days, as the core gives them
//   closeFrom(element)      closes the panel holding element; false when none does
//   answerKeys(answer)      the page's answer(event) to a key pressed in a panel
import * as chart from './chart.js';

const pictures = 'pictures/';
const guidePage = 'guide/guia.html';
let keys = () => {};
let guideName = '';
let days = [];
let look = null;
const open = new Map();

// Among the page's windows, so that a box or a modal window opened later lies over a panel.
const host = () => document.getElementById('desk') || document.body;

function make(name, title) {
  const panel = document.createElement('section');
  panel.className = 'vx-panel';
  panel.dataset.panel = name;
  panel.setAttribute('role', 'dialog');
  panel.setAttribute('aria-label', title);
  panel.tabIndex = -1;
  const bar = document.createElement('header');
  const heading = document.createElement('h2');
  heading.textContent = 'Vendoria — ' + title;
  const close = document.createElement('button');
  close.type = 'button';
  const mark = document.createElement('span');
  mark.setAttribute('aria-hidden', 'true');
  mark.textContent = '×';
  close.append(mark);
  close.setAttribute('aria-label', 'Fechar');
  close.addEventListener('click', () => remove(name));
  bar.append(heading, close);
  dragBy(bar, panel);
  const body = document.createElement('div');
  body.className = 'vx-panel-body';
  panel.append(bar, body);
  host().append(panel);
  open.set(name, {panel, body, focusBack: null});
  return {panel, body};
}

function dragBy(handle, panel) {
  handle.addEventListener('pointerdown', (down) => {
    if (down.target.closest('button')) return;
    const box = panel.getBoundingClientRect();
    const dx = down.clientX - box.left;
    const dy = down.clientY - box.top;
    handle.setPointerCapture(down.pointerId);
    const move = (event) => {
      panel.style.left = Math.max(0, event.clientX - dx) + 'px';
      panel.style.top = Math.max(0, event.clientY - dy) + 'px';
    };
    const up = () => {
      handle.removeEventListener('pointermove', move);
      handle.removeEventListener('pointerup', up);
    };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', up);
  });
}

function remove(name) {
  const shown = open.get(name);
  if (!shown) return;
  open.delete(name);
  const hadFocus = shown.panel.contains(document.activeElement);
  shown.panel.remove();
  // The keys go back to the game.
  if (hadFocus && shown.focusBack && shown.focusBack.isConnected)
    shown.focusBack.focus({preventScroll: true});
}

function bringUp(name) {
  const shown = open.get(name);
  const from = document.activeElement;
  if (from && !from.closest('.vx-panel, .vx-menu')) shown.focusBack = from;
  host().append(shown.panel);
  shown.panel.focus();
}

export function showGuide(title) {
  if (!open.has('guide')) {
    const {body} = make('guide', title);
    const page = document.createElement('iframe');
    page.src = guidePage;
    page.title = guideName;
    // F1-F3 and Esc work in the guide too, as in any of the game's windows.
    page.addEventListener('load', () => {
      const inside = page.contentDocument;
      if (!inside) return;
      inside.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
          event.preventDefault();
          remove('guide');
        } else {
          keys(event);
        }
      });
      // The guide's links to other sites open in a tab of their own.
      for (const link of inside.querySelectorAll('a[href]'))
        if (!link.getAttribute('href').startsWith('#')) link.target = '_blank';
    });
    body.append(page);
  }
  bringUp('guide');
}

const cell = (row, text, left) => {
  const td = row.insertCell();
  td.textContent = text;
  if (!left) td.className = 'vx-number';
  return td;
};

function table() {
  const t = document.createElement('table');
  t.setAttribute('aria-label', look.tableName);
  const head = t.createTHead().insertRow();
  for (const column of look.columns) {
    const th = document.createElement('th');
    th.textContent = column.title;
    head.append(th);
  }
  const rows = t.createTBody();
  for (const d of days) {
    const row = rows.insertRow();
    row.dataset.day = d.day;
    look.columns.forEach((column, i) => {
      const td = row.insertCell();
      td.textContent = d.cells[i];
      if (column.number) td.className = 'vx-number';
      if (i === look.weatherColumn) {
        const picture = document.createElement('img');
        picture.src = pictures + d.weather + '.svg';
        picture.alt = '';
        td.prepend(picture, ' ');
      }
    });
  }
  return t;
}

function drawHistory() {
  const shown = open.get('history');
  if (!shown) return;
  const {body} = shown;
  body.replaceChildren();
  body.dataset.days = days.length;
  if (!days.length) {
    const empty = document.createElement('p');
    empty.className = 'vx-empty';
    empty.textContent = look.empty;
    body.append(empty);
    return;
  }
  const charts = document.createElement('div');
  charts.className = 'vx-charts';
  charts.innerHTML = chart.money(days, look) + chart.cups(days, look, pictures);
  const scroller = document.createElement('div');
  scroller.className = 'vx-table';
  scroller.append(table());
  body.append(charts, scroller);
  body.scrollTop = body.scrollHeight;
}

export function showHistory(title) {
  if (!look) return;
  if (!open.has('history')) {
    const {body} = make('history', title);
    // Its one scroll, which the keys reach as they reach the rest.
    body.tabIndex = 0;
    drawHistory();
  }
  bringUp('history');
}

export function takeGuideName(name) {
  guideName = name;
}

export function takeLook(given) {
  look = given;
}

export function takeDays(list) {
  days = list;
  drawHistory();
}

export function closeFrom(element) {
  const panel = element && element.closest && element.closest('.vx-panel');
  if (!panel) return false;
  remove(panel.dataset.panel);
  return true;
}

export function answerKeys(answer) {
  keys = answer;
}
