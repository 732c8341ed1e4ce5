// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds through Web Audio: the four weather clips and the beep. A browser lets a
// page sound only after the player's first touch or key, so the context is made then; a sound
// asked for before it is dropped, as the desktop drops a clip it cannot start.
//   play("s01")  starts a clip (any case), stopping the one playing
//   beep()       a short tone
//   log          what has sounded, in order ("S01", ..., "beep"), for the tests
//   clipType     the clips' ending this browser plays: '.ogg' or '.mp3'

const clipNames = ['S01', 'S02', 'S03', 'S04'];
// A clip that is not ready this long after it was asked for is not worth hearing.
const patienceMs = 5000;
const base = 'sounds/';
export const log = [];
let context = null;
let playing = null;
const buffers = new Map();
// The clips in Opus where the browser plays it, else in MP3.
const opus = document.createElement('audio').canPlayType('audio/ogg; codecs=opus');
export const clipType = opus ? '.ogg' : '.mp3';

function load(name) {
  if (!buffers.has(name)) {
    const buffer = fetch(base + name + clipType)
                       .then((answer) => {
                         if (!answer.ok) throw new Error(name + ': ' + answer.status);
                         return answer.arrayBuffer();
                       })
                       .then((bytes) => context.decodeAudioData(bytes));
    // A clip that failed to load is tried again the next time.
    buffer.catch(() => buffers.delete(name));
    buffers.set(name, buffer);
  }
  return buffers.get(name);
}

function unlock() {
  if (!context) {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return;
    context = new Context();
    clipNames.forEach((name) => load(name).catch(() => {}));
  }
  if (context.state === 'suspended') context.resume().catch(() => {});
}
// Some browsers count only a release or a click as the gesture that lets a page sound.
for (const kind of ['pointerdown', 'pointerup', 'click', 'keydown'])
  document.addEventListener(kind, unlock, {capture: true, passive: true});

export function play(name) {
  const clip = String(name).toUpperCase();
  if (!context || !clipNames.includes(clip)) return;
  const asked = performance.now();
  load(clip)
      .then((buffer) => {
        if (performance.now() - asked > patienceMs) return;
        if (playing) playing.stop();
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.onended = () => {
          if (playing === source) playing = null;
        };
        source.start();
        playing = source;
        log.push(clip);
      })
      .catch(() => {});
}

export function beep() {
  if (!context) return;
  const now = context.currentTime;
  const tone = context.createOscillator();
  const volume = context.createGain();
  tone.type = 'square';
  tone.frequency.value = 880;
  // Faded in and out, so the tone does not click.
  volume.gain.setValueAtTime(0, now);
  volume.gain.linearRampToValueAtTime(0.15, now + 0.01);
  volume.gain.setValueAtTime(0.15, now + 0.14);
  volume.gain.linearRampToValueAtTime(0, now + 0.15);
  tone.connect(volume).connect(context.destination);
  tone.start(now);
  tone.stop(now + 0.16);
  log.push('beep');
}
