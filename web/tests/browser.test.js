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

// What the store keeps of a life: a continued game must hold these as they were at the year end.
const kept = (state) => ({
  money: state.money, worth: state.worth, gems: state.gems, statusId: state.statusId,
  startVozrast: state.startVozrast, currentVozrast: state.currentVozrast, startYear: state.startYear,
  currentYear: state.currentYear, difficulty: state.difficulty, bank: state.bank,
  buisnes: state.buisnes.checks, imush: state.imush.checks,
});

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
        // What the field's filter refuses (a letter in the age) does not stay in the page's field.
        await page.keyboard.type('3x0');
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
    const state = JSON.parse(await ask(page, 'dump state'));
    assert.strictEqual(state.startVozrast, 30, 'the typed age started the life');
    assert.strictEqual(state.difficulty, 3);
    assert.strictEqual(state.finance.reportsOpened > 0 || state.currentVozrast === 31, true, 'a year was played');
    assert.deepStrictEqual(state, nativeState());
    yearEndState = state;

    await page.reload();
    await waitReady(page);
    assert.strictEqual(await page.isHidden('#kariera-name'), true, 'the name is asked only once');
    assert.deepStrictEqual(kept(await continueLife(page)), kept(yearEndState));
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
    assert.deepStrictEqual(kept(await continueLife(page)), kept(yearEndState));
    const history = JSON.parse(await ask(page, 'dump history'));
    assert.strictEqual(history.length, 1, 'the first year\'s record is kept');
    assert.strictEqual(history[0].age, yearEndState.startVozrast, 'the record is of the year played at 30');
  } finally {
    await browser.context.close();
  }
});

test('storage the browser refuses is told like a disk that cannot be written', { skip: !chromiumPath() && 'no chromium on PATH' }, async () => {
  const notice = JSON.parse(fs.readFileSync(path.join(root, 'assets', 'lang', 'en.json'), 'utf8'))['Save.ReadOnlyNotice'];
  const browser = await launch();
  try {
    await browser.context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
      window.localStorage.setItem('kariera.playerName', 'Tester');
    });
    const page = await open(browser.context, `${server.url}?seed=${seed}&lang=en`);
    const logs = [];
    page.on('console', (m) => logs.push(m.text()));
    await waitReady(page);
    await tap(page, 'StartMenu/PanelNewGame/ButtonGo');
    await tap(page, 'AgeMenu/Card/Input');
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'kariera-keyboard');
    await page.keyboard.type('30');
    await page.keyboard.press('Enter');
    await tap(page, 'Windows/Main/NewGamePanel/Panel/ButtonNew');
    const said = await page.waitForFunction((text) => window.kariera.ask('dump screen').includes(text), notice,
      { timeout: 10000 }).then(() => true, () => false);
    assert.ok(said, 'the office says that this life will not be saved:\n' + (await ask(page, 'dump screen')) + logs.join('\n'));
    assert.deepStrictEqual(page.errors, []);
  } finally {
    await browser.context.close();
    fs.rmSync(browser.userDataDir, { recursive: true, force: true });
  }
});
