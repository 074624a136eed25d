// Runs before the game's main(): the data folder is the browser's storage (IndexedDB), copied in
// before the game opens its store, so that progress outlasts the page.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountDataFolder() {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("gatefall-data-folder");
  FS.syncfs(true, function (error) {
    if (error) console.error("[DataFolder] the browser's storage could not be read, starting fresh: " + error);
    removeRunDependency("gatefall-data-folder");
  });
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
