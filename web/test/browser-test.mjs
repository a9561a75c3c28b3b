// The browser build, played in headless Chromium as a player on a phone would: the menu
// draws at the screen's pixel density, a touch on the first category opens its level
// page, a click opens level 1, its answer typed on the keyboard wins, and the win panel
// shows; a reload right after keeps the coins and opens level 2; the back gesture goes
// back and closes an open panel, but leaves the menu as it is; the menu has no quit
// button; sound starts with the first tap; the daily reward is paid by the page's
// server's Date header and refused without one, and a link's ?time= naming another
// server is ignored (nothing is sent there); a damaged save is set
// aside; a browser that refuses IndexedDB gets the unwritable-store notice; once the
// service worker has kept the build, the game starts with the server gone; a store link
// goes to the browser; two tabs on one store: the second says the game is open elsewhere
// and writes nothing, and when the first closes it plays on from the first one's saves;
// the pictures are straight alpha; the canvas's backing matches its box on screens of odd
// pixel sizes; on phones of 9:16, 9:19.5 and 9:22 the menu, a level page and a play
// screen hang their top bar at the visible top under the safe area, show nothing parked,
// and every control is a fingertip wide but the ones packed closer; the test ads (the menu's native ad, the level's banner, the video for
// coins) are Persian and marked as test ads, and none shows English. Also checks the
// page's budgets: the bytes sent before the menu's first frame (the server sends the
// build's brotli copies), the time to that frame, and no console error. The page answers
// at once: the HTML as sent holds the game's name and a progress bar, which show (with
// script and without) while the program is held back, and go at the first frame; the
// music is fetched after that frame and then plays. Every wait is on the game's own console lines or its
// state, never on the clock alone.
//
// node web/test/browser-test.mjs SITE_FOLDER [--screenshot FILE]
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { inflateSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { BUDGET_BYTES } from '../budget.mjs';
import { serve } from '../serve.mjs';
import { findChromium } from './chromium.mjs';

const FIRST_FRAME_BUDGET_MS = 3000;
const STEP_TIMEOUT_MS = 30000;
const CANVAS_WIDTH = 1080, CANVAS_HEIGHT = 1920;
const COINS = 'Canvas/Coins/Amount';  // the menu's coin counter
const CALENDAR = 'Canvas/Calendar/Panel/Card';  // the daily reward's panel
const MISSIONS = 'Canvas/Missions/Panel';  // the daily missions' panel
const STORE_NOTE = 'StoreNotice/Note';  // the note that tells of saves not kept
const READ_ONLY_TEXT = 'پیشرفت این بار بازی ذخیره نمی‌شود.';
const SAVE_FAILING_TEXT = 'ذخیرهٔ بازی فعلاً ممکن نیست؛ دوباره امتحان می‌کنیم.';
const OPEN_ELSEWHERE_TEXT = 'بازی در زبانهٔ دیگری هم باز است؛ تا آن را نبندید، پیشرفت این‌جا ذخیره نمی‌شود.';
const FIRST_REWARD = 10;  // the calendar's day 1
// The test ads speak Persian, as the rest of the game, each marked as a test ad.
const AD_MARK = 'تبلیغ آزمایشی';
const NATIVE_AD = 'Canvas/NativeAd/AdButton';
const AD_CLOSE = { x: 440, y: 860 };  // the full-screen test ad's close control, in canvas units
// What the test ad network says when no game gives it texts of its own.
const ENGLISH_AD_TEXT = /Test (banner|native|interstitial|rewarded)|Closes in|Reward in|test advertisement|^Open$/;
const LATIN = /[A-Za-z0-9]/;

const args = process.argv.slice(2);
const site = resolve(args[0] ?? 'build/web');
const shotAt = args.indexOf('--screenshot');
const screenshot = shotAt >= 0 ? args[shotAt + 1] : null;
const root = resolve(new URL('../..', import.meta.url).pathname);

// Level 1's answer and picture, as the level table has them.
const firstLevel = () => JSON.parse(readFileSync(join(root, 'content/picture.json'), 'utf8')).levels[0];
const firstCombinedAnswer = () => JSON.parse(readFileSync(join(root, 'content/combined.json'), 'utf8')).levels[0].answer.join('');
const firstAnswer = () => firstLevel().answer.join('');
const firstPicture = () => firstLevel().picture;
// The file a picture is served as: its sequence's UTF-8 bytes in hexadecimal.
const pictureFile = (sequence) => `pictures/${Buffer.from(sequence, 'utf8').toString('hex')}.svg`;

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
// What the test ads show over the game: {strip, panel: {title, caption}}, each null while hidden.
const adOverlay = (page) => page.evaluate(() => JSON.parse(Module.ccall('kalameh_ad_overlay', 'string', [], [])));
// Every test-ad text the test read, for the check that none is English.
const adTextsRead = [];
const readAdTexts = (...texts) => { adTextsRead.push(...texts); return texts; };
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

// The pixels of a PNG the browser took (8-bit RGB or RGBA, not interlaced), row by row:
// { width, height, at(x, y) → [r, g, b] }.
function readPng(bytes) {
  const width = bytes.readUInt32BE(16), height = bytes.readUInt32BE(20), kind = bytes[25];
  if (bytes[24] !== 8 || (kind !== 2 && kind !== 6) || bytes[28] !== 0) throw new Error('a PNG of another kind');
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    if (type === 'IDAT') chunks.push(bytes.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks)), step = kind === 6 ? 4 : 3, stride = width * step;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= step ? out[y * stride + i - step] : 0, up = y ? out[(y - 1) * stride + i] : 0;
      const upLeft = y && i >= step ? out[(y - 1) * stride + i - step] : 0;
      const guess = left + up - upLeft, pa = Math.abs(guess - left), pb = Math.abs(guess - up), pc = Math.abs(guess - upLeft);
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      const add = [0, left, up, (left + up) >> 1, paeth][filter];
      out[y * stride + i] = (line[i] + add) & 255;
    }
  }
  return { width, height, at: (x, y) => [...out.subarray(y * stride + x * step, y * stride + x * step + 3)] };
}

// Waits until the object at path shows and has come to rest: its entrance animation is
// over (it moves at hundreds of canvas units a second) though an idle sway may go on (a
// few units a second). Resting means slow, and grown past RESTING_SCALE, for REST_MS on
// end, longer than the slow top of a key's rise and fall. read() reads another object than a path names.
const RESTING_UNITS_PER_SECOND = 20;
const REST_MS = 400;
const RESTING_SCALE = 0.6;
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
      // An element waiting for its entrance to start also stands still, small, away
      // from its place (the menu's buttons wait at scale 0 below theirs).
      slow = speed < RESTING_UNITS_PER_SECOND && growth < 0.1 && (now.scale ?? 1) > RESTING_SCALE;
    }
    restingSince = slow ? restingSince ?? lastAt : null;
    if (restingSince !== null && at - restingSince >= REST_MS) return now;
    last = now;
    lastAt = at;
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  throw new Error(`${path} never came to rest (it last read ${JSON.stringify(last)})`);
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

// Like until, but gives what read() last gave once ms have passed without ok().
async function untilOrLast(page, read, ok, ms) {
  const deadline = Date.now() + ms;
  let now = await read();
  while (!ok(now) && Date.now() < deadline) {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    now = await read();
  }
  return now;
}

// Taps the object at path until the scene it opens starts (a tap during an entrance
// animation may be taken by nothing).
async function tap(page, at, how) {
  if (how === 'touch') {
    await page.touchscreen.tap(at.x, at.y);
    return;
  }
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.mouse.up();
}

// Taps (a mouse click, or a touch) the object at path once it has come to rest.
async function tapObject(page, path, how = 'mouse') { await tap(page, await pagePoint(page, await settled(page, path)), how); }

