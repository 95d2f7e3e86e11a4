// After the first visit the service worker has every file: the game starts with no server at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openPage } from './harness.mjs';
import { command } from './script.mjs';

test('the game starts offline after its first visit', async () => {
  const site = await serve();
  const browser = await launch();
  try {
    const context = await browser.fresh();
    const page = await openPage(context, site.url);
    await page.waitForFunction(() => window.yukiPage.started, null, { timeout: 90000 });
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
      }
    });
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
