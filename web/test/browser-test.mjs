// The browser build, played in headless Chromium as a player would: the menu draws, a
// tap on the first category opens its level page, a tap opens level 1, its answer typed
// on the keyboard wins, and the win panel shows. Also checks the page's budgets: the
// files loaded before the menu's first frame (gzip), the time to that frame, and no
// console error. Every wait is on the game's own console lines or its state, never on
// the clock alone.
//
// node web/test/browser-test.mjs SITE_FOLDER [--screenshot FILE]
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { BUDGET_BYTES, gzipSize } from '../budget.mjs';
import { serve } from '../serve.mjs';

const FIRST_FRAME_BUDGET_MS = 3000;
const STEP_TIMEOUT_MS = 30000;
const CANVAS_WIDTH = 1080, CANVAS_HEIGHT = 1920;
const COINS = 'Canvas/Coins/Amount';  // the menu's coin counter

const args = process.argv.slice(2);
const site = resolve(args[0] ?? 'build/web');
const shotAt = args.indexOf('--screenshot');
const screenshot = shotAt >= 0 ? args[shotAt + 1] : null;
const root = resolve(new URL('../..', import.meta.url).pathname);

// The chromium on PATH (KALAMEH_CHROMIUM names another).
function findChromium() {
  if (process.env.KALAMEH_CHROMIUM) return process.env.KALAMEH_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      try { accessSync(join(dir, name), constants.X_OK); return join(dir, name); } catch { /* next */ }
    }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set KALAMEH_CHROMIUM)');
}

// Level 1's answer and picture, as the level table has them.
const firstLevel = () => JSON.parse(readFileSync(join(root, 'content/picture.json'), 'utf8')).levels[0];
const firstAnswer = () => firstLevel().answer.join('');
const firstPicture = () => firstLevel().picture;

class ConsoleLines {
  constructor(page) {
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    page.on('console', (m) => this.add(m.type(), m.text()));
    page.on('pageerror', (e) => this.errors.push(`page error: ${e.message}`));
  }
  add(type, text) {
    const line = { type, text, at: Date.now() };
    this.lines.push(line);
    // A clip the mixer cannot decode or a picture that cannot come is a fault of the
    // browser build, though the game only warns of it.
    if (type === 'error' || /^\[warning\] (audio|pictures):/.test(text)) this.errors.push(text);
    this.waiters = this.waiters.filter((w) => !(w.pattern.test(text) && (w.done(line), true)));
  }
  // The first line (from index `from` on) that matches, waiting for it.
  wait(pattern, what, from = 0) {
    const seen = this.lines.slice(from).find((l) => pattern.test(l.text));
    if (seen) return Promise.resolve(seen);
    return new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new Error(`timed out waiting for ${what}; last lines:\n  ` +
        this.lines.slice(-15).map((l) => l.text).join('\n  '))), STEP_TIMEOUT_MS);
      this.waiters.push({ pattern, done: (l) => { clearTimeout(timer); done(l); } });
    });
  }
}

// What the game says of the object at path: {shown, x, y} in canvas units, or null.
const probe = (page, path) => page.evaluate((p) => JSON.parse(Module.ccall('kalameh_probe', 'string', ['string'], [p])), path);
// The same of the key that typing letter would press now.
const keyFor = (page, letter) =>
  page.evaluate((l) => JSON.parse(Module.ccall('kalameh_key_for', 'string', ['string'], [l])), letter);

// The page point over a canvas point, through the canvas element's rectangle (the game
// letterboxes its 1080 x 1920 canvas, origin at the centre, y up, inside it).
async function pagePoint(page, { x, y }) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(rect.width / CANVAS_WIDTH, rect.height / CANVAS_HEIGHT);
  return { x: rect.left + rect.width / 2 + x * scale, y: rect.top + rect.height / 2 - y * scale };
}

