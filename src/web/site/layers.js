// SPDX-License-Identifier: GPL-3.0-or-later
// The layers on the desk: every window and box the program shows, in the order it opened. Only
// the topmost takes input; the one below gets its focus back when the top one goes.
import {Vendoria} from './hub.js';

const layers = [];  // { kind: 'window'|'box', name|id, element, holder, ... }
const desk = document.getElementById('desk');

export function top() {
  return layers.length ? layers[layers.length - 1] : null;
}
export function all() {
  return layers;
}
function refresh() {
  layers.forEach((layer, index) => {
    layer.holder.inert = index !== layers.length - 1;
  });
}
// On the desk at the top, unscaled: the page's scale (scale.js) places it.
export function add(layer) {
  const holder = document.createElement('div');
  holder.className = 'layer' + (layer.modal ? ' modal' : '');
  holder.append(layer.element);
  desk.append(holder);
  layer.holder = holder;
  const below = top();
  if (below) below.focusBack = document.activeElement;
  layers.push(layer);
  refresh();
}
export function drop(match) {
  const index = layers.findIndex(match);
  if (index < 0) return;
  const [layer] = layers.splice(index, 1);
  layer.holder.remove();
  refresh();
  const now = top();
  if (now && now.focusBack && now.element.contains(now.focusBack))
    now.focusBack.focus({preventScroll: true});
}

Vendoria.topLayer = () => {
  const layer = top();
  if (!layer) return null;
  return layer.kind === 'box' ? {box: layer.id, element: layer.element} :
                                {window: layer.name, element: layer.element};
};
