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
    // Called when a copy of the saved game to the browser's storage ended.
    onPersisted: (error) => emit('kariera-persisted', { error: error ? String(error) : null }),
  };
  window.addEventListener('error', (event) => {
    if (!window.kariera || !window.kariera.started) fail(event.message || 'the game could not start');
  });
  window.kariera = { started: false, dataDir, env: {} };
  window.Module.kariera = window.kariera;

  // The player's name, for the games profile: asked on the first visit, then kept in the page's
  // settings. The game starts once it is known.
  const nameKey = 'kariera.playerName';
  function storedName() {
    try {
      return window.localStorage.getItem(nameKey);
    } catch (e) {
      return null;
    }
  }
  function askName(done) {
    const form = document.getElementById('kariera-name');
    const input = document.getElementById('kariera-name-input');
    form.hidden = false;
    input.focus();
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      const name = input.value.trim() || 'Player';
      try {
        window.localStorage.setItem(nameKey, name);
      } catch (e) {
        // Storage refused: the name holds for this visit only.
      }
      form.hidden = true;
      done(name);
    }, { once: true });
  }
  window.Module.preRun.push(() => {
    const name = storedName();
    if (name) {
      window.kariera.env.KARIERA_PLAYER_NAME = name;
      return;
    }
    addRunDependency('kariera-name');
    const ask = () => askName((given) => {
      window.kariera.env.KARIERA_PLAYER_NAME = given;
      // The module reads the environment only when main starts, after this dependency.
      if (typeof ENV === 'object') ENV.KARIERA_PLAYER_NAME = given;
      removeRunDependency('kariera-name');
    });
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', ask);
    else ask();
  });

  // The phone keyboard: a hidden field of the page takes the typing while a field of the game has
  // the focus; its text is mirrored into that field, and Enter confirms.
  const keyboard = document.getElementById('kariera-keyboard');
  window.Module.onKeyboard = (show, text) => {
    if (show) {
      keyboard.value = text;
      keyboard.focus({ preventScroll: true });
    } else if (document.activeElement === keyboard) {
      keyboard.blur();
      canvas.focus({ preventScroll: true });
    }
  };
  keyboard.addEventListener('input', () => {
    keyboard.value = Module.ccall('kariera_keyboard_text', 'string', ['string'], [keyboard.value]);
  });
  keyboard.addEventListener('keydown', (event) => {
    event.stopPropagation();
    if (event.key === 'Enter') {
      event.preventDefault();
      Module.ccall('kariera_keyboard_enter', null, [], []);
    }
  });
  keyboard.addEventListener('keyup', (event) => event.stopPropagation());
  keyboard.addEventListener('keypress', (event) => event.stopPropagation());

  // Input brings an idle game back to full frame rate at once; a hidden page runs no frames.
  const wake = () => window.kariera.started && Module._kariera_wake && Module._kariera_wake();
  for (const type of ['pointerdown', 'pointermove', 'touchstart', 'keydown', 'wheel']) {
    window.addEventListener(type, wake, { passive: true, capture: true });
  }
  document.addEventListener('visibilitychange', () => {
    if (window.kariera.started && Module._kariera_visible) Module._kariera_visible(document.hidden ? 0 : 1);
  });

  // The canvas follows the viewport; SDL reads its CSS size and the pixel ratio on resize.
  const resized = () => window.dispatchEvent(new Event('resize'));
  if (window.screen && window.screen.orientation) window.screen.orientation.addEventListener('change', resized);

  window.Module.onRuntimeInitialized = () => {
    window.kariera.started = true;
  };
  // The tests' door to the running game (see the game's page test hook).
  window.kariera.ask = (request) => Module.ccall('kariera_test_hook', 'string', ['string'], [request]);
})();
