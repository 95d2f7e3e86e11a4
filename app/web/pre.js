// Runs inside the program's script before main: the save folder is IndexedDB's, brought into memory
// before the game opens it, and copied back after each commit and whenever the page is hidden or
// closed. An IndexedDB write finishes moments after the commit, too late for a reload or a closed tab
// right after it, so each commit is also written at once, whole, into a journal in localStorage (a
// synchronous write that the browser keeps as soon as it returns); a start whose journal is newer
// than the IndexedDB copy takes the journal's rows.
var yukiSave = (function () {
  var folder = '/save';
  var dbName = '/save', storeName = 'FILE_DATA', dbVersion = 21;
  // The number of the commit the copy in IndexedDB holds travels in the copy itself.
  var numberFile = '/save/copy-number';
  var journalKey = 'yukiyama-journal';
  var retrySeconds = 5;

  var committed = 0;  // commits made so far, counted across starts
  var copied = 0;     // the last commit known to be in IndexedDB
  var copying = false, again = false;
  var failure = null;
  var retry = null;
  var waiting = [];
  var db = null;

  function openDb(done) {
    if (db) return done(null, db);
    var request;
    try {
      request = indexedDB.open(dbName, dbVersion);
    } catch (e) {
      return done(e);
    }
    // The layout Emscripten's IDBFS reads at start-up.
    request.onupgradeneeded = function () {
      var store = request.result.objectStoreNames.contains(storeName)
        ? request.transaction.objectStore(storeName)
        : request.result.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      db = request.result;
      // Another version of the page upgrading the database: this connection steps aside.
      db.onversionchange = function () { db.close(); db = null; };
      done(null, db);
    };
    request.onerror = function (e) {
      e.preventDefault();
      done(request.error || new Error('IndexedDB could not be opened'));
    };
  }

  // Every file of the save folder, in one transaction: it finishes with all of them or none. An
  // error or an abort (a full quota aborts at the commit) ends it as a failure, so nothing stays
  // waiting for an answer that never comes.
  function copyOnce(done) {
    openDb(function (error, opened) {
      if (error) return done(error);
      var finished = false;
      function end(e) {
        if (finished) return;
        finished = true;
        if (e) db = null;
        done(e);
      }
      var transaction;
      try {
        transaction = opened.transaction([storeName], 'readwrite');
      } catch (e) {
        return end(e);
      }
      transaction.oncomplete = function () { end(null); };
      transaction.onabort = function () { end(transaction.error || new Error('the IndexedDB write was aborted')); };
      try {
        var store = transaction.objectStore(storeName);
        var kept = {};
        FS.readdir(folder).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = folder + '/' + name;
          var stat = FS.stat(path);
          if (!FS.isFile(stat.mode)) return;
          kept[path] = true;
          store.put({ timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) }, path);
        });
        // A file the game took away (a broken save set aside and removed) leaves the copy too.
        store.getAllKeys().onsuccess = function (e) {
          e.target.result.forEach(function (key) { if (!kept[key]) store.delete(key); });
        };
      } catch (e) {
        try { transaction.abort(); } catch (ignored) {}
        end(e);
      }
    });
  }

  function settle() {
    var error = failure;
    waiting.splice(0).forEach(function (w) { if (error) w.reject(error); else w.resolve(); });
  }

  function sync() {
    if (copying) {
      again = true;
      return;
    }
    clearTimeout(retry);
    retry = null;
    copying = true;
    var upTo = committed;
    try {
      FS.writeFile(numberFile, String(upTo));
    } catch (e) {
      // Without it the next start takes the journal, which holds the same rows.
    }
    copyOnce(function (error) {
      copying = false;
      if (error) {
        failure = error instanceof Error ? error : new Error(String(error));
        var said = failure.name + (failure.message ? ': ' + failure.message : '');
        console.warn('save: could not be written to IndexedDB: ' + said);
        yukiPage.notice('unsaved', said);
        // Written again at the next commit, or after a while if none comes.
        again = false;
        retry = setTimeout(sync, retrySeconds * 1000);
        settle();
        return;
      }
      copied = Math.max(copied, upTo);
      if (failure) yukiPage.clearNotice('unsaved');
      failure = null;
      if (again || copied < committed) {
        again = false;
        sync();
        return;
      }
      settle();
    });
  }

  function readJournal() {
    try {
      var text = localStorage.getItem(journalKey);
      var journal = text ? JSON.parse(text) : null;
      return journal && typeof journal.number === 'number' && typeof journal.rows === 'string' ? journal : null;
    } catch (e) {
      return null;
    }
  }

  return {
    // Called before main, once IndexedDB's copy is in the save folder: the journal's rows when they
    // are newer than that copy, for the game to take before it reads its save.
    startedFromCopy: function () {
      var number = 0;
      try {
        number = parseInt(FS.readFile(numberFile, { encoding: 'utf8' }), 10) || 0;
      } catch (e) {
        // A copy from before the journal, or no copy at all.
      }
      copied = committed = number;
      var journal = readJournal();
      if (!journal || journal.number <= number) return null;
      committed = journal.number;
      return journal.rows;
    },
    // Each commit, with every row the save then holds (JSON, from the game).
    committed: function (rows) {
      ++committed;
      try {
        localStorage.setItem(journalKey, JSON.stringify({ number: committed, rows: rows }));
      } catch (e) {
        // The IndexedDB copy still comes; only a reload in the next moments would miss this commit.
        console.warn('save: the journal could not be written: ' + e);
      }
      sync();
    },
    sync: sync,
    // Resolves once every save made so far is in IndexedDB; rejects with the error of a copy that
    // failed (it is tried again).
    flushed: function () {
      return new Promise(function (resolve, reject) {
        if (!copying && copied >= committed && !failure) {
          resolve();
          return;
        }
        waiting.push({ resolve: resolve, reject: reject });
        if (!copying) sync();
      });
    },
  };
})();

var yukiJournal = null;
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
    yukiJournal = yukiSave.startedFromCopy();
    removeRunDependency('yuki-save');
  });
});

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') yukiSave.sync();
});
window.addEventListener('pagehide', function () { yukiSave.sync(); });

window.yuki = {
  // The control protocol: the same commands as --control, answered with the same JSON. The line goes
  // through the heap: a long one would not fit on the program's stack.
  command: function (line) {
    if (!yukiPage.started) return Promise.reject(new Error('the game has not started'));
    var text = String(line);
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    if (!at) return Promise.resolve({ ok: false, error: 'the line is too long' });
    try {
      stringToUTF8(text, at, size);
      return Promise.resolve(JSON.parse(UTF8ToString(_yuki_command(at))));
    } finally {
      _free(at);
    }
  },
  saved: function () { return yukiSave.flushed(); },
};
