// The same plays through the three hosts: headless, the window (SDL's offscreen driver) and the page.
// After every step the `state` answers must be the same, and the pictures of the gallery, an ending card
// and the zoomed item view must look the same in the window and in the page, cell by cell, within what
// two rasterisers differ by; a picture missing in one of them (a painted tile for an ending's picture)
// is far past that.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { siteAndBrowser, openPage } from './harness.mjs';
import { command } from './script.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const scenarios = path.resolve(here, '../scenarios');
const game = process.env.YUKI_GAME || path.resolve(here, '../../build/release/app/yukiyama');
const seed = 7;
const [width, height] = [540, 960];
// Cells of the grid the pictures are compared in (18 x 20 pixels, a fifth of a gallery picture), and the
// mean difference (0 to 255, over a cell's pixels and channels) that a cell may show between the window's
// picture and the page's. The two rasterisers differ by at most 6.2 (the gallery's pictures); a painted
// tile where an ending's picture belongs differs by 39.
// YUKI_PARITY_KEEP=1 keeps the pictures (the window's KIND.png and the page's KIND-page.png) and names
// their folder.
const grid = { columns: 30, rows: 48 };
const cellTolerance = 16;

const shared = siteAndBrowser();

// The commands of a script with its includes played in place, as `--script` reads them.
function commands(file, depth = 0) {
  if (depth > 16) throw new Error(`${file}: includes nest too deep`);
  const lines = [];
  for (const raw of readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) continue;
    const include = /^include\s+(\S+)(?:\s+(\d+))?$/.exec(line);
    if (!include) {
      lines.push(line);
      continue;
    }
    for (let t = 0; t < (include[2] ? Number(include[2]) : 1); ++t)
      lines.push(...commands(path.join(path.dirname(file), include[1]), depth + 1));
  }
  return lines;
}

function parts(scenario) {
  const at = path.join(scenarios, scenario);
  if (scenario.endsWith('.txt')) return [at];
  return ['1.txt', '2.txt', '3.txt', '4.txt'].map((p) => path.join(at, p)).filter((p) => existsSync(p));
}

// Which step of a part shows which picture: the first `advance` after which the gallery, an ending card
// or the zoomed item view is up.
function picturePoints(lines, states) {
  const points = new Map();
  let gallery = false;
  lines.forEach((line, i) => {
    if (line === 'tap ui/EndingGalleryButton') gallery = true;
    if (line === 'tap ui/EndingCloseButton') gallery = false;
    if (!line.startsWith('advance ') || !states[i]) return;
    const panels = states[i].panels || [];
    const kind = gallery ? 'gallery' : panels.includes('ending') ? 'ending' : panels.includes('zoom') ? 'zoom' : null;
    if (kind && ![...points.values()].includes(kind)) points.set(i, kind);
  });
  return points;
}

// A part through the program's --script, with a `state` after every step (and a screenshot where asked):
// the state after each step, or null where the step was a quit.
function playProgram(lines, saves, { inWindow, shots = new Map(), folder }) {
  const script = [];
  lines.forEach((line, i) => {
    script.push(line);
    if (line === 'quit') return;
    script.push('state');
    if (shots.has(i)) script.push(`screenshot ${path.join(folder, shots.get(i) + '.png')}`);
  });
  const file = path.join(saves, 'parity-script.txt');
  writeFileSync(file, script.join('\n') + '\n');
  const args = ['--seed', String(seed), '--save-dir', saves, '--script', file];
  if (!inWindow) args.unshift('--headless');
  else args.push('--window', `${width}x${height}`);
  const run = spawnSync(game, args, {
    encoding: 'utf8', maxBuffer: 1 << 28,
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
  });
  assert.equal(run.status, 0, `${inWindow ? 'window' : 'headless'}: ${run.stderr}`);
  const answers = run.stdout.trim().split('\n').map((l) => JSON.parse(l));
  const states = [];
  let a = 0;
  lines.forEach((line, i) => {
    ++a;
    if (line === 'quit') {
      states.push(null);
      return;
    }
    states.push(answers[a++].state);
    if (shots.has(i)) ++a;
  });
  return states;
}

// The canvas's picture as PNG bytes.
async function canvasPicture(page) {
  return page.locator('#screen').screenshot({ animations: 'allow', caret: 'initial' });
}

