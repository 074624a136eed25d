// Files the page fetches after its first frame (the assets' late-files.json): the first download
// holds none of them; a player's page fetches the sounds once the first frame is drawn, and never
// a script font its language does not need; an Arabic or a Japanese player's page fetches its
// script's font after the first frame and draws the language once the font has come (a Russian
// player's too, whose Cyrillic comes from a script font). The Arabic and the Japanese player go on
// to win the first level; their home, settings, level and summary screens are kept as
// build/web-test/web-{home,settings,level,summary}-{ar,ja}.png (docs/screenshots has copies).
//   node tests/web/late-files.test.mjs [build/web]     (scripts/test.sh --web runs it)
import { launchBrowser, kPhone, pageHooks, PageTrace, servePage } from "./Browser.mjs";
import { decodePng } from "./Picture.mjs";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const pageFolder = path.resolve(process.argv[2] || path.join(root, "build/web"));
const shotFolder = path.join(root, "build/web-test");

// The policy accepted, then the home screen for a while, then the settings.
const kScript = [{ do: "wait", frames: 2 }, { do: "press", path: "UI/Policy/Accept" }, { do: "wait", seconds: 2.5 },
                 { do: "press", path: "UI/Home/Settings" }, { do: "wait", seconds: 30 }];
// ... then the settings closed, the first level played (its lid opened) and its summary.
const kScriptOnToTheSummary = [...kScript.slice(0, -1), { do: "wait", seconds: 3 },
                               { do: "press", path: "UI/Settings/Close" }, { do: "wait", seconds: 1 },
                               { do: "press", path: "UI/Home/Play" }, { do: "wait", seconds: 3 },
                               { do: "press", path: "Level/Start/Lid" }, { do: "wait", seconds: 60 }];

const players = [
  { language: "English" },
  { language: "Russian", font: "fonts/NotoSans-Bold.ttf" },
  { language: "Arabic", tag: "ar", font: "fonts/NotoSansArabic-Bold.ttf", joined: true },
  { language: "Japanese", tag: "ja", font: "fonts/IPAGothic.ttf" },
];

// The files the data package (the first download's assets) holds, as data.js lists them.
function packagedFiles() {
  const listing = readFileSync(path.join(pageFolder, "data.js"), "utf8");
  return [...listing.matchAll(/"filename":\s*"([^"]+)"/g)].map((m) => m[1]);
}

// Share of the pixels of the top half (titles and buttons; the course is below) that differ.
function differingShare(a, b) {
  const one = decodePng(a), other = decodePng(b);
  assert.equal(one.width, other.width);
  let differ = 0, count = 0;
  for (let y = 0; y < one.height / 2; ++y)
    for (let x = 0; x < one.width; ++x, ++count) {
      const p = one.at(x, y), q = other.at(x, y);
      if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 48) ++differ;
    }
  return differ / count;
}

// One new player in the language: its page's first frame, the files it fetched and when, its
// trace and console, and pictures of the home and settings screens (and, for a player who goes on,
// of the level and its summary).
async function play(browser, url, player) {
  const context = await browser.newContext(kPhone);
  await context.addInitScript(pageHooks);
  const page = await context.newPage();
  const trace = new PageTrace(page);
  const fetched = [];
  page.on("requestfinished", async (request) => {
    const response = await request.response();
    fetched.push({ path: new URL(request.url()).pathname.slice(1), status: response ? response.status() : 0 });
  });
  const script = player.tag ? kScriptOnToTheSummary : kScript;
  await page.goto(`${url}?trace=-&language=${player.language}&script=/tmp/test-script.json` +
                  `#script=${encodeURIComponent(JSON.stringify(script))}`);
  const firstLine = await trace.waitForLine("the first drawn frame", (l) => l.startsWith("[Page] first frame drawn"));
  const firstFrameMs = Number(/drawn ([\d.]+) ms/.exec(firstLine)[1]);
  const late = await page.evaluate(() => JSON.parse(FS.readFile("/assets/late-files.json", { encoding: "utf8" })));
  await trace.waitFor("the accepted policy", (e) => e.event === "PolicyAccepted");
  await page.waitForTimeout(1800);  // the home screen has faded in
  const home = await page.screenshot();
  await trace.waitFor("the settings", (e) => e.event === "SettingsPanelRequested");
  await page.waitForTimeout(1200);
  const settings = await page.screenshot();
  let level = null, summary = null;
  if (player.tag) {
    await trace.waitFor("the first level", (e) => e.event === "LevelStarted", { seconds: 20 });
    await page.waitForTimeout(2500);  // the balls have dropped into the container, the hint shows
    level = await page.screenshot();
    const finished = await trace.waitFor("the level's end", (e) => e.event === "LevelFinished", { seconds: 40 });
    assert.equal(finished.LevelResult, "Completed", `${player.language}: the first level is won by opening the lid`);
    await trace.waitFor("the summary", (e) => e.event === "LevelSummaryStarted", { seconds: 20 });
    await page.waitForTimeout(2500);  // the summary has come in
    summary = await page.screenshot();
  }
  // When each file's fetch began, in the page's clock, and whether the game has it now.
  const started = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType("resource")
    .map((r) => [new URL(r.name).pathname.slice(1), r.startTime])));
  const ended = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType("resource")
    .map((r) => [new URL(r.name).pathname.slice(1), r.responseEnd])));
  const arrived = await page.evaluate((paths) => paths.filter((p) => FS.analyzePath("/assets/" + p).exists),
                                      [...late.afterFirstFrame, ...late.whenAsked]);
  await context.close();
  return { firstFrameMs, late, fetched, started, ended, arrived, home, settings, level, summary, trace };
}

