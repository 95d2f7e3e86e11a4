// What the browser tests share: a static server for build/web on 127.0.0.1 and headless Chromium
// (Debian's, or YUKI_CHROMIUM) driven by playwright-core, in a phone-sized touch viewport.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.YUKI_SITE_DIR || path.resolve(here, '../../build/web');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.data': 'application/octet-stream',
};

// Serves the folder; `requests` records every path asked for, `use(other)` serves another folder from
// the same address (a new build deployed), `close()` takes the server away.
export async function serve(dir = siteDir) {
  const requests = [];
  let root = dir;
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    const name = url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname;
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    port,
    requests,
    use: (other) => { root = other; },
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

function chromiumPath() {
  if (process.env.YUKI_CHROMIUM) return process.env.YUKI_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// This machine's network is closed: Chromium's own background connections are turned off.
const quiet = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

// A browser with a profile folder of its own (kept for a restart when `userDataDir` is given).
export async function launch(userDataDir) {
  const options = { executablePath: chromiumPath(), headless: true, args: quiet };
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  if (userDataDir) {
    const context = await chromium.launchPersistentContext(userDataDir, { ...options, ...phone });
    return { context, close: () => context.close() };
  }
  const browser = await chromium.launch(options);
  const context = await browser.newContext(phone);
  // A context of its own for each test: its own storage, its own service workers.
  const fresh = () => browser.newContext(phone);
  return { browser, context, fresh, close: () => browser.close() };
}

// A page that records every console error and page fault, for the "no console error" checks.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  if (url) await page.goto(url);
  return page;
}

// The share of a PNG screenshot's bytes that differ from its first pixel's: 0 for a blank screen.
export function screenshotVariety(page) {
  return page.evaluate(async () => {
    const canvas = document.getElementById('screen');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const c = copy.getContext('2d');
    c.drawImage(canvas, 0, 0);
    const { data } = c.getImageData(0, 0, copy.width, copy.height);
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4 * 37) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return colours.size;
  });
}

// For a test file: the server and the browser, started before its tests and ended after them.
export function siteAndBrowser() {
  const shared = {};
  before(async () => {
    shared.site = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser.close();
    await shared.site.close();
  });
  return shared;
}
