// The page's download budget: what a browser loads before the menu's first frame (the
// page, the program's .js and .wasm, the packed data), as the page's server sends it:
// the brotli copy beside a file when the build wrote one (web/site.mjs), else the file.
// The music and the pictures come after the first frame and are not counted.
// `node web/budget.mjs FOLDER` prints each file and the total, and exits 1 when the total
// is over the budget. The browser test checks the bytes it saw sent the same way.
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

export const BUDGET_BYTES = 1.8 * 1000 * 1000;
export const FIRST_FRAME_FILES = ['index.html', 'kalameh.js', 'kalameh.wasm', 'kalameh.data'];

export function gzipSize(bytes) { return gzipSync(bytes, { level: 9 }).length; }

// The bytes a server that sends the build's copies sends for file, and how.
export function servedSize(file) {
  if (existsSync(file + '.br')) return { bytes: statSync(file + '.br').size, as: 'br' };
  return { bytes: statSync(file).size, as: 'as is' };
}

const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] ?? 'build/web';
  let total = 0, gzipTotal = 0;
  for (const name of FIRST_FRAME_FILES) {
    const file = join(folder, name);
    const raw = readFileSync(file);
    const served = servedSize(file);
    const packed = gzipSize(raw);
    total += served.bytes;
    gzipTotal += packed;
    console.log(`  ${name.padEnd(14)} ${mb(raw.length).padStart(9)}  sent ${mb(served.bytes).padStart(9)} (${served.as})` +
                `  gzip ${mb(packed).padStart(9)}`);
  }
  const over = total > BUDGET_BYTES;
  console.log(`Loaded before the first frame: ${mb(total)} as sent, ${mb(gzipTotal)} on a gzip-only host ` +
              `(budget ${mb(BUDGET_BYTES)})${over ? ': OVER BUDGET' : ''}`);
  process.exit(over ? 1 : 0);
}
