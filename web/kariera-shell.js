// The page's side of the game: starts the module with its arguments, mounts the saved game's
// folder on the browser's storage, and tells the page what happens through window events:
//   kariera-progress {loaded, total}  while the module and its data load
//   kariera-ready                     when the first frame is on the screen
//   kariera-error {message}           when WebAssembly is missing or the start fails
'use strict';

(function () {
  const dataDir = '/data';
  const emit = (name, detail) => window.dispatchEvent(new CustomEvent(name, { detail }));
  const fail = (message) => {
    console.error('kariera: ' + message);
    emit('kariera-error', { message: String(message) });
  };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    window.addEventListener('DOMContentLoaded', () => fail('this browser cannot run WebAssembly'));
    return;
  }

  const params = new URLSearchParams(window.location.search);
  const args = ['--data-dir', dataDir];
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.has('lang')) args.push('--lang', params.get('lang'));
  if (params.has('mute')) args.push('--mute');

  let totalDependencies = 0;
  const canvas = document.getElementById('canvas');

  window.Module = {
    canvas,
    arguments: args,
    preRun: [],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // "Downloading data... (loaded/total)" while the .data file comes in.
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) emit('kariera-progress', { loaded: Number(m[1]), total: Number(m[2]) });
    },
    monitorRunDependencies: (left) => {
      totalDependencies = Math.max(totalDependencies, left);
      emit('kariera-progress', { loaded: totalDependencies - left, total: totalDependencies });
    },
    onAbort: (what) => fail('the game stopped: ' + what),
    // Called by the game when its first frame is drawn.
    onFirstFrame: () => emit('kariera-ready', {}),
  };
  window.addEventListener('error', (event) => {
    if (!window.kariera || !window.kariera.started) fail(event.message || 'the game could not start');
  });
  window.kariera = { started: false, dataDir, env: {} };
  window.Module.kariera = window.kariera;
})();