// The largest mean difference of any cell between two PNG pictures of the same size, worked out in a
// blank page of the browser, which reads PNG.
async function largestCellDifference(blank, a, b) {
  return blank.evaluate(async ({ a, b, grid }) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const c = canvas.getContext('2d');
      c.drawImage(image, 0, 0);
      return c.getImageData(0, 0, image.width, image.height);
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height) return { size: [p.width, p.height, q.width, q.height] };
    let worst = 0, where = null;
    for (let row = 0; row < grid.rows; ++row) {
      for (let column = 0; column < grid.columns; ++column) {
        const [x0, x1] = [Math.floor(column * p.width / grid.columns), Math.floor((column + 1) * p.width / grid.columns)];
        const [y0, y1] = [Math.floor(row * p.height / grid.rows), Math.floor((row + 1) * p.height / grid.rows)];
        let sum = 0, n = 0;
        for (let y = y0; y < y1; ++y) {
          for (let x = x0; x < x1; ++x) {
            const i = 4 * (y * p.width + x);
            sum += Math.abs(p.data[i] - q.data[i]) + Math.abs(p.data[i + 1] - q.data[i + 1]) + Math.abs(p.data[i + 2] - q.data[i + 2]);
            n += 3;
          }
        }
        if (sum / n > worst) [worst, where] = [sum / n, { column, row }];
      }
    }
    return { worst, where };
  }, { a: a.toString('base64'), b: b.toString('base64'), grid });
}

async function startedPage(context, url) {
  const page = await openPage(context, url);
  await page.waitForFunction(() => window.yukiPage.failed || (window.yukiPage.started && window.yukiPage.firstFrameAt !== null),
    null, { timeout: 90000 });
  assert.equal(await page.evaluate(() => window.yukiPage.failed), null);
  return page;
}

for (const scenario of ['restart-keeps-gallery', 'survival1.txt', 'bad1-cornice.txt']) {
  test(`${scenario} plays alike headless, in the window and in the page`, async (t) => {
    const saves = { headless: mkdtempSync(path.join(os.tmpdir(), 'yuki-parity-h-')),
      window: mkdtempSync(path.join(os.tmpdir(), 'yuki-parity-w-')) };
    const context = await shared.browser.browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
    try {
      const blank = await context.newPage();
      const page = await startedPage(context, `${shared.site.url}?control&seed=${seed}`);
      assert.deepEqual(await page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]),
        [width, height], 'the page draws as many pixels as the window');
      let pictures = 0;
      for (const [n, part] of parts(scenario).entries()) {
        const lines = commands(part);
        const name = `${scenario} ${path.basename(part)}`;
        const headless = playProgram(lines, saves.headless, { inWindow: false });
        const shots = picturePoints(lines, headless);
        const windowed = playProgram(lines, saves.window, { inWindow: true, shots, folder: saves.window });
        if (n > 0) {
          await page.reload();
          await page.waitForFunction(() => window.yukiPage.started, null, { timeout: 90000 });
        }
        for (const [i, line] of lines.entries()) {
          const answer = await command(page, line);
          assert.ok(answer.ok, `${name}: page: ${line}: ${answer.error}`);
          if (line === 'quit') {
            await page.evaluate(() => window.yuki.saved());
            break;
          }
          const { state } = await command(page, 'state');
          assert.deepEqual(windowed[i], headless[i], `${name}, step ${i + 1} (${line}): the window's state differs from headless`);
          assert.deepEqual(state, headless[i], `${name}, step ${i + 1} (${line}): the page's state differs from headless`);
          if (!shots.has(i)) continue;
          const kind = shots.get(i);
          const fromWindow = readFileSync(path.join(saves.window, kind + '.png'));
          const fromPage = await canvasPicture(page);
          if (process.env.YUKI_PARITY_KEEP) writeFileSync(path.join(saves.window, kind + '-page.png'), fromPage);
          const difference = await largestCellDifference(blank, fromWindow, fromPage);
          assert.ok(!difference.size, `${name}: ${kind}: sizes differ ${difference.size}`);
          t.diagnostic(`${name}: ${kind} at step ${i + 1}: worst cell ${difference.worst.toFixed(1)} at ${JSON.stringify(difference.where)}`);
          assert.ok(difference.worst <= cellTolerance,
            `${name}, step ${i + 1}: the ${kind} differs between the window and the page by ${difference.worst.toFixed(1)} ` +
            `in cell ${JSON.stringify(difference.where)} (at most ${cellTolerance})`);
          ++pictures;
        }
      }
      assert.ok(pictures > 0, 'a picture was compared');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      rmSync(saves.headless, { recursive: true, force: true });
      if (process.env.YUKI_PARITY_KEEP) t.diagnostic(`pictures kept in ${saves.window}`);
      else rmSync(saves.window, { recursive: true, force: true });
    }
  });
}
