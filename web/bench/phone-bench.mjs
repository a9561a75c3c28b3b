// The browser game as a phone meets it, measured and printed (not a test: the figures
// depend on the machine). A 360 x 780 phone at 3 pixels a point with touch, its CPU
// slowed 4 times, first on a 4G-like link (9 Mbps, 170 ms) and then on a slow one
// (400 kbps, 400 ms), each time on a first visit (a fresh profile):
//   - the title: the page's first contentful paint;
//   - the first menu frame: the game's "first frame drawn", from the page being asked for;
//   - the first opening of the picture category's level page: its longest frame (from
//     one animation frame to the next) and its longest game frame (the game's own
//     callback);
//   - the game's work per idle frame on the menu and on the level page, and how busy
//     that keeps the main thread;
//   - level 1's picture: drawn size over source size at 3x (1: pixel for pixel).
// The link only changes the downloads, so the idle and opening figures are taken on the
// 4G-like link alone; the slow link gives the first two.
//
// Run: node web/bench/phone-bench.mjs [build/web] [--links 4g,slow] [--cpu 4]
// (scripts/web-bench builds the page first). KALAMEH_CHROMIUM names another chromium.

import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { findChromium } from '../test/chromium.mjs';

const CANVAS_WIDTH = 1080, CANVAS_HEIGHT = 1920;
const PHONE = { width: 360, height: 780, deviceScaleFactor: 3 };
const LINKS = {
  '4g': { name: '4G-like 9 Mbps / 170 ms', downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8, latency: 170 },
  slow: { name: 'slow 400 kbps / 400 ms', downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8, latency: 400 },
};
const IDLE_MS = 4000;       // how long an idle screen is watched
const OPENING_MS = 2500;    // how long the first opening is watched after the tap
const STEP_TIMEOUT_MS = 240000;

const args = process.argv.slice(2);
const option = (name, fallback) => { const at = args.indexOf(name); return at >= 0 ? args[at + 1] : fallback; };
const positional = args.filter((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
const site = resolve(positional[0] ?? 'build/web');
const links = option('--links', '4g,slow').split(',');
const cpu = Number(option('--cpu', '4'));
const root = resolve(new URL('../..', import.meta.url).pathname);

// Every animation-frame callback the page runs (the game's frames among them), timed:
// its start and its length, kept in window.__frames.
function timeFrames() {
  const frames = [];
  window.__frames = frames;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => ask((t) => {
    const start = performance.now();
    try { callback(t); } finally { frames.push([start, performance.now() - start]); }
  });
  // When each scene started, by the game's own line (console.log is wrapped before the
  // game takes it).
  window.__sceneAt = {};
  const log = console.log.bind(console);
  console.log = (...parts) => {
    const scene = /web: scene (\S+)$/.exec(String(parts[0]));
    if (scene) window.__sceneAt[scene[1]] = performance.now();
    log(...parts);
  };
}

// How long after the game scene started level 1's picture was first drawn (its
// rasterizing and its drawing are one frame's).
const pictureShownMs = (page, picture) => page.waitForFunction((p) => {
  const at = window.__sceneAt.game;
  if (at === undefined || !JSON.parse(Module.ccall('kalameh_picture', 'string', ['string'], [p]))) return false;
  return performance.now() - at;
}, picture, { polling: 'raf', timeout: STEP_TIMEOUT_MS }).then((h) => h.jsonValue());

const probe = (page, path) => page.evaluate((p) => JSON.parse(Module.ccall('kalameh_probe', 'string', ['string'], [p])), path);
const nextFrame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function consoleWaiter(page) {
  const lines = [];
  const waiters = [];
  page.on('console', (m) => {
    const line = { text: m.text(), at: Date.now() };
    lines.push(line);
    for (const w of waiters.splice(0)) (w.pattern.test(line.text) ? w.done(line) : waiters.push(w));
  });
  const waitFor = (pattern, from = 0) => {
    const seen = lines.slice(from).find((l) => pattern.test(l.text));
    if (seen) return Promise.resolve(seen);
    return new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new Error(`timed out waiting for ${pattern}`)), STEP_TIMEOUT_MS);
      waiters.push({ pattern, done: (l) => { clearTimeout(timer); done(l); } });
    });
  };
  waitFor.seen = () => lines.length;
  return waitFor;
}

