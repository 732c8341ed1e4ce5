// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player in a browser: the tab that plays holds the lock `vendoria/game` for the
// game's life, so that the table and the kept period are one program's alone; where the browser
// has no Web Locks, a lease in the page's storage stands in for it (lease.js). A second tab of
// the site shows a notice and "Jogar aqui", which asks the playing tab (over a broadcast
// channel, else through a storage key it watches) to leave: it keeps its period and lets the
// game go, and the game starts here. A closed or crashed tab never blocks a start for long: the
// browser lets its lock go by itself, and its lease lapses within seconds.
//   start(begin)                runs begin() once this tab holds the game
//   showElsewhere(playHere)     the notice, whose button calls playHere()
//   writeStored, removeStored   the program's writes, dropped once a lease this tab held is lost
import {runTimer} from './clock.js';
import {end, on, send, storageKey} from './hub.js';
import {claimLease, leaseKept, onLeaseLost, releaseLease} from './lease.js';
import * as services from './services.js';

const LOCK = 'vendoria/game';
const NOTICE = 'O Vendoria já está aberto em outra aba.';
const channel = 'BroadcastChannel' in window ? new BroadcastChannel(LOCK) : null;
let holding = false;
let release = null;
// Told to other tabs' first paint (first_paint.js), which reads it synchronously: while it is there
// a new tab waits for the game before it draws anything of it. One a crashed tab left behind only
// makes that wait. Under a lease it is the lease itself.
const playingKey = () => storageKey('page/playing');
// Without a broadcast channel, "Jogar aqui" is a write of this key, which the playing tab hears.
const leaveKey = () => storageKey('page/leave');
let leaving = false;
const letGo = () => {
  leaving = true;
  if (!navigator.locks) releaseLease();
  if (release) release();
};

// While this tab plays, another tab's "Jogar aqui" is a request to leave.
if (channel) {
  channel.onmessage = (event) => {
    if (event.data === 'leave' && holding) send('leave');
  };
}
addEventListener('storage', (event) => {
  if (event.key === leaveKey() && event.newValue !== null && holding) send('leave');
});
// Another tab took a lease this one let lapse: the game is no longer this tab's to keep.
onLeaseLost(() => send('leave'));
// The program has ended one way or another: the game is free for another tab.
on('stopped', () => {
  holding = false;
  letGo();
});

// A page going away lets the game go at once, so that its own reload finds it free; one the
// browser kept and shows again holds nothing, and starts afresh.
addEventListener('pagehide', letGo);
addEventListener('pageshow', (event) => {
  if (event.persisted) location.reload();
});

export function writeStored(key, value) {
  return leaseKept() ? services.writeStored(key, value) : true;
}
export function removeStored(key) {
  if (leaseKept()) services.removeStored(key);
}

// `wait`: until the holder lets go; otherwise only when the game is free now.
function claim(wait, begin, elsewhere) {
  if (!navigator.locks) {
    claimLease(wait, () => {
      holding = true;
      begin();
    }, elsewhere);
    return undefined;
  }
  let granted = false;
  const held = (lock) => {
    if (!lock) return elsewhere();
    granted = true;
    holding = true;
    if (!leaving) services.writeStored(playingKey(), '1');
    return new Promise((resolve) => {
      release = () => {
        services.removeStored(playingKey());
        resolve();
      };
      begin();
    });
  };
  // A browser that refuses the lock (with its storage blocked) plays in every tab, as before.
  const refused = () => {
    if (!granted) begin();
  };
  navigator.locks.request(LOCK, wait ? {} : {ifAvailable: true}, held).catch(refused);
  return undefined;
}

function playHere(begin) {
  if (channel) {
    channel.postMessage('leave');
  } else {
    services.writeStored(leaveKey(), String(Math.random()));
    services.removeStored(leaveKey());
  }
  claim(true, begin, () => {});
}

export function showElsewhere(onPlayHere) {
  // The desk lies over the whole page; it comes back with the game.
  for (const old of document.querySelectorAll('.loading, #desk')) old.hidden = true;
  const notice = document.createElement('main');
  notice.className = 'ended elsewhere';
  notice.innerHTML = '<p></p><button type="button" data-play-here>Jogar aqui</button>';
  notice.querySelector('p').textContent = NOTICE;
  const button = notice.querySelector('button');
  button.addEventListener('click', () => {
    button.disabled = true;
    notice.remove();
    for (const old of document.querySelectorAll('.loading, #desk')) old.hidden = false;
    onPlayHere();
  });
  document.body.prepend(notice);
  button.focus();
}

export function start(begin) {
  claim(false, begin, () => showElsewhere(() => playHere(begin)));
}

// After leaving, the program is gone: a new load takes the game back once the other tab has
// let it go.
export function showLeftPage() {
  if (!end(false)) return;
  runTimer(false);
  document.body.innerHTML = '';
  showElsewhere(() => playHere(() => location.reload()));
}
