// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the platform's services: storage in localStorage, and links.
'use strict';

(function () {
  Object.assign(Vendoria.page, {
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
  });
})();