async function tapUntilScene(page, lines, path, scene, how = 'mouse') {
  for (let attempt = 0; attempt < 5; ++attempt) {
    const from = lines.lines.length;
    await tapObject(page, path, how);
    const opened = await Promise.race([
      lines.wait(new RegExp(`web: scene ${scene}$`), `scene ${scene}`, from).then(() => true),
      new Promise((r) => setTimeout(() => r(false), 10000)),
    ]);
    if (opened) return;
  }
  throw new Error(`tapping ${path} never opened the scene ${scene}`);
}

// The menu after a (re)load that starts at from; its coin count.
async function menuCoins(page, lines, from, what) {
  await lines.wait(/web: scene start$/, what, from);
  return Number((await settled(page, COINS)).text);
}

// Taps the object at path until the object at opens shows (a tap while the menu still
// comes in may be taken by nothing).
async function tapUntilShown(page, path, opens) {
  await tapUntil(page, path, async () => (await probe(page, opens))?.shown, `showed ${opens}`);
}

// Taps a switch until the game has written its new value of key (the store as the run
// reads it): a tap during its panel's entrance may land before the switch takes presses.
// Returns the value before.
async function tapUntilWritten(page, path, key) {
  const before = (await saved(page))[key];
  await tapUntil(page, path, async () => (await saved(page))[key] !== before, `wrote a new ${key}`);
  return before;
}

// Taps the object at path, up to five times, until done() holds (checked each frame for
// 3 s after a tap).
async function tapUntil(page, path, done, what) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    await tapObject(page, path);
    const deadline = Date.now() + 3000;
    while (Date.now() < deadline) {
      if (await done()) return;
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    }
  }
  throw new Error(`tapping ${path} never ${what}`);
}

// Opens the daily reward's calendar from the menu and presses its claim button.
async function claimDailyReward(page) {
  await tapUntilShown(page, 'Canvas/DailyReward', 'Canvas/Calendar/Panel');
  await tapObject(page, `${CALENDAR}/Claim`);
}

// True when IndexedDB holds each file of the saves folder as the page has it now (the
// page's file system keeps its copies there under the folder's name, by path).
const savesKeptAsTheyAre = (page) => page.evaluate(() => new Promise((done) => {
  const open = indexedDB.open('/data');
  open.onerror = () => done(false);
  open.onsuccess = () => {
    const db = open.result;
    const names = FS.readdir('/data').filter((n) => n !== '.' && n !== '..').map((n) => `/data/${n}`);
    const store = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
    let left = names.length, same = names.length > 0;
    for (const name of names) {
      const read = store.get(name);
      read.onsuccess = () => {
        const kept = read.result?.contents, now = FS.readFile(name);
        same = same && !!kept && kept.length === now.length && kept.every((b, i) => b === now[i]);
        if (--left === 0) { db.close(); done(same); }
      };
      read.onerror = () => { same = false; if (--left === 0) { db.close(); done(false); } };
    }
    if (!names.length) { db.close(); done(false); }
  };
}));

// The saves folder's files as they are in the page now, as one text.
const savesNow = (page) => page.evaluate(() => FS.readdir('/data').filter((n) => n !== '.' && n !== '..').sort()
  .map((n) => `${n}:${Array.from(FS.readFile(`/data/${n}`)).join(',')}`).join(';'));

// The files IndexedDB holds for the saves folder, as one text (path and bytes).
const savesInBrowser = (page) => page.evaluate(() => new Promise((done, fail) => {
  const open = indexedDB.open('/data');
  open.onerror = () => fail(new Error('IndexedDB did not open'));
  open.onsuccess = () => {
    const db = open.result, files = [];
    const cursor = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').openCursor();
    cursor.onerror = () => { db.close(); fail(new Error('IndexedDB could not be read')); };
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) { db.close(); done(files.sort().join(';')); return; }
      if (at.value?.contents) files.push(`${at.key}:${Array.from(at.value.contents).join(',')}`);
      at.continue();
    };
  };
}));

// Every key of the store as the running game reads it.
const saved = (page) => page.evaluate(() => JSON.parse(Module.ccall('kalameh_saved', 'string', [], [])));

// Hides the page as a phone switching apps would: the game saves what it has not saved.
const hidePage = (page) => page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
  document.dispatchEvent(new Event('visibilitychange'));
  delete document.hidden;
});

// Types answer on the keyboard in the level that shows and waits for the win panel.
async function typeAndWin(page, answer) {
  const cdp = await page.context().newCDPSession(page);
  for (const letter of new Set(answer)) await settled(page, `the key of ${letter}`, () => keyFor(page, letter));
  for (const letter of answer) await cdp.send('Input.dispatchKeyEvent', { type: 'char', text: letter });
  await cdp.detach();
  return until(page, () => probe(page, 'Canvas/WinLayer/WinPanel/Card/Next'), (v) => v?.shown && v.scale >= 0.9,
               `the win panel after typing ${answer}`);
}

// SDL's audio context's state ('suspended', 'running'), or null when it has none yet.
const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state ?? null);

// Phones 360 points across at 3 pixels a point: 9:16, then 9:19.5 and 9:22 with a notch
// and a home bar (where the browser can emulate them; its safe area is read either way).
const PHONES = [
  { width: 360, height: 640, insets: { top: 0, bottom: 0 } },
  { width: 360, height: 780, insets: { top: 30, bottom: 20 } },
  { width: 360, height: 880, insets: { top: 44, bottom: 34 } },
];
const FINGERTIP_PX = 44;
// The controls the layout packs closer than a fingertip, and the least they keep, in
// points on the 360-point phone (3 canvas units a point): the answer cells' 76-unit
// pitch across (a fingertip high), the proverb keys' 124-unit step.
const NARROW_CONTROLS = [
  { what: 'the answer cells\' 76-unit pitch', path: /^Canvas\/(Cell|Grid\/Shake\/Row\d+\/Cell.*)$/, w: 76 / 3, h: FINGERTIP_PX },
  { what: 'the proverb keys\' 124-unit step', path: /^Canvas\/Keys\/Key\d+$/, w: 124 / 3, h: 124 / 3 },
];
// Each scene the phones visit: its top bar, and what waits parked off the screen.
const PHONE_SCENES = [
  { scene: 'start', topBar: ['Canvas/Settings', 'Canvas/Coins'], parked: [] },
  { scene: 'level', topBar: ['Canvas/Back', 'Canvas/Title', 'Canvas/Coins'], parked: [], from: 'Canvas/Word' },
  { scene: 'game', topBar: ['Canvas/Back', 'Canvas/Caption', 'Canvas/Coins', 'Canvas/FreeCoins'],
    parked: ['Canvas/AnswerOverlay/Ribbon', 'Canvas/Promotion/Panel', 'Canvas/UpdatePrompt/Panel',
             'Canvas/CoinNotice/Panel', 'Canvas/SettingsMenu/Panel'],
    from: 'Canvas/Pages/Page 1/Level 1' },
];
const buttons = (page) => page.evaluate(() => JSON.parse(Module.ccall('kalameh_buttons', 'string', [], [])));

// The canvas on the page now: canvas units a point, its visible top and bottom edges in
// canvas units, and the safe area's insets in points.
const canvasOnPage = (page) => page.evaluate(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  const safe = getComputedStyle(document.getElementById('safe-area'));
  const unitsPerPoint = 1080 / r.width;
  return { unitsPerPoint, top: r.height * unitsPerPoint / 2, width: r.width, height: r.height,
           insetTop: parseFloat(safe.paddingTop) || 0, insetBottom: parseFloat(safe.paddingBottom) || 0 };
});

