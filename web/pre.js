// Runs in the page before the game starts: the page's options, the save folder kept in the
// browser's IndexedDB, and its flush after each save.
Module.arguments = Module.arguments || [];
(function () {
  // ?seed=7&lang=en&scene=LobbyScene start the game as the same options do on the desktop.
  var query = new URLSearchParams(window.location.search);
  ['seed', 'lang', 'scene', 'tier', 'ads'].forEach(function (name) {
    if (query.has(name)) Module.arguments.push('--' + name, query.get(name));
  });
})();

// SDL keeps a browser page's per-user data under /libsdl; that folder lives in IndexedDB, read
// in whole before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('taixiu-save');
  FS.syncfs(true, function (error) {
    if (error) console.error('taixiu: error: the save cannot be read from the browser: ' + error);
    removeRunDependency('taixiu-save');
  });
});

// The game calls this after every completed save. One flush runs at a time, and a save made
// during it is flushed after it; each flush writes the folder's changes in one IndexedDB
// transaction, so that the browser keeps either the save before or the one after.
Module.taixiuSave = { running: false, again: false, flushed: 0, failed: 0 };
Module.taixiuFlushSave = function () {
  var state = Module.taixiuSave;
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  FS.syncfs(false, function (error) {
    state.running = false;
    if (error) {
      state.failed++;
      console.error('taixiu: error: the save cannot be kept in the browser: ' + error);
    } else {
      state.flushed++;
    }
    if (state.again) {
      state.again = false;
      Module.taixiuFlushSave();
    }
  });
};

