// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the platform's services: storage in localStorage, downloads and links.
import {storageKey} from './hub.js';

// The player hears of a storage that keeps nothing from the program; the console once.
let warned = false;

export function readStored(key) {
  try {
    return localStorage.getItem(key);
  } catch (error) {
    return null;
  }
}
export function writeStored(key, value) {
  try {
    localStorage.setItem(key, value);
    return true;
  } catch (error) {
    if (!warned) console.warn('vendoria: the browser kept no storage', error);
    warned = true;
    return false;
  }
}
export function storageWorks() {
  const probe = storageKey('page/probe');
  if (!writeStored(probe, '')) return false;
  removeStored(probe);
  return true;
}
export function download(name, base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
export function removeStored(key) {
  try {
    localStorage.removeItem(key);
  } catch (error) {
    // nothing kept, nothing to remove
  }
}
export function openLink(target) {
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
}
