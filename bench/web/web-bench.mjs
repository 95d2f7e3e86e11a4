// The browser build's benchmarks (not tests): node bench/web/web-bench.mjs [--runs N] [--seconds S] [--size]
//  - the first visit's transfer, each file compressed as a server would send it (gzip -6, gzip -9 and
//    brotli); with --size only this, without a browser;
//  - navigation to the first frame on screen, the title's against the bare page's (a WebGL2 canvas
//    cleared once, from the same toolchain), median of N fresh visits each;
//  - the frame time of the game scene's busiest view (snow at its top rate, post on) against the bare
//    page's frame, each frame's work up to glFinish, for S seconds each after a warm-up.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch, siteDir } from '../../tests/web/harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? Number(args[i + 1]) : fallback;
};
const runs = option('--runs', 5);
const seconds = option('--seconds', 10);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

// The first visit: the page, what it loads, and the files the service worker keeps (the same ones, from
// the browser's cache when the server allows it: counted once).
const build = JSON.parse(readFileSync(path.join(siteDir, 'build.json'), 'utf8'));
const sw = readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
const files = JSON.parse(/const FILES = (\[.*\]);/.exec(sw)[1]).filter((f) => f !== './').concat('sw.js');
let raw = 0, gzip = 0, gzip9 = 0, brotli = 0;
console.log('first visit, by file: raw / gzip -6 / gzip -9 / brotli');
for (const file of files) {
  const bytes = readFileSync(path.join(siteDir, file));
  const g = zlib.gzipSync(bytes, { level: 6 }).length;
  const g9 = zlib.gzipSync(bytes, { level: 9 }).length;
  const b = zlib.brotliCompressSync(bytes).length;
  raw += bytes.length;
  gzip += g;
  gzip9 += g9;
  brotli += b;
  console.log(`  ${file.padEnd(22)} ${mb(bytes.length)} / ${mb(g)} / ${mb(g9)} / ${mb(b)}`);
}
console.log(`first visit in all: ${mb(raw)} raw, ${mb(gzip)} gzip -6, ${mb(gzip9)} gzip -9, ${mb(brotli)} brotli ` +
  `(goal 1.0 MB gzip); programs: ${Object.keys(build.programs)}`);
if (args.includes('--size')) process.exit(0);

const site = await serve();
const browser = await launch();

async function firstFrame(page) {
  const context = await browser.fresh();
  const tab = await context.newPage();
  await tab.goto(site.url + page);
  await tab.waitForFunction(() => window.yukiPage.firstFrameAt !== null, null, { timeout: 120000 });
  const ms = await tab.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime);
  await context.close();
  return ms;
}

const game = [], bare = [];
for (let i = 0; i < runs; ++i) {
  bare.push(await firstFrame('bare.html'));
  game.push(await firstFrame(''));
}
console.log(`navigation to first frame: title median ${median(game).toFixed(0)} ms, bare median ${median(bare).toFixed(0)} ms, ` +
  `ratio ${(median(game) / median(bare)).toFixed(2)} (goal 2); runs: title ${game.map(Math.round)}, bare ${bare.map(Math.round)}`);

async function frameTimes(page) {
  const context = await browser.fresh();
  const tab = await context.newPage();
  await tab.goto(site.url + page);
  await tab.waitForFunction(() => window.yukiPage.firstFrameAt !== null, null, { timeout: 120000 });
  await tab.waitForTimeout(2000);
  await tab.evaluate(() => { window.yukiPage.frameTimes.length = 0; });
  await tab.waitForTimeout(seconds * 1000);
  const times = await tab.evaluate(() => window.yukiPage.frameTimes.slice());
  await context.close();
  return times;
}

const scene = await frameTimes('?bench');
const floor = await frameTimes('bare.html');
console.log(`busiest view: mean ${mean(scene).toFixed(2)} ms, p95 ${p95(scene).toFixed(2)} ms over ${scene.length} frames`);
console.log(`bare page:    mean ${mean(floor).toFixed(2)} ms, p95 ${p95(floor).toFixed(2)} ms over ${floor.length} frames`);
console.log(`frame ratio ${(mean(scene) / mean(floor)).toFixed(1)}`);
await browser.close();
await site.close();
