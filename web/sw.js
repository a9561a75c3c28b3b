// The game's service worker: keeps every file of this build in a cache named by the
// build's version, so the game starts with the network off once it has been opened.
// offline.mjs writes VERSION, FIRST (what the first frame needs: taken in at install),
// PICTURES (taken in the background when the page asks, after its first frame) and SUMS
// (each file's SHA-256, cut to 16 hex digits) above.
//
// Only GET requests for the build's own files are answered, from the cache first; every
// other request — HEAD (the daily reward's time), other addresses, other servers — goes
// to the network untouched, so the time is never an old answer. A new build's worker
// takes over at once and deletes the old caches; the saves (IndexedDB) are not its.
//
// Every file is downloaded once. The page has just loaded the big ones (the program, its
// data) when the worker installs, so a file is first taken from the browser's HTTP cache
// as it is, even stale; the server is asked only when the cache has none, or has one
// whose bytes are not this build's (the names carry no build hash: an old build's
// kalameh.wasm may still sit in the HTTP cache, and is never kept under this one's name).
// A file is on its way at most once, whoever asks for it: the pictures' background job
// is one job however often the page asks, and a picture the game needs now takes the
// download already under way or starts its own at once, while the job holds back its
// next downloads until the game's are in.
/* global VERSION, FIRST, PICTURES, SUMS */
const CACHE = 'kalameh-' + VERSION;
const scope = new URL(self.registration.scope);
const LANES = 3;  // the background job's downloads at a time, under the browser's six a server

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

async function sumOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest.subarray(0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Downloads name (the HTTP cache first, then the server) into cache when its bytes are
// this build's; true when kept.
async function download(cache, name, urgent) {
  const url = new URL(name, scope);
  for (const mode of ['force-cache', 'no-cache']) {
    const answer = await fetch(new Request(url, { cache: mode, priority: urgent ? 'high' : 'low' }));
    if (!answer.ok) return false;
    const bytes = await answer.arrayBuffer();
    if ((await sumOf(bytes)) !== SUMS[name]) continue;
    // The body is decoded already: the server's encoding and length no longer hold.
    const type = answer.headers.get('Content-Type');
    await cache.put(url, new Response(bytes, { headers: type ? { 'Content-Type': type } : {} }));
    return true;
  }
  console.warn(`offline: ${name} on the server is not this build's`);
  return false;
}

// The downloads under way, by name: each answers whether its file was kept.
const underWay = new Map();
function take(cache, name, urgent) {
  let kept = underWay.get(name);
  if (!kept) {
    kept = download(cache, name, urgent).catch(() => false).finally(() => underWay.delete(name));
    underWay.set(name, kept);
  }
  return kept;
}

// The game's own downloads under way; the background job waits while there are any.
let urgent = 0;
let waiting = [];
const playerFirst = () => (urgent ? new Promise((go) => waiting.push(go)) : Promise.resolve());
function urgentDone() {
  if (--urgent) return;
  for (const go of waiting.splice(0)) go();
}

// This build's cache, or null once a newer build's worker has deleted it: this worker
// then only passes requests on, for opening the cache would bring it back for good. It is
// opened only to write: a page that an old worker still serves while the new one takes
// over finds everything kept, so the old cache is never opened again.
const keptFile = (name) => caches.match(new URL(name, scope), { cacheName: CACHE });
async function ownCache() { return (await caches.has(CACHE)) ? caches.open(CACHE) : null; }

// Takes in the build's files not yet kept, a few at a time; answers how many are kept
// (null when this build's cache is gone). The cache is opened once: should a newer
// build's worker delete it meanwhile, this job's files go with it.
async function keep(names) {
  const missing = [];
  for (const name of names) if (!(await keptFile(name))) missing.push(name);
  if (!missing.length) return names.length;
  const cache = await ownCache();
  if (!cache) return null;
  let failed = 0;
  const lane = async () => {
    for (let name = missing.shift(); name !== undefined; name = missing.shift()) {
      while (urgent) await playerFirst();
      if (!(await take(cache, name, false))) ++failed;
    }
  };
  await Promise.all(Array.from({ length: LANES }, lane));
  return names.length - failed;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    await caches.open(CACHE);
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
    const kept = await keptFile(name);
    if (kept) return kept;
    // The page itself is always asked of the server when it is not kept.
    const cache = name !== 'index.html' && await ownCache();
    if (cache) {
      ++urgent;
      try {
        if (await take(cache, name, true)) {
          const now = await cache.match(new URL(name, scope));
          if (now) return now;
        }
      } finally {
        urgentDone();
      }
    }
    return fetch(event.request);
  })());
});

// The pictures: one job, however often and by however many pages it is asked for; each
// page that asked hears how it went.
let picturesJob = null;
self.addEventListener('message', (event) => {
  if (event.data !== 'keep-pictures') return;
  // Cleared when done: a later ask (after a failed download, say) takes in what is missing.
  picturesJob ??= keep(PICTURES).finally(() => { picturesJob = null; });
  event.waitUntil(picturesJob.then((kept) => kept !== null && event.source?.postMessage(
    { pictures: kept, of: PICTURES.length, version: VERSION })));
});
