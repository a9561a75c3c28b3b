// Makes a built page folder installable and playable offline: writes FOLDER/sw.js (the
// service worker of web/sw.js with this build's version and file list) and copies the
// manifest beside it. The version is a hash of every file of the build, so any change
// gives a new cache name; each file's own hash lets the worker tell this build's bytes
// from an old build's of the same name in the browser's HTTP cache.
// `node web/offline.mjs FOLDER`
import { createHash } from 'node:crypto';
import { copyFileSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const here = new URL('.', import.meta.url).pathname;
const folder = process.argv[2];
if (!folder) {
  console.error('usage: node web/offline.mjs FOLDER');
  process.exit(2);
}
copyFileSync(join(here, 'manifest.webmanifest'), join(folder, 'manifest.webmanifest'));

function filesIn(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesIn(join(dir, e.name)) : [relative(folder, join(dir, e.name)).split(sep).join('/')]);
}
// The .br and .gz copies beside large files are the server's to send, not files of their own.
const files = filesIn(folder).filter((f) => f !== 'sw.js' && !/\.(br|gz)$/.test(f)).sort();
const hash = createHash('sha256');
const sums = {};
for (const f of files) {
  const bytes = readFileSync(join(folder, f));
  hash.update(f).update('\0').update(bytes);
  sums[f] = createHash('sha256').update(bytes).digest('hex').slice(0, 16);
}
const version = hash.digest('hex').slice(0, 16);
const pictures = files.filter((f) => f.startsWith('pictures/'));
const first = files.filter((f) => !f.startsWith('pictures/'));
writeFileSync(join(folder, 'sw.js'), `const VERSION = ${JSON.stringify(version)};\n` +
  `const FIRST = ${JSON.stringify(first)};\nconst PICTURES = ${JSON.stringify(pictures)};\n` +
  `const SUMS = ${JSON.stringify(sums)};\n` +
  readFileSync(join(here, 'sw.js'), 'utf8'));
console.log(`Offline: build ${version}, ${first.length} files kept at install, ${pictures.length} pictures after the first frame`);
