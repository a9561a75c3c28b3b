// The build's last touches to a page folder.
//
// `node web/site.mjs page SOURCE.html FOLDER` writes FOLDER/index.html from the page's
// source with the byte sizes of the program (kalameh.wasm) and its data (kalameh.data)
// written in, so its progress bar knows the whole before the first byte comes.
//
// `node web/site.mjs compress FOLDER` writes a brotli (.br) and a gzip (.gz) copy beside
// every large file that compresses (the page, the program, its data, the worker, the
// pictures), for a
// server that sends them as they are (web/serve.mjs, or a static host set up as the
// README says); copies whose file is gone or no longer compressed are removed.
import { existsSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

// Worth a compressed copy: text (the vector pictures too) and the program's own formats;
// PNG pictures and Ogg are compressed already.
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.txt', '.json', '.svg']);
const LARGE_BYTES = 1024;
export const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

export const brotli = (bytes) => brotliCompressSync(bytes, {
  params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
});
export const gzip = (bytes) => gzipSync(bytes, { level: 9 });

export function compressible(name, size) {
  return COMPRESSIBLE.has(extname(name)) && size >= LARGE_BYTES;
}

function filesIn(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesIn(join(dir, e.name)) : [join(dir, e.name)]);
}

function compressFolder(folder) {
  let written = 0, kept = 0;
  const all = filesIn(folder);
  const copies = all.filter((f) => ENCODINGS.some((e) => f.endsWith(e.suffix)));
  for (const file of all.filter((f) => !copies.includes(f))) {
    const { size, mtimeMs } = statSync(file);
    if (!compressible(file, size)) continue;
    let bytes = null;
    for (const { suffix } of ENCODINGS) {
      const copy = file + suffix;
      // A copy newer than its file is the file's.
      if (existsSync(copy) && statSync(copy).mtimeMs >= mtimeMs) { ++kept; continue; }
      bytes ??= readFileSync(file);
      writeFileSync(copy, suffix === '.br' ? brotli(bytes) : gzip(bytes));
      ++written;
    }
  }
  let removed = 0;
  for (const copy of copies) {
    const file = copy.replace(/\.(br|gz)$/, '');
    if (!existsSync(file) || !compressible(file, statSync(file).size)) rmSync(copy), ++removed;
  }
  console.log(`Compressed copies: ${written} written, ${kept} up to date, ${removed} removed`);
}

function writePage(source, folder) {
  const sizes = { wasm: statSync(join(folder, 'kalameh.wasm')).size, data: statSync(join(folder, 'kalameh.data')).size };
  let page = readFileSync(source, 'utf8');
  for (const [name, size] of Object.entries(sizes)) {
    const mark = `data-${name}-bytes="0"`;
    if (!page.includes(mark)) throw new Error(`${source} has no ${mark} to write the size into`);
    page = page.replace(mark, `data-${name}-bytes="${size}"`);
  }
  writeFileSync(join(folder, 'index.html'), page);
  console.log(`Page: waits for ${sizes.wasm} bytes of program and ${sizes.data} of data`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [what, ...rest] = process.argv.slice(2);
  if (what === 'page' && rest.length === 2) writePage(...rest);
  else if (what === 'compress' && rest.length === 1) compressFolder(rest[0]);
  else {
    console.error('usage: node web/site.mjs page SOURCE.html FOLDER | compress FOLDER');
    process.exit(2);
  }
}
