// The driver under node sees the environment it was started with (the player's name, the adverts'
// settings), as the desktop program does.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of Object.keys(process.env)) ENV[name] = process.env[name];
});
