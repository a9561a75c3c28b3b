// The page's download budget: what a browser loads before the menu's first frame (the
// page, the program's .js and .wasm, the packed data), gzip-compressed as a server would
// send it. `node web/budget.mjs FOLDER` prints each file and the total, and exits 1 when
// the total is over the budget. The browser test checks the files it saw loaded the same way.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

export const BUDGET_BYTES = 6 * 1000 * 1000;
export const FIRST_FRAME_FILES = ['index.html', 'kalameh.js', 'kalameh.wasm', 'kalameh.data'];

export function gzipSize(bytes) { return gzipSync(bytes, { level: 9 }).length; }

const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] ?? 'build/web';
  let total = 0;
  for (const name of FIRST_FRAME_FILES) {
    const bytes = readFileSync(join(folder, name));
    const packed = gzipSize(bytes);
    total += packed;
    console.log(`  ${name.padEnd(14)} ${mb(bytes.length).padStart(9)}  gzip ${mb(packed).padStart(9)}`);
  }
  const over = total > BUDGET_BYTES;
  console.log(`Loaded before the first frame: ${mb(total)} gzip (budget ${mb(BUDGET_BYTES)})${over ? ': OVER BUDGET' : ''}`);
  process.exit(over ? 1 : 0);
}
