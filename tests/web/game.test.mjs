// The real game on the page, in a phone-sized touch viewport of headless Chromium.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { siteAndBrowser, openPage } from './harness.mjs';
import { playScript, command } from './script.mjs';

const scenarios = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../scenarios');

const shared = siteAndBrowser();

async function started(page) {
  await page.waitForFunction(() => window.yukiPage.failed || (window.yukiPage.started && window.yukiPage.firstFrameAt !== null),
    null, { timeout: 90000 });
  assert.equal(await page.evaluate(() => window.yukiPage.failed), null);
}

// The canvas's pixels, read back as the page shows them.
async function canvasPixels(page) {
  const shot = await page.screenshot();
  // Decoded from bytes, not loaded as an image: the page's policy lets no data: picture in.
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    return { width: c.width, height: c.height, data: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, shot.toString('base64'));
}

// Counts pixels in a box (fractions of the picture) that match `test(r, g, b)`.
function countPixels(picture, box, match) {
  let n = 0;
  for (let y = Math.floor(box.top * picture.height); y < box.bottom * picture.height; ++y) {
    for (let x = Math.floor(box.left * picture.width); x < box.right * picture.width; ++x) {
      const i = (y * picture.width + x) * 4;
      if (match(picture.data[i], picture.data[i + 1], picture.data[i + 2])) ++n;
    }
  }
  return n;
}