// On each phone and each scene: the top bar hangs at the visible top, as far under the
// safe area as on the 9:16 phone; nothing parked shows; every shown control is a
// fingertip wide and high, but the ones the layout packs closer. One page, resized.
async function checkPhones(page, pageLines, screen) {
  const started = Date.now();
  let notch = true;
  const setPhone = async ({ width, height, insets }) => {
    if (notch) {
      await screen.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: insets.top, bottom: insets.bottom } })
        .catch(() => { notch = false; console.log('(this Chromium emulates no safe area: the phones have none)'); });
    }
    await screen.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 3, mobile: true });
    await until(page, () => canvasOnPage(page), (c) => Math.abs(c.width - width) < 0.5 && Math.abs(c.height - height) < 0.5,
                `the canvas to fill ${width} x ${height}`);
  };
  for (const { scene, topBar, parked, from } of PHONE_SCENES) {
    if (from) await tapUntilScene(page, pageLines, from, scene);
    let layoutGaps = null;
    for (const phone of PHONES) {
      await setPhone(phone);
      const at = `${scene} at ${phone.width} x ${phone.height}`;
      const gaps = {};
      for (const path of topBar) {
        // The scene's entrance comes to rest on the first phone; a new height then moves
        // the row at once, which the first of it shows.
        const o = !layoutGaps || path === topBar[0] ? await settled(page, path) : await probe(page, path);
        const c = await canvasOnPage(page);
        // How far under the safe top the element's top edge stands, in points.
        gaps[path] = (c.top - (o.y + o.h / 2)) / c.unitsPerPoint - c.insetTop;
      }
      layoutGaps ??= gaps;
      const off = topBar.filter((p) => !(gaps[p] >= -1 && gaps[p] < 34 && Math.abs(gaps[p] - layoutGaps[p]) <= 2));
      const safe = await canvasOnPage(page);
      if (notch && (safe.insetTop !== phone.insets.top || safe.insetBottom !== phone.insets.bottom))
        console.log(`(${at}: the safe area reads ${safe.insetTop} / ${safe.insetBottom} pt, not the ${phone.insets.top} / ${phone.insets.bottom} asked for)`);
      check(!off.length, `${at}: the top bar hangs at the visible top under the safe area (${safe.insetTop} pt)${off.length ? ': ' +
            off.map((p) => `${p} ${gaps[p].toFixed(1)} pt down (${layoutGaps[p].toFixed(1)} at 9:16)`).join(', ') : ''}`);
      const c = await canvasOnPage(page);
      const peeking = [];
      for (const path of parked) {
        const o = await probe(page, path);
        if (!o) peeking.push(`${path} (no such object)`);
        else if (o.shown && Math.abs(o.y) - o.h / 2 < c.top - 0.5) peeking.push(`${path} at ${o.y.toFixed(0)}`);
      }
      check(!peeking.length, `${at}: nothing parked shows${peeking.length ? ': ' + peeking.join(', ') : ''}`);
      const tooSmall = async () => (await buttons(page)).flatMap(({ path, w, h }) => {
        const narrow = NARROW_CONTROLS.find((n) => n.path.test(path));
        const need = narrow ?? { w: FINGERTIP_PX, h: FINGERTIP_PX };
        const wPt = w / c.unitsPerPoint, hPt = h / c.unitsPerPoint;
        return wPt >= need.w - 0.01 && hPt >= need.h - 0.01 ? [] :
          [`${path} ${wPt.toFixed(1)} x ${hPt.toFixed(1)} pt, under ${need.w.toFixed(1)} x ${need.h.toFixed(1)}${narrow ? ` (${narrow.what})` : ''}`];
      });
      // A control still growing in from its entrance is small for a moment: what stays small counts.
      const small = await untilOrLast(page, tooSmall, (list) => !list.length, 3000);
      check(!small.length, `${at}: every control is a fingertip (${FINGERTIP_PX} pt) but the ones packed closer${small.length ? ': ' + small.join(', ') : ''}`);
    }
  }
  console.log(`(the phones took ${Date.now() - started} ms)`);
}

const failures = [];
let lines = null;  // the console lines of the page the test plays in
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
}

// The page's server; it counts the HEAD requests that reach it (the daily reward's time,
// which no cache may answer) and has one address that answers without a Date header.
let timeRequests = 0;
let nextBuild = null;  // when set, the service worker the server sends is a new build's, of this version
// Every GET that reaches the server, in order: what came over the network. The browser's
// own loads of the worker's script and of the page's icons (as pictures, not fetches) are
// left out: it asks for those as it sees fit, and neither the page nor the worker can help it.
const served = [];
const timeAnswers = (req, res) => {
  if (req.method === 'HEAD') ++timeRequests;
  const path = new URL(req.url, 'http://127.0.0.1').pathname;
  const browsersOwn = path === '/sw.js' || (path.startsWith('/icons/') && req.headers['sec-fetch-dest'] === 'image');
  if (req.method === 'GET' && !browsersOwn) served.push(path);
  if (nextBuild && new URL(req.url, 'http://127.0.0.1').pathname === '/sw.js') {
    const worker = readFileSync(join(site, 'sw.js'), 'utf8').replace(/^const VERSION = .*$/m, `const VERSION = "${nextBuild}";`);
    res.writeHead(200, { 'Content-Type': 'text/javascript', 'Cache-Control': 'no-cache' }).end(worker);
    return true;
  }
  if (new URL(req.url, 'http://127.0.0.1').pathname !== '/no-date') return false;
  res.sendDate = false;
  res.writeHead(200, { 'Cache-Control': 'no-cache' }).end();
  return true;
};
// The page before the program: a server of its own holds kalameh.wasm back until told,
// and a browser of its own (no cache, no worker shared with the visits below) opens it.
async function checkFirstPaint() {
  let release = null;
  const held = new Promise((done) => { release = done; });
  const holding = await serve(site, 0, timeAnswers, (req) =>
    new URL(req.url, 'http://127.0.0.1').pathname === '/kalameh.wasm' ? held : null);
  const at = `http://127.0.0.1:${holding.address().port}/`;
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, chromiumSandbox: process.getuid?.() !== 0 });
  try {
    const html = await (await fetch(at, { headers: { 'Accept-Encoding': 'identity' } })).text();
    const wasmBytes = readFileSync(join(site, 'kalameh.wasm')).length;
    check(html.includes('<h1>کلمه</h1>') && /role="progressbar"/.test(html) && html.includes(`data-wasm-bytes="${wasmBytes}"`),
          `the page as sent holds the game's name, a progress bar and the program's size (${wasmBytes} bytes)`);
    // The build's copies, sent when taken, with validators that give a 304 the second time.
    const program = await fetch(at + 'kalameh.js', { headers: { 'Accept-Encoding': 'br, gzip' } });
    const tag = program.headers.get('etag');
    const again = await fetch(at + 'kalameh.js', { headers: { 'Accept-Encoding': 'br, gzip', 'If-None-Match': tag ?? '' } });
    const plain = await fetch(at + 'kalameh.js', { headers: { 'Accept-Encoding': 'gzip' } });
    check(program.headers.get('content-encoding') === 'br' && plain.headers.get('content-encoding') === 'gzip' &&
          tag && program.headers.get('last-modified') && again.status === 304,
          `the server sends the brotli or gzip copy as asked, with validators, and 304 when unchanged ` +
          `(${program.headers.get('content-encoding')}, ${plain.headers.get('content-encoding')}, ETag ${tag}, then ${again.status})`);
    const splashNow = (p) => p.evaluate(() => {
      const splash = document.getElementById('splash'), r = document.body.getBoundingClientRect();
      const atCentre = document.elementFromPoint(r.width / 2, r.height / 2);
      const title = splash.querySelector('h1'), bar = splash.querySelector('.bar'), fill = splash.querySelector('.fill');
      const box = (e) => e.getBoundingClientRect();
      return {
        covers: splash.contains(atCentre), title: title.textContent, titleHigh: box(title).height,
        bar: box(bar).width, fill: box(fill).width, background: getComputedStyle(splash).backgroundColor,
        percent: Number(bar.getAttribute('aria-valuenow') ?? -1), gone: getComputedStyle(splash).display === 'none',
      };
    });
    const viewport = { width: 360, height: 780 };
    // No script at all: the page's own markup and style are what shows.
    const bare = await browser.newContext({ javaScriptEnabled: false, viewport });
    const barePage = await bare.newPage();
    await barePage.goto(at, { waitUntil: 'load' });
    const still = await splashNow(barePage);
    check(still.covers && still.title === 'کلمه' && still.titleHigh > 40 && still.bar > 100 && still.fill > 0 &&
          still.background === 'rgb(28, 33, 51)',
          `with no script the first paint shows the name and a progress bar on the game's blue (${JSON.stringify(still)})`);
    await bare.close();
    // With script, while the program is held back: the bar counts the data that came.
    const live = await browser.newContext({ viewport });
    const page = await live.newPage();
    const said = new ConsoleLines(page);
    await page.goto(at, { waitUntil: 'load' });
    const counting = await until(page, () => splashNow(page), (v) => v.percent > 0, 'the progress bar to count the data');
    check(counting.covers && counting.title === 'کلمه' && counting.percent > 0 && counting.percent < 100 && !counting.gone,
          `before the program comes the page shows the name and counts what came (${counting.percent}%)`);
    if (screenshot) await page.screenshot({ path: screenshot.replace(/(\.png)?$/, '-loading.png') });
    release();
    await said.wait(/web: first frame drawn/, 'the first frame once the program came');
    const after = await until(page, () => splashNow(page), (v) => v.gone, 'the title to give way to the game');
    check(after.gone && !after.covers, 'the first frame takes the title\'s place');
    await live.close();
  } finally {
    release();
    await browser.close();
    holding.close();
  }
}
await checkFirstPaint();

