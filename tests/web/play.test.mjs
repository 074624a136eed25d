// A player on a phone's browser: the game's first screen, a tap on the lid, a finger drawn across
// a rope, the level's end, and after a reload what the game stored is still there.
//   node tests/web/play.test.mjs [build/web]     (scripts/test.sh --web runs it)
import { launchBrowser, kPhone, PageTrace, servePage } from "./Browser.mjs";
import { readFileSync, mkdirSync } from "node:fs";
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

const scene = JSON.parse(readFileSync(path.join(root, "assets/scenes/main.json"), "utf8"));

// The page point at the centre of a button of the UI canvas ("UI/Home/Play"), whose panel fills the
// screen: the canvas scales its reference resolution to the screen as the scene's scaler says.
function buttonPoint(objectPath) {
  const names = objectPath.split("/");
  let object = { children: scene.objects };
  for (const name of names) object = object.children.find((o) => o.name === name);
  const canvas = scene.objects.find((o) => o.name === names[0]);
  const scaler = canvas.components.find((c) => c.type === "CanvasScaler").fields;
  const rect = object.components.find((c) => c.type === "RectTransform").fields;
  const { width, height } = kPhone.viewport;
  let [refWidth, refHeight] = scaler.referenceResolution;
  // The aspect-ratio scaler grows the reference on a screen narrower than designed, so that the
  // designed width still fits.
  if (canvas.components.some((c) => c.type === "AspectRatioScaler") && width / height < refWidth / refHeight)
    refHeight = refWidth * height / width;
  const match = scaler.matchWidthOrHeight ?? 0;
  const scale = Math.pow(width / refWidth, 1 - match) * Math.pow(height / refHeight, match);
  const centre = [0, 1].map((i) => rect.anchorMin[i] * (i ? height : width) / scale + rect.anchoredPosition[i] +
                                    (0.5 - rect.pivot[i]) * rect.sizeDelta[i]);
  return { x: centre[0] * scale, y: height - centre[1] * scale };
}

// The main camera stands at the origin, orthographicSize world units from the centre to the top
// of the view, grown on a narrow screen until minVisibleWidth units fit across; page points count
// from the top left.
const cameraObject = scene.objects.find((o) => o.name === "MainCamera").components;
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
  if (firstVisit) {
    const accept = buttonPoint("UI/Policy/Accept");
    await page.touchscreen.tap(accept.x, accept.y);
    await trace.waitFor("the accepted policy", (e) => e.event === "PolicyAccepted", { from });
    await page.waitForTimeout(800);
  }
  const play = buttonPoint("UI/Home/Play");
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
  await trace.waitForLine("the first drawn frame", (l) => l.startsWith("[Page] first frame drawn"), { from: fromLine });
  return from;
}

const server = await servePage(pageFolder);
const browser = await launchBrowser();
let failed = false;
try {
  const context = await browser.newContext(kPhone);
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

  // A new player accepts the policy and starts at the first level. Before that first touch the
  // page makes no vibration and no sound (the browser would refuse both), after it both.
  let from = await open(page, trace, "?trace=-");
  await page.waitForTimeout(800);
  assert.deepEqual(await page.evaluate(() => window.gfVibrations), [], "no vibration before the first touch");
  assert.deepEqual(await page.evaluate(() => window.gfAudioContexts.map((c) => c.state)), ["suspended"],
                   "the browser holds the sound until the first touch");
  const first = await enterLevel(page, trace, from, { firstVisit: true });
  assert.equal(first.LevelIndex, 0, "a fresh browser starts at level 0");
  assert.ok((await page.evaluate(() => window.gfVibrations.length)) > 0, "the buttons vibrate after the first touch");
  assert.ok(trace.events.slice(from).some((e) => e.event === "HapticPlayed"), "the trace shows the haptics");
  assert.deepEqual(await page.evaluate(() => window.gfAudioContexts.map((c) => c.state)), ["running"],
                   "the sound runs after the first touch");

  // QA starts the rope level; the game stores it as the level reached.
  from = await open(page, trace, `?trace=-&level=${kRopeLevel}&seed=1`);
  const spawned = await enterLevel(page, trace, from);
  assert.equal(spawned.LevelIndex, kRopeLevel);
  await page.waitForTimeout(1500);  // the balls drop into the container

  const drag = pagePoint(kAcrossRope[0]), dragEnd = pagePoint(kAcrossRope[1]);
  await touchDrag(page, drag, dragEnd);
  await trace.waitFor("a swipe from the drag across the rope", (e) => e.event === "SwipeStartDetected", { from });
  const lid = pagePoint(kLid);
  await page.touchscreen.tap(lid.x, lid.y);
  await trace.waitFor("a tap on the lid", (e) => e.event === "TapDetected", { from });
  await trace.waitFor("a ball in the cup after the lid opened", (e) => e.event === "ScoreAdded", { from, seconds: 20 });
  mkdirSync(shotFolder, { recursive: true });
  await page.screenshot({ path: path.join(shotFolder, "rope-level.png") });
  const finished = await trace.waitFor("the level's end", (e) => e.event === "LevelFinished", { from, seconds: 40 });
  assert.equal(finished.LevelResult, "Completed", "the cut rope opens the way to the doubling gate: the level is won");
  assert.equal(finished.LevelIndex, kRopeLevel);

  // What the game stored reaches the browser's storage; a reload without the QA option starts
  // the stored level.
  // A won level's summary moves the saved level on to the next one.
  await page.waitForTimeout(3000);
  assert.ok(trace.events.slice(from).some((e) => e.event === "LevelSummaryStarted"), "a won level shows its summary");
  const stored = kRopeLevel + 1;
  await page.waitForFunction(() => !Module.gfSyncing);
  from = await open(page, trace, "?trace=-");
  const again = await enterLevel(page, trace, from);
  assert.equal(again.LevelIndex, stored, "the stored level index outlasts the reload");
  console.log("web test: passed (no vibration before the first touch and sound and vibration after it, policy, home, lid, rope cut, level won, stored level after reload)");
} catch (error) {
  failed = true;
  console.error(`web test: FAILED: ${error.message}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
