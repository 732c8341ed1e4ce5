// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end: the compiled code handed to the loader, the end page, and the
// page shown when the program cannot go on. The loader finds window.Module by its name.
import {runTimer} from './clock.js';
import {emit, end} from './hub.js';

export function showEndPage() {
  if (!end(true)) return;
  runTimer(false);
  document.title = 'Vendoria';
  document.body.innerHTML = '<main class="ended"><h1>Obrigado por jogar Vendoria!</h1>' +
      '<p>O jogo terminou.</p>' +
      '<button type="button" data-play-again>Jogar de novo</button></main>';
  document.querySelector('[data-play-again]').addEventListener('click', () => location.reload());
  emit('ended');
}

function showFailure(what) {
  if (!end(false)) return;
  runTimer(false);
  document.body.innerHTML = '<p class="failure" role="alert"></p>';
  document.querySelector('.failure').textContent = 'O jogo não pôde continuar neste navegador (' +
      what + '). Recarregue a página para jogar de novo.';
}

window.Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => showFailure(String(what)),
  // The code index.html began compiling (vendoria.js comes too late to start it itself).
  instantiateWasm(imports, receive) {
    window.vendoriaCode
        .then(
            (code) =>
                WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
        .catch((error) => showFailure(String(error)));
    return {};
  },
};
