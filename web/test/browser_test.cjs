// browser_test.cjs — the web page in a real browser: Debian's Chromium,
// headless with software WebGL, driven by playwright-core (no downloaded
// browser). It serves the built page on 127.0.0.1 and checks that
//   1. the title's pixels match the native headless picture of the same
//      frame within a small tolerance,
//   2. a click on START opens the story, and tapping reads through it into
//      the first battle with its HUD,
//   3. the battle played to its end saves the game into the browser's
//      storage,
//   4. after a reload, START continues the saved game instead of the story
//      and opens the world map, where the day's gift is offered: the test
//      takes it as a player would (Receive, then OK) and shoots the map,
//   5. at several window shapes (wide, tall, the game's own aspect, phone
//      shaped) the page's Mute and Full screen buttons stay off the canvas,
//      the canvas keeps the game's aspect and everything fits the window.
// Screenshots of the title, story, battle, world map and the page at each
// window shape (layout-WxH.png) go to --shots.
//
// node browser_test.cjs --web DIR --native ZURUZA --data DATA --shots DIR
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const GS = { TITLE: 2, INTRO: 3, START: 5, LOAD: 6, PLAY: 8, CLEAR: 10, WORLDMAP: 15 };
// Button keys the test taps: the gift's Receive and the reward's OK share
// one; a chest gift is opened by its own.
const KEY = { RECEIVE_OR_OK: 2, CHEST_OPEN: 6 };
const POPUP = { GIFT: 1, REWARD: 2 };
// The browser window: the canvas's 960x640 plus the strip above it that
// holds the page's own buttons, so the canvas shows at its own pixels.
const VIEWPORT = { width: 960, height: 700 };
// Window shapes the page's layout is checked at.
const LAYOUTS = [
  { name: 'wide', width: 1400, height: 640 },
  { name: 'tall', width: 640, height: 960 },
  { name: 'exact', width: 960, height: 640 },
  { name: 'phone-landscape', width: 844, height: 390 },
  { name: 'phone-portrait', width: 390, height: 844 },
  { name: 'phone-exact', width: 600, height: 400 },
];
const TITLE_FRAME = 300;
// A pixel differs when a channel is off by more than this much; the picture
// passes when few pixels differ (text and edge smoothing of two renderers).
const CHANNEL_TOLERANCE = 40;
const MAX_DIFFERENT_SHARE = 0.03;
const MAX_MEAN_DIFFERENCE = 6;

