// The chromium the browser test and the phone benchmark drive: the one on PATH, or the
// one KALAMEH_CHROMIUM names.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

export function findChromium() {
  if (process.env.KALAMEH_CHROMIUM) return process.env.KALAMEH_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      try { accessSync(join(dir, name), constants.X_OK); return join(dir, name); } catch { /* next */ }
    }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set KALAMEH_CHROMIUM)');
}
