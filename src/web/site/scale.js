// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling: the main window's size fills the browser's window, proportions kept; every layer is
// drawn at that one scale.
'use strict';

(function () {
  // The main window's outer size in CSS pixels: its client area, its border and title bar.
  const stage = { width: 0, height: 0 };
  const TITLE_AND_BORDER = { width: 2, height: 24 };

  function fit() {
    if (!stage.width) return;
    const margin = Math.min(window.innerWidth, window.innerHeight) < 500 ? 4 : 24;
    const scale = Math.max(0.1, Math.min((window.innerWidth - margin) / stage.width,
                                         (window.innerHeight - margin) / stage.height));
    for (const layer of VendoriaLayers.all())
      layer.element.style.transform = 'scale(' + scale + ') ' + placeInStage(layer);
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

  Vendoria.page.setStage = (twipsPerPixel, width, height) => {
    VendoriaWindows.twipsPerPixel = twipsPerPixel;
    stage.width = width / twipsPerPixel + TITLE_AND_BORDER.width;
    stage.height = height / twipsPerPixel + TITLE_AND_BORDER.height;
    fit();
  };

  window.VendoriaScale = { fit };
})();
