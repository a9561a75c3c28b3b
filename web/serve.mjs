// Serves a built page folder on 127.0.0.1 (files only, no listing, nothing outside the
// folder). `node web/serve.mjs FOLDER [PORT]` prints the address and serves until stopped;
// the browser test imports serve() and closes it when done. Every answer carries a Date
// header: the game's daily reward dates its claims by the page's own server.
//
// A file with a .br or .gz copy beside it (web/site.mjs writes them) is sent as that
// copy when the request's Accept-Encoding takes it, brotli first. Every file is sent with
// its validators (an ETag of the bytes sent, Last-Modified) and "no-cache", so a browser
// asks again each time and gets a 304 with no body when it has the file already.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// The file a request names inside root, or null.
function fileFor(root, url) {
  let path;
  try { path = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname); } catch { return null; }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  try { return statSync(file).isFile() ? file : null; } catch { return null; }
}

// The encodings a request accepts (q=0 refuses one).
function accepted(req) {
  const taken = new Set();
  for (const part of String(req.headers['accept-encoding'] ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

// What to send for file: the copy the request takes best, or the file itself.
function representation(file, req) {
  const taken = accepted(req);
  for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!taken.has(name)) continue;
    try {
      const stat = statSync(file + suffix);
      if (stat.isFile()) return { path: file + suffix, encoding: name, stat };
    } catch { /* not written for this file */ }
  }
  return { path: file, encoding: null, stat: statSync(file) };
}

// extra(req, res), when given, may answer a request first (true when it did): the
// browser test's time answers. hold(req), when given, may return a promise the answer
// waits for: the browser test holds the program back to see the page before it.
export function serve(folder, port = 0, extra = null, hold = null) {
  const root = resolve(folder);
  const answer = (req, res) => {
    res.sendDate = true;
    if (extra?.(req, res)) return;
    const file = req.method === 'GET' || req.method === 'HEAD' ? fileFor(root, req.url) : null;
    if (!file) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const sent = representation(file, req);
    const tag = `"${sent.stat.size.toString(16)}-${Math.floor(sent.stat.mtimeMs).toString(16)}${sent.encoding ? '-' + sent.encoding : ''}"`;
    const headers = {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache',
      'ETag': tag, 'Last-Modified': sent.stat.mtime.toUTCString(), 'Vary': 'Accept-Encoding',
    };
    const tags = req.headers['if-none-match'];
    const since = Date.parse(req.headers['if-modified-since'] ?? '');
    const unchanged = tags !== undefined
      ? tags.split(',').some((t) => t.trim() === tag || t.trim() === 'W/' + tag || t.trim() === '*')
      : !Number.isNaN(since) && Math.floor(sent.stat.mtimeMs / 1000) * 1000 <= since;
    if (unchanged) {
      res.writeHead(304, headers).end();
      return;
    }
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    headers['Content-Length'] = sent.stat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else createReadStream(sent.path).pipe(res);
  };
  const server = createServer((req, res) => {
    const wait = hold?.(req);
    if (wait) wait.then(() => answer(req, res));
    else answer(req, res);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port ?? 8022));
  console.log(`Kalameh in the browser: http://127.0.0.1:${server.address().port}/  (Ctrl+C stops)`);
}
