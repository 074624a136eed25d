// A player on a phone's browser: the loading page, the game's first screen, a tap on the lid, a finger drawn across
// a rope, the level's end, and a reload at once after the win still finds it stored. Then the
// phone turned from landscape to portrait (the whole course stays in view), a second tab on the
// same store (it says the game is open elsewhere and takes the store over only when asked), the
// store written out when the page is hidden or left, and the log's levels in the console.
//   node tests/web/play.test.mjs [build/web]     (scripts/test.sh --web runs it)
import { launchBrowser, kPhone, pageHooks, PageTrace, servePage } from "./Browser.mjs";
import { courseFaults } from "./Picture.mjs";
import { readFileSync, mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const pageFolder = path.resolve(process.argv[2] || path.join(root, "build/web"));
const shotFolder = path.join(root, "build/web-test");

// The level with a rope: "first-rope", the fourth of the main scene's list. Cutting its rope opens
// the trapdoor to the doubling gate (10 balls become 20 of the 16 needed); left whole, the balls
// roll to the subtracting gate and the level is lost.
const kRopeLevel = 3;
// World points of the course (levels/courses/first-rope.json): the lid of the start container at
// (0, 3.5) + (0, -0.15), and a line across the rope that hangs the trapdoor.
const kLid = [0, 3.35];
const kAcrossRope = [[-0.4, 1.35], [2.0, 1.35]];

const readAsset = (file) => JSON.parse(readFileSync(path.join(root, "assets", file), "utf8"));

// An object as the scene loader builds it: a template instance is the template's root under the
// instance's name, a listed component of a type the root has changing only the fields it lists,
// others added, and a listed child named like one of the root's changing it, others added.
function expand(node) {
  if (!node.template) return { ...node, children: (node.children ?? []).map(expand) };
  return override(expand(readAsset(node.template).root), { ...node, template: undefined });
}
function override(base, change) {
  const components = (base.components ?? []).map((c) => ({ ...c, fields: { ...c.fields } }));
  for (const c of change.components ?? []) {
    const same = components.find((b) => b.type === c.type);
    if (same) Object.assign(same.fields, c.fields);
    else components.push(c);
  }
  const children = [...base.children];
  for (const child of change.children ?? []) {
    const at = children.findIndex((b) => b.name === child.name);
    if (at >= 0 && !child.template) children[at] = override(children[at], child);
    else if (at >= 0) children[at] = expand(child);
    else children.push(expand(child));
  }
  return { ...base, name: change.name, components, children };
}

const scene = { ...readAsset("scenes/main.json") };
scene.objects = scene.objects.map(expand);

// The page point at the centre of a button of the UI canvas ("UI/Home/Play"), whose panel fills the
// screen (in landscape, a centred column of the designed shape): the canvas scales its reference
// resolution to the screen as the scene's scaler says.
function buttonPoint(objectPath, { width, height } = kPhone.viewport) {
  const names = objectPath.split("/");
  let object = { children: scene.objects };
  for (const name of names) object = object.children.find((o) => o.name === name);
  const canvas = scene.objects.find((o) => o.name === names[0]);
  const scaler = canvas.components.find((c) => c.type === "CanvasScaler").fields;
  const rect = object.components.find((c) => c.type === "RectTransform").fields;
  let [refWidth, refHeight] = scaler.referenceResolution;
  const panelWidth = width > height ? Math.min(width, height * refWidth / refHeight) : width;
  const panelLeft = (width - panelWidth) / 2;
  // The aspect-ratio scaler grows the reference on a screen narrower than designed, so that the
  // designed width still fits.
  if (canvas.components.some((c) => c.type === "AspectRatioScaler") && width / height < refWidth / refHeight)
    refHeight = refWidth * height / width;
  const match = scaler.matchWidthOrHeight ?? 0;
  const scale = Math.pow(width / refWidth, 1 - match) * Math.pow(height / refHeight, match);
  const centre = [0, 1].map((i) => rect.anchorMin[i] * (i ? height : panelWidth) / scale + rect.anchoredPosition[i] +
                                    (0.5 - rect.pivot[i]) * rect.sizeDelta[i]);
  return { x: panelLeft + centre[0] * scale, y: height - centre[1] * scale };
}

// The main camera stands at the origin in its rig, orthographicSize world units from the centre to
// the top of the view, grown on a narrow screen until minVisibleWidth units fit across; page points
// count from the top left.
const cameraObject = scene.objects.find((o) => o.name === "CameraRig").children.find((o) => o.name === "MainCamera").components;
const camera = cameraObject.find((c) => c.type === "Camera").fields;
const widthFit = cameraObject.find((c) => c.type === "CameraWidthFit")?.fields;
function pagePoint([x, y]) {
  const { width, height } = kPhone.viewport;
  const size = Math.max(camera.orthographicSize, widthFit ? widthFit.minVisibleWidth / 2 / (width / height) : 0);
  const pixelsPerUnit = height / 2 / size;
  return { x: width / 2 + x * pixelsPerUnit, y: height / 2 - y * pixelsPerUnit };
}

// From the first screen into the level: on the first visit the privacy policy is accepted, then
// the home screen's play button starts the saved level.
async function enterLevel(page, trace, from, { firstVisit = false } = {}) {
  await page.waitForTimeout(800);  // the screen has faded in
  const viewport = page.viewportSize();
  if (firstVisit) {
    const accept = buttonPoint("UI/Policy/Accept", viewport);
    await page.touchscreen.tap(accept.x, accept.y);
    await trace.waitFor("the accepted policy", (e) => e.event === "PolicyAccepted", { from });
    await page.waitForTimeout(800);
  }
  const play = buttonPoint("UI/Home/Play", viewport);
  await page.touchscreen.tap(play.x, play.y);
  return trace.waitFor("the level's start", (e) => e.event === "LevelStarted", { from });
}

async function touchDrag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await page.waitForTimeout(16);
    await cdp.send("Input.dispatchTouchEvent", {
      type: "touchMove",
      touchPoints: point({ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }),
    });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function open(page, trace, query) {
  const from = trace.events.length;
  const fromLine = trace.lines.length;
  await page.goto(server.url + query);
  await firstFrame(trace, fromLine);
  return from;
}

const firstFrame = (trace, fromLine) =>
  trace.waitForLine("the first drawn frame", (l) => l.startsWith("[Page] first frame drawn"), { from: fromLine });

// The course in a screenshot of the page, kept in build/web-test/NAME.png: whole, or the test fails.
async function expectWholeCourse(page, name) {
  const png = await page.screenshot();
  writeFileSync(path.join(shotFolder, `${name}.png`), png);
  const faults = courseFaults(png);
  assert.deepEqual(faults, [], `${name}: the whole course is in view (${JSON.stringify(page.viewportSize())})`);
}

// A text of the translation tables, as the game shows it in `language`.
function tableText(key, language) {
  for (const file of ["screens.tsv", "game.tsv"]) {
    const rows = readFileSync(path.join(root, "assets/localization", file), "utf8").split("\n").map((r) => r.split("\t"));
    const row = rows.find((r) => r[0] === key);
    if (row) return row[rows[0].indexOf(language)];
  }
  throw new Error(`no ${key} in the translation tables`);
}

const gameFrames = (page) => page.evaluate(() => Module.gfFrames || 0);

const server = await servePage(pageFolder);
const browser = await launchBrowser();
let failed = false;
try {
  const context = await browser.newContext(kPhone);
  await context.addInitScript(pageHooks);
  // Every vibration the page asks the browser for, and every sound context it makes.
  await context.addInitScript(() => {
    window.gfVibrations = [];
    navigator.vibrate = (pattern) => (window.gfVibrations.push(pattern), true);
    window.gfAudioContexts = [];
    const Native = window.AudioContext;
    window.AudioContext = function (...args) {
      const made = new Native(...args);
      window.gfAudioContexts.push(made);
      return made;
    };
  });
  const page = await context.newPage();
  const trace = new PageTrace(page);

  // A new player on a slow connection sees the game's name and a loading bar from the page's first
  // byte until the first frame (the game's code is held back here for a while), then the game.
  mkdirSync(shotFolder, { recursive: true });
  await page.route("**/gatefall.wasm", async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await route.continue();
  });
  const fromLine = trace.lines.length;
  let from = trace.events.length;
  await page.goto(server.url + "?trace=-", { waitUntil: "commit" });
  await page.waitForSelector("#loading h1", { state: "visible", timeout: 2000 });
  assert.equal(await page.textContent("#loading h1"), "Gatefall");
  assert.ok(await page.isVisible("#bar"), "a loading bar");
  await page.screenshot({ path: path.join(shotFolder, "loading.png") });
  await firstFrame(trace, fromLine);
  assert.ok(!(await page.isVisible("#loading")), "the loading cover is gone once the game draws");
  await page.unroute("**/gatefall.wasm");

  // Before the player's first touch the page makes no vibration and no sound (the browser would
  // refuse both), after it both. (On a page whose code was held back as above, headless chromium
  // lets a sound context run without a gesture: the page is opened again, as a phone would.)
  from = await open(page, trace, "?trace=-");
  await page.waitForTimeout(800);
  assert.deepEqual(await page.evaluate(() => window.gfVibrations), [], "no vibration before the first touch");
  assert.deepEqual(await page.evaluate(() => window.gfAudioContexts.map((c) => c.state)), ["suspended"],
                   "the browser holds the sound until the first touch");

  // The new player accepts the policy and starts at the first level.
  const first = await enterLevel(page, trace, from, { firstVisit: true });
  assert.equal(first.LevelIndex, 0, "a fresh browser starts at level 0");
  assert.ok((await page.evaluate(() => window.gfVibrations.length)) > 0, "the buttons vibrate after the first touch");
  assert.ok(trace.events.slice(from).some((e) => e.event === "HapticPlayed"), "the trace shows the haptics");
  assert.deepEqual(await page.evaluate(() => window.gfAudioContexts.map((c) => c.state)), ["running"],
                   "the sound runs after the first touch");

  // QA starts the rope level; the game stores it as the level reached. The page reloads as soon as
  // the game has drawn the frame after the won level's summary paid out.
  from = await open(page, trace, `?trace=-&level=${kRopeLevel}&seed=1#reload-after-payout`);
  const spawned = await enterLevel(page, trace, from);
  assert.equal(spawned.LevelIndex, kRopeLevel);
  await page.waitForTimeout(1500);  // the balls drop into the container
  await expectWholeCourse(page, "rope-level-390x844");

  const drag = pagePoint(kAcrossRope[0]), dragEnd = pagePoint(kAcrossRope[1]);
  await touchDrag(page, drag, dragEnd);
  await trace.waitFor("a swipe from the drag across the rope", (e) => e.event === "SwipeStartDetected", { from });
  const lid = pagePoint(kLid);
  await page.touchscreen.tap(lid.x, lid.y);
  await trace.waitFor("a tap on the lid", (e) => e.event === "TapDetected", { from });
  await trace.waitFor("a ball in the cup after the lid opened", (e) => e.event === "ScoreAdded", { from, seconds: 20 });
  await page.screenshot({ path: path.join(shotFolder, "rope-level.png") });
  const finished = await trace.waitFor("the level's end", (e) => e.event === "LevelFinished", { from, seconds: 40 });
  assert.equal(finished.LevelResult, "Completed", "the cut rope opens the way to the doubling gate: the level is won");
  assert.equal(finished.LevelIndex, kRopeLevel);

  // A won level's summary moves the saved level on to the next one; the reload one frame later
  // (without the QA option) starts that level: the save was in the browser's storage by then.
  const fromReloadLine = trace.lines.length;
  await trace.waitFor("the summary's payout", (e) => e.event === "CurrencyChanged" && e.Reason === "LevelPayout", { from, seconds: 10 });
  from = trace.events.length;
  await firstFrame(trace, fromReloadLine);
  const again = await enterLevel(page, trace, from);
  assert.equal(again.LevelIndex, kRopeLevel + 1, "the stored level index outlasts a reload right after the win");

  // The phone is turned: a page started in landscape, then upright. The course is whole in both.
  await page.setViewportSize({ width: kPhone.viewport.height, height: kPhone.viewport.width });
  from = await open(page, trace, `?trace=-&level=${kRopeLevel}&seed=1`);
  await enterLevel(page, trace, from);
  await page.waitForTimeout(1500);
  await expectWholeCourse(page, "rope-level-landscape");
  await page.setViewportSize(kPhone.viewport);
  await page.waitForTimeout(500);
  await expectWholeCourse(page, "rope-level-turned-upright");

  // A second tab on the same store, in German: it says the game is open elsewhere, and starts no
  // game until asked. Asked, the first tab ends its game and the second goes on from the same store.
  const second = await context.newPage();
  const secondTrace = new PageTrace(second);
  await second.goto(server.url + "?trace=-&language=German");
  await secondTrace.waitForLine("the open-elsewhere notice", (l) => l === "[Page] open elsewhere");
  assert.equal(await second.textContent("#elsewhere-text"), tableText("GameOpenElsewhere", "German"));
  assert.equal(await second.textContent("#play-here"), tableText("PlayHere", "German"));
  await second.screenshot({ path: path.join(shotFolder, "second-tab.png") });
  await second.waitForTimeout(1000);
  assert.ok(!secondTrace.lines.some((l) => l.startsWith("[Page] first frame drawn")), "the second tab starts no game of its own");
  // A tab out of sight draws no frames: each is brought to the front to be looked at.
  await page.bringToFront();
  const firstBefore = await gameFrames(page);
  await page.waitForTimeout(300);
  assert.ok((await gameFrames(page)) > firstBefore, "the first tab plays on meanwhile");

  const fromFirstLine = trace.lines.length;
  await second.bringToFront();
  await second.tap("#play-here");
  await firstFrame(secondTrace, 0);
  await trace.waitForLine("the first tab's notice", (l) => l === "[Page] open elsewhere", { from: fromFirstLine });
  await page.bringToFront();
  const firstAfter = await gameFrames(page);
  await page.waitForTimeout(500);
  assert.equal(await gameFrames(page), firstAfter, "the first tab's game has ended: one writer");
  await second.bringToFront();
  const handedOver = await enterLevel(second, secondTrace, 0);
  // The turned phone's page started the rope level by the QA option: that is the stored one.
  assert.equal(handedOver.LevelIndex, kRopeLevel, "the second tab goes on from the store the first one left");

  // And back: "play here" in the first tab reloads it and takes the store over again.
  const fromSecondLine = secondTrace.lines.length;
  const fromReload = trace.lines.length;
  await page.bringToFront();
  await page.tap("#play-here");
  await firstFrame(trace, fromReload);
  await secondTrace.waitForLine("the second tab's notice", (l) => l === "[Page] open elsewhere", { from: fromSecondLine });
  await second.close();

  // A page put out of sight or left stores its data folder at once. (Headless pages are never
  // hidden: the page is told so, as the browser would.)
  from = await open(page, trace, "?trace=-");
  await page.evaluate(() => {
    window.storedCopies = 0;
    const sync = FS.syncfs;
    FS.syncfs = (populate, done) => (populate || ++window.storedCopies, sync(populate, done));
  });
  for (const [what, tell] of [
    ["hidden", () => {
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      document.dispatchEvent(new Event("visibilitychange"));
    }],
    ["left", () => dispatchEvent(new PageTransitionEvent("pagehide"))],
  ]) {
    const copies = await page.evaluate(() => window.storedCopies);
    await page.evaluate(tell);
    await page.waitForFunction((n) => window.storedCopies > n, copies, { timeout: 5000 })
      .catch(() => { throw new Error(`a page ${what} did not store its data folder`); });
  }

  // The log's levels reach the console's: trace lines are logs, a scripted press of a hidden
  // button is a warning, a picture that cannot be written is an error.
  const script = [{ do: "wait", frames: 5 }, { do: "press", path: "UI/Summary/Continue/Button" },
                  { do: "screenshot", file: "/dev/null/x.png" }, { do: "wait", frames: 5 }];
  const lineFrom = trace.lines.length;
  await open(page, trace, `?trace=-&script=/tmp/test-script.json#script=${encodeURIComponent(JSON.stringify(script))}`);
  const levelOf = async (what, match) => trace.levels[trace.lines.indexOf(await trace.waitForLine(what, match, { from: lineFrom }), lineFrom)];
  assert.equal(await levelOf("a trace line", (l) => l.startsWith('{"frame"')), "log");
  assert.equal(await levelOf("the hidden button's warning", (l) => l.includes("UI/Summary/Continue/Button")), "warning");
  assert.equal(await levelOf("the picture's error", (l) => l.includes("/dev/null/x.png")), "error");
  console.log("web test: passed (no vibration or sound before the first touch and both after it, policy, home, lid, rope cut, level won, stored at once, turned phone, second tab, stored when hidden or left, console levels)");
} catch (error) {
  failed = true;
  console.error(`web test: FAILED: ${error.message}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
