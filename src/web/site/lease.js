// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player where the browser has no Web Locks (a page served over plain http from
// another machine, an older browser): a lease in the page's storage, `page/playing` holding the
// playing tab's id and the time it last renewed it, each second. A tab claims the game when no
// live lease is there: it writes its own and, after a short settle, plays only if its lease is
// the one the storage kept, so that of two tabs that claim at once only the last to write plays.
// A lease left unrenewed for a few seconds (a crashed tab, or one the browser has slowed down)
// is free to take, and a page going away removes its own at once. The holder never writes over
// another tab's lease: finding one in place of its own, it has lost the game.
//   claimLease(wait, held, elsewhere)  held() once this tab holds the lease; elsewhere() when
//                                      another holds it, unless `wait`: then until it lets go
//   releaseLease()                     the lease let go, where it is this tab's
//   leaseKept()                        false once this tab has lost the lease it held
//   onLeaseLost(fn)
import {storageKey} from './hub.js';
import {readStored, removeStored, writeStored} from './services.js';

const RENEW_MS = 1000;
const LAPSE_MS = 4000;
// Long enough for another tab's write to reach this one's storage.
const SETTLE_MS = 250;

const id = [...crypto.getRandomValues(new Uint32Array(2))].map((n) => n.toString(36)).join('');
const key = () => storageKey('page/playing');
let renewing = null;
let lost = false;
const lostHooks = [];

// { holder, at } of the stored lease; anything else there (a Web Locks tab's mark) is no lease.
function parse(value) {
  const [holder, at] = (value || '').split(' ');
  return {holder: at ? holder : '', at: Number(at)};
}
const stored = () => parse(readStored(key()));
const live = (lease) => lease.holder !== '' && Math.abs(Date.now() - lease.at) < LAPSE_MS;
const write = () => writeStored(key(), id + ' ' + Date.now());

function lose() {
  if (lost || !renewing) return;
  lost = true;
  clearInterval(renewing);
  for (const fn of lostHooks) fn();
}

function renew() {
  if (stored().holder !== id) {
    lose();
    return;
  }
  write();
}

export function claimLease(wait, held, elsewhere) {
  const lease = stored();
  if (live(lease) && lease.holder !== id) {
    if (wait)
      whenFree(lease, () => claimLease(wait, held, elsewhere));
    else
      elsewhere();
    return;
  }
  // A storage that keeps nothing can hold no lease: every tab plays, as before.
  if (!write()) {
    held();
    return;
  }
  setTimeout(() => {
    if (stored().holder !== id) {
      claimLease(wait, held, elsewhere);
      return;
    }
    write();
    renewing = setInterval(renew, RENEW_MS);
    held();
  }, SETTLE_MS);
}

// Once the holder lets go (its lease removed) or its lease lapses.
function whenFree(lease, then) {
  let timer = null;
  const retry = () => {
    removeEventListener('storage', removed);
    clearTimeout(timer);
    then();
  };
  const removed = (event) => {
    if (event.key === key() && event.newValue === null) retry();
  };
  addEventListener('storage', removed);
  timer = setTimeout(retry, Math.max(0, lease.at + LAPSE_MS - Date.now()) + 50);
}

export function releaseLease() {
  clearInterval(renewing);
  renewing = null;
  if (stored().holder === id) removeStored(key());
}

// Asked synchronously before each of the program's writes: a lost lease is noticed at once,
// even where the browser held back this tab's timers and events.
export function leaseKept() {
  if (renewing && !lost && stored().holder !== id) lose();
  return !lost;
}

export function onLeaseLost(fn) {
  lostHooks.push(fn);
}

// Another tab's lease in place of this one's: what the storage holds now, not what the event
// says was written (another claim's write may arrive after the storage has settled on this one).
addEventListener('storage', (event) => {
  if (event.key === key()) leaseKept();
});
