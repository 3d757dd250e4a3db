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
  // Storage the browser refuses (a private window, no room) is a disk that cannot be written: an
  // empty store in a folder nobody may write to, which the game opens for reading only and says
  // once that this life will not be saved.
  const refused = function (why) {
    Module['kariera_storage'] = 'refused';
    console.warn('kariera: the browser keeps no saved game (' + why + '): this life will not be saved');
    const store = dataDir + '/settings.sqlite';
    if (!FS.analyzePath(store).exists) FS.writeFile(store, new Uint8Array(0));
    FS.chmod(store, 292);    // r--r--r--
    FS.chmod(dataDir, 365);  // r-xr-xr-x
  };
  try {
    if (typeof indexedDB == 'undefined' || !indexedDB) throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, dataDir);
  } catch (e) {
    refused(e.message || e);
    return;
  }
  addRunDependency('kariera-store');
  FS.syncfs(true, function (error) {
    if (error) refused(error);
    else Module['kariera_storage'] = 'ok';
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
    if (Module['kariera_storage'] !== 'ok') return;
    if (callback) waiters.push(callback);
    if (copying) {
      again = true;
      return;
    }
    copy();
  };
})();
