// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site for play without the network. Each build's files go to a cache named by the
// build's content hash (worker.cmake writes both into this file). A page is answered from the
// cache of the build it opened with, from its first file to its last, so that two builds' files
// never mix; a build installed while a page of an older one plays is what the next page opens
// with, and a build's cache goes once no open page uses it. Where the browser takes static
// routes, a page's start (the page, its scripts, its program) comes straight from the build's
// cache, without waiting for the worker to start.
'use strict';

// clang-format off
const build = 'vendoria-@VERSION@';
const files = @FILES@;
// What the page's first paint asks for besides its scripts and program (index.html names them).
const firstPaint = @FIRST_PAINT@;
// clang-format on
// Which build each open page opened with; kept in a cache, since the browser may stop the
// worker between two of a page's requests.
const pages = 'vendoria-pages';
// The same, held while the worker runs, so that a page's files wait on no cache but their own.
const knownBuilds = new Map();
const tidied = new Set();

// Only the program's build this browser runs: the page chooses the same way.
const suspends =
    typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';
const otherProgram = suspends ? /^vendoria-asyncify\./ : /^vendoria\.(js|wasm)$/;
// Only the clips the page plays, as it registered the worker ('?clips=ogg' or '?clips=mp3'; a
// worker can ask no audio element): both when it did not say.
const clips = new URL(self.location.href).searchParams.get('clips');
const otherClips = {
  ogg: /^sounds\/.*\.mp3$/,
  mp3: /^sounds\/.*\.ogg$/
}[clips] ||
    /^$/;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(build);
    // Past the browser's HTTP cache, which may still hold an older build's files.
    const wanted = files.filter((file) => !otherProgram.test(file) && !otherClips.test(file));
    await cache.addAll(wanted.map((file) => new Request(file, {cache: 'no-cache'})));
    await routePages(event, cache);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // Pages opened before this build was installed came from the network: they are its.
    for (const client of await self.clients.matchAll({includeUncontrolled: true})) {
      if (!(await buildOf(client.id))) await keep(client.id, build);
    }
    await self.clients.claim();
    await tidy();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(answer(event));
});

async function answer(event) {
  const request = event.request;
  let from = build;
  if (request.mode === 'navigate') {
    if (event.resultingClientId) event.waitUntil(keep(event.resultingClientId, build));
  } else {
    from = await buildOf(event.clientId);
    if (!from) {
      from = build;
      // A page the browser opened from this build's cache by itself is this build's too.
      if (event.clientId) event.waitUntil(keep(event.clientId, build));
    }
    // At a page's first file the page it replaced is gone, and so may be its build.
    if (!tidied.has(event.clientId)) {
      tidied.add(event.clientId);
      event.waitUntil(tidy());
    }
  }
  if (from !== build && !(await caches.has(from))) from = build;
  const url = new URL(request.url);
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  const kept = await (await caches.open(from)).match(url.href, {ignoreSearch: true});
  return kept || fetch(request);
}

// The browser answers by itself from this build's cache the page's address without a query, its
// scripts and its program, and what its first paint shows (the setup window's pictures, the
// manifest and icons), without starting the worker: what a page's start takes, asked for
// together, so of one build. Other pictures, clips and the guide, asked for later, and an address
// with a query come to the worker, which answers each page from the build it opened with; a
// page's first request to it tells it the page's build.
async function routePages(event, cache) {
  if (typeof event.addRoutes !== 'function') return;
  const scope = new URL(self.registration.scope);
  await cache.put(scope.href, await cache.match('index.html'));
  const escaped = (text) => text.replace(/[\\:*?+(){}]/g, '\\$&');
  const literal = escaped(scope.pathname);
  const fromCache = (condition) => ({condition, source: {cacheName: build}});
  try {
    await event.addRoutes([
      fromCache({urlPattern: {pathname: literal, search: ''}, requestMode: 'navigate'}),
      fromCache({urlPattern: {pathname: literal + '*.js'}}),
      fromCache({urlPattern: {pathname: literal + '*.wasm'}}),
      ...firstPaint.map((file) => fromCache({urlPattern: {pathname: literal + escaped(file)}})),
    ]);
  } catch (error) {
    // A browser that takes routes but not these: the worker answers every request.
  }
}

function pageKey(client) {
  return 'page/' + client;
}

async function keep(client, version) {
  knownBuilds.set(client, version);
  await (await caches.open(pages)).put(pageKey(client), new Response(version));
}

async function buildOf(client) {
  if (!client) return null;
  if (!knownBuilds.has(client)) {
    const kept = await (await caches.open(pages)).match(pageKey(client));
    if (!kept) return null;
    knownBuilds.set(client, await kept.text());
  }
  return knownBuilds.get(client);
}

// Forgets closed pages, then every build's cache that no open page uses.
async function tidy() {
  const clients = await self.clients.matchAll({includeUncontrolled: true});
  const open = new Set(clients.map((client) => client.id));
  const cache = await caches.open(pages);
  const used = new Set([build, pages]);
  for (const request of await cache.keys()) {
    const client = request.url.slice(request.url.lastIndexOf('/') + 1);
    if (open.has(client)) {
      used.add(await (await cache.match(request)).text());
    } else {
      knownBuilds.delete(client);
      await cache.delete(request);
    }
  }
  for (const name of await caches.keys()) {
    if (name.startsWith('vendoria-') && !used.has(name)) await caches.delete(name);
  }
}
