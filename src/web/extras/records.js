// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the high-score table between the browser and the desktop: the export downloads the
// stored 250 bytes as Lemons.dat; the import hands a file's bytes to the program, which keeps
// them only if they are a table (a refusal is told in a box, and nothing changes).
//   VendoriaRecords.exportTable()      the download
//   VendoriaRecords.ensureInput(give)  the page's <input type="file" data-import>; a chosen
//                                      file's bytes go to give(base64)
//   VendoriaRecords.chooseFile()       asks the player for a file through it
'use strict';

globalThis.VendoriaRecords = (() => {
  const records = { storageKey: 'Tavrenko/Vendoria/Lemons.dat' };
  const size = 250;
  let input = null;
  let give = () => {};

  function toast(text) {
    const note = document.createElement('div');
    note.className = 'vx-toast';
    note.setAttribute('role', 'status');
    note.textContent = text;
    document.body.append(note);
    setTimeout(() => note.remove(), 4000);
  }

  function exportTable() {
    let text = null;
    try {
      text = localStorage.getItem(records.storageKey);
    } catch (error) {
      // A browser that keeps nothing has no table to give.
    }
    if (!text) return toast('Este navegador ainda não guardou uma tabela de recordes.');
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = 'Lemons.dat';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  async function chosen() {
    const file = input.files && input.files[0];
    if (!file) return;
    // The program reads no byte past the table's 250; it needs to see only whether there are 250.
    const bytes = new Uint8Array(await file.slice(0, size).arrayBuffer());
    input.value = '';
    give(btoa(String.fromCharCode(...bytes)));
  }

  function ensureInput(receiver) {
    if (receiver) give = receiver;
    if (input && input.isConnected) return input;
    input = document.createElement('input');
    input.type = 'file';
    input.accept = '.dat,application/octet-stream';
    input.hidden = true;
    input.dataset.import = '';
    input.setAttribute('aria-label', 'Importar recordes');
    input.addEventListener('change', () => {
      VendoriaMenu.close();
      chosen().catch(() => {});
    });
    document.body.append(input);
    return input;
  }

  return Object.assign(records, {
    exportTable, ensureInput, chooseFile: () => ensureInput().click(),
  });
})();
