// Every scenario of tests/scenarios, played by the WebAssembly driver under node through the same
// runner as the desktop's scenario tests (RunScenario.cmake: a fresh folder, seed 12345, the output
// byte for byte, the .error and .analytics files). The driver has no window, so, as in the desktop
// build without SDL, a scenario that takes screenshots gives way to the one that shows how a
// screenshot line fails there.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const scenarios = path.join(root, 'tests', 'scenarios');
const core = path.join(root, 'build-web', 'core');

function scripts() {
  const names = fs.readdirSync(scenarios).filter((f) => f.endsWith('.script')).sort();
  const kept = names
    .map((f) => path.join(scenarios, f))
    .filter((file) => !/^[ \t]*screenshot[ \t]/m.test(fs.readFileSync(file, 'utf8')));
  kept.push(path.join(scenarios, 'without_sdl', 'fail_screenshot.script'));
  return kept;
}

function program(script) {
  const name = path.basename(script, '.script');
  return path.join(core, /^(demo|fail)_/.test(name) ? 'kariera_demo.js' : 'kariera.js');
}

for (const script of scripts()) {
  const name = path.basename(script, '.script');
  test(`scenario ${name} under node`, () => {
    const run = spawnSync(
      'cmake',
      [`-DKARIERA=${process.execPath};${program(script)}`, `-DSCRIPT=${script}`, '-P',
        path.join(scenarios, 'RunScenario.cmake')],
      { encoding: 'utf8', env: { ...process.env, KARIERA_PLAYER_NAME: 'Tester' }, timeout: 300000 });
    assert.strictEqual(run.status, 0, run.stdout + run.stderr);
  });
}

test('the forty-year game replays and continues under node as on the desktop', () => {
  const script = path.join(scenarios, 'game_forty_years.script');
  const run = spawnSync(
    'cmake',
    [`-DKARIERA=${process.execPath};${program(script)}`, `-DSCRIPT=${script}`, '-P',
      path.join(scenarios, 'RunReplay.cmake')],
    { encoding: 'utf8', env: { ...process.env, KARIERA_PLAYER_NAME: 'Tester' }, timeout: 600000 });
  assert.strictEqual(run.status, 0, run.stdout + run.stderr);
});