// An object that shows and has stopped moving (its entrance is over).
async function settled(page, path) {
  let last = null;
  let still = 0;
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  while (Date.now() < deadline) {
    const now = await probe(page, path);
    const resting = now?.shown && last?.shown && Math.hypot(now.x - last.x, now.y - last.y) < 0.5 &&
                    Math.abs((now.scale ?? 1) - (last.scale ?? 1)) < 0.002 && (now.scale ?? 1) > 0.6;
    still = resting ? still + 1 : 0;
    if (still >= 10) return now;
    last = now;
    await sleep(50);
  }
  throw new Error(`${path} never came to rest`);
}

async function tapObject(page, path) {
  const at = await settled(page, path);
  const point = await page.evaluate(({ x, y, W, H }) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const s = Math.min(r.width / W, r.height / H);
    return { x: r.left + r.width / 2 + x * s, y: r.top + r.height / 2 - y * s };
  }, { x: at.x, y: at.y, W: CANVAS_WIDTH, H: CANVAS_HEIGHT });
  await page.touchscreen.tap(point.x, point.y);
}

const framesSince = (page, from) => page.evaluate((f) => window.__frames.filter(([s]) => s >= f), from);
const now = (page) => page.evaluate(() => performance.now());

// The game's frames over a still screen: mean work per frame and the main thread's share.
async function idle(page) {
  const from = await now(page);
  await sleep(IDLE_MS);
  const to = await now(page);
  const frames = await framesSince(page, from);
  const work = frames.reduce((sum, [, d]) => sum + d, 0);
  return { perFrame: work / Math.max(frames.length, 1), busy: work / (to - from), frames: frames.length };
}

// A picture's source as the page rasterized it: from its vector drawing (the probe's
// largest rasterization), or an older build's baked PNG.
function pngSize(file) {
  const bytes = readFileSync(file);
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}
const hexName = (picture) => Buffer.from(picture, 'utf8').toString('hex');
async function pictureSource(page, picture) {
  const raster = await page.evaluate((p) => {
    try { return JSON.parse(Module.ccall('kalameh_picture', 'string', ['string'], [p])); } catch { return null; }
  }, picture);
  if (raster) return { width: raster.w, height: raster.h };
  const png = join(site, 'pictures', `${hexName(picture)}.png`);
  return existsSync(png) ? pngSize(png) : null;
}