function args() {
  const a = {};
  for (let i = 2; i < process.argv.length; i += 2) a[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
  for (const k of ['web', 'native', 'data', 'shots']) if (!a[k]) throw new Error('missing --' + k);
  return a;
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
function serve(dir, extra) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = extra[name] || path.join(dir, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function check(ok, what) {
  if (!ok) throw new Error('FAILED: ' + what);
  console.log('ok: ' + what);
}

async function state(page) { return page.evaluate(() => Module._Web_GameState()); }

async function waitState(page, wanted, timeoutMs) {
  await page.waitForFunction(w => window.Module && Module.ready && w.includes(Module._Web_GameState()), wanted,
                             { timeout: timeoutMs, polling: 100 });
}

// Taps at the game's design units (its design area fills the 3:2 canvas).
async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const design = await page.evaluate(() => [Module._Web_DesignWidth(), Module._Web_DesignHeight()]);
  await page.mouse.click(box.x + x * box.width / design[0], box.y + y * box.height / design[1]);
}

async function popups(page) { return page.evaluate(() => Module._Web_PopupsOpen()); }

// Taps the button with this key where the last frame drew it; false when
// no such button shows.
async function tapButton(page, key) {
  const at = await page.evaluate(k => Module._Web_ButtonCentre(k), key);
  if (at < 0) return false;
  await tap(page, Math.floor(at / 65536), at % 65536);
  return true;
}

// The page's layout at one window shape: the rectangles of the canvas and
// of the page's buttons, in CSS pixels.
async function layoutAt(page, shape, shots) {
  await page.setViewportSize({ width: shape.width, height: shape.height });
  await page.waitForTimeout(400);
  const r = await page.evaluate(() => {
    const rect = id => { const b = document.getElementById(id).getBoundingClientRect();
                         return { x: b.left, y: b.top, w: b.width, h: b.height }; };
    return { canvas: rect('canvas'), mute: rect('mute'), full: rect('full'),
             win: { w: window.innerWidth, h: window.innerHeight } };
  });
  await page.screenshot({ path: path.join(shots, `layout-${shape.width}x${shape.height}.png`) });
  const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  const inside = b => b.x >= 0 && b.y >= 0 && b.x + b.w <= r.win.w + 0.5 && b.y + b.h <= r.win.h + 0.5;
  const c = r.canvas;
  const what = `${shape.name} window ${shape.width}x${shape.height} (canvas ${c.w}x${c.h} at ${c.x},${c.y})`;
  check(!overlaps(r.mute, c) && !overlaps(r.full, c), `${what}: the page's buttons leave the canvas uncovered`);
  check(inside(c) && inside(r.mute) && inside(r.full) && r.mute.w > 0 && r.full.w > 0,
        `${what}: the canvas and the buttons fit the window`);
  check(Math.abs(c.w / c.h - 1.5) < 0.01 && c.w >= 0.8 * Math.min(shape.width, shape.height * 1.5),
        `${what}: the canvas keeps the game's aspect and most of the window`);
  return r;
}

async function main() {
  const a = args();
  fs.mkdirSync(a.shots, { recursive: true });
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zuruza-web-'));
  // The native headless picture of the title at the same frame.
  execFileSync(a.native, ['--headless', '--lang', 'en', '--data', a.data, '--save-dir', path.join(work, 'save'),
                          '--frames', String(TITLE_FRAME), '--screenshot-every', String(TITLE_FRAME),
                          '--screenshot-dir', work], { stdio: 'ignore' });
  const reference = path.join(work, `frame_${String(TITLE_FRAME).padStart(6, '0')}.png`);
  check(fs.existsSync(reference), 'the native headless run drew the title');

  const server = await serve(a.web, { '/reference.png': reference });
  const base = `http://127.0.0.1:${server.address().port}/zuruza.html?lang=en&size=960x640`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required'] });
  try {
    const context = await browser.newContext({ viewport: VIEWPORT });
    const page = await context.newPage();
    page.on('pageerror', e => console.log('page error: ' + e.message));

    // 1. The title, stopped at the reference frame.
    await page.goto(base + `&frames=${TITLE_FRAME}`);
    await page.waitForFunction(f => window.Module && Module.ready && Module._Web_FrameCount() >= f, TITLE_FRAME,
                               { timeout: 90000 });
    await page.waitForTimeout(200);
    const shown = await page.locator('#canvas').boundingBox();
    check(shown.width === 960 && shown.height === 640, 'the canvas shows at its own 960x640 pixels');
    const diff = await page.evaluate(async tolerance => {
      const img = new Image();
      img.src = '/reference.png';
      await img.decode();
      const read = source => {
        const c = document.createElement('canvas');
        c.width = 960; c.height = 640;
        const g = c.getContext('2d');
        g.drawImage(source, 0, 0);
        return g.getImageData(0, 0, 960, 640).data;
      };
      const got = read(document.getElementById('canvas')), want = read(img);
      let different = 0, sum = 0;
      for (let i = 0; i < got.length; i += 4) {
        let worst = 0;
        for (let k = 0; k < 3; ++k) {
          const d = Math.abs(got[i + k] - want[i + k]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > tolerance) ++different;
      }
      return { share: different / (960 * 640), mean: sum / (960 * 640 * 3) };
    }, CHANNEL_TOLERANCE);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'title.png') });
    console.log(`title: ${(diff.share * 100).toFixed(2)}% of pixels differ by more than ${CHANNEL_TOLERANCE}, ` +
                `mean difference ${diff.mean.toFixed(2)}`);
    check(diff.share <= MAX_DIFFERENT_SHARE && diff.mean <= MAX_MEAN_DIFFERENCE,
          'the title matches the native picture of the same frame');

    // 2. START, the story, the first battle.
    await page.goto(base);
    await waitState(page, [GS.TITLE], 90000);
    await page.waitForTimeout(1500);
    await tap(page, 347, 234);
    await waitState(page, [GS.INTRO], 15000);
    check(true, 'START opens the story');
    await page.waitForTimeout(1500);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'story.png') });
    for (let i = 0; i < 120 && (await state(page)) !== GS.PLAY; ++i) {
      await tap(page, 240, 160);
      await page.waitForTimeout(400);
    }
    check((await state(page)) === GS.PLAY, 'tapping through the story reaches the first battle');
    await page.waitForTimeout(3000);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'battle.png') });
    const hud = await page.evaluate(() => Module._Web_GameState());
    check(hud === GS.PLAY, 'the battle runs with its HUD');

    // 3. The battle to its end: the game saves into IndexedDB.
    await page.evaluate(() => Module._Web_StartAutoplay());
    // The launch already wrote the research file; the save itself is the
    // game file in the save directory, synced after the clear.
    const syncedBefore = await page.evaluate(() => Module.savesSynced);
    await waitState(page, [GS.CLEAR, GS.WORLDMAP], 180000);
    await page.waitForFunction(() => FS.analyzePath('/save/V300.svd').exists, null, { timeout: 30000 });
    await page.waitForFunction((n) => Module.savesSynced > n, syncedBefore, { timeout: 30000 });
    await page.waitForTimeout(1000);
    check(true, 'the cleared battle was saved to the browser storage');

    // 4. A reload finds the saved game.
    await page.reload();
    await waitState(page, [GS.TITLE], 90000);
    await page.waitForTimeout(1500);
    await tap(page, 347, 234);
    await waitState(page, [GS.START, GS.LOAD, GS.WORLDMAP, GS.PLAY, GS.INTRO], 15000);
    await page.waitForTimeout(500);
    const after = await state(page);
    check(after !== GS.INTRO, `after a reload START continues the saved game (state ${after}, not the story)`);
    // With the first battle won, the saved game opens on the world map.
    await waitState(page, [GS.WORLDMAP], 15000);
    check(true, 'the saved game opens the world map');
    // The day's gift is offered over the map: Receive takes it, the reward
    // popup shows what it gave (a chest opens first), OK closes it.
    await page.waitForFunction(p => Module._Web_PopupsOpen() & p, POPUP.GIFT, { timeout: 15000, polling: 100 });
    await page.waitForTimeout(800);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'daily-bonus.png') });
    check(await tapButton(page, KEY.RECEIVE_OR_OK), 'the daily gift offers its Receive button');
    await page.waitForFunction(p => !(Module._Web_PopupsOpen() & p), POPUP.GIFT, { timeout: 5000, polling: 100 });
    check(true, 'Receive takes the daily gift and closes its dialog');
    // Each tap waits for the game to take it, so no tap lands on the map.
    await page.waitForTimeout(500);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'reward.png') });
    for (let i = 0; i < 10; ++i) {
      const before = await popups(page);
      if (before === 0) break;
      if (!(await tapButton(page, KEY.CHEST_OPEN))) await tapButton(page, KEY.RECEIVE_OR_OK);
      await page.waitForFunction(b => Module._Web_PopupsOpen() !== b, before, { timeout: 4000, polling: 50 })
        .catch(() => {});
    }
    check((await popups(page)) === 0, 'OK closes the reward popup');
    check((await state(page)) === GS.WORLDMAP, 'the world map is still up after the gift');
    await page.waitForTimeout(1500);
    check((await popups(page)) === 0, 'no dialog is left over the world map');
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'worldmap.png') });

    // 5. The page's buttons at several window shapes.
    for (const shape of LAYOUTS) await layoutAt(page, shape, a.shots);
    await page.setViewportSize(VIEWPORT);
    console.log('browser test passed; screenshots in ' + a.shots);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().catch(e => { console.error(e.message || e); process.exit(1); });
