// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: it queues the player's input for the program (which takes one
// event at a time, as a desktop's event loop does), shows what the program draws, and keeps the
// browser's side of the platform: storage, boxes, links, the clock, the end page.
// Other scripts of the page hook in through window.Vendoria (see README.md beside this file).
'use strict';

(function () {
  const SEP = '\x1f';
  const encoder = new TextEncoder();
  const hooks = new Map();
  const windows = new Map(); // name -> the window built by windows.js
  const layers = []; // what is open, in the order it opened: { kind: 'window'|'box', name|id, element }
  const desk = document.getElementById('desk');
  let ended = false;

  // ---- the queue the program reads ------------------------------------------------------------
  const queue = [];
  let waiting = null;
  let tickQueued = false;
  window.vendoriaTicks = 0;

  function send(...fields) {
    if (ended) return;
    // A field never holds the separator (a pasted text might).
    queue.push(fields.map((field) => String(field).split(SEP).join('')).join(SEP));
    wake();
  }
  function wake() {
    if (waiting && queue.length) {
      const resolve = waiting;
      waiting = null;
      resolve(encoder.encode(queue[0]).length);
    }
  }

  function on(name, fn) {
    if (!hooks.has(name)) hooks.set(name, []);
    hooks.get(name).push(fn);
  }
  function emit(name, ...args) {
    for (const fn of hooks.get(name) || []) {
      try {
        fn(...args);
      } catch (error) {
        console.error(error);
      }
    }
  }

  // ---- layers: only the topmost takes input ---------------------------------------------------
  function topLayer() {
    return layers.length ? layers[layers.length - 1] : null;
  }
  function refreshLayers() {
    layers.forEach((layer, index) => {
      const top = index === layers.length - 1;
      layer.holder.inert = !top;
    });
  }
  function addLayer(layer) {
    const holder = document.createElement('div');
    holder.className = 'layer' + (layer.modal ? ' modal' : '');
    holder.append(layer.element);
    desk.append(holder);
    layer.holder = holder;
    const below = topLayer();
    if (below) below.focusBack = document.activeElement;
    layers.push(layer);
    refreshLayers();
    fit();
  }
  function dropLayer(match) {
    const index = layers.findIndex(match);
    if (index < 0) return;
    const [layer] = layers.splice(index, 1);
    layer.holder.remove();
    refreshLayers();
    const top = topLayer();
    if (top && top.focusBack && top.element.contains(top.focusBack)) top.focusBack.focus({ preventScroll: true });
  }

  // ---- scaling: the main window's size fills the browser's window, proportions kept --------------
  // The main window's outer size in CSS pixels: its client area, its border and title bar.
  const stage = { width: 0, height: 0 };
  const TITLE_AND_BORDER = { width: 2, height: 24 };
  let scale = 1;
  function fit() {
    if (!stage.width) return;
    const margin = Math.min(window.innerWidth, window.innerHeight) < 500 ? 4 : 24;
    scale = Math.max(0.1, Math.min((window.innerWidth - margin) / stage.width,
                                   (window.innerHeight - margin) / stage.height));
    for (const layer of layers) {
      const el = layer.element;
      el.style.transform = 'scale(' + scale + ') ' + placeInStage(layer);
    }
  }
  // Centred, or with its client area where the desktop puts it beside the main window (which is
  // the stage, in the middle); in the window's own pixels, before the scale.
  function placeInStage(layer) {
    const at = layer.kind === 'window' && layer.at;
    const client = at && layer.element.querySelector('.client');
    if (!client) return 'translate(-50%, -50%)';
    const x = at[0] / VendoriaWindows.twipsPerPixel - stage.width / 2 - client.offsetLeft - layer.element.clientLeft;
    const y = at[1] / VendoriaWindows.twipsPerPixel - stage.height / 2 - client.offsetTop - layer.element.clientTop;
    return 'translate(' + x + 'px, ' + y + 'px)';
  }
  window.addEventListener('resize', fit);

  // The start is over when the player can first act: on the setup window, or on the box that
  // comes before it (a kept period to continue, or one that cannot be read).
  function markReady() {
    if (!performance.getEntriesByName('vendoria-ready').length) performance.mark('vendoria-ready');
  }

  // ---- the program's calls --------------------------------------------------------------------
  const page = {
    waitEvent() {
      return new Promise((resolve) => {
        waiting = resolve;
        wake();
      });
    },
    takeEvent() {
      const event = queue.shift();
      if (event === 'tick') {
        tickQueued = false;
        window.vendoriaTicks += 1;
      }
      return event;
    },
    setStage(twipsPerPixel, width, height) {
      VendoriaWindows.twipsPerPixel = twipsPerPixel;
      stage.width = width / twipsPerPixel + TITLE_AND_BORDER.width;
      stage.height = height / twipsPerPixel + TITLE_AND_BORDER.height;
      fit();
    },
    buildWindow(layout) {
      const win = VendoriaWindows.buildWindow(layout, { send });
      windows.set(layout.name, win);
      wireWindow(win);
    },
    showWindow(name) {
      const win = windows.get(name);
      if (!win || win.shown) return;
      win.shown = true;
      addLayer({ kind: 'window', name, element: win.element, modal: win.layout.modal, at: win.layout.at });
      const first = win.pendingFocus || firstFocus(win);
      win.pendingFocus = null;
      if (first) first.focus({ preventScroll: true });
      if (name === 'Form3') markReady();
      emit('windowShown', name, win.element, win.layout);
    },
    removeWindow(name) {
      const win = windows.get(name);
      if (!win) return;
      windows.delete(name);
      dropLayer((layer) => layer.kind === 'window' && layer.name === name);
      emit('windowRemoved', name);
    },
    mirrorControl(name, control, state) {
      const win = windows.get(name);
      const el = win && win.controls.get(control);
      if (el) VendoriaWindows.mirrorControl(el, state);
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
      if (win.shown) el.focus({ preventScroll: true });
      else win.pendingFocus = el;
    },
    runTimer: runTimer,
    publishActions(actions) {
      Vendoria.actions = actions;
      emit('actions', actions);
    },
    showBox(id, text, style, title, buttons, dismiss) {
      const element = VendoriaBoxes.build(text, style, title, buttons, (answer) => send('answer', id, answer));
      addLayer({ kind: 'box', id, element, modal: true, dismiss, buttons });
      const first = element.querySelector('button');
      if (first) first.focus({ preventScroll: true });
      markReady();
      emit('boxShown', element, { text, style, title });
    },
    removeBox(id) {
      dropLayer((layer) => layer.kind === 'box' && layer.id === id);
    },
    beep() {
      emit('beep');
    },
    playSound(name) {
      emit('sound', name);
    },
    openLink(target) {
      if (/^mailto:/i.test(target)) {
        const a = document.createElement('a');
        a.href = target;
        a.click();
        return true;
      }
      const opened = window.open(target, '_blank');
      if (!opened) return false;
      opened.opener = null;
      return true;
    },
    showEndPage,
    readStored(key) {
      try {
        return localStorage.getItem(key);
      } catch (error) {
        return null;
      }
    },
    writeStored(key, value) {
      try {
        localStorage.setItem(key, value);
        return true;
      } catch (error) {
        console.warn('vendoria: the browser kept no storage', error);
        return false;
      }
    },
    removeStored(key) {
      try {
        localStorage.removeItem(key);
      } catch (error) {
        // nothing kept, nothing to remove
      }
    },
    language: localeFacts,
    seed() {
      return new URLSearchParams(location.search).get('seed') || '';
    },
  };

  // ---- the clock: Timer1 every 10 ms while enabled; a tick not yet taken is never doubled -----
  let timer = null;
  function runTimer(enabled) {
    if (enabled && !timer && !ended) {
      timer = setInterval(() => {
        if (tickQueued || ended) return;
        tickQueued = true;
        send('tick');
      }, 10);
    } else if (!enabled && timer) {
      clearInterval(timer);
      timer = null;
    }
  }

  // ---- the browser's language as number conventions (web/page_locale.h reads them) ---------------
  const CURRENCIES = {
    BR: 'BRL', US: 'USD', PT: 'EUR', ES: 'EUR', FR: 'EUR', DE: 'EUR', IT: 'EUR', NL: 'EUR',
    BE: 'EUR', AT: 'EUR', IE: 'EUR', FI: 'EUR', GR: 'EUR', LU: 'EUR', GB: 'GBP', CA: 'CAD',
    AU: 'AUD', NZ: 'NZD', JP: 'JPY', MX: 'MXN', AR: 'ARS', CL: 'CLP', CO: 'COP', PE: 'PEN',
    UY: 'UYU', CH: 'CHF', IN: 'INR', CN: 'CNY', RU: 'RUB', PL: 'PLN', SE: 'SEK', NO: 'NOK',
    DK: 'DKK', CZ: 'CZK', AO: 'AOA', MZ: 'MZN', ZA: 'ZAR', KR: 'KRW', TR: 'TRY',
  };
  // The first number format a page asks for makes the browser load its number data (tens of ms),
  // so the facts are kept per language and browser build, worked out again when either changes.
  function localeFacts() {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    const key = 'Tavrenko/Vendoria/page/numbers';
    const stamp = language + '\n' + navigator.userAgent + '\n';
    const kept = page.readStored(key);
    if (kept && kept.startsWith(stamp)) return kept.slice(stamp.length);
    const facts = workOutLocaleFacts(language);
    page.writeStored(key, stamp + facts);
    return facts;
  }
  function workOutLocaleFacts(language) {
    try {
      const numbers = new Intl.NumberFormat(language).formatToParts(1234567.5);
      const part = (type) => (numbers.find((p) => p.type === type) || { value: '' }).value;
      const region = new Intl.Locale(language).maximize().region;
      const currency = CURRENCIES[region];
      if (!currency) return language;
      const money = new Intl.NumberFormat(language, { style: 'currency', currency, currencySign: 'accounting' });
      const around = (amount) => {
        const text = money.format(amount);
        const first = text.search(/\d/);
        let last = text.length - 1;
        while (last >= 0 && !/\d/.test(text[last])) last -= 1;
        return [text.slice(0, first), text.slice(last + 1)];
      };
      const decimals = money.resolvedOptions().maximumFractionDigits;
      return [language, part('decimal'), part('group'), ...around(1234.5), ...around(-1234.5), decimals].join(SEP);
    } catch (error) {
      return language;
    }
  }

  // ---- input ------------------------------------------------------------------------------------
  // A press on a picture, a label or a button holds until its release, which always arrives
  // (the pointer is captured, and a release anywhere ends the hold).
  let held = null;
  const HOLDS = new Set(['image', 'label', 'button', 'drawing', 'link']);

  function controlOf(win, target) {
    const el = target instanceof Element ? target.closest('[data-control]') : null;
    return el && win.element.contains(el) ? el : null;
  }

  function wireWindow(win) {
    const client = win.client;
    client.addEventListener('pointerdown', (event) => {
      const el = controlOf(win, event.target);
      if (!el || !HOLDS.has(el.dataset.kind) || held) return;
      if (event.pointerType !== 'mouse') event.preventDefault();
      held = { win: win.name, control: el.dataset.control, el, pointerId: event.pointerId, button: event.button, outside: false };
      try {
        el.setPointerCapture(event.pointerId);
      } catch (error) {
        // the pointer is already gone: its release follows
      }
      if (el.dataset.kind === 'button' && event.pointerType !== 'mouse') el.focus({ preventScroll: true });
      send('down', win.name, el.dataset.control, event.button);
    });
    client.addEventListener('click', (event) => {
      const el = controlOf(win, event.target);
      if (!el || el.dataset.kind === 'textbox') return;
      if (suppressedClick === el) return;
      send('click', win.name, el.dataset.control);
    });
    let over = null;
    win.element.addEventListener('pointerover', (event) => {
      const el = controlOf(win, event.target);
      const name = el ? el.dataset.control : win.name;
      if (name === over) return;
      over = name;
      send('move', win.name, name);
    });
    client.addEventListener('contextmenu', (event) => {
      if (event.target.closest('input')) return;  // a price field keeps its editing menu
      event.preventDefault();
      const el = controlOf(win, event.target);
      emit('contextmenu', { event, window: win.name, control: el ? el.dataset.control : null });
    });
  }

  let suppressedClick = null;
  function release(event) {
    if (!held || event.pointerId !== held.pointerId) return;
    if (event.type === 'pointerup' && event.button !== held.button) return;
    const { win, control, el, button } = held;
    held = null;
    const box = el.getBoundingClientRect();
    const inside = event.clientX >= box.left && event.clientX < box.right &&
                   event.clientY >= box.top && event.clientY < box.bottom;
    // A release away from the control is no click, as on the desktop.
    if (!inside || event.type === 'pointercancel') {
      suppressedClick = el;
      setTimeout(() => { suppressedClick = null; }, 0);
    }
    send('up', win, control, button);
  }
  window.addEventListener('pointerup', release, true);
  window.addEventListener('pointercancel', release, true);
  document.addEventListener('contextmenu', (event) => {
    if (!event.target.closest('input')) event.preventDefault();
  });

  VendoriaKeys.wire({ send, emit, topLayer, windows, actions: () => Vendoria.actions || [] });

  function firstFocus(win) {
    return VendoriaKeys.focusable(win)[0] || null;
  }

  // ---- the end ----------------------------------------------------------------------------------
  function showEndPage() {
    if (ended) return;
    ended = true;
    runTimer(false);
    queue.length = 0;
    queue.push('ended');
    wake();
    document.title = 'Vendoria';
    document.body.innerHTML =
      '<main class="ended"><h1>Obrigado por jogar Vendoria!</h1>' +
      '<p>O jogo terminou.</p>' +
      '<button type="button" data-play-again>Jogar de novo</button></main>';
    document.querySelector('[data-play-again]').addEventListener('click', () => location.reload());
    emit('ended');
  }

  function showFailure(what) {
    if (ended) return;
    ended = true;
    runTimer(false);
    document.body.innerHTML = '<p class="failure" role="alert"></p>';
    document.querySelector('.failure').textContent =
      'O jogo não pôde continuar neste navegador (' + what + '). Recarregue a página para jogar de novo.';
  }

  window.Vendoria = {
    page,
    on,
    send,
    actions: [],
    topLayer: () => {
      const top = topLayer();
      return top ? (top.kind === 'box' ? { box: top.id, element: top.element } : { window: top.name, element: top.element }) : null;
    },
    windowElement: (name) => (windows.get(name) || {}).element || null,
    storageKey: (name) => 'Tavrenko/Vendoria/' + name,
    get ended() {
      return ended;
    },
  };

  window.Module = {
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => showFailure(String(what)),
    // The code index.html began compiling (vendoria.js comes too late to start it itself).
    instantiateWasm(imports, receive) {
      window.vendoriaCode
        .then((code) => WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
        .catch((error) => showFailure(String(error)));
      return {};
    },
  };
})();