const server = await servePage(pageFolder);
const browser = await launchBrowser();
let failed = false;
try {
  const shots = {};
  for (const player of players) {
    const run = await play(browser, server.url, player);
    const { late } = run;
    assert.ok(late.afterFirstFrame.some((p) => p.endsWith("music.ogg")), "the music comes after the first frame");
    assert.ok(late.whenAsked.length > 0, "the script fonts come when asked");

    const packaged = packagedFiles();
    assert.ok(packaged.includes("/assets/late-files.json"), "data.js lists the packaged files (and the list of late ones)");
    for (const file of [...late.afterFirstFrame, ...late.whenAsked])
      assert.ok(!packaged.includes("/assets/" + file), `${file} is not in the first download`);

    for (const file of late.afterFirstFrame) {
      assert.ok(run.fetched.some((f) => f.path === file && f.status === 200), `${player.language}: ${file} was fetched`);
      assert.ok(run.started[file] >= run.firstFrameMs,
                `${player.language}: ${file} was fetched at ${run.started[file]} ms, before the first frame (${run.firstFrameMs} ms)`);
      assert.ok(run.arrived.includes(file), `${player.language}: ${file} is in the game's assets`);
    }
    const fonts = run.fetched.filter((f) => late.whenAsked.includes(f.path)).map((f) => f.path);
    const problems = run.trace.lines.filter((l) => /\[LateFiles\]|not here within|missing-glyph|needs a font/.test(l));
    assert.deepEqual(problems, [], `${player.language}: nothing late is missing or slow`);
    if (!player.font) {
      assert.deepEqual(fonts, [], "an English player fetches no script font");
      assert.ok(!run.trace.events.some((e) => e.event === "LocalizationChanged"), "and keeps the language it started in");
      shots.English = run.home;
      continue;
    }
    assert.deepEqual(fonts, [player.font], `${player.language}: its script's font was fetched, and no other`);
    assert.ok(run.started[player.font] >= run.firstFrameMs, `${player.language}: its font was fetched after the first frame`);
    assert.ok(run.trace.events.some((e) => e.event === "LocalizationChanged"), `${player.language}: became the language on the font's arrival`);
    const share = differingShare(run.home, shots.English);
    assert.ok(share > 0.01, `${player.language}: the home screen's texts differ from English (${(share * 100).toFixed(2)} % of the pixels)`);
    if (player.joined) {
      // The shaping Arabic needs is asked for with its font, so the first Arabic drawn is joined.
      assert.ok(run.started["gatefall-text.js"] < run.ended[player.font],
                `${player.language}: the text module was asked for at ${run.started["gatefall-text.js"]} ms, after its font had come (${run.ended[player.font]} ms)`);
    }
    if (!player.tag) continue;
    mkdirSync(shotFolder, { recursive: true });
    writeFileSync(path.join(shotFolder, `web-home-${player.tag}.png`), run.home);
    for (const screen of ["settings", "level", "summary"])
      writeFileSync(path.join(shotFolder, `web-${screen}-${player.tag}.png`), run[screen]);
  }
  console.log("late files test: passed (none in the first download, sounds after the first frame, no script font for English; Russian, Arabic and Japanese drawn once their fonts came)");
} catch (error) {
  failed = true;
  console.error(`late files test: FAILED: ${error.message}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
