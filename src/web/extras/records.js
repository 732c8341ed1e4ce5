// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the high-score table between the browser and the desktop: the export asks the program
// for the stored 250 bytes, downloaded as Lemons.dat; the import hands a file's bytes to the
// program, which keeps them only if they are a table and the player agrees (told in boxes).
//   exportTable()      the download
//   ensureInput(give)  the page's <input type="file" data-import>; a chosen file's bytes go to
//                      give(base64)
//   chooseFile()       asks the player for a file through it
import {send} from '../hub.js';

import * as menu from './menu.js';

const size = 250;
let input = null;
let give = () => {};

// The program reads the stored table and says when there is none to give or it cannot be read.
export function exportTable() {
  send('export');
}

async function chosen() {
  const file = input.files && input.files[0];
  if (!file) return;
  // The program reads no byte past the table's 250; it needs to see only whether there are 250.
  const bytes = new Uint8Array(await file.slice(0, size).arrayBuffer());
  input.value = '';
  give(btoa(String.fromCharCode(...bytes)));
}

export function ensureInput(receiver) {
  if (receiver) give = receiver;
  if (input && input.isConnected) return input;
  input = document.createElement('input');
  input.type = 'file';
  input.accept = '.dat,application/octet-stream';
  input.hidden = true;
  input.dataset.import = '';
  input.setAttribute('aria-label', 'Importar recordes');
  input.addEventListener('change', () => {
    menu.close();
    chosen().catch(() => {});
  });
  document.body.append(input);
  return input;
}

export function chooseFile() {
  ensureInput().click();
}
