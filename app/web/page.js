// The page around the game: loading bar, data folder in the browser's storage, the arguments
// the game starts with, and a clear word when the browser cannot run it.
(function () {
  var overlay = document.getElementById('overlay');
  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var message = document.getElementById('message');

  // The first failure is the one worth reading: what follows from it says less.
  function fail(text) {
    if (Module.inkFailed) return;
    overlay.classList.remove('hidden');
    bar.classList.add('hidden');
    message.textContent = text;
    Module.inkFailed = text;
  }
  Module.inkFail = fail;

  if (typeof WebAssembly !== 'object' || !document.createElement('canvas').getContext('webgl')) {
    fail('This browser cannot run Inkguard: it needs WebAssembly and WebGL. Try a current Chrome, Firefox, Safari or Edge.');
  }

  // Emscripten reports its downloads as "Downloading data... (done/total)".
  var loaded = 0;
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) loaded = Math.max(loaded, Math.round(100 * Number(m[1]) / Number(m[2])));
    fill.style.width = loaded + '%';
    bar.setAttribute('aria-valuenow', String(loaded));
  };
  Module.onAbort = function (what) {
    fail('Inkguard stopped: ' + what + '. Reload the page to play again.');
  };
  window.addEventListener('error', function (e) {
    if (!Module.inkReady) fail('Inkguard could not start: ' + (e.message || 'unknown error') + '.');
  });

  // Saved progress lives in IndexedDB: read into /data before the game starts, written back
  // after each save (the game calls inkSyncData) and when the page goes away.
  var syncing = false;
  var again = false;
  Module.inkSyncData = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('Inkguard: saving to the browser storage failed', err);
      if (again) {
        again = false;
        Module.inkSyncData();
      }
    });
  };
  // Whether a save is still on its way to IndexedDB.
  Module.inkSavePending = function () { return syncing || again; };
  window.addEventListener('pagehide', function () { if (Module.inkReady) Module.inkSyncData(); });

  // The page's query adds options: ?report=1 keeps the run report for inkReport(), ?fps=1 shows
  // the frame rate, ?level=NAME plays that file of the levels folder in designers' mode,
  // ?ads=fill|nofill|offline sets the ad network as --ads does.
  var query = new URLSearchParams(window.location.search);
  Module.arguments = ['--data-dir', '/data'];
  if (query.get('report') === '1') Module.arguments.push('--report', '/tmp/report.json');
  if (query.get('fps') === '1') Module.arguments.push('--fps');
  var ads = query.get('ads');
  if (ads === 'fill' || ads === 'nofill' || ads === 'offline') Module.arguments.push('--ads', ads);
  var level = query.get('level');
  if (level && /^[\w .-]+\.json$/.test(level)) Module.arguments.push('--level', '/assets/resources/Level/' + level);
  window.inkReport = function () { return JSON.parse(Module.ccall('ink_report', 'string')); };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.INK_ASSETS_DIR = '/assets';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('inkguard-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('Inkguard: reading the browser storage failed; progress starts afresh', err);
      removeRunDependency('inkguard-data');
    });
  });
  Module.onRuntimeInitialized = function () {
    Module.inkReady = true;
    if (!Module.inkFailed) overlay.classList.add('hidden');
  };
})();
