'use strict';
// The page around the wasm program: checks what the game needs, loads its files with a progress
// bar, shows what failed instead of a blank page, and keeps the game offline-ready.
(function () {
  const script = document.currentScript;
  const program = script.dataset.program;
  const $ = (id) => document.getElementById(id);

  const failures = {
    webgl2: ['この端末のブラウザーでは WebGL2 が使えないため、遊べません。', 'WebGL2 is not available in this browser.'],
    storage: ['ブラウザーが保存を許していないため、遊べません。', 'Storage (IndexedDB) was refused, so progress could not be kept.'],
    load: ['ファイルを読み込めませんでした。', 'A file of the game could not be loaded.'],
    crash: ['ゲームが止まりました。ページを読み込み直してください。', 'The game stopped.'],
  };

  // Said over the game, which goes on under them.
  const notices = {
    unsaved: ['ブラウザーが保存を許していないため、進み具合を残せません。', 'Storage (IndexedDB) refused the save, so progress could not be kept; it is tried again.'],
    update: ['新しい版があります', 'A new version of the game is ready.'],
  };

  const page = {
    failed: null,
    started: false,
    firstFrameAt: null,
    // The frame times (ms) a ?bench page reports, for bench/web.
    frameTimes: [],
    frameTime(ms) {
      page.frameTimes.push(ms);
    },
    // Called by the program once its game runs and takes commands.
    ready() {
      page.started = true;
    },
    fail(kind, detail) {
      if (page.failed) return;
      page.failed = kind;
      const [text, english] = failures[kind] || failures.crash;
      $('loading').hidden = true;
      $('screen').hidden = true;
      $('error-text').textContent = text;
      $('error-detail').textContent = english + (detail ? ' (' + detail + ')' : '');
      $('error').hidden = false;
    },
    // The notice of `kind` over the game (one at a time, the latest shown); `action` puts a button on it.
    notice(kind, detail, action) {
      const [text, english] = notices[kind];
      const box = $('notice');
      box.dataset.kind = kind;
      $('notice-text').textContent = text;
      $('notice-detail').textContent = english + (detail ? ' (' + detail + ')' : '');
      $('notice-button').hidden = !action;
      $('notice-button').onclick = action || null;
      box.hidden = false;
    },
    clearNotice(kind) {
      if ($('notice').dataset.kind === kind) $('notice').hidden = true;
    },
    // Called by the program after its first frame's draw: the frame is on screen by the next one.
    firstFrameDrawn() {
      requestAnimationFrame(() => {
        page.firstFrameAt = performance.now();
        performance.mark('first-frame');
        $('loading').hidden = true;
      });
    },
  };
  window.yukiPage = page;

  function webgl2Works() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  function storageWorks() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open('yukiyama-probe');
      } catch (e) {
        resolve(false);
        return;
      }
      request.onsuccess = () => {
        request.result.close();
        resolve(true);
      };
      request.onerror = () => resolve(false);
      request.onblocked = () => resolve(true);
    });
  }

  // One copy of the game on a save at a time: a second tab says where the game is open and waits,
  // and starts once the first has gone (a reload's old page lets go of the save moments later).
  function holdTheSave() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((granted) => {
      const hold = () => {
        $('elsewhere').hidden = true;
        $('loading').hidden = false;
        granted();
        return new Promise(() => {});
      };
      navigator.locks.request('yukiyama-save', { ifAvailable: true }, (lock) => {
        if (lock) return hold();
        $('loading').hidden = true;
        $('elsewhere').hidden = false;
        navigator.locks.request('yukiyama-save', hold);
        return undefined;
      });
    });
  }

  // The offline copy, and a new version taken at the start that finds it: its worker is waited for
  // and the page loaded again from it, so the files, the program and the page are all the new ones.
  // A version found while playing is offered with a button instead.
  async function keepOffline() {
    const workers = navigator.serviceWorker;
    const before = workers.controller;
    let controller = before;
    workers.addEventListener('controllerchange', () => {
      // The first visit's worker taking the page is no new version.
      if (controller && page.started) page.notice('update', '', () => location.reload());
      controller = workers.controller;
    });
    let registration;
    try {
      registration = await workers.register('sw.js', { updateViaCache: 'none' });
    } catch (e) {
      console.warn('offline copy unavailable: ' + e.message);
      return;
    }
    // While playing, a new version is looked for each time the page comes back to the front.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registration.update().catch(() => {});
    });
    if (!before) return;
    // Offline, or a server that does not answer soon: this start goes on with the copy it has.
    const asked = await Promise.race([registration.update().then(() => true, () => false),
      new Promise((resolve) => setTimeout(() => resolve(false), 5000))]);
    const next = asked && (registration.installing || registration.waiting);
    if (!next) return;
    $('loading-text').textContent = '新しい版を読み込み中…';
    const ready = await new Promise((resolve) => {
      const check = () => {
        if (next.state === 'activated') resolve(true);
        else if (next.state === 'redundant') resolve(false);
      };
      next.addEventListener('statechange', check);
      check();
    });
    if (ready) {
      location.reload();
      await new Promise(() => {});
    }
  }

  function setProgress(fraction) {
    $('progress').style.width = Math.round(Math.min(1, fraction) * 100) + '%';
  }

  // Fetches every file with one bar over their added sizes, as the build listed them.
  async function fetchAll(files) {
    const total = files.reduce((sum, f) => sum + f.size, 0) || 1;
    let done = 0;
    setProgress(0);
    return Promise.all(files.map(async (file) => {
      const response = await fetch(file.name);
      if (!response.ok) throw new Error(file.name + ': ' + response.status);
      const reader = response.body.getReader();
      const parts = [];
      for (;;) {
        const { done: end, value } = await reader.read();
        if (end) break;
        parts.push(value);
        done += value.length;
        setProgress(done / total);
      }
      return new Blob(parts).arrayBuffer();
    }));
  }

  async function start() {
    if (!webgl2Works()) return page.fail('webgl2');
    // The list of files comes while the storage is asked.
    const listed = fetch('build.json').then((r) => r.json()).catch(() => null);
    if (!(await storageWorks())) return page.fail('storage');
    if (program === 'yukiyama') {
      await holdTheSave();
      if ('serviceWorker' in navigator) await keepOffline();
    }
    const build = await listed;
    if (!build) return page.fail('load', 'build.json');
    const files = build.programs[program];
    let buffers;
    try {
      buffers = await fetchAll(files);
    } catch (e) {
      return page.fail('load', e.message);
    }
    const byName = {};
    files.forEach((f, i) => { byName[f.name] = buffers[i]; });
    performance.mark('files-loaded');
    $('loading-text').textContent = '準備中…';
    window.Module = {
      canvas: $('screen'),
      wasmBinary: byName[program + '.wasm'],
      getPreloadedPackage: (name) => byName[name],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => page.fail('crash', String(what)),
    };
    const main = document.createElement('script');
    main.src = program + '.js';
    main.onerror = () => page.fail('load', main.src);
    document.body.appendChild(main);
  }

  window.addEventListener('error', (e) => page.fail('crash', e.message));
  start();
})();
