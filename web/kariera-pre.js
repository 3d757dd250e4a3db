// Runs inside the page's module before main: the assets' folder, the player's name and the saved
// game's folder on the browser's storage, read in whole before the game starts. Copying back
// happens only when the game asks (after a committed save), through Module.kariera_persist.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['KARIERA_ASSETS'] = '/assets';
  const env = (Module['kariera'] && Module['kariera'].env) || {};
  for (const name of Object.keys(env)) ENV[name] = env[name];
  const dataDir = (Module['kariera'] && Module['kariera'].dataDir) || '/data';
  FS.mkdir(dataDir);
  try {
    FS.mount(IDBFS, {}, dataDir);
  } catch (e) {
    Module['kariera_storage'] = 'refused';
    return;
  }
  addRunDependency('kariera-store');
  FS.syncfs(true, function (error) {
    Module['kariera_storage'] = error ? 'refused' : 'ok';
    if (error) console.warn('kariera: the saved game cannot be read from the browser: ' + error);
    removeRunDependency('kariera-store');
  });
});

// One copy to the browser's storage at a time; a request during a copy makes one more after it.
(function () {
  let copying = false;
  let again = false;
  let waiters = [];
  function copy() {
    copying = true;
    again = false;
    const done = waiters;
    waiters = [];
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        Module['kariera_storage'] = 'refused';
        console.warn('kariera: the saved game cannot be written to the browser: ' + error);
      }
      done.forEach(function (f) { f(error || null); });
      if (again) copy();
      else if (Module['onPersisted']) Module['onPersisted'](error || null);
    });
  }
  Module['kariera_persist'] = function (callback) {
    if (callback) waiters.push(callback);
    if (copying) {
      again = true;
      return;
    }
    copy();
  };
})();
