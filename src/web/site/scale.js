// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling: the main window's size fills the browser's window, proportions kept; every layer is
// drawn at that one scale. On a phone held upright the windows take their narrow arrangement
// instead, scaled to the width of the screen, and the page scrolls down the main window.
import {all as allLayers} from './layers.js';
import {arrange, view} from './windows.js';

// The main window's outer size in CSS pixels: its client area, its border and title bar.
const stage = {
  width: 0,
  height: 0,
  narrowWidth: 0
};
const TITLE_AND_BORDER = {
  width: 2,
  height: 24
};
const NARROW = window.matchMedia('(max-width: 600px) and (orientation: portrait)');

export function fit() {
  if (!stage.width) return;
  const narrow = NARROW.matches && stage.narrowWidth > 0;
  view.narrow = narrow;
  document.body.classList.toggle('narrow', narrow);
  for (const layer of allLayers())
    if (layer.win) arrange(layer.win);
  if (narrow)
    fitNarrow();
  else
    fitWide();
}

// first_paint.js places the setup window the same way before this module has loaded (a browser
// test holds the two to the same place): a change here is a change there.
function fitWide() {
  const margin = Math.min(window.innerWidth, window.innerHeight) < 500 ? 4 : 24;
  const scale = Math.max(
      0.1,
      Math.min(
          (window.innerWidth - margin) / stage.width,
          (window.innerHeight - margin) / stage.height));
  for (const layer of allLayers()) {
    layer.element.style.left = '';
    layer.element.style.top = '';
    layer.element.style.transform = 'scale(' + scale + ') ' + placeInStage(layer);
  }
}
// Centred, or with its client area where the desktop puts it beside the main window (which is
// the stage, in the middle); in the window's own pixels, before the scale.
function placeInStage(layer) {
  const at = layer.kind === 'window' && layer.at;
  const client = at && layer.element.querySelector('.client');
  if (!client) return 'translate(-50%, -50%)';
  const x =
      at[0] / view.twipsPerPixel - stage.width / 2 - client.offsetLeft - layer.element.clientLeft;
  const y =
      at[1] / view.twipsPerPixel - stage.height / 2 - client.offsetTop - layer.element.clientTop;
  return 'translate(' + x + 'px, ' + y + 'px)';
}

// Every window at the width of the screen (the main window's narrow width fills it), centred
// across; down the page from its top, or in the middle of the screen where it fits.
function fitNarrow() {
  const margin = 4;
  const width = document.documentElement.clientWidth;
  const scale = (width - margin) / stage.narrowWidth;
  for (const layer of allLayers()) {
    const el = layer.element;
    // Measured where it is drawn: a box takes the width it has room for.
    el.style.left = '0';
    el.style.top = '0';
    const w = el.offsetWidth * scale;
    const h = el.offsetHeight * scale;
    const x = Math.max(0, (width - w) / 2);
    const y = Math.max(margin / 2, (window.innerHeight - h) / 2);
    el.style.transform = 'translate(' + x + 'px, ' + y + 'px) scale(' + scale + ')';
  }
}

window.addEventListener('resize', fit);
NARROW.addEventListener('change', fit);

// On a phone held upright the box being typed in stays above the on-screen keyboard, which
// shrinks the part of the page shown (the visual viewport): the page scrolls it to the middle
// of what is left, once the windows are placed again.
function keepTypingInView() {
  const el = document.activeElement;
  const shown = window.visualViewport;
  if (!view.narrow || !(el instanceof HTMLInputElement) || !el.closest('#desk')) return;
  const box = el.getBoundingClientRect();
  const top = shown.offsetTop;
  const bottom = top + shown.height;
  if (box.top >= top && box.bottom <= bottom) return;
  document.getElementById('desk').scrollBy(0, (box.top + box.bottom - top - bottom) / 2);
}
if (window.visualViewport)
  visualViewport.addEventListener('resize', () => requestAnimationFrame(keepTypingInView));

export function setStage(twipsPerPixel, width, height, narrowWidth) {
  view.twipsPerPixel = twipsPerPixel;
  stage.width = width / twipsPerPixel + TITLE_AND_BORDER.width;
  stage.height = height / twipsPerPixel + TITLE_AND_BORDER.height;
  stage.narrowWidth = narrowWidth ? narrowWidth / twipsPerPixel + TITLE_AND_BORDER.width : 0;
  fit();
}
