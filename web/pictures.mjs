// The browser's pictures, as vector art: one SVG file per emoji picture the game shows,
// drawn from Noto's own emoji art (npm's @iconify-json/noto, Apache-2.0: the same
// drawings as the colour emoji font, as vectors), so the page rasterizes each picture at
// the size it is drawn, sharp at any screen density, from small downloads.
//
// `node web/pictures.mjs LIST FOLDER` reads LIST (the native baker's pictures.txt: every
// emoji sequence the game can show, one a line) and writes FOLDER/<hex of the
// sequence's UTF-8 bytes>.svg for each, the emoji of a sequence side by side as the
// font sets them, and FOLDER/LICENSE-Noto-Emoji.txt. It fails, naming them, when an
// emoji of the list is not in the art, and when the art's licence is not the one
// checked here.
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const here = new URL('.', import.meta.url).pathname;
const ART = join(here, 'node_modules/@iconify-json/noto');
const LICENCE = 'Apache-2.0';
const LICENCE_TEXT = '/usr/share/common-licenses/Apache-2.0';
const VS16 = 0xfe0f;  // the emoji presentation selector: the art's names leave it out
const GAP = 8;  // between two emoji of a sequence, in the art's 128 units (the font's advance is 136)

// The art's emoji, by their code points without the selector.
export function loadArt(folder = ART) {
  const info = JSON.parse(readFileSync(join(folder, 'info.json'), 'utf8'));
  if (info.license?.spdx !== LICENCE)
    throw new Error(`the emoji art's licence is ${info.license?.spdx}, not ${LICENCE}: check it before shipping`);
  const set = JSON.parse(readFileSync(join(folder, 'icons.json'), 'utf8'));
  const chars = JSON.parse(readFileSync(join(folder, 'chars.json'), 'utf8'));
  const byPoints = new Map();
  for (const [hex, name] of Object.entries(chars)) {
    const points = hex.split('-').map((h) => parseInt(h, 16)).filter((p) => p !== VS16);
    byPoints.set(points.join(' '), name);
  }
  const longest = Math.max(...[...byPoints.keys()].map((k) => k.split(' ').length));
  const body = (name) => {
    const icon = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
    if (!icon) throw new Error(`the emoji art names ${name} but has no drawing of it`);
    return { body: icon.body, width: icon.width ?? set.width ?? 128, height: icon.height ?? set.height ?? 128 };
  };
  return { byPoints, longest, body, version: JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8')).version };
}

// The art's drawings a sequence is made of, longest match first; the code points of the
// first emoji that has none are thrown.
export function split(art, sequence) {
  const points = [...sequence].map((c) => c.codePointAt(0)).filter((p) => p !== VS16);
  const names = [];
  for (let at = 0; at < points.length;) {
    let length = Math.min(art.longest, points.length - at);
    for (; length > 0 && !art.byPoints.has(points.slice(at, at + length).join(' ')); --length);
    if (!length) throw new Error(`no drawing of U+${points[at].toString(16).toUpperCase()} in "${sequence}"`);
    names.push(art.byPoints.get(points.slice(at, at + length).join(' ')));
    at += length;
  }
  return names;
}

// Each drawing's ids made its own, so two drawings of one file never take each other's
// gradients or clip paths.
const ownIds = (body, prefix) => body
  .replace(/\bid="([^"]+)"/g, `id="${prefix}$1"`)
  .replace(/url\(#([^)]+)\)/g, `url(#${prefix}$1)`)
  .replace(/href="#([^"]+)"/g, `href="#${prefix}$1"`);

export function svgOf(art, sequence) {
  const drawings = split(art, sequence).map(art.body);
  const height = Math.max(...drawings.map((d) => d.height));
  let x = 0;
  const parts = drawings.map((d, i) => {
    const part = `<svg x="${x}" y="${(height - d.height) / 2}" width="${d.width}" height="${d.height}" ` +
      `viewBox="0 0 ${d.width} ${d.height}">${ownIds(d.body, `e${i}-`)}</svg>`;
    x += d.width + GAP;
    return part;
  });
  const width = x - GAP;
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${parts.join('')}</svg>\n`;
}

export const fileName = (sequence) => `${Buffer.from(sequence, 'utf8').toString('hex')}.svg`;

function writePictures(list, folder) {
  const art = loadArt();
  const sequences = readFileSync(list, 'utf8').split('\n').filter((l) => l.length);
  const missing = [];
  const files = new Map();
  for (const sequence of sequences) {
    try {
      files.set(fileName(sequence), svgOf(art, sequence));
    } catch (e) {
      missing.push(e.message);
    }
  }
  if (missing.length) throw new Error(`the emoji art lacks what the game shows:\n  ${missing.join('\n  ')}`);
  mkdirSync(folder, { recursive: true });
  // A picture the game no longer shows leaves the folder, so no build ships it.
  for (const old of readdirSync(folder)) if (old.endsWith('.svg') && !files.has(old)) rmSync(join(folder, old));
  let bytes = 0;
  for (const [name, svg] of files) {
    const file = join(folder, name);
    if (!existsSync(file) || readFileSync(file, 'utf8') !== svg) writeFileSync(file, svg);
    bytes += Buffer.byteLength(svg);
  }
  writeFileSync(join(folder, 'LICENSE-Noto-Emoji.txt'),
    `The pictures of this folder are Noto Emoji's art (https://github.com/googlefonts/noto-emoji),\n` +
    `taken from npm's @iconify-json/noto ${art.version}, set side by side, under the Apache License 2.0:\n\n` +
    readFileSync(LICENCE_TEXT, 'utf8'));
  console.log(`Pictures: ${files.size} drawings, ${bytes} bytes of SVG`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [list, folder] = process.argv.slice(2);
  if (!list || !folder) {
    console.error('usage: node web/pictures.mjs LIST FOLDER');
    process.exit(2);
  }
  try {
    writePictures(list, folder);
  } catch (e) {
    console.error(`web/pictures.mjs: ${e.message}`);
    process.exit(1);
  }
}
