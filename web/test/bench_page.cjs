// bench_page.cjs — the page's benchmark mode in Debian's Chromium (headless,
// software WebGL, as the browser test runs it): the battle of stage 6 with a
// finished campaign's champion at the game's own frame rate, then the same
// battle held at 300 bodies with the game run at 30 frames a second. Prints
// each scene's window.benchResult: fps (game frames a wall-clock second),
// drawMeanMs and drawP95Ms (a picture from the display list to WebGL),
// units (bodies on the field).
//
// node bench_page.cjs --web DIR [--seconds N]
'use strict';
const { chromium } = require('playwright-core');
const fs = require('fs');
const http = require('http');
const path = require('path');

function args() {
  const a = { seconds: '10' };
  for (let i = 2; i < process.argv.length; i += 2) a[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
  if (!a.web) throw new Error('missing --web');
  return a;
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const a = args();
  const server = await serve(a.web);
  const base = `http://127.0.0.1:${server.address().port}/zuruza.html?lang=en&size=960x640&mute&bench=${a.seconds}`;
  const scenes = [['stage 6 --loadout', '&stage=6&loadout'], ['300 bodies at 30 fps', '&stage=6&loadout&stress=300&fps=30']];
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
  try {
    for (const [name, query] of scenes) {
      const page = await browser.newPage({ viewport: { width: 960, height: 700 } });
      page.on('pageerror', e => console.log('page error: ' + e.message));
      await page.goto(base + query);
      await page.waitForFunction(() => window.benchResult, null, { timeout: (+a.seconds + 120) * 1000, polling: 250 });
      const r = await page.evaluate(() => window.benchResult);
      console.log(`${name}: fps ${r.fps.toFixed(1)}, draw mean ${r.drawMeanMs.toFixed(3)} ms, ` +
                  `p95 ${r.drawP95Ms.toFixed(3)} ms, units ${r.units.toFixed(0)}, draw calls ${r.drawCalls.toFixed(0)}, ` +
                  `pictures ${r.pictures}, ` +
                  `page callbacks ${r.pageCallbacksPerSecond.toFixed(1)}/s`);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch(e => { console.error(e.message || e); process.exit(1); });
