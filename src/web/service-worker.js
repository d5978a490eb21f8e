// Keeps Vexlar's page on this device. The worker caches the page's files when it installs and
// serves them from there, so the page opens and runs with its server gone. Each build names its
// cache after its files' contents. A visit finds a new build's worker on the server; it caches
// the new files in the background and takes over at once, without waiting for the open pages
// to close (a page that is only ever reloaded never closes), so the next visit opens the new
// build; then it drops the old cache. A page of the old build that is still open has its files.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const PAGE = "index.html";
const CACHE_PREFIX = "vexlar-";
const CACHE = CACHE_PREFIX + VERSION;

self.addEventListener("install", (event) => {
  self.skipWaiting();
  // Past any HTTP cache: the new build's files, not a stale copy of the old ones.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE).map((name) => caches.delete(name)))));
});

// The page's own address, as its folder or as index.html, with or without a query.
function isThePage(url) {
  const folder = new URL(self.registration.scope).pathname;
  return url.pathname === folder || url.pathname === folder + PAGE;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET")
    return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin)
    return;
  const key = request.mode === "navigate" && isThePage(url) ? new URL(PAGE, self.registration.scope).href : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key))
    .then((cached) => cached || fetch(request)));
});
