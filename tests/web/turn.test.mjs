// A phone held sideways: its column would be too narrow to use, so the page asks for the phone to be
// turned and holds the game; turned upright, the game goes on. A desktop window keeps its column.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { siteAndBrowser, openPage } from './harness.mjs';
import { command } from './script.mjs';

const shared = siteAndBrowser();
const landscape = { width: 844, height: 390 };
const portrait = { width: 390, height: 844 };

async function openGame(options) {
  const context = await shared.browser.context.browser().newContext(options);
  const page = await openPage(context, shared.site.url);
  await page.waitForFunction(() => window.yukiPage.failed || (window.yukiPage.started && window.yukiPage.firstFrameAt !== null),
    null, { timeout: 90000 });
  assert.equal(await page.evaluate(() => window.yukiPage.failed), null);
  return page;
}

async function paused(page) {
  return (await command(page, 'state')).state.paused;
}

async function waitForPaused(page, wanted) {
  await page.waitForFunction(async (w) => (await window.yuki.command('state')).state.paused === w, wanted,
    { timeout: 10000 });
}

test('a phone held sideways shows the card and holds the game until it is turned upright', async () => {
  const page = await openGame({ viewport: landscape, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  assert.equal(await page.isVisible('#turn'), true);
  assert.equal(await page.textContent('#turn-text'), '縦向きでお遊びください');
  assert.equal(await page.isVisible('#turn svg'), true, 'the turning phone');
  await waitForPaused(page, true);
  // Held for as long as the phone lies.
  await page.waitForTimeout(1500);
  assert.equal(await paused(page), true);

  await page.setViewportSize(portrait);
  await waitForPaused(page, false);
  await page.waitForSelector('#turn', { state: 'hidden', timeout: 5000 });
  await page.waitForFunction(async () => (await window.yuki.command('targets')).targets
    .some((t) => t.name === 'ui/StartButton'), null, { timeout: 10000 });

  await page.setViewportSize(landscape);
  await waitForPaused(page, true);
  await page.waitForSelector('#turn', { state: 'visible', timeout: 5000 });
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a desktop window of the same shape keeps the column and plays on', async () => {
  const page = await openGame({ viewport: landscape, deviceScaleFactor: 1, isMobile: false, hasTouch: false });
  assert.equal(await page.isVisible('#turn'), false);
  await page.waitForFunction(async () => (await window.yuki.command('targets')).targets
    .some((t) => t.name === 'ui/StartButton'), null, { timeout: 10000 });
  assert.equal(await paused(page), false);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
