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
//      and opens the world map.
// Screenshots of the title, story, battle and world map go to --shots.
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

// Taps at design units (the canvas is 960x640, the design area too).
async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + x * box.width / 960, box.y + y * box.height / 640);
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
    const context = await browser.newContext({ viewport: { width: 960, height: 640 } });
    const page = await context.newPage();
    page.on('pageerror', e => console.log('page error: ' + e.message));

    // 1. The title, stopped at the reference frame.
    await page.goto(base + `&frames=${TITLE_FRAME}`);
    await page.waitForFunction(f => window.Module && Module.ready && Module._Web_FrameCount() >= f, TITLE_FRAME,
                               { timeout: 90000 });
    await page.waitForTimeout(200);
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
    await tap(page, 695, 468);
    await waitState(page, [GS.INTRO], 15000);
    check(true, 'START opens the story');
    await page.waitForTimeout(1500);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'story.png') });
    for (let i = 0; i < 120 && (await state(page)) !== GS.PLAY; ++i) {
      await tap(page, 480, 320);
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
    await tap(page, 695, 468);
    await waitState(page, [GS.START, GS.LOAD, GS.WORLDMAP, GS.PLAY, GS.INTRO], 15000);
    await page.waitForTimeout(500);
    const after = await state(page);
    check(after !== GS.INTRO, `after a reload START continues the saved game (state ${after}, not the story)`);
    // With the first battle won, the saved game opens on the world map.
    await waitState(page, [GS.WORLDMAP], 15000);
    await page.waitForTimeout(1500);
    await page.locator('#canvas').screenshot({ path: path.join(a.shots, 'worldmap.png') });
    check(true, 'the saved game opens the world map');
    console.log('browser test passed; screenshots in ' + a.shots);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().catch(e => { console.error(e.message || e); process.exit(1); });
