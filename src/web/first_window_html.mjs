// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window as the page draws it, written at build time as HTML for the page's first
// paint (site/first_paint.js shows it): the page's own drawing (windows.js) of the build's copy
// of the window (first_window.json), in its design arrangement, named for a screen reader by the
// extras' hints, its first control marked to take the focus, in a layer of the desk as layers.js
// holds a modal window.
//   node first_window_html.mjs <site folder> <first_window.json> <output .html>
import {copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {installDocument} from './build_dom.mjs';

const [site, data, out] = process.argv.slice(2);
const first = JSON.parse(readFileSync(data, 'utf8'));

// The page's modules, taken as modules whatever node's default for a .js file.
const folder = mkdtempSync(join(tmpdir(), 'vendoria-first-window-'));
try {
  writeFileSync(join(folder, 'package.json'), '{"type": "module"}');
  for (const module of ['windows.js', 'keys.js', 'extras/hints.js'])
    copyFileSync(join(site, module), join(folder, module.split('/').pop()));
  installDocument();
  const draw = await import(pathToFileURL(join(folder, 'windows.js')));
  const {focusable} = await import(pathToFileURL(join(folder, 'keys.js')));
  const {applyHints} = await import(pathToFileURL(join(folder, 'hints.js')));

  draw.view.twipsPerPixel = first.stage[0];
  const win = draw.buildWindow(first.layout, {send() {}});
  for (const [control, state] of Object.entries(first.states))
    draw.mirrorControl(win.controls.get(control), state);
  // What a screen reader hears of it, as the extras name a window when it is shown.
  applyHints(win.element, first.layout.hints || []);
  const focus = focusable(win)[0];
  if (focus) focus.setAttribute('autofocus', '');
  const layer = '<div class="layer' + (first.layout.modal ? ' modal' : '') +
      '" data-drawn-ahead hidden>' + win.element.outerHTML + '</div>';
  writeFileSync(out, layer);
} finally {
  rmSync(folder, {recursive: true, force: true});
}
