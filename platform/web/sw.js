// The page with no network after its first visit: every file of this build
// is kept in a cache named after the build (and the page's folder, so that
// two copies on one site keep their own), and a new build replaces it whole.
"use strict";
const Build = "@BUILD@";
const Files = @FILES@;
const Prefix = "borivel " + self.registration.scope + " ";
const Name = Prefix + Build;

self.addEventListener("install", (event) => {
  // Asked again of the server (a file the browser already holds costs only
  // a "not modified"), so that no older copy of a file joins this build.
  const fresh = Files.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(Name).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(Prefix) && n !== Name).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The build's own files from the cache (the address's parameters aside;
// the folder's own address is its index.html); anything else from the
// network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const folder = event.request.mode === "navigate" && new URL(event.request.url).pathname.endsWith("/");
  event.respondWith(caches.open(Name)
    .then((cache) => cache.match(folder ? "index.html" : event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