// Waits until the object at path shows and has come to rest: its entrance animation is
// over (it moves at hundreds of canvas units a second) though an idle sway may go on (a
// few units a second). Resting means slow for REST_MS on end, longer than the slow top of
// a key's rise and fall. read() reads another object than a path names.
const RESTING_UNITS_PER_SECOND = 20;
const REST_MS = 400;
async function settled(page, path, read = () => probe(page, path)) {
  let last = null, lastAt = 0, restingSince = null;
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  while (Date.now() < deadline) {
    const now = await read();
    const at = Date.now();
    let slow = false;
    if (now?.shown && last?.shown) {
      const seconds = Math.max(at - lastAt, 1) / 1000;
      const speed = Math.hypot(now.x - last.x, now.y - last.y) / seconds;
      const growth = Math.abs((now.scale ?? 1) - (last.scale ?? 1)) / seconds;
      slow = speed < RESTING_UNITS_PER_SECOND && growth < 0.1;
    }
    restingSince = slow ? restingSince ?? lastAt : null;
    if (restingSince !== null && at - restingSince >= REST_MS) return now;
    last = now;
    lastAt = at;
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  throw new Error(`${path} never came to rest`);
}

// Waits, frame by frame, until read() gives what ok() takes.
async function until(page, read, ok, what) {
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  while (Date.now() < deadline) {
    const now = await read();
    if (ok(now)) return now;
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  throw new Error(`timed out waiting for ${what}; it reads ${JSON.stringify(await read())}`);
}

// Taps the object at path until the scene it opens starts (a tap during an entrance
// animation may be taken by nothing).
async function tapUntilScene(page, lines, path, scene) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    const from = lines.lines.length;
    const at = await pagePoint(page, await settled(page, path));
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.up();
    const opened = await Promise.race([
      lines.wait(new RegExp(`web: scene ${scene}$`), `scene ${scene}`, from).then(() => true),
      new Promise((r) => setTimeout(() => r(false), 10000)),
    ]);
    if (opened) return;
  }
  throw new Error(`tapping ${path} never opened the scene ${scene}`);
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'kalameh-chromium-'));
const root_user = process.getuid?.() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(),
  headless: true,
  // Chromium's own sandbox stays on, but root cannot start it.
  chromiumSandbox: !root_user,
  viewport: { width: 540, height: 960 },
  args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
         '--disable-sync'],
});
try {
  const page = context.pages()[0] ?? await context.newPage();
  const lines = new ConsoleLines(page);
  const loaded = [];
  page.on('response', (r) => {
    loaded.push({ url: r.url(), at: Date.now() });
    if (r.status() >= 400) lines.errors.push(`${r.status()} for ${r.url()}`);
  });

  const start = Date.now();
  await page.goto(url);
  const first = await lines.wait(/web: first frame drawn/, 'the first frame');
  const firstMs = first.at - start;
  check(firstMs <= FIRST_FRAME_BUDGET_MS, `first menu frame ${firstMs} ms after the page was asked for (budget ${FIRST_FRAME_BUDGET_MS} ms)`);
  let gzipTotal = 0;
  for (const { url: u } of loaded.filter((l) => l.at <= first.at && l.url.startsWith(url))) {
    const name = new URL(u).pathname.replace(/^\/$/, '/index.html');
    gzipTotal += gzipSize(readFileSync(join(site, name)));
  }
  check(gzipTotal <= BUDGET_BYTES, `files loaded before the first frame: ${(gzipTotal / 1e6).toFixed(2)} MB gzip (budget ${BUDGET_BYTES / 1e6} MB)`);

  await lines.wait(/web: scene start$/, 'the menu');
  const coinsBefore = Number((await settled(page, COINS)).text);
  // What the page shows is the menu, not a blank canvas: a canvas of one colour packs
  // into a PNG of a few KB, the drawn menu into tens of KB.
  await settled(page, 'Canvas/Word');
  const menuShot = await page.screenshot();
  check(menuShot.length > 15000, `the menu draws on the page (its picture packs into ${menuShot.length} bytes)`);
  await tapUntilScene(page, lines, 'Canvas/Word', 'level');
  check(true, 'a tap on the first category opened its level page');
  await tapUntilScene(page, lines, 'Canvas/Pages/Page 1/Level 1', 'game');
  check(true, 'a tap on level 1 opened it');

  const answer = firstAnswer();
  const cdp = await context.newCDPSession(page);
  for (const letter of new Set(answer)) await settled(page, `the key of ${letter}`, () => keyFor(page, letter));
  for (const letter of answer) await cdp.send('Input.dispatchKeyEvent', { type: 'char', text: letter });
  // The panel is up when its way on (ادامه) has grown in (it then pulses for ever).
  const next = 'Canvas/WinLayer/WinPanel/Card/Next';
  const win = await until(page, () => probe(page, next), (v) => v?.shown && v.scale >= 0.9, 'the win panel');
  check(win.shown, `typing ${answer} won level 1 and the win panel shows`);
  // The level's picture came when the level showed it, not with the page.
  const pictureUrl = `${url}pictures/${[...new TextEncoder().encode(firstPicture())].map((b) => b.toString(16).padStart(2, '0')).join('')}.png`;
  const pictureAt = loaded.find((l) => l.url === pictureUrl)?.at;
  check(pictureAt > first.at && !loaded.some((l) => l.url.includes('/pictures/') && l.at <= first.at),
        `level 1's picture was fetched when the level showed it, and no picture before the first frame`);
  if (screenshot) await page.screenshot({ path: screenshot });

  // The saves outlive the page: written out to IndexedDB, then read back after a reload.
  await page.evaluate(() => new Promise((done, fail) => FS.syncfs(false, (e) => (e ? fail(e) : done()))));
  const from = lines.lines.length;
  await page.reload();
  await lines.wait(/web: scene start$/, 'the menu after a reload', from);
  const coinsAfter = Number((await settled(page, COINS)).text);
  check(coinsAfter === coinsBefore + 5, `the first win's 5 coins are kept over a reload (${coinsBefore} then ${coinsAfter})`);

  // A damaged save is set aside and the game starts afresh (the browser build catches
  // what the store throws, as the desktop does): its one error line is the expected one.
  await page.evaluate(() => new Promise((done, fail) => {
    for (const f of ['/data/prefs.db-wal', '/data/prefs.db-shm']) if (FS.analyzePath(f).exists) FS.unlink(f);
    FS.writeFile('/data/prefs.db', 'this is not a database, but it is long enough to look like a damaged one');
    FS.syncfs(false, (e) => (e ? fail(e) : done()));
  }));
  const errorsBefore = lines.errors.length;
  const fromDamaged = lines.lines.length;
  await page.reload();
  await lines.wait(/^\[error\] prefs: .* could not be used .*moved it to/, 'the damaged save set aside', fromDamaged);
  await lines.wait(/web: scene start$/, 'the menu after a damaged save', fromDamaged);
  const coinsAfresh = Number((await settled(page, COINS)).text);
  check(coinsAfresh === coinsBefore, `a damaged save is set aside and the game starts afresh (${coinsAfresh} coins)`);
  lines.errors.splice(errorsBefore).filter((e) => !/^\[error\] prefs: .* could not be used/.test(e))
    .forEach((e) => lines.errors.push(e));
  check(lines.errors.length === 0, `no console error, no sound or picture missing${lines.errors.length ? ':\n  ' + lines.errors.join('\n  ') : ''}`);
} catch (e) {
  failures.push(e.message);
  console.log(`FAILED: ${e.message}`);
  // What the page showed when it failed, beside the build, for whoever reads the log.
  const shot = join(site, '..', 'web-test-failure.png');
  const page = context.pages()[0];
  if (page) await page.screenshot({ path: shot }).then(() => console.log(`(the page as it was: ${shot})`), () => {});
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failures.length ? `browser test: ${failures.length} failed` : 'browser test: passed');
process.exit(failures.length ? 1 : 0);
