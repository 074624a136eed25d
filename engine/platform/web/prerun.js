// Runs before the game's main(). The data folder is the browser's storage (IndexedDB), copied in
// before the game opens its store, so that progress outlasts the page.
//
// One running game a store, as on the desktop: the page holds the Web Lock "gatefall-store" for as
// long as its game may write. The browser gives the lock to one tab at a time and frees it when a
// tab closes or crashes, so no lock is ever left stale (a lock record kept in the storage itself
// would be, after a crash). A second tab says that the game is open elsewhere and offers to play
// there; its "play here" asks the holder, over the BroadcastChannel of the same name, to hand the
// store over: the holder ends its game, copies the store to the browser's storage and frees the
// lock, and only then does the new tab read the store and start. Never two writers.
Module.preRun = Module.preRun || [];
Module.preRun.push(function startWithTheStore() {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("gatefall-data-folder");
  const channel = "BroadcastChannel" in self ? new BroadcastChannel("gatefall-store") : null;

  // The store is this page's: read it in, start the game, and hold the lock until it is handed over.
  function holdTheStore() {
    return new Promise(function (handedOver) {
      Module.gfHandedOver = handedOver;
      FS.syncfs(true, function (error) {
        if (error) console.error("[DataFolder] the browser's storage could not be read, starting fresh: " + error);
        if (Module.gfOnStoreHeld) Module.gfOnStoreHeld();
        removeRunDependency("gatefall-data-folder");
      });
    });
  }
  function takeOver() {
    if (channel) channel.postMessage("hand-over");
    navigator.locks.request("gatefall-store", holdTheStore);
  }
  if (channel) {
    channel.onmessage = function (message) {
      if (message.data === "hand-over" && Module.gfHandedOver) Module.gfHandOverRequested = true;
    };
  }
  if (!navigator.locks) {  // a browser without Web Locks: one tab is all it can be sure of
    holdTheStore();
    return;
  }
  if (sessionStorage.getItem("gatefall-take-over")) {  // "play here" in a tab whose game had ended
    sessionStorage.removeItem("gatefall-take-over");
    takeOver();
    return;
  }
  navigator.locks.request("gatefall-store", { ifAvailable: true }, function (lock) {
    if (lock) return holdTheStore();
    Module.gfShowOpenElsewhere(function playHere() {
      Module.gfHideOpenElsewhere();
      takeOver();
    });
  });
});

// Called by the game's frame loop when it has ended on a hand-over: the store goes to the browser's
// storage, then the lock to the tab that asked.
Module.gfOnSessionEnded = function () {
  if (!Module.gfHandOverRequested) return;
  Module.gfPersist(function () {
    Module.gfHandedOver();
    Module.gfHandedOver = null;
    Module.gfShowOpenElsewhere(function playHere() {
      sessionStorage.setItem("gatefall-take-over", "1");
      location.reload();
    });
  });
};

// Copies the data folder to the browser's storage, one copy at a time (a call during one asks for
// another after it); `done` runs when everything asked so far is stored. The game's frames wait
// while a copy is under way (Module.gfSyncing): a save the game acknowledges is in the browser's
// storage before its next frame.
Module.gfPersist = function (done) {
  const waiting = Module.gfPersistWaiting || (Module.gfPersistWaiting = []);
  if (done) waiting.push(done);
  if (Module.gfSyncing) {
    Module.gfSyncAgain = true;
    return;
  }
  Module.gfSyncing = true;
  FS.syncfs(false, function stored(error) {
    if (error) console.error("[DataFolder] the browser's storage refused the data folder: " + error);
    if (Module.gfSyncAgain) {
      Module.gfSyncAgain = false;
      FS.syncfs(false, stored);
      return;
    }
    Module.gfSyncing = false;
    for (const callback of waiting.splice(0)) callback();
    if (Module.gfOnPersisted) Module.gfOnPersisted();
  });
};

// A page going away or out of sight may not come back: whatever is in the data folder is stored.
addEventListener("pagehide", function () { if (Module.gfHandedOver) Module.gfPersist(); });
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden" && Module.gfHandedOver) Module.gfPersist();
});

// Sound and vibration wait for the page's first gesture (browsers allow them only after one):
// the game asks for this flag each frame.
Module.gfUserGestureSeen = false;
Module.preRun.push(function watchFirstGesture() {
  var seen = function () {
    Module.gfUserGestureSeen = true;
    ["pointerdown", "touchstart", "mousedown", "keydown"].forEach(function (type) {
      document.removeEventListener(type, seen, true);
    });
  };
  ["pointerdown", "touchstart", "mousedown", "keydown"].forEach(function (type) {
    document.addEventListener(type, seen, true);
  });
});

// Files the first frame does not need (the music, the fonts of other scripts) come after it: the
// build lists them in the assets' late-files.json and serves them beside the page, in the same
// folders. Each is fetched once, written into the assets and announced to the game on
// Module.gfLateNews ("+path", or "-path<tab>why" when it did not come), which the game takes at
// the start of its next frame (engine/platform/LateFiles.h). Nothing is fetched before the first
// frame is drawn (its time is a budget too): then the files the game has asked for (a font its
// language needs) go first, and the list's "afterFirstFrame" files after them.
Module.gfLateNews = [];
(function fetchLateFiles() {
  const started = new Set();
  let waiting = [];  // asked for before the first frame
  function fetchNow(path) {
    if (started.has(path)) return;
    started.add(path);
    fetch(path)
      .then(function (response) {
        if (!response.ok) throw new Error("HTTP " + response.status + " " + response.statusText);
        return response.arrayBuffer();
      })
      .then(function (bytes) {
        const file = "/assets/" + path;
        FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
        FS.writeFile(file, new Uint8Array(bytes));
        Module.gfLateNews.push("+" + path);
      })
      .catch(function (error) {
        Module.gfLateNews.push("-" + path + "\t" + error.message);
      });
  }
  Module.gfFetchLate = function (path) {
    if (waiting) waiting.push(path);
    else fetchNow(path);
  };
  Module.gfOnFirstFrameDrawn = function () {
    const asked = waiting;
    waiting = null;
    asked.forEach(fetchNow);
    const list = "/assets/late-files.json";
    if (!FS.analyzePath(list).exists) return;
    (JSON.parse(FS.readFile(list, { encoding: "utf8" })).afterFirstFrame || []).forEach(fetchNow);
  };
})();
