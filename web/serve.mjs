// Serves a built page folder on 127.0.0.1 (files only, no listing, nothing outside the
// folder). `node web/serve.mjs FOLDER [PORT]` prints the address and serves until stopped;
// the browser test imports serve() and closes it when done. Every answer carries a Date
// header: the game's daily reward dates its claims by the page's own server.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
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

// extra(req, res), when given, may answer a request first (true when it did): the
// browser test's time answers.
export function serve(folder, port = 0, extra = null) {
  const root = resolve(folder);
  const server = createServer((req, res) => {
    res.sendDate = true;
    if (extra?.(req, res)) return;
    const file = req.method === 'GET' || req.method === 'HEAD' ? fileFor(root, req.url) : null;
    if (!file) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
    if (req.method === 'HEAD') res.end();
    else createReadStream(file).pipe(res);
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