// A first visit in a fresh browser (saveData: told the connection saves data) that opens
// level 1 while the worker takes in the build: what reached the server, the worker's
// "kept" answers, what the page asked the worker and whether level 1's picture is kept.
async function firstVisitDownloads(saveData) {
  const dir = mkdtempSync(join(tmpdir(), 'kalameh-chromium-'));
  const fresh = await chromium.launchPersistentContext(dir, {
    executablePath: findChromium(), headless: true, chromiumSandbox: process.getuid?.() !== 0,
    viewport: { width: 540, height: 960 }, deviceScaleFactor: 2,
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const visit = fresh.pages()[0] ?? await fresh.newPage();
    const visitLines = new ConsoleLines(visit);
    await visit.addInitScript((saving) => {
      window.workerAsked = [];
      const post = ServiceWorker.prototype.postMessage;
      ServiceWorker.prototype.postMessage = function (message, ...rest) {
        window.workerAsked.push(message);
        return post.call(this, message, ...rest);
      };
      if (saving) Object.defineProperty(navigator, 'connection', { configurable: true, value: Object.assign(new EventTarget(), { saveData: true, effectiveType: '4g' }) });
    }, saveData);
    const from = served.length;
    await visit.goto(url);
    await visitLines.wait(/web: first frame drawn/, 'the first frame of a first visit');
    await tapUntilScene(visit, visitLines, 'Canvas/Word', 'level');
    await tapUntilScene(visit, visitLines, 'Canvas/Pages/Page 1/Level 1', 'game');
    const picture = pictureFile(firstPicture());
    let slowSaid = false, keptShown = false;
    if (saveData) {
      slowSaid = !!(await visitLines.wait(/offline: a slow or data-saving connection/, 'the page to tell of the slow connection'));
      keptShown = await until(visit, () => visit.evaluate(async (p) => {
        const names = await caches.keys();
        return names.length === 1 && !!(await (await caches.open(names[0])).match(new URL(p, location.href)));
      }, picture), (k) => k, 'level 1\'s picture to be kept');
    } else {
      await visitLines.wait(/offline: build [\w-]+ kept, (\d+) of \1 pictures/, 'the worker to keep the pictures');
      // The level's picture is on screen: its frame is drawn, whatever the job was doing.
      await settled(visit, 'the key of ' + firstAnswer()[0], () => visit.evaluate((l) => JSON.parse(Module.ccall('kalameh_key_for', 'string', ['string'], [l])), firstAnswer()[0]));
    }
    const got = served.slice(from), count = {};
    for (const p of got) count[p] = (count[p] ?? 0) + 1;
    lines.errors.push(...visitLines.errors);
    return {
      requests: got.length, count, pictures: got.filter((p) => p.startsWith('/pictures/')).length,
      kept: visitLines.lines.filter((l) => /offline: build [\w-]+ kept/.test(l.text))
        .map((l) => ({ text: l.text, of: Number(/of (\d+) pictures/.exec(l.text)[1]) })),
      asked: (await visit.evaluate(() => window.workerAsked)).filter((m) => m === 'keep-pictures'),
      slowSaid, keptShown,
    };
  } finally {
    await fresh.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

let server = await serve(site, 0, timeAnswers);
const port = server.address().port;
const url = `http://127.0.0.1:${port}/`;
const profile = mkdtempSync(join(tmpdir(), 'kalameh-chromium-'));
const root_user = process.getuid?.() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(),
  headless: true,
  // Chromium's own sandbox stays on, but root cannot start it.
  chromiumSandbox: !root_user,
  // A phone's screen: twice as many pixels as points, and touch.
  viewport: { width: 540, height: 960 },
  deviceScaleFactor: 2,
  hasTouch: true,
  args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--autoplay-policy=user-gesture-required'],
});
try {
  const loaded = [];
  // The page the test plays in, its console lines and the answers it was sent.
  let page;
  const watch = (opened) => {
    page = opened;
    lines = new ConsoleLines(page);
    page.on('response', (r) => {
      loaded.push({ url: r.url(), at: Date.now(), response: r });
      if (r.status() >= 400) lines.errors.push(`${r.status()} for ${r.url()}`);
    });
  };
  watch(context.pages()[0] ?? await context.newPage());
  // Headless Chromium refuses persistence, so the test counts the asking.
  await page.addInitScript(() => {
    window.persistCalls = 0;
    const storage = navigator.storage, ask = storage?.persist?.bind(storage);
    if (ask) storage.persist = () => { ++window.persistCalls; return ask(); };
  });

  const start = Date.now();
  await page.goto(url);
  const first = await lines.wait(/web: first frame drawn/, 'the first frame');
  const firstMs = first.at - start;
  check(firstMs <= FIRST_FRAME_BUDGET_MS, `first menu frame ${firstMs} ms after the page was asked for (budget ${FIRST_FRAME_BUDGET_MS} ms)`);
  // What the server sent before the first frame, its bodies as they came over the wire.
  let sentTotal = 0;
  const sentNames = [];
  for (const { url: u, response } of loaded.filter((l) => l.at <= first.at && l.url.startsWith(url))) {
    const body = (await response.request().sizes()).responseBodySize;
    sentTotal += body;
    sentNames.push(`${new URL(u).pathname} ${body}${response.headers()['content-encoding'] ? ' ' + response.headers()['content-encoding'] : ''}`);
  }
  check(sentTotal <= BUDGET_BYTES, `sent before the first frame: ${(sentTotal / 1e6).toFixed(2)} MB (budget ${BUDGET_BYTES / 1e6} MB): ${sentNames.join(', ')}`);
  const wasmSent = loaded.find((l) => new URL(l.url).pathname === '/kalameh.wasm');
  check(wasmSent?.response.headers()['content-encoding'] === 'br', `the program came as its brotli copy (${wasmSent?.response.headers()['content-encoding']})`);
  check(!loaded.some((l) => l.at <= first.at && /\/sounds\//.test(l.url)), 'the music is not fetched before the first frame');
  const musicCame = await lines.wait(/^\[info\] audio: the music came/, 'the music after the first frame');
  check(musicCame.at >= first.at, `the music came after the first frame (${musicCame.text})`);

  // The app a phone installs: its manifest, and icons of the sizes it names.
  const app = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const icons = await Promise.all(manifest.icons.map(async (icon) => {
      const picture = new Image();
      picture.src = new URL(icon.src, document.baseURI).href;
      await picture.decode().catch(() => {});
      return { sizes: icon.sizes, drawn: `${picture.naturalWidth}x${picture.naturalHeight}` };
    }));
    return { name: manifest.name, dir: manifest.dir, orientation: manifest.orientation, icons };
  });
  check(app.name === 'کلمه' && app.dir === 'rtl' && app.orientation === 'portrait' && app.icons.length >= 2 &&
        app.icons.every((i) => i.sizes === i.drawn),
        `the app's manifest names it ${app.name}, ${app.dir}, ${app.orientation}, with icons ${app.icons.map((i) => i.drawn).join(', ')}`);

  await lines.wait(/web: scene start$/, 'the menu');
  const coinsBefore = Number((await settled(page, COINS)).text);
  const density = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { ratio: devicePixelRatio, across: c.width / c.getBoundingClientRect().width,
             down: c.height / c.getBoundingClientRect().height };
  });
  check(Math.abs(density.across - density.ratio) < 0.01 && Math.abs(density.down - density.ratio) < 0.01,
        `the canvas fills the page at the screen's pixel density (${density.across.toFixed(2)} x ${density.down.toFixed(2)} pixels a point, the screen ${density.ratio})`);
  // A screen whose size in pixels is no whole number (412 x 915 points at 2.625: 1081.5 x
  // 2401.875 pixels), and then another (393 x 851 at 2.75): the canvas's backing is its
  // box pixel for pixel, so the browser does not stretch it, and the box covers the screen.
  const odd = await context.newPage();
  const oddLines = new ConsoleLines(odd);
  const oddScreen = await context.newCDPSession(odd);
  const fits = async (width, height, deviceScaleFactor) => {
    await oddScreen.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: true });
    await until(odd, () => odd.evaluate(() => devicePixelRatio), (r) => r === deviceScaleFactor, 'the screen to change');
    const from = oddLines.lines.length;
    if (!from) await odd.goto(url);
    await oddLines.wait(/web: scene start$/, 'the menu on a screen of odd pixels');
    return until(odd, () => odd.evaluate(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect(), ratio = devicePixelRatio;
      return { backing: `${c.width}x${c.height}`, box: `${(r.width * ratio).toFixed(3)}x${(r.height * ratio).toFixed(3)}`,
               screen: `${innerWidth * ratio}x${innerHeight * ratio}`,
               ok: Math.abs(r.width * ratio - c.width) < 0.1 && Math.abs(r.height * ratio - c.height) < 0.1 &&
                   c.width >= innerWidth * ratio - 0.01 && c.height >= innerHeight * ratio - 0.01 };
    }), (v) => v.ok, `the canvas to fit the pixels of ${width} x ${height} at ${deviceScaleFactor}`).catch((e) => ({ error: e.message }));
  };
  for (const [w, h, ratio] of [[412, 915, 2.625], [393, 851, 2.75]]) {
    const fit = await fits(w, h, ratio);
    check(fit.ok, `at ${w} x ${h} points and ${ratio} pixels a point the canvas's backing is its box pixel for pixel and covers the screen (${fit.error ?? `backing ${fit.backing}, box ${fit.box}, screen ${fit.screen}`})`);
  }
  await checkPhones(odd, oddLines, oddScreen);
  lines.errors.push(...oddLines.errors);
  await odd.close();
  await page.bringToFront();

  // What the page shows is the menu, not a blank canvas: a canvas of one colour packs
  // into a PNG of a few KB, the drawn menu into tens of KB.
  await settled(page, 'Canvas/Word');
  const menuShot = await page.screenshot();
  check(menuShot.length > 15000, `the menu draws on the page (its picture packs into ${menuShot.length} bytes)`);
  await until(page, () => probe(page, NATIVE_AD), (v) => v?.shown, 'the menu\'s native ad');
  const native = readAdTexts(...await Promise.all(['Title', 'Description', 'Action/Text']
    .map(async (part) => (await probe(page, `${NATIVE_AD}/${part}`))?.text ?? '')));
  check(native[0].includes(AD_MARK) && native.every((t) => t && !LATIN.test(t)),
        `the menu's native test ad is Persian and marked as a test ad (${native.join(' / ')})`);
  // A phone's browser holds sound back until the first tap; headless Chromium lets it
  // play at once, so the test holds it back as a phone would.
  const soundBefore = await page.evaluate(async () => {
    await Module.SDL2?.audioContext?.suspend();
    return Module.SDL2?.audioContext?.state ?? null;
  });
  await tapUntilScene(page, lines, 'Canvas/Word', 'level', 'touch');
  check(true, 'a touch on the first category opened its level page');
  const soundAfter = await until(page, () => audioState(page), (s) => s === 'running', 'the sound to start');
  check(soundBefore === 'suspended' && soundAfter === 'running', `sound held back until the first tap starts with it (${soundBefore}, then ${soundAfter})`);

  // The back gesture (the browser's history) goes back to the menu; there it closes the
  // panel that is open, as its close button would, and with none open does nothing.
  let from = lines.lines.length;
  await page.evaluate(() => history.back());
  await lines.wait(/web: scene start$/, 'the menu after going back', from);
  await tapUntilShown(page, 'Canvas/DailyMission', MISSIONS);
  await until(page, () => probe(page, MISSIONS), (v) => v?.shown && v.scale >= 0.99, 'the mission panel to open');
  from = lines.lines.length;
  await page.evaluate(() => history.back());
  const closed = await until(page, () => probe(page, MISSIONS), (v) => v && !v.shown, 'back to close the mission panel');
  const stayedOpen = lines.lines.slice(from).some((l) => /back: the menu stays/.test(l.text));
  check(!closed.shown && !stayedOpen, 'the back gesture closes the open mission panel, and the menu stays');
  from = lines.lines.length;
  await page.evaluate(() => history.back());
  await lines.wait(/back: the menu stays/, 'going back on the menu', from);
  const stillHere = await page.evaluate(() => location.href);
  check(stillHere === url, `the back gesture goes back to the menu, and there leaves the page as it is (${stillHere})`);
  // A page cannot close itself: the menu has no quit button, and the coin counter takes
  // the end of the top row.
  const quit = await probe(page, 'Canvas/Quit');
  const counter = await probe(page, 'Canvas/Coins');
  check(quit && !quit.shown && counter?.x === -380 && counter?.y === 850,
        `the menu shows no quit button in the browser and its top row closes up (quit ${JSON.stringify(quit)}, counter at ${counter?.x}, ${counter?.y})`);

  await tapUntilScene(page, lines, 'Canvas/Word', 'level');
  await tapUntilScene(page, lines, 'Canvas/Pages/Page 1/Level 1', 'game');
  check(true, 'a tap on level 1 opened it');
  const persistBeforeWin = await page.evaluate(() => window.persistCalls);
  const { strip } = await until(page, () => adOverlay(page), (o) => o.strip, 'the level\'s test banner');
  readAdTexts(strip);
  check(strip.includes(AD_MARK) && !LATIN.test(strip), `the level's test banner is Persian and marked as a test ad (${strip})`);
  // The banner is one flat colour to its ends: a square box drawn through the GPU's
  // filtering keeps its inside whole (once its corner picture's edge texels were mixed in,
  // fading it over a quarter of its width).
  {
    const left = await pagePoint(page, { x: -530, y: 0 }), right = await pagePoint(page, { x: 530, y: 0 });
    const bottom = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().bottom);
    const shot = readPng(await page.screenshot({ clip: { x: left.x, y: bottom - 12, width: right.x - left.x, height: 4 } }));
    const colours = [0.01, 0.08, 0.2, 0.8, 0.92, 0.99].map((f) => shot.at(Math.floor(f * (shot.width - 1)), 1));
    const spread = Math.max(...[0, 1, 2].map((c) => Math.max(...colours.map((k) => k[c])) - Math.min(...colours.map((k) => k[c]))));
    check(spread <= 3, `the test banner is one colour to its ends (${colours.map((k) => k.join(',')).join(' / ')})`);
  }

  const answer = firstAnswer();
  const cdp = await context.newCDPSession(page);
  for (const letter of new Set(answer)) await settled(page, `the key of ${letter}`, () => keyFor(page, letter));
  for (const letter of answer) await cdp.send('Input.dispatchKeyEvent', { type: 'char', text: letter });
  // The panel is up when its way on (ادامه) has grown in (it then pulses for ever).
  const next = 'Canvas/WinLayer/WinPanel/Card/Next';
  const win = await until(page, () => probe(page, next), (v) => v?.shown && v.scale >= 0.9, 'the win panel');
  check(win.shown, `typing ${answer} won level 1 and the win panel shows`);
  // The level's picture came when the level showed it, not with the page.
  const pictureUrl = `${url}${pictureFile(firstPicture())}`;
  const pictureAt = loaded.find((l) => l.url === pictureUrl)?.at;
  check(pictureAt > first.at && !loaded.some((l) => l.url.includes('/pictures/') && l.at <= first.at),
        `level 1's picture was fetched when the level showed it, and no picture before the first frame`);
  // The picture was rasterized from its vector drawing for the size the level draws it,
  // stretched by an eighth at most (the renderer's allowance before its next texture
  // size; the font's 128-pixel bitmaps were stretched 4.2 times). And straight alpha: along the
  // apple's soft edge its red keeps its strength while the coverage falls (premultiplied,
  // the colour fell with the coverage, and blended as straight alpha every picture had a
  // dark rim).
  const raster = await page.evaluate((p) => JSON.parse(Module.ccall('kalameh_picture', 'string', ['string'], [p])), firstPicture());
  const question = await probe(page, 'Canvas/Question');
  const devicePerUnit = await page.evaluate((w) => document.getElementById('canvas').width / w, CANVAS_WIDTH);
  const drawnHeight = Math.min(question.h, question.w * raster.h / raster.w) * devicePerUnit;
  check(raster && raster.h * 1.125 >= drawnHeight - 1,
        `level 1's picture is rasterized for its size: ${raster?.w}x${raster?.h} pixels drawn ${Math.round(drawnHeight)} device pixels tall (sharpness ${(drawnHeight / raster?.h).toFixed(2)})`);
  check(raster.soft > 50 && raster.brighter > raster.soft / 2,
        `level 1's picture is straight alpha: ${raster.brighter} of its ${raster.soft} soft edge pixels are brighter than their coverage`);
  if (screenshot) await page.screenshot({ path: screenshot });

  // The saves outlive the page: the win's save is copied to IndexedDB as it is made —
  // not only when the page goes, which a killed tab never gets to — so IndexedDB soon
  // holds the store's files as they are in the page, and a reload keeps the win.
  await until(page, () => savesKeptAsTheyAre(page), (same) => same, 'IndexedDB to hold the win\'s save');
  check(true, 'the win\'s save reached IndexedDB while the page stayed open');
  // With a win saved, the page asks the browser to keep the saves through storage
  // pressure; before it, it did not.
  const persistAfterWin = await until(page, () => page.evaluate(() => window.persistCalls), (n) => n > 0,
                                      'the page to ask for persistent storage after the first win');
  await lines.wait(/^\[info\] saves: the browser (keeps them for good|may still delete them)/, 'the answer to the persistence asked');
  check(persistBeforeWin === 0 && persistAfterWin === 1,
        `persistent storage is asked once the first win is saved, not before (asked ${persistBeforeWin} times before the win, ${persistAfterWin} after)`);
  from = lines.lines.length;
  await page.reload();
  const coinsAfter = await menuCoins(page, lines, from, 'the menu after a reload');
  check(coinsAfter === coinsBefore + 5, `the first win's 5 coins are kept over a reload (${coinsBefore} then ${coinsAfter})`);
  await tapUntilScene(page, lines, 'Canvas/Word', 'level');
  await tapUntilScene(page, lines, 'Canvas/Pages/Page 1/Level 2', 'game');
  check(true, 'level 2 is open after the reload');

  // The daily reward: an answer without a Date header is no time (the no-internet
  // message, nothing paid); the page's own server's Date pays day 1.
  from = lines.lines.length;
  let asked = timeRequests;
  await page.goto(`${url}?time=/no-date`);
  await menuCoins(page, lines, from, 'the menu with a time source that sends no date');
  await claimDailyReward(page);
  await until(page, () => probe(page, `${CALENDAR}/NoInternet`), (v) => v?.shown, 'the no-internet message');
  const coinsUndated = Number((await probe(page, COINS)).text);
  check(timeRequests > asked && coinsUndated === coinsAfter,
        `a time answer without a Date header shows the no-internet message and pays nothing (${coinsUndated} coins)`);
  from = lines.lines.length;
  asked = timeRequests;
  await page.goto(url);
  await menuCoins(page, lines, from, 'the menu with the page\'s own time');
  await claimDailyReward(page);
  const paid = await until(page, () => probe(page, COINS), (v) => Number(v?.text) === coinsAfter + FIRST_REWARD,
                           'the daily reward to be paid');
  check(timeRequests > asked, `the page's server's Date header pays the calendar's first reward (${paid.text} coins), asked of the server itself`);

  // The video for coins: a Persian panel with a Persian countdown; closed early, it pays nothing.
  await until(page, () => probe(page, 'Canvas/Calendar/Panel'), (v) => v && !v.shown, 'the calendar to close');
  await tapObject(page, 'Canvas/FreeCoins');
  const { panel } = await until(page, () => adOverlay(page), (o) => o.panel?.caption, 'the rewarded test video');
  readAdTexts(panel.title, panel.caption);
  check(panel.title.includes(AD_MARK) && ![panel.title, panel.caption].some((t) => LATIN.test(t)),
        `the rewarded test video is Persian and marked as a test ad (${panel.title.replace('\n', ' / ')} / ${panel.caption})`);
  await tap(page, await pagePoint(page, AD_CLOSE));
  await until(page, () => adOverlay(page), (o) => !o.panel, 'the rewarded test video to close');
  check(Number((await probe(page, COINS)).text) === Number(paid.text), 'the rewarded test video closed early pays nothing');

  // A switch turned in the settings is written but not saved; when the page is hidden
  // (a phone switching apps), the game saves it and the copy reaches IndexedDB.
  await until(page, () => probe(page, 'Canvas/Calendar/Panel'), (v) => v && !v.shown, 'the calendar to close');
  await tapUntilShown(page, 'Canvas/Settings', 'Canvas/SettingsMenu/Panel');
  const storeBefore = await savesNow(page);
  await tapUntilWritten(page, 'Canvas/SettingsMenu/Panel/Card/Music', 'sedamusic');
  const unsavedKept = (await savesNow(page)) === storeBefore;
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.hidden;
  });
  await until(page, () => savesKeptAsTheyAre(page), (same) => same, 'IndexedDB to hold the hidden page\'s save');
  const changed = (await savesNow(page)) !== storeBefore;
  check(unsavedKept && changed, `a settings switch the game has not saved is saved and copied out when the page is hidden (unsaved until then: ${unsavedKept}, then saved: ${changed})`);

  // A damaged save is set aside and the game starts afresh (the browser build catches
  // what the store throws, as the desktop does): its one error line is the expected one.
  await page.evaluate(() => new Promise((done, fail) => {
    for (const f of ['/data/prefs.db-wal', '/data/prefs.db-shm', '/data/prefs.db-journal']) if (FS.analyzePath(f).exists) FS.unlink(f);
    FS.writeFile('/data/prefs.db', 'this is not a database, but it is long enough to look like a damaged one');
    FS.syncfs(false, (e) => (e ? fail(e) : done()));
  }));
  const errorsBefore = lines.errors.length;
  const fromDamaged = lines.lines.length;
  await page.reload();
  await lines.wait(/^\[error\] prefs: .* could not be used .*moved it to/, 'the damaged save set aside', fromDamaged);
  const coinsAfresh = await menuCoins(page, lines, fromDamaged, 'the menu after a damaged save');
  check(coinsAfresh === coinsBefore, `a damaged save is set aside and the game starts afresh (${coinsAfresh} coins)`);
  lines.errors.splice(errorsBefore).filter((e) => !/^\[error\] prefs: .* could not be used/.test(e))
    .forEach((e) => lines.errors.push(e));

  // A link whose ?time= names another server (another origin, a scheme-relative address,
  // another scheme) cannot choose where the reward's time comes from: nothing is sent
  // there, the console says why, and the page's own server still dates the claim. The
  // fresh store has today's reward to claim; each link claims it in a second tab, whose
  // claims stay in its memory (the first tab holds the saves), so each claims afresh.
  const elsewhere = [];
  const watchOthers = (r) => { if (!r.url().startsWith(url) && /^https?:/.test(r.url())) elsewhere.push(`${r.method()} ${r.url()}`); };
  context.on('request', watchOthers);
  const linked = await context.newPage();
  const linkedLines = new ConsoleLines(linked);
  for (const other of [`//127.0.0.2:${port}/`, `http://localhost:${port}/no-date`, 'data:text/plain,1']) {
    from = linkedLines.lines.length;
    asked = timeRequests;
    await linked.goto(`${url}?time=${other}`);
    const told = await linkedLines.wait(/^\[warning\] time: \?time= names no address on this page/, `the console line for ?time=${other}`, from);
    const coinsLinked = await menuCoins(linked, linkedLines, from, `the menu with ?time=${other}`);
    await claimDailyReward(linked);
    const paidLinked = await until(linked, () => probe(linked, COINS), (v) => Number(v?.text) === coinsLinked + FIRST_REWARD,
                                   `the daily reward with ?time=${other}`);
    const headLine = linkedLines.lines.slice(from).find((l) => /^\[info\] http: HEAD /.test(l.text))?.text;
    check(timeRequests > asked && headLine === `[info] http: HEAD ${url}` && elsewhere.length === 0 && told.text.includes(`asking ${url} instead`),
          `a link with ?time=${other} sends nothing elsewhere${elsewhere.length ? ' (but: ' + elsewhere.join(', ') + ')' : ''}; the reward asks the page's own server (${paidLinked.text} coins, "${headLine}")`);
  }
  await linked.close();
  context.off('request', watchOthers);

  // A browser that refuses IndexedDB (private browsing, say): the game plays from memory
  // and tells the player their progress is not kept; it is no damaged save.
  const refused = await context.newPage();
  const refusedLines = new ConsoleLines(refused);
  await refused.addInitScript(() => {
    IDBFactory.prototype.open = () => { throw new DOMException('refused for this test', 'SecurityError'); };
  });
  await refused.goto(url);
  await refusedLines.wait(/web: scene start$/, 'the menu without IndexedDB');
  const note = await until(refused, () => probe(refused, `${STORE_NOTE}/Text`), (v) => v?.shown, 'the store notice');
  check(note.text === READ_ONLY_TEXT && !refusedLines.lines.some((l) => /could not be used/.test(l.text)),
        `without IndexedDB the player is told the progress is not kept ("${note.text}"), and nothing is set aside`);
  await refused.close();

  // A copy that fails later (the browser's storage full): the player hears that saving
  // fails for now, and the next copy that works ends it. Only the tab that holds the
  // saves copies them, so the first page steps away while this one plays.
  await page.goto('about:blank');
  const full = await context.newPage();
  const fullLines = new ConsoleLines(full);
  await full.goto(url);
  await fullLines.wait(/web: scene start$/, 'the menu before the storage fills');
  const hide = () => full.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.hidden;
  });
  await full.evaluate(() => {
    window.keepPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('full for this test', 'QuotaExceededError'); };
    FS.writeFile('/data/prefs.db-test-copy', 'a change to copy');
  });
  await hide();
  const failing = await until(full, () => probe(full, `${STORE_NOTE}/Text`), (v) => v?.shown, 'the failing-save notice');
  await full.evaluate(() => {
    IDBObjectStore.prototype.put = window.keepPut;
    FS.unlink('/data/prefs.db-test-copy');
  });
  await hide();
  await fullLines.wait(/saves: kept in this browser again/, 'the copies to work again');
  check(failing.text === SAVE_FAILING_TEXT, `a copy the browser refuses tells the player saving fails for now ("${failing.text}"), until one works`);
  await full.close();
  from = lines.lines.length;
  await page.goto(url);
  await menuCoins(page, lines, from, 'the menu again after the full storage');
  await page.bringToFront();

  // Offline: once the service worker has kept every file, the game starts with its
  // server gone, and the daily reward then finds no internet.
  const kept = await lines.wait(/offline: build \w+ kept, (\d+) of \1 pictures/, 'the service worker to keep the build');
  console.log(`(on the first visit the service worker kept every file ${kept.at - lines.lines.find((l) => /web: first frame drawn/.test(l.text)).at} ms after its first frame: "${kept.text}")`);
  const workers = context.serviceWorkers().length;
  const failedOffline = [];
  page.on('requestfailed', (r) => failedOffline.push(`${r.method()} ${r.url()}`));
  const errorsOnline = lines.errors.length;
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  from = lines.lines.length;
  await page.reload();
  await menuCoins(page, lines, from, 'the menu offline');
  await settled(page, 'Canvas/Word');
  const offlineShot = await page.screenshot();
  check(offlineShot.length > 15000, `with the server gone the menu still draws (${workers} service worker, picture ${offlineShot.length} bytes)`);
  await claimDailyReward(page);
  await until(page, () => probe(page, `${CALENDAR}/NoInternet`), (v) => v?.shown, 'the no-internet message offline');
  // What failed offline is the time request alone (the browser says so as an error).
  const others = failedOffline.filter((f) => f !== `HEAD ${url}`);
  check(failedOffline.length > 0 && others.length === 0,
        `offline, the daily reward shows its no-internet message; all else came from the service worker${others.length ? ': ' + others.join(', ') : ''}`);
  lines.errors.splice(errorsOnline).filter((e) => !/^Failed to load resource: net::ERR_CONNECTION_REFUSED$/.test(e))
    .forEach((e) => lines.errors.push(e));
  server = await serve(site, port, timeAnswers);

  // A store link goes to the browser, which hands it to the store's app. (In a page of
  // its own: a desktop Chromium asks before it opens an outside app, and that question
  // holds the page's input.)
  const store = await context.newPage();
  const storeLines = new ConsoleLines(store);
  await store.addInitScript(() => {
    window.linksFollowed = [];
    const follow = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      window.linksFollowed.push(this.href);
      return follow.call(this);
    };
  });
  await store.goto(url);
  await storeLines.wait(/web: scene start$/, 'the menu for the store link');
  await tapUntilShown(store, 'Canvas/Settings', 'Canvas/SettingsMenu/Panel');
  await tapObject(store, 'Canvas/SettingsMenu/Panel/Card/OtherApps');
  const handed = await storeLines.wait(/intents: handed to the browser: myket:\/\/developer\//, 'the store link');
  const followed = await store.evaluate(() => window.linksFollowed);
  check(followed.length === 1 && followed[0].startsWith('myket://developer/'),
        `the other-games button hands its store link to the browser (${followed.join(', ')}; "${handed.text}")`);
  await store.close();

  // A new build: its service worker takes the old one's place at the next visit, keeps
  // the new build's files under its own name and drops the old cache; the saves stay.
  const oldCaches = await page.evaluate(() => caches.keys());
  const coinsBeforeUpdate = Number((await probe(page, COINS)).text);
  nextBuild = 'next-build';
  from = lines.lines.length;
  await page.reload();
  const coinsAfterUpdate = await menuCoins(page, lines, from, 'the menu with a new build waiting');
  const newCaches = await until(page, () => page.evaluate(() => caches.keys()),
                                (names) => names.length === 1 && names[0] === 'kalameh-next-build', 'the new build\'s cache alone');
  await lines.wait(/offline: build next-build kept, (\d+) of \1 pictures/, 'the new build\'s pictures', from);
  check(oldCaches.length === 1 && oldCaches[0] !== newCaches[0] && coinsAfterUpdate === coinsBeforeUpdate,
        `a new build's cache (${newCaches}) with all its pictures replaces the old one (${oldCaches}) at the next visit, and the saves stay (${coinsAfterUpdate} coins)`);

  // Two tabs on one store: the first holds the saves; the second plays on what it had
  // saved, says the game is open elsewhere, and copies nothing out — its win stays in its
  // memory. When the first closes, the second finds the saves changed (the first won a
  // level meanwhile), reads them afresh and from then on is the one that keeps them.
  await until(page, () => savesKeptAsTheyAre(page), (same) => same, 'IndexedDB to hold the first tab\'s saves');
  const keptBeforeSecond = await savesInBrowser(page);
  const second = await context.newPage();
  const secondLines = new ConsoleLines(second);
  await second.bringToFront();
  await second.goto(url);
  await secondLines.wait(/web: scene start$/, 'the second tab\'s menu');
  const openElsewhere = await until(second, () => probe(second, `${STORE_NOTE}/Text`), (v) => v?.shown, 'the second tab\'s note');
  check(openElsewhere.text === OPEN_ELSEWHERE_TEXT, `a second tab tells the player the game is open in another tab ("${openElsewhere.text}")`);
  await tapUntilScene(second, secondLines, 'Canvas/Combined', 'level2');
  await tapUntilScene(second, secondLines, 'Canvas/Pages/Page 1/Level 1', 'game2');
  await typeAndWin(second, firstCombinedAnswer());
  from = secondLines.lines.length;
  await hidePage(second);
  await secondLines.wait(/saves: kept in this tab only/, 'the second tab\'s save kept to itself', from);
  const secondWin = await saved(second);
  const untouched = (await savesInBrowser(page)) === keptBeforeSecond;
  check(secondWin.level2 === 1 && untouched,
        `the second tab's combined win is in its memory (combined frontier ${secondWin.level2}) and it wrote nothing to IndexedDB (${untouched})`);

  await page.bringToFront();
  await tapUntilScene(page, lines, 'Canvas/Word', 'level');
  await tapUntilScene(page, lines, 'Canvas/Pages/Page 1/Level 1', 'game');
  await typeAndWin(page, firstAnswer());
  await until(page, () => savesKeptAsTheyAre(page), (same) => same, 'IndexedDB to hold the first tab\'s win');
  const firstWin = await saved(page);
  from = secondLines.lines.length;
  await page.close();
  await secondLines.wait(/saves: the other tab let go after saving; reading its saves/, 'the second tab to take the saves', from);
  await second.bringToFront();
  await menuCoins(second, secondLines, from, 'the second tab reloaded');
  const handedOver = await saved(second);
  check(handedOver.level === 1 && (handedOver.level2 ?? 0) === 0 && handedOver.myEmtiyaz === firstWin.myEmtiyaz,
        `when the first tab closes, the second reads its saves afresh (picture frontier ${handedOver.level}, combined ${handedOver.level2 ?? 0}, ${handedOver.myEmtiyaz} coins)`);
  // Now it keeps them: a switch it saves reaches IndexedDB.
  await tapUntilShown(second, 'Canvas/Settings', 'Canvas/SettingsMenu/Panel');
  const musicBefore = await tapUntilWritten(second, 'Canvas/SettingsMenu/Panel/Card/Music', 'sedamusic');
  await hidePage(second);
  await until(second, () => savesKeptAsTheyAre(second), (same) => same, 'IndexedDB to hold the second tab\'s save');
  const musicThen = (await saved(second)).sedamusic;
  await second.close();

  // Both closed: the saves hold the first tab's win and the second tab's later switch,
  // and not the win the second made while the first held them.
  const after = await context.newPage();
  const afterLines = new ConsoleLines(after);
  await after.goto(url);
  await menuCoins(after, afterLines, 0, 'the menu after both tabs closed');
  const keptAfter = await saved(after);
  check(keptAfter.level === 1 && (keptAfter.level2 ?? 0) === 0 && keptAfter.myEmtiyaz === firstWin.myEmtiyaz &&
        musicThen !== musicBefore && keptAfter.sedamusic === musicThen,
        `after both tabs close the saves hold the first tab's win and the second's later switch, not the win it made while the first held them (picture ${keptAfter.level}, combined ${keptAfter.level2 ?? 0}, ${keptAfter.myEmtiyaz} coins, music ${musicBefore} then ${keptAfter.sedamusic})`);
  await after.close();

  // A first visit in a browser of its own: every file comes over the network once. The
  // worker takes what the page loaded from the HTTP cache, the pictures are kept by one
  // job (one "kept" answer), and level 1's picture, asked for by the game while that job
  // runs, is not fetched again by it.
  const visits = await firstVisitDownloads(false);
  const twice = Object.entries(visits.count).filter(([, n]) => n > 1);
  check(visits.kept.length === 1 && twice.length === 0 && visits.count['/kalameh.wasm'] === 1 &&
        visits.count['/kalameh.data'] === 1 && visits.pictures === visits.kept[0].of,
        `on a first visit each file came over the network at most once (${visits.requests} requests, ${visits.pictures} pictures${twice.length ? '; more than once: ' + twice.map(([p, n]) => `${p} ${n}x`).join(', ') : ''}) and one job kept the pictures (${visits.kept.map((k) => `"${k.text}"`).join(', ')})`);
  // A data-saving connection: the page asks the worker for no background job; the
  // picture the game shows is kept as it comes.
  const saving = await firstVisitDownloads(true);
  const savingTwice = Object.entries(saving.count).filter(([, n]) => n > 1);
  check(saving.asked.length === 0 && saving.slowSaid && saving.keptShown && saving.pictures >= 1 &&
        saving.pictures < visits.pictures && savingTwice.length === 0,
        `on a data-saving connection no picture job is asked for (${saving.asked.length} asks); the pictures shown came once each and were kept (${saving.pictures} pictures fetched${savingTwice.length ? '; more than once: ' + savingTwice.map(([p, n]) => `${p} ${n}x`).join(', ') : ''})`);

  const english = adTextsRead.filter((t) => ENGLISH_AD_TEXT.test(t));
  check(adTextsRead.length >= 6 && english.length === 0,
        `no English test-ad text shows (${adTextsRead.length} read${english.length ? '; English: ' + english.join(', ') : ''})`);

  lines.errors.push(...refusedLines.errors, ...fullLines.errors, ...storeLines.errors, ...linkedLines.errors,
                    ...secondLines.errors, ...afterLines.errors);
  check(lines.errors.length === 0, `no console error, no sound or picture missing${lines.errors.length ? ':\n  ' + lines.errors.join('\n  ') : ''}`);
} catch (e) {
  failures.push(e.message);
  console.log(`FAILED: ${e.message}`);
  if (lines) console.log(`the page's last lines:\n  ${lines.lines.slice(-20).map((l) => l.text).join('\n  ')}`);
  // What the page showed when it failed, beside the build, for whoever reads the log.
  const shot = join(site, '..', 'web-test-failure.png');
  for (const [i, page] of context.pages().entries()) {
    const at = i ? shot.replace(/\.png$/, `-${i + 1}.png`) : shot;
    await page.screenshot({ path: at }).then(() => console.log(`(the page as it was: ${at})`), () => {});
  }
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failures.length ? `browser test: ${failures.length} failed` : 'browser test: passed');
process.exit(failures.length ? 1 : 0);
