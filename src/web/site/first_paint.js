// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first paint: written into index.html by the build, right after the desk, and run
// as the parser reaches it, before any module or the program has loaded. The setup window the
// build drew there (first_window_html.mjs, hidden) is shown at once, where nothing the page can
// see would put a box or a notice before it: storage that keeps nothing, a kept period, a seed in
// the address, another tab that plays. On a phone held upright the window takes its narrow
// arrangement, which the page's modules draw (desk.js) instead. Until desk.js takes the window
// over, the player's clicks on it and the keys a window takes are held here; desk.js plays them.
// Only then are the page's modules loaded, so that nothing of theirs comes before the first paint.
// What desk.js reads: window.vendoriaFirstPaint, { firstWindow (the build's copy of the setup
// window), mayDrawAhead(), takeOver() }; and `held`, the moves held so far.
window.vendoriaFirstPaint = (() => {
  const first = JSON.parse(document.getElementById('first-window').textContent);
  const stored = (name) => {
    try {
      return localStorage.getItem(first.storagePrefix + name);
    } catch (error) {
      return null;
    }
  };
  const storageWorks = () => {
    const probe = first.storagePrefix + 'page/probe';
    try {
      localStorage.setItem(probe, '');
      localStorage.removeItem(probe);
      return true;
    } catch (error) {
      return false;
    }
  };
  // Whether the setup window may be drawn before the program runs: asked again by desk.js once
  // the game is this tab's.
  const mayDrawAhead = () => !new URLSearchParams(location.search).has('seed') && storageWorks() &&
      stored('Periodo.txt') === null && stored('page/playing') === null;

  let layer = document.querySelector('#desk > [data-drawn-ahead]');
  const narrow =
      first.layout.narrow && matchMedia('(max-width: 600px) and (orientation: portrait)').matches;
  if (layer && (narrow || !mayDrawAhead())) {
    layer.remove();
    layer = null;
  }
  const held = [];
  const WINDOW_KEYS =
      new Set(['Tab', 'Enter', 'Escape', ' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);
  const holdKey = (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey || !WINDOW_KEYS.has(event.key)) return;
    event.preventDefault();
    held.push({key: event.key, code: event.code, shiftKey: event.shiftKey});
  };
  const holdClick = (event) => {
    const el = event.target instanceof Element ? event.target.closest('[data-control]') : null;
    if (el && layer.contains(el)) held.push({click: el.dataset.control});
  };
  if (layer) {
    // As scale.js places a window of no place of its own: centred, at the scale at which the
    // main window (the stage, with its border and title bar) fits the browser's window.
    const [twipsPerPixel, width, height] = first.stage;
    const margin = Math.min(innerWidth, innerHeight) < 500 ? 4 : 24;
    const scale = Math.max(
        0.1,
        Math.min(
            (innerWidth - margin) / (width / twipsPerPixel + 2),
            (innerHeight - margin) / (height / twipsPerPixel + 24)));
    layer.firstElementChild.style.transform = 'scale(' + scale + ') translate(-50%, -50%)';
    layer.hidden = false;
    const focus = layer.querySelector('[autofocus]');
    if (focus) focus.focus({preventScroll: true});
    document.addEventListener('keydown', holdKey, true);
    document.addEventListener('click', holdClick, true);
    performance.mark('vendoria-ready');
  }
  return {
    firstWindow: first,
    mayDrawAhead,
    held,
    // The drawn window leaves the page; the moves the player made on it, in order: { click:
    // control } or { key, code, shiftKey }. None where it was never shown.
    takeOver() {
      if (!layer) return [];
      document.removeEventListener('keydown', holdKey, true);
      document.removeEventListener('click', holdClick, true);
      layer.remove();
      layer = null;
      return held;
    },
  };
})();

// A move that closes the setup window (its Ok, a click or Enter) made before the program runs
// waits for it: the page says it is loading, under a waiting pointer, and takes no other move on
// its windows until the program is there to play the one made.
(() => {
  const running = () => performance.getEntriesByName('vendoria-running').length > 0;
  const onWindow = (target) =>
      target instanceof Element && target.closest('#desk [data-window]') !== null;
  const wait = () => {
    if (!running()) document.body.classList.add('waiting');
  };
  document.addEventListener('click', (event) => {
    if (onWindow(event.target) && event.target.closest('button')) wait();
  }, true);
  addEventListener('keydown', (event) => {
    if (!document.body.classList.contains('waiting')) {
      if (event.key === 'Enter' && onWindow(event.target)) wait();
      return;
    }
    // The moves held before are played again (untrusted) as the page takes the window over.
    if (running() || !event.isTrusted) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  new PerformanceObserver((marks, observer) => {
    if (!running()) return;
    observer.disconnect();
    document.body.classList.remove('waiting');
  }).observe({type: 'mark'});
})();

// Then the page's modules, asked for all at once (index.html names them) and run in order.
(() => {
  const modules = JSON.parse(document.getElementById('page-modules').textContent);
  for (const href of modules.preload || [])
    document.head.append(
        Object.assign(document.createElement('link'), {rel: 'modulepreload', href}));
  for (const src of modules.scripts)
    document.body.append(
        Object.assign(document.createElement('script'), {type: 'module', src, async: false}));
})();
