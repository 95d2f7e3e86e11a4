// Saves in the page: SQLite's file in IndexedDB, copied out after each commit. The play goes on from
// the same place after a reload and after the browser is closed and started again on its profile.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, openPage } from './harness.mjs';
import { playScript, command, gameStarted, playState, resumedPlay } from './script.mjs';

const scenarios = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../scenarios');

async function startedPage(context, url) {
  const page = await openPage(context, url);
  await gameStarted(page);
  return page;
}

test('a save survives a reload and a browser restart', async () => {
  const site = await serve();
  const profile = mkdtempSync(path.join(os.tmpdir(), 'yuki-profile-'));
  try {
    let browser = await launch(profile);
    let page = await startedPage(browser.context, site.url + '?control');
    await playScript(page, path.join(scenarios, 'steps/opening.inc'));
    for (const line of ['tap ui/TurnLeft', 'advance 1.5', 'tap world/0/items/Knife', 'advance 1', 'tap ui/NextButton',
      'advance 0.5', 'tap ui/TurnLeft', 'advance 1.5', 'tap world/0/move/1', 'advance 2']) {
      assert.ok((await command(page, line)).ok, line);
    }
    const played = await playState(page);
    assert.equal(played.inventory[0], 'Knife');
    assert.equal(played.camera.scene, 1);
    await page.evaluate(() => window.yuki.saved());

    await page.reload();
    await gameStarted(page);
    assert.deepEqual(await resumedPlay(page), played, 'after a reload');
    await page.evaluate(() => window.yuki.saved());
    assert.deepEqual(page.errors, []);
    await browser.close();

    browser = await launch(profile);
    page = await startedPage(browser.context, site.url + '?control');
    assert.deepEqual(await resumedPlay(page), played, 'after the browser was closed and started again');
    assert.deepEqual(page.errors, []);
    await browser.close();
  } finally {
    rmSync(profile, { recursive: true, force: true });
    await site.close();
  }
});
