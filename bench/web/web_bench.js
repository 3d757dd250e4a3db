#!/usr/bin/env node
// The browser build's figures (they never fail anything; a crash or a page that does not start
// does): the gzipped size of the .wasm and of everything served; load to first frame over
// loopback, cold (a fresh profile) and warm (the same profile again); the page's main-thread CPU
// and its frames per second while the prize wheel spins, and its CPU idle in the office.
//
//   node bench/web/web_bench.js [--smoke]     --smoke: sizes and one cold load only
// Needs build-web/dist (scripts/web.sh) and web/node_modules (npm ci in web/).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const support = require(path.join(__dirname, '..', '..', 'web', 'tests', 'support.js'));

const smoke = process.argv.includes('--smoke');
const mb = (bytes) => (bytes / 1048576).toFixed(2) + ' MB';

function sizes() {
  let total = 0;
  let wasm = 0;
  const files = [];
  (function walk(dir) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (!/\.(gz|br)$/.test(entry.name)) files.push(file);
    }
  })(support.dist);
  for (const file of files) {
    const gz = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
    total += gz;
    if (file.endsWith('.wasm')) wasm = gz;
    console.log(`  ${path.relative(support.dist, file)}: ${mb(fs.statSync(file).size)}, gzipped ${mb(gz)}`);
  }
  console.log(`size: kariera.wasm gzipped ${mb(wasm)} (goal 1.50 MB); everything served gzipped ${mb(total)} (goal 2.50 MB)`);
}

async function firstFrame(context, url) {
  const page = await support.open(context, url);
  await support.waitReady(page);
  return { page, ms: await page.evaluate(() => window.__karieraReady) };
}

// The share of one core the page's main thread was busy over `ms`, and its animation frames.
async function measure(page, ms, countFrames) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const get = (name) => metrics.find((m) => m.name === name).value;
    return { busy: get('TaskDuration'), at: get('Timestamp') };
  };
  // Counting animation frames costs the page a callback each: the idle figure goes without.
  const frames = !countFrames ? page.waitForTimeout(ms).then(() => 0) : page.evaluate((span) => new Promise((resolve) => {
    let count = 0;
    const end = performance.now() + span;
    const tick = (now) => (now < end ? (count++, requestAnimationFrame(tick)) : resolve(count));
    requestAnimationFrame(tick);
  }), ms);
  const start = await metric();
  const count = await frames;
  const stop = await metric();
  const seconds = stop.at - start.at;
  return { cpu: (100 * (stop.busy - start.busy)) / seconds, fps: count / (ms / 1000) };
}

async function main() {
  sizes();
  const server = await support.serve();
  const { context, userDataDir } = await support.launch();
  await context.addInitScript(() => window.localStorage.setItem('kariera.playerName', 'Bench'));
  try {
    const cold = await firstFrame(context, `${server.url}?seed=7`);
    console.log(`first frame, cold: ${cold.ms.toFixed(0)} ms after navigation (goal 400 ms)`);
    if (smoke) return;
    const warm = await firstFrame(context, `${server.url}?seed=7`);
    console.log(`first frame, warm: ${warm.ms.toFixed(0)} ms after navigation`);
    const page = warm.page;
    await support.tap(page, 'StartMenu/PanelNewGame/ButtonGo');
    await support.tap(page, 'AgeMenu/Card/Input');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'kariera-keyboard');
    await page.keyboard.type('30');
    await page.keyboard.press('Enter');
    await support.tap(page, 'Windows/Main/NewGamePanel/Panel/ButtonNew');
    await page.waitForTimeout(2000);
    const idle = await measure(page, 5000, false);
    console.log(`office, idle: ${idle.cpu.toFixed(2)} % of a core (goal 1 %)`);
    await support.tap(page, 'Windows/Main/Grid/Btn08');
    const wheel = await measure(page, 1800, true);
    console.log(`wheel spinning: ${wheel.cpu.toFixed(1)} % of a core, ${wheel.fps.toFixed(1)} frames a second (goal 60)`);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