// Asks the page until `check(answer)` holds for a command's answer (the game runs in real time here).
async function waitForAnswer(page, line, check, what, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const answer = await command(page, line);
    if (check(answer)) return answer;
    if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${what}`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

function waitForTarget(page, name) {
  return waitForAnswer(page, 'targets', (a) => a.targets.some((t) => t.name === name), name);
}

// Where a target is on the page, in CSS pixels: the canvas's units are the 1080 x 1920 reference's, scaled
// to fit, and grow to fill the rest of the screen.
async function targetOnPage(page, name) {
  const { targets } = await command(page, 'targets');
  const target = targets.find((t) => t.name === name);
  assert.ok(target, `${name} is tappable`);
  const box = await page.locator('#screen').boundingBox();
  const scale = Math.min(box.width / 1080, box.height / 1920);
  return { x: box.x + target.x * scale, y: box.y + target.y * scale };
}

test('the title draws, with its text as glyphs, and no console error', async () => {
  const page = await openPage(await shared.browser.fresh(), shared.site.url);
  await started(page);
  await waitForTarget(page, 'ui/StartButton');
  await page.waitForTimeout(500);
  assert.equal((await command(page, 'state')).state.scene, 'TitleScene');
  const picture = await canvasPixels(page);
  const colours = new Set();
  for (let i = 0; i < picture.data.length; i += 4 * 53) colours.add(picture.data[i] << 16 | picture.data[i + 1] << 8 | picture.data[i + 2]);
  assert.ok(colours.size > 200, `a picture, not a blank screen (${colours.size} colours)`);
  // The start button: its blue, and the white strokes of はじめる on it.
  const start = await targetOnPage(page, 'ui/StartButton');
  const box = await page.locator('#screen').boundingBox();
  const label = { left: (start.x - 40) / box.width, right: (start.x + 40) / box.width,
    top: (start.y - 12) / box.height, bottom: (start.y + 12) / box.height };
  const blue = countPixels(picture, label, (r, g, b) => b > r + 40 && b < 200);
  const white = countPixels(picture, label, (r, g, b) => r > 220 && g > 220 && b > 220);
  assert.ok(blue > 100 && white > 100, `the label's glyphs on the button (blue ${blue}, white ${white})`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('taps of a finger go through the opening to the first free look', async () => {
  const page = await openPage(await shared.browser.fresh(), shared.site.url);
  await started(page);
  await waitForTarget(page, 'ui/StartButton');
  const tap = async (name) => {
    const at = await targetOnPage(page, name);
    await page.touchscreen.tap(at.x, at.y);
  };
  await tap('ui/StartButton');
  await waitForAnswer(page, 'state', (a) => a.state.scene === 'GameScene', 'the game scene');
  await waitForTarget(page, 'ui/NextButton');
  await waitForAnswer(page, 'state', (a) => a.state.dialogue.text === '……うっ、いたた。', 'the first line typed out');
  for (let i = 0; i < 12; ++i) {
    const { targets } = await command(page, 'targets');
    const next = targets.find((t) => t.name === 'ui/NextButton' || t.name === 'ui/ExplainCloseButton');
    if (!next) break;
    await tap(next.name);
    await page.waitForTimeout(400);
  }
  await waitForTarget(page, 'ui/TurnRight');
  const { state } = await command(page, 'state');
  assert.equal(state.camera.scene, 0);
  assert.equal(state.dialogue.open, false);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('an ending scenario plays through the page to its ending screen', async () => {
  const page = await openPage(await shared.browser.fresh());
  await page.goto(shared.site.url + '?control');
  await started(page);
  const played = await playScript(page, path.join(scenarios, 'bad1-cornice.txt'));
  assert.ok(played > 20);
  const { state } = await command(page, 'state');
  assert.ok(state.panels.includes('ending'));
  assert.equal(state.ending.title, '雪庇の踏み抜き');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('two fingers spreading in the zoomed item view make the item larger on screen', async () => {
  const page = await openPage(await shared.browser.fresh(), shared.site.url + '?control');
  await started(page);
  await playScript(page, path.join(scenarios, 'steps/opening.inc'));
  for (const line of ['tap ui/TurnLeft', 'advance 1.5', 'tap world/0/items/Knife', 'advance 1', 'tap ui/NextButton',
    'advance 0.5', 'tap ui/Slot/0', 'advance 0.3', 'tap ui/Slot/0', 'advance 1']) {
    assert.ok((await command(page, line)).ok, line);
  }
  // The knife's wooden handle, brown against the snow and the sky.
  const handle = (r, g, b) => r > 90 && r < 180 && g > 50 && g < r - 25 && b < g - 10;
  const whole = { left: 0, right: 1, top: 0.15, bottom: 0.65 };
  const before = countPixels(await canvasPixels(page), whole, handle);
  assert.ok(before > 2000, `the knife is shown (${before} handle pixels)`);

  const box = await page.locator('#screen').boundingBox();
  const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  await touch('touchStart', [[cx, cy - 10], [cx, cy + 10]]);
  await command(page, 'advance 0.1');
  for (let i = 1; i <= 10; ++i) {
    await touch('touchMove', [[cx, cy - 10 - i * 15], [cx, cy + 10 + i * 15]]);
    await command(page, 'advance 0.07');
  }
  await touch('touchEnd', []);
  await command(page, 'advance 0.5');
  const after = countPixels(await canvasPixels(page), whole, handle);
  assert.ok(after > before * 1.5, `the pinch enlarged the knife (${before} -> ${after} handle pixels)`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('sound starts at the first tap: the title music plays, and holds while the page is in the background', async () => {
  const page = await openPage(await shared.browser.fresh(), shared.site.url);
  await started(page);
  await waitForTarget(page, 'ui/StartButton');
  const audio = () => page.evaluate(() => yukiAudio.state());
  assert.equal((await audio()).context, 'none', 'no sound before the player has touched the page');
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * 0.1);
  const until = Date.now() + 30000;
  let now = await audio();
  while (!(now.context === 'running' && now.loops.some((l) => l.clip === 'title')) && Date.now() < until) {
    await page.waitForTimeout(200);
    now = await audio();
  }
  assert.equal(now.context, 'running');
  const title = now.loops.find((l) => l.clip === 'title');
  assert.ok(title && title.gain > 0, JSON.stringify(now));

  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await page.waitForTimeout(300);
  assert.equal((await command(page, 'state')).state.paused, true);
  assert.equal((await audio()).context, 'suspended');
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await page.waitForTimeout(300);
  assert.equal((await command(page, 'state')).state.paused, false);
  assert.equal((await audio()).context, 'running');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the loading screen fills its bar as the files come, and gives way to the title', async () => {
  const page = await openPage(await shared.browser.fresh());
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/yukiyama.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(shared.site.url);
  await page.waitForFunction(() => parseFloat(document.getElementById('progress').style.width) > 0, null, { timeout: 30000 });
  const width = await page.evaluate(() => parseFloat(document.getElementById('progress').style.width));
  assert.ok(width > 0 && width < 100, `part of the files are in (${width}%)`);
  assert.equal(await page.isVisible('#loading'), true);
  release();
  await started(page);
  assert.equal(await page.isVisible('#loading'), false);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a command line of megabytes is answered with an error, and the game goes on', async () => {
  const page = await openPage(await shared.browser.fresh(), shared.site.url + '?control');
  await started(page);
  for (const line of ['tap ' + 'x'.repeat(2 * 1024 * 1024), 'tap ' + '雪'.repeat(1024 * 1024), 'x'.repeat(8 * 1024 * 1024)]) {
    const answer = await command(page, line);
    assert.equal(answer.ok, false, `${line.length} characters`);
    assert.equal(typeof answer.error, 'string');
  }
  assert.equal(await page.evaluate(() => window.yukiPage.failed), null);
  assert.equal((await command(page, 'state')).state.scene, 'TitleScene');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// The page's pictures, sound and bonus mode all come from within: a play through an ending with sound
// on, then the bonus mode a survival opens (the survival written into the save's journal, since the
// page's puzzles are not seeded as the desktop's scripted plays are), breaks no rule of its policy.
test('a play with sound, an ending and bonus mode keeps inside the page\'s policy', async () => {
  const context = await shared.browser.fresh();
  await context.addInitScript(() => {
    window.yukiViolations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.yukiViolations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  const page = await openPage(context, shared.site.url + '?control');
  const refusals = [];
  page.on('console', (m) => { if (/Content Security Policy/i.test(m.text())) refusals.push(m.text()); });
  await started(page);
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * 0.1);
  await playScript(page, path.join(scenarios, 'bad1-cornice.txt'));
  assert.equal((await command(page, 'state')).state.ending.title, '雪庇の踏み抜き');
  assert.equal((await page.evaluate(() => yukiAudio.state())).context, 'running');
  await page.evaluate(() => window.yuki.saved());
  await page.evaluate(() => {
    const journal = JSON.parse(localStorage.getItem('yukiyama-journal'));
    const rows = JSON.parse(journal.rows).filter(([key]) => key !== 'SurvivedFlag' && key !== 'EndingFlagList');
    rows.push(['SurvivedFlag', 'bool', 'true'], ['EndingFlagList', 'bool_list', JSON.stringify(Array(10).fill(true))]);
    localStorage.setItem('yukiyama-journal', JSON.stringify({ number: journal.number + 1, rows: JSON.stringify(rows) }));
  });
  await page.reload();
  await started(page);
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * 0.1);
  for (const line of ['advance 1.1', 'tap ui/OmakeButton', 'advance 3', 'expect state bonus.notes == true',
    'tap ui/OmakeNextButton', 'advance 0.5', 'expect state bonus.page == 1', 'tap ui/OmakeTitleButton', 'advance 3']) {
    const answer = await command(page, line);
    assert.ok(answer.ok, `${line}: ${answer.error}`);
  }
  assert.equal((await command(page, 'state')).state.scene, 'TitleScene');
  assert.deepEqual(await page.evaluate(() => window.yukiViolations), []);
  assert.deepEqual(refusals, []);
  assert.deepEqual(page.errors, []);
  await context.close();
});
