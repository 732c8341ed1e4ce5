// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program, its calls joined (page_calls.js): the setup window at once where
// nothing comes before it, else once this tab holds the game; the program's loader, of the build
// the head chose, once it does.
import './page_calls.js';

import {drawFirstWindow} from './desk.js';
import {start} from './one_tab.js';

drawFirstWindow();
start(() => {
  drawFirstWindow();
  const loader = document.createElement('script');
  loader.src = vendoriaBuild + '.js';
  document.body.append(loader);
});