async function run(browserPath, linkKey, full) {
  const link = LINKS[linkKey];
  const profile = mkdtempSync(join(tmpdir(), 'kalameh-bench-'));
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: browserPath, headless: true, chromiumSandbox: process.getuid?.() !== 0,
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true, hasTouch: true,
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
  const out = { link: link.name };
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.addInitScript(timeFrames);
    const waitFor = consoleWaiter(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link, downloadThroughput: link.downloadThroughput,
                                                         uploadThroughput: link.uploadThroughput, latency: link.latency });
    const asked = Date.now();
    await page.goto(url, { waitUntil: 'commit', timeout: STEP_TIMEOUT_MS });
    const first = await waitFor(/web: first frame drawn/);
    out.firstFrameMs = first.at - asked;
    out.titleMs = await page.evaluate(() => {
      const paints = performance.getEntriesByType('paint');
      const entry = paints.find((p) => p.name === 'first-contentful-paint') ?? paints.find((p) => p.name === 'first-paint');
      return entry ? entry.startTime : null;
    });
    if (!full) return out;
    await waitFor(/web: scene start$/);
    await settled(page, 'Canvas/Word');
    await sleep(1500);  // the menu's last entrances
    out.menu = await idle(page);

    const tappedAt = await now(page);
    await tapObject(page, 'Canvas/Word');
    await waitFor(/web: scene level$/);
    await sleep(OPENING_MS);
    const opening = await framesSince(page, tappedAt);
    let gap = 0, longest = 0;
    for (let i = 0; i < opening.length; ++i) {
      longest = Math.max(longest, opening[i][1]);
      if (i > 0) gap = Math.max(gap, opening[i][0] - opening[i - 1][0]);
    }
    out.opening = { longestFrame: gap, longestGameFrame: longest };
    await settled(page, 'Canvas/Pages/Page 1/Level 1');
    await sleep(1500);
    out.level = await idle(page);

    const picture = JSON.parse(readFileSync(join(root, 'content/picture.json'), 'utf8')).levels[0].picture;
    await tapObject(page, 'Canvas/Pages/Page 1/Level 1');
    // Watched in the page from the tap on, a frame at a time, while the scene comes in.
    const firstShown = pictureShownMs(page, picture).catch(() => null);
    await waitFor(/web: scene game$/);
    const question = await settled(page, 'Canvas/Question');
    out.pictureFirstMs = await firstShown;
    const source = await pictureSource(page, picture);
    const unitPixels = await page.evaluate(({ W, H }) => {
      const c = document.getElementById('canvas');
      return Math.min(c.width / W, c.height / H);
    }, { W: CANVAS_WIDTH, H: CANVAS_HEIGHT });
    if (source && question.w && question.h) {
      const fit = Math.min(question.w / source.width, question.h / source.height);
      out.sharpness = { ratio: fit * unitPixels, drawn: Math.round(source.width * fit * unitPixels), source: source.width };
    }
    // Once its level has been reached: the page opened again, the picture kept.
    const before = waitFor.seen();
    await page.reload({ waitUntil: 'commit', timeout: STEP_TIMEOUT_MS });
    await waitFor(/web: scene start$/, before);
    await settled(page, 'Canvas/Word');
    await tapObject(page, 'Canvas/Word');
    await waitFor(/web: scene level$/, before);
    await settled(page, 'Canvas/Pages/Page 1/Level 1');
    await tapObject(page, 'Canvas/Pages/Page 1/Level 1');
    out.pictureAgainMs = await pictureShownMs(page, picture).catch(() => null);
    return out;
  } finally {
    await context.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const ms = (v) => (v == null ? 'n/a' : `${v.toFixed(v < 10 ? 2 : 0)} ms`);
const browserPath = findChromium();
console.log(`phone ${PHONE.width}x${PHONE.height} at ${PHONE.deviceScaleFactor}x, touch, CPU x${cpu}; site ${site}`);
for (const [i, key] of links.entries()) {
  const r = await run(browserPath, key, i === 0);
  console.log(`\n[${r.link}]`);
  console.log(`  time to the title (first contentful paint) ${ms(r.titleMs)}`);
  console.log(`  time to the first menu frame               ${ms(r.firstFrameMs)}`);
  if (r.menu) {
    console.log(`  first level-page opening: longest frame ${ms(r.opening.longestFrame)}, longest game frame ${ms(r.opening.longestGameFrame)}`);
    for (const [what, v] of [['menu', r.menu], ['level page', r.level]])
      console.log(`  idle ${what.padEnd(10)} game work ${ms(v.perFrame)} a frame over ${v.frames} frames, main thread ${(100 * v.busy).toFixed(0)}% busy`);
    console.log(`  level 1's picture drawn after its scene started: ${ms(r.pictureFirstMs)} the first time, ${ms(r.pictureAgainMs)} once reached before (page opened again)`);
    console.log(r.sharpness
      ? `  level 1's picture: drawn ${r.sharpness.drawn} px from ${r.sharpness.source} px: sharpness ${r.sharpness.ratio.toFixed(2)} (1 = pixel for pixel)`
      : '  level 1\'s picture: n/a (this build\'s probe gives no size)');
  }
}
