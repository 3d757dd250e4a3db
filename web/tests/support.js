// Shared by the page's tests: a static server for build-web/dist on loopback, Debian's chromium
// found on PATH (or KARIERA_CHROMIUM), launched by playwright-core on a phone's viewport with a
// profile folder of the test's own, and the way a test taps an object of the game.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const root = path.resolve(__dirname, '..', '..');
const dist = path.join(root, 'build-web', 'dist');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// Serves `dir` on 127.0.0.1 (gzip when the client takes it, as a real server would); resolves to
// {url, close, served} where `served` counts the bytes sent.
function serve(dir = dist) {
  const stats = { bytes: 0 };
  // Compressed once at the start, as a server's precompressed copies would be.
  const zipped = new Map();
  if (fs.existsSync(dir)) {
    for (const name of fs.readdirSync(dir)) {
      const file = path.join(dir, name);
      if (fs.statSync(file).isFile()) zipped.set(file, zlib.gzipSync(fs.readFileSync(file)));
    }
  }
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.join(dir, decodeURIComponent(url.pathname));
    if (!file.startsWith(dir)) {
      res.writeHead(403).end();
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) {
        res.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        if (!zipped.has(file)) zipped.set(file, zlib.gzipSync(body));
        body = zipped.get(file);
        headers['Content-Encoding'] = 'gzip';
      }
      stats.bytes += body.length;
      res.writeHead(200, headers).end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)), stats });
    });
  });
}

function chromiumPath() {
  if (process.env.KARIERA_CHROMIUM) return process.env.KARIERA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// A browser on the phone's viewport with its profile in `profile` (a fresh folder when none).
async function launch(profile) {
  const { chromium } = require('playwright-core');
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'kariera-profile-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    // Chromium's sandbox cannot run as root; playwright then passes --no-sandbox itself.
    executablePath: chromiumPath(), headless: true, args: flags, chromiumSandbox: !isRoot, ...phone,
  });
  return { context, userDataDir };
}

// Opens the page and waits for its first frame; resolves to the page.
async function open(context, url) {
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.errors = errors;
  await page.addInitScript(() => {
    window.addEventListener('kariera-ready', () => { window.__karieraReady = performance.now(); });
    window.addEventListener('kariera-error', (e) => { window.__karieraError = e.detail.message; });
  });
  await page.goto(url);
  return page;
}

async function waitReady(page, timeout = 30000) {
  await page.waitForFunction(() => window.__karieraReady || window.__karieraError, null, { timeout });
  const error = await page.evaluate(() => window.__karieraError);
  if (error) throw new Error('the page failed: ' + error);
}

// The CSS point of a game object (its canvas centre through the letterbox), or null while hidden.
async function locate(page, objectPath) {
  return page.evaluate((p) => {
    const answer = window.kariera.ask('locate ' + p);
    if (!answer) return null;
    const [x, y] = answer.split(' ').map(Number);
    const box = document.getElementById('canvas').getBoundingClientRect();
    const scale = Math.min(box.width / 540, box.height / 960);
    const left = box.left + (box.width - 540 * scale) / 2;
    const top = box.top + (box.height - 960 * scale) / 2;
    return { x: left + x * scale, y: top + (960 - y) * scale };
  }, objectPath);
}

// Waits until the object is shown, then taps its centre with a finger.
async function tap(page, objectPath, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const at = await locate(page, objectPath);
    if (at) {
      await page.touchscreen.tap(at.x, at.y);
      return;
    }
    if (Date.now() > until) throw new Error(objectPath + ' was not shown');
    await page.waitForTimeout(100);
  }
}

async function ask(page, request) {
  const answer = await page.evaluate((r) => window.kariera.ask(r), request);
  if (answer.startsWith('error: ')) throw new Error(answer);
  return answer;
}

module.exports = { root, dist, serve, launch, open, waitReady, locate, tap, ask, chromiumPath };
