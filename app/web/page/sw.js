'use strict';
// Keeps the game's files so that it starts without a network after its first visit. The build
// writes the version and the file list in; a new build is a new cache, and the old one goes. The new
// files are asked of the server itself, never of the browser's HTTP cache, which may still hold the
// old ones; the new worker takes over at once (the page reloads itself into it at the start).
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'yukiyama-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('yukiyama-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const path = url.pathname === scope.pathname ? scope.pathname + 'index.html' : url.pathname;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(path, { ignoreSearch: true });
    return kept || fetch(event.request);
  }));
});
