// Runs inside the program's script before main: the save folder is IndexedDB's, brought into memory
// before the game opens it, and copied back after each commit and whenever the page is hidden or
// closed. A save is safe once its copy has finished.
var yukiSave = (function () {
  var syncing = false, again = false;
  var listeners = [];
  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('save: could not be written to IndexedDB: ' + error);
      if (again) {
        again = false;
        sync();
        return;
      }
      listeners.splice(0).forEach(function (f) { f(); });
    });
  }
  return {
    sync: sync,
    // Resolves once every save made so far is in IndexedDB.
    flushed: function () {
      return new Promise(function (resolve) {
        if (!syncing) {
          resolve();
          return;
        }
        listeners.push(resolve);
      });
    },
  };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('yuki-save');
  FS.syncfs(true, function (error) {
    if (error) {
      yukiPage.fail('storage', String(error));
      return;
    }
    removeRunDependency('yuki-save');
  });
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') yukiSave.sync();
});
window.addEventListener('pagehide', function () { yukiSave.sync(); });

window.yuki = {
  // The control protocol: the same commands as --control, answered with the same JSON.
  command: function (line) {
    if (!yukiPage.started) return Promise.reject(new Error('the game has not started'));
    return Promise.resolve(JSON.parse(ccall('yuki_command', 'string', ['string'], [line])));
  },
  saved: function () { return yukiSave.flushed(); },
};
