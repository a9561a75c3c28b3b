// The game's service worker: keeps every file of this build in a cache named by the
// build's version, so the game starts with the network off once it has been opened.
// offline.mjs writes VERSION, FIRST (what the first frame needs: taken in at install)
// and PICTURES (taken in the background when the page asks, after its first frame) above.
//
// Only GET requests for the build's own files are answered, from the cache first; every
// other request — HEAD (the daily reward's time), other addresses, other servers — goes
// to the network untouched, so the time is never an old answer. A new build's worker
// takes over at once and deletes the old caches; the saves (IndexedDB) are not its.
/* global VERSION, FIRST, PICTURES */
const CACHE = 'kalameh-' + VERSION;
const scope = new URL(self.registration.scope);

// The build's file a request names ('' for the page itself), or null.
function fileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && (name === '' || name === 'index.html')) return 'index.html';
  if (url.search) return null;
  return FIRST.includes(name) || PICTURES.includes(name) ? name : null;
}

// Fetches the build's files not yet kept, a few at a time; answers how many are kept.
async function keep(names) {
  const cache = await caches.open(CACHE);
  const missing = [];
  for (const name of names) if (!(await cache.match(new URL(name, scope)))) missing.push(name);
  let failed = 0;
  const next = async () => {
    for (let name = missing.shift(); name !== undefined; name = missing.shift()) {
      try {
        const answer = await fetch(new Request(new URL(name, scope), { cache: 'no-cache' }));
        if (!answer.ok) throw new Error(`HTTP status ${answer.status}`);
        await cache.put(new URL(name, scope), answer);
      } catch {
        ++failed;
      }
    }
  };
  await Promise.all([next(), next(), next(), next()]);
  return names.length - failed;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    if ((await keep(FIRST)) !== FIRST.length) throw new Error('the build\'s files did not all come');
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith('kalameh-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const name = fileOf(event.request);
  if (name === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(new URL(name, scope));
    if (kept) return kept;
    const answer = await fetch(event.request);
    if (answer.ok && name !== 'index.html') await cache.put(new URL(name, scope), answer.clone());
    return answer;
  })());
});

// The page asks for the pictures once its first frame is drawn.
self.addEventListener('message', (event) => {
  if (event.data !== 'keep-pictures') return;
  event.waitUntil(keep(PICTURES).then((kept) => event.source?.postMessage(
    { pictures: kept, of: PICTURES.length, version: VERSION })));
});
