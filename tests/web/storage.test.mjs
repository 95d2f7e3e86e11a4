// The save in the browser when things go wrong: the page reloaded, the tab or the browser closed right
// after a step, a storage quota too small for the save, and a second tab on the same save.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, openPage } from './harness.mjs';
import { playScript, command, gameStarted as started, playState as played, resumedPlay as resume } from './script.mjs';

const scenarios = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../scenarios');

async function run(page, lines) {
  for (const line of lines) assert.ok((await command(page, line)).ok, line);
}

// One committed step: a turn saves the camera's new direction.
async function step(page) {
  await run(page, ['tap ui/TurnLeft', 'advance 1.5']);
  return played(page);
}

// Whether `yuki.saved()` settled, and how: it must never be left waiting.
function savedOutcome(page) {
  return page.evaluate(() => window.yuki.saved().then(() => 'resolved', (e) => 'rejected: ' + e.name));
}

test('the last step survives a reload, leaving the page, closing the tab and closing the browser, 12 times each', async (t) => {
  const site = await serve();
  const profile = mkdtempSync(path.join(os.tmpdir(), 'yuki-profile-'));
  const url = site.url + '?control';
  let browser = await launch(profile);
  try {
    let page = await openPage(browser.context, url);
    await started(page);
    await playScript(page, path.join(scenarios, 'steps/opening.inc'));
    // Each way of going away, right after the step's command has answered, then the page again.
    const away = {
      reload: async () => {
        await page.reload();
      },
      leave: async () => {
        await page.goto('about:blank');
        await page.goto(url);
      },
      'close the tab': async () => {
        await page.close();
        page = await openPage(browser.context, url);
      },
      'close the browser': async () => {
        await browser.close();
        browser = await launch(profile);
        page = await openPage(browser.context, url);
      },
    };
    const lost = Object.fromEntries(Object.keys(away).map((k) => [k, 0]));
    let rounds = 0;
    for (let i = 0; i < 12; ++i) {
      for (const [kind, go] of Object.entries(away)) {
        const expected = await step(page);
        await go();
        await started(page);
        const resumed = await resume(page);
        ++rounds;
        try {
          assert.deepEqual(resumed, expected);
        } catch {
          ++lost[kind];
        }
      }
    }
    t.diagnostic(`steps lost of 12 each: ${JSON.stringify(lost)} (${rounds} rounds)`);
    assert.deepEqual(lost, { reload: 0, leave: 0, 'close the tab': 0, 'close the browser': 0 });
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
    await site.close();
  }
});

// A `saved()` left waiting fails the test at its time limit instead of holding the run.
test('a storage quota too small for the save is said over the game, which goes on and keeps its steps', { timeout: 180000 }, async () => {
  const site = await serve();
  const browser = await launch();
  try {
    const context = await browser.fresh();
    const page = await openPage(context);
    const cdp = await context.newCDPSession(page);
    const origin = site.url.replace(/\/$/, '');
    await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 20 * 1024 });
    await page.goto(site.url + '?control');
    await started(page);
    await playScript(page, path.join(scenarios, 'steps/opening.inc'));
    let expected = await step(page);
    assert.match(await savedOutcome(page), /^rejected: QuotaExceededError/);
    await page.waitForSelector('#notice:not([hidden])');
    assert.match(await page.textContent('#notice-text'), /進み具合を残せません/);
    assert.equal(await page.evaluate(() => window.yukiPage.failed), null);
    // The game goes on under the notice, and a reload starts from the last step, not a new day.
    expected = await step(page);
    await page.reload();
    await started(page);
    assert.deepEqual(await resume(page), expected);

    // Room again: the next commit's copy goes through, and the notice goes.
    await cdp.send('Storage.overrideQuotaForOrigin', { origin });
    expected = await step(page);
    assert.equal(await savedOutcome(page), 'resolved');
    assert.equal(await page.isVisible('#notice'), false);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await started(page);
    assert.deepEqual(await resume(page), expected, 'from IndexedDB alone');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    await site.close();
  }
});

test('a second tab on the same save says the game is open in another, and starts once that one is closed', async () => {
  const site = await serve();
  const browser = await launch();
  try {
    const context = await browser.fresh();
    const first = await openPage(context, site.url + '?control');
    await started(first);
    await playScript(first, path.join(scenarios, 'steps/opening.inc'));
    const expected = await step(first);

    const second = await openPage(context, site.url + '?control');
    await second.waitForSelector('#elsewhere:not([hidden])');
    assert.match(await second.textContent('#elsewhere'), /別のタブで開いています/);
    // No second copy of the game: its program was never loaded.
    assert.equal(await second.evaluate(() => typeof window.Module), 'undefined');
    assert.equal(await second.evaluate(() => window.yukiPage.started), false);

    await first.close();
    await started(second);
    assert.equal(await second.isVisible('#elsewhere'), false);
    assert.deepEqual(await resume(second), expected);
    assert.deepEqual(second.errors, []);
  } finally {
    await browser.close();
    await site.close();
  }
});
