// After the first visit the service worker has every file: the game starts with no server at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, openPage, siteDir } from './harness.mjs';
import { command, gameStarted, playScript, playState, resumedPlay } from './script.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// Resolves once a service worker controls the page.
function controlled(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
}

test('the game starts offline after its first visit', async () => {
  const site = await serve();
  const browser = await launch();
  try {
    const context = await browser.fresh();
    const page = await openPage(context, site.url);
    await page.waitForFunction(() => window.yukiPage.started, null, { timeout: 90000 });
    await controlled(page);
    await site.close();
    const before = site.requests.length;

    await page.reload();
    await page.waitForFunction(() => window.yukiPage.failed || window.yukiPage.firstFrameAt !== null, null, { timeout: 90000 });
    assert.equal(await page.evaluate(() => window.yukiPage.failed), null);
    assert.equal((await command(page, 'state')).state.scene, 'TitleScene');
    assert.equal(site.requests.length, before, 'nothing reached the server');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test('the manifest makes it an app: portrait, standalone, with our icons', async () => {
  const site = await serve();
  try {
    const manifest = await (await fetch(site.url + 'manifest.webmanifest')).json();
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    for (const icon of manifest.icons) {
      const response = await fetch(site.url + icon.src);
      assert.equal(response.status, 200, icon.src);
      const bytes = Buffer.from(await response.arrayBuffer());
      assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
      const [w, h] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
      assert.equal(`${w}x${h}`, icon.sizes);
    }
  } finally {
    await site.close();
  }
});

function unsignedLeb(n) {
  const bytes = [];
  do {
    let b = n & 0x7f;
    n >>>= 7;
    if (n) b |= 0x80;
    bytes.push(b);
  } while (n);
  return Buffer.from(bytes);
}

// The next build as a deploy brings it: the page's script and the program changed (a line of script, a
// custom section the program ignores), the site's lists and the worker's version written anew.
function nextBuild(mark) {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'yuki-next-build-'));
  cpSync(siteDir, dir, { recursive: true });
  appendFileSync(path.join(dir, 'page.js'), `\nwindow.yukiBuild = '${mark}';\n`);
  const name = Buffer.from(mark);
  const body = Buffer.concat([unsignedLeb(name.length), name, Buffer.from('2')]);
  const wasm = path.join(dir, 'yukiyama.wasm');
  writeFileSync(wasm, Buffer.concat([readFileSync(wasm), Buffer.from([0]), unsignedLeb(body.length), body]));
  execFileSync('python3', [path.join(root, 'tools/web/make-site.py'), dir, path.join(root, 'app/web/page/sw.js')]);
  return dir;
}

// The build the page runs: the mark its script sets, and whether the program it keeps carries the mark.
async function runningBuild(page, mark) {
  return page.evaluate(async (m) => {
    const bytes = await (await fetch('yukiyama.wasm')).arrayBuffer();
    const marked = WebAssembly.Module.customSections(await WebAssembly.compile(bytes), m).length === 1;
    return { script: window.yukiBuild || null, program: marked };
  }, mark);
}

test('a new build reaches the player at the next start, and the save opens in it; one found while playing is offered', async () => {
  const second = nextBuild('second');
  const third = nextBuild('third');
  const site = await serve();
  const browser = await launch();
  try {
    const context = await browser.fresh();
    const page = await openPage(context, site.url + '?control');
    await gameStarted(page);
    await controlled(page);
    await playScript(page, path.join(root, 'tests/scenarios/steps/opening.inc'));
    for (const line of ['tap ui/TurnLeft', 'advance 1.5']) assert.ok((await command(page, line)).ok, line);
    const played = await playState(page);
    await page.evaluate(() => window.yuki.saved());

    site.use(second);
    await page.reload();
    await gameStarted(page);
    assert.deepEqual(await runningBuild(page, 'second'), { script: 'second', program: true });
    assert.deepEqual(await resumedPlay(page), played, 'the save of the old version');

    // Deployed while the page plays: found when the page comes back to the front, offered with a button.
    site.use(third);
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await page.waitForSelector('#notice:not([hidden])', { timeout: 60000 });
    assert.equal(await page.textContent('#notice-text'), '新しい版があります');
    await Promise.all([page.waitForEvent('framenavigated'), page.click('#notice-button')]);
    await gameStarted(page);
    assert.deepEqual(await runningBuild(page, 'third'), { script: 'third', program: true });
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    await site.close();
    for (const dir of [second, third]) rmSync(dir, { recursive: true, force: true });
  }
});
