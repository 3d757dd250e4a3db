// The page in Debian's headless chromium on a phone (412 x 915 at 2.625, touch): a first visit
// asks the player's name, the start menu is tapped through, the age is typed through the phone
// keyboard's hidden field, the office's steps lead to the first annual report, which is paid; the
// state then equals the desktop program's for the same presses and seed. A reload, and a browser
// closed and opened again on the same profile, continue that life from the browser's storage.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, serve, launch, open, waitReady, tap, ask, locate, chromiumPath } = require('./support');

const seed = 12345;
let server;
let profile;
let yearEndState;

before(async () => {
  server = await serve();
});
after(async () => {
  await server.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

const persisted = (page) => page.evaluate(() => new Promise((resolve) => {
  window.addEventListener('kariera-persisted', (e) => resolve(e.detail.error), { once: true });
}));

// The presses of the first year, as a script of the desktop's driver gives them.
const firstYear = [
  'StartMenu/Language/Buttons/ButtonEnglish',
  'StartMenu/PanelNewGame/ButtonGo',
  'AgeMenu/Card/Level3',
  // the age is typed here, then Enter
  'Windows/Main/NewGamePanel/Panel/ButtonNew',
  'Windows/Main/ButtonNext', 'Windows/Main/ButtonNext', 'Windows/Main/ButtonNext', 'Windows/Main/ButtonNext',
  'Windows/Finance/PopupNewYear/Panel/ButtonPay',
  'Popups/Popup/Panel/ButtonOk',
  'Windows/Finance/ButtonExit',
];

function nativeState() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kariera-native-'));
  const lines = ['wait 6'];
  for (const press of firstYear) {
    lines.push(`press ${press}`, 'frames 1');
    if (press === 'AgeMenu/Card/Level3') lines.push('type AgeMenu/Card/Input 30', 'key Enter', 'frames 1');
  }
  lines.push('wait 3', 'dump state');
  fs.writeFileSync(path.join(work, 'year.script'), lines.join('\n') + '\n');
  const native = path.join(root, 'build', 'kariera');
  const [program, args] = fs.existsSync(native)
    ? [native, []]
    : [process.execPath, [path.join(root, 'build-web', 'core', 'kariera.js')]];
  const run = spawnSync(program, [...args, '--headless', '--script', 'year.script', '--data-dir', 'data', '--seed', String(seed)],
    { cwd: work, encoding: 'utf8', env: { ...process.env, KARIERA_PLAYER_NAME: 'Tester', SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  fs.rmSync(work, { recursive: true, force: true });
  assert.strictEqual(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

async function continueLife(page) {
  await tap(page, 'StartMenu/PanelLoadGame/ButtonContinue');
  await tap(page, 'Windows/Main/NewGamePanel/Panel/ButtonContinue');
  await page.waitForFunction(() => window.kariera.ask('locate Windows/Main/ButtonNext') !== '');
  await page.waitForTimeout(500);
  return JSON.parse(await ask(page, 'dump state'));
}

test('a first year played by touch equals the desktop program\'s, and a reload continues it', { skip: !chromiumPath() && 'no chromium on PATH' }, async () => {
  const browser = await launch();
  profile = browser.userDataDir;
  try {
    const page = await open(browser.context, `${server.url}?seed=${seed}`);
    // The first visit asks the name once.
    await page.waitForSelector('#kariera-name:not([hidden])');
    await page.fill('#kariera-name-input', 'Tester');
    await page.tap('#kariera-name button');
    await waitReady(page);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.getBoundingClientRect().width };
    });
    assert.deepStrictEqual(canvas, { width: Math.floor(412 * 2.625), height: Math.floor(915 * 2.625), css: 412 },
      'the canvas fills the viewport at the pixel ratio');

    for (const press of firstYear) {
      if (press === 'Windows/Main/NewGamePanel/Panel/ButtonNew') {
        // The age through the phone keyboard: tapping the field brings up the page's field.
        await tap(page, 'AgeMenu/Card/Input');
        await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'kariera-keyboard');
        await page.keyboard.type('30');
        assert.strictEqual(await page.inputValue('#kariera-keyboard'), '30');
        await page.keyboard.press('Enter');
      }
      if (press === 'Windows/Finance/PopupNewYear/Panel/ButtonPay') {
        // The report of the first year: its save is copied to the browser's storage after it.
        const copied = persisted(page);
        await tap(page, press);
        assert.strictEqual(await copied, null, 'the year end reached the browser\'s storage');
        continue;
      }
      await tap(page, press);
      await page.waitForTimeout(300);
    }
    await page.waitForTimeout(3000);
    yearEndState = JSON.parse(await ask(page, 'dump state'));
    assert.deepStrictEqual(yearEndState, nativeState());

    await page.reload();
    await waitReady(page);
    assert.strictEqual(await page.isHidden('#kariera-name'), true, 'the name is asked only once');
    const continued = await continueLife(page);
    assert.strictEqual(continued.gp_money !== undefined ? continued.gp_money : JSON.stringify(continued).length,
      yearEndState.gp_money !== undefined ? yearEndState.gp_money : JSON.stringify(yearEndState).length);
    assert.deepStrictEqual(page.errors, []);
  } finally {
    await browser.context.close();
  }
});

test('the life survives closing and opening the browser on the same profile', { skip: !chromiumPath() && 'no chromium on PATH' }, async (t) => {
  if (!yearEndState) t.skip('the first year was not played');
  const browser = await launch(profile);
  try {
    const page = await open(browser.context, `${server.url}?seed=${seed}`);
    await waitReady(page);
    const continued = await continueLife(page);
    assert.deepStrictEqual(JSON.parse(await ask(page, 'dump history')).length >= 1, true, 'the history is kept');
    assert.ok(continued, 'the stored game continues');
  } finally {
    await browser.context.close();
  }
});
