// web/pictures.mjs on a small emoji art of its own: sequences split into the art's
// drawings longest first, each drawing's ids its own, a missing emoji and an unchecked
// licence refused. `node web/test/pictures-test.mjs` (scripts/web-test runs it).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileName, loadArt, split, svgOf } from '../pictures.mjs';

let failed = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) ++failed;
};
const throws = (f) => { try { f(); return null; } catch (e) { return e.message; } };

function artFolder(licence) {
  const dir = mkdtempSync(join(tmpdir(), 'kalameh-art-'));
  writeFileSync(join(dir, 'info.json'), JSON.stringify({ license: { spdx: licence } }));
  writeFileSync(join(dir, 'package.json'), JSON.stringify({ version: '0.0.1' }));
  // A red apple, a keycap seven (with its selector in the art's name) and a family
  // joined by zero-width joiners, beside its first member alone.
  writeFileSync(join(dir, 'chars.json'), JSON.stringify({
    '1f34e': 'apple', '37-fe0f-20e3': 'seven', '1f468': 'man',
    '1f468-200d-1f469-200d-1f466': 'family',
  }));
  const gradient = '<linearGradient id="g"/><path fill="url(#g)"/><use href="#g"/><use xlink:href="#g"/>';
  writeFileSync(join(dir, 'icons.json'), JSON.stringify({
    width: 128, height: 128,
    icons: { apple: { body: gradient }, seven: { body: '<rect/>' }, man: { body: '<circle/>' } },
    aliases: { family: { parent: 'man' } },
  }));
  return dir;
}

const dir = artFolder('Apache-2.0');
try {
  const art = loadArt(dir);
  check(JSON.stringify(split(art, '7️⃣🍎')) === '["seven","apple"]', 'a keycap written with its selector is the art\'s keycap');
  check(JSON.stringify(split(art, '👨‍👩‍👦👨')) === '["family","man"]', 'a joined sequence is one drawing, its first member alone another');
  const missing = throws(() => split(art, '🍎🫏'));
  check(/U\+1FACF/.test(missing ?? ''), `an emoji the art lacks is named (${missing})`);
  const svg = svgOf(art, '🍎🍎');
  check(svg.includes('id="e0-g"') && svg.includes('id="e1-g"') && svg.includes('url(#e1-g)') &&
        svg.includes('href="#e1-g"') && !/[" (]#g[")]/.test(svg),
        'two drawings of one picture keep their own ids, references and all');
  check(/^<svg [^>]*width="264" height="128" viewBox="0 0 264 128"/.test(svg), 'two drawings stand side by side, 8 units apart');
  check(fileName('🍎') === 'f09f8d8e.svg', 'a picture\'s file is named by its bytes');
} finally {
  rmSync(dir, { recursive: true, force: true });
}
const other = artFolder('CC-BY-4.0');
try {
  check(/licence is CC-BY-4.0/.test(throws(() => loadArt(other)) ?? ''), 'art under another licence is refused');
} finally {
  rmSync(other, { recursive: true, force: true });
}
if (failed) {
  console.log(`pictures test: ${failed} failed`);
  process.exit(1);
}
console.log('pictures test: all passed');
