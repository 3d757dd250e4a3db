// Library functions the page's module must carry although no C code calls them by name: SDL's
// audio reaches these two from its own JavaScript.
mergeInto(LibraryManager.library, {
  kariera_sdl_audio__deps: ['$autoResumeAudioContext', '$dynCall'],
  kariera_sdl_audio: function () {},
});
