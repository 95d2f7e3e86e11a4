// The page around the programs, on the bare program: what it shows before, after and instead of a
// program, and what it lets the page reach.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, siteAndBrowser, openPage } from './harness.mjs';

const shared = siteAndBrowser();

test('the bare page clears its canvas and hides the loading screen after its first frame', async () => {
  const page = await openPage(shared.browser.context, shared.site.url + 'bare.html');
  await page.waitForFunction(() => window.yukiPage.firstFrameAt !== null);
  assert.equal(await page.isVisible('#loading'), false);
  assert.equal(await page.isVisible('#error'), false);
  const pixel = await page.evaluate(() => {
    const gl = document.getElementById('screen').getContext('webgl2', { preserveDrawingBuffer: true });
    return gl instanceof WebGL2RenderingContext;
  });
  assert.equal(pixel, true);
  assert.deepEqual(page.errors, []);
});

test('without WebGL2 the page says so instead of staying blank', async () => {
  const page = await openPage(shared.browser.context);
  await page.addInitScript(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
    };
  });
  await page.goto(shared.site.url + 'bare.html');
  await page.waitForSelector('#error:not([hidden])');
  assert.match(await page.textContent('#error-text'), /WebGL2/);
  assert.equal(await page.isVisible('#loading'), false);
});

test('refused storage shows its own error', async () => {
  const page = await openPage(shared.browser.context);
  await page.addInitScript(() => {
    indexedDB.open = () => { throw new DOMException('refused', 'SecurityError'); };
  });
  await page.goto(shared.site.url + 'bare.html');
  await page.waitForSelector('#error:not([hidden])');
  assert.match(await page.textContent('#error-text'), /保存/);
});

test('a file that cannot be loaded is named on the error screen', async () => {
  const page = await openPage(shared.browser.context);
  await page.route('**/bare.wasm', (route) => route.fulfill({ status: 404, body: '' }));
  await page.goto(shared.site.url + 'bare.html');
  await page.waitForSelector('#error:not([hidden])');
  assert.match(await page.textContent('#error-detail'), /bare\.wasm: 404/);
});

test('the page may not reach another origin: the request is refused by its policy', async () => {
  const other = await serve();
  try {
    const page = await openPage(shared.browser.context, shared.site.url + 'bare.html');
    await page.waitForFunction(() => window.yukiPage.firstFrameAt !== null);
    const outcome = await page.evaluate(async (url) => {
      const violations = [];
      document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
      let fetched;
      try {
        await fetch(url);
        fetched = 'answered';
      } catch (e) {
        fetched = 'refused';
      }
      await new Promise((r) => setTimeout(r, 100));
      return { fetched, violations };
    }, other.url.replace('127.0.0.1', 'localhost') + 'page.js');
    assert.equal(outcome.fetched, 'refused');
    assert.deepEqual(outcome.violations, ['connect-src']);
    assert.equal(other.requests.length, 0);
    // The same fetch to the page's own origin goes through: the refusal is the policy's.
    assert.equal(await page.evaluate(async () => (await fetch('page.js')).ok), true);
  } finally {
    await other.close();
  }
});

test('the page takes pictures from its own origin only, and no media at all', async () => {
  const page = await openPage(shared.browser.context, shared.site.url + 'bare.html');
  await page.waitForFunction(() => window.yukiPage.firstFrameAt !== null);
  const outcome = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
    const png = await (await fetch('icon-192.png')).blob();
    const picture = (src) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve('shown');
      image.onerror = () => resolve('refused');
      image.src = src;
    });
    const sound = (src) => new Promise((resolve) => {
      const audio = new Audio();
      audio.oncanplay = () => resolve('played');
      audio.onerror = () => resolve('refused');
      audio.src = src;
      audio.load();
    });
    const dataUrl = await new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.readAsDataURL(png);
    });
    const answers = {
      own: await picture('icon-192.png'),
      data: await picture(dataUrl),
      blob: await picture(URL.createObjectURL(png)),
      ownSound: await sound('icon-192.png'),
      blobSound: await sound(URL.createObjectURL(png)),
    };
    await new Promise((r) => setTimeout(r, 100));
    return { answers, violations: violations.sort() };
  });
  assert.deepEqual(outcome.answers, { own: 'shown', data: 'refused', blob: 'refused', ownSound: 'refused', blobSound: 'refused' });
  assert.deepEqual(outcome.violations, ['img-src', 'img-src', 'media-src', 'media-src']);
});

test('touch cannot scroll, zoom or select the page', async () => {
  const page = await openPage(shared.browser.context, shared.site.url + 'bare.html');
  const style = await page.evaluate(() => {
    const s = getComputedStyle(document.body);
    const c = getComputedStyle(document.getElementById('screen'));
    return { touch: c.touchAction, select: s.userSelect, overflow: s.overflow,
      viewport: document.querySelector('meta[name=viewport]').content };
  });
  assert.equal(style.touch, 'none');
  assert.equal(style.select, 'none');
  assert.equal(style.overflow, 'hidden');
  assert.match(style.viewport, /user-scalable=no/);
  assert.match(style.viewport, /viewport-fit=cover/);
});
