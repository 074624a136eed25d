// Frame times with every screen effect on, and with the shipped look, against none, at 540 x 960 on the first level, in the
// browser and in the native build in the same run. Each run prints a summary every 60 frames
// (--frame-times, the CPU's share); the median of the windows' p50s and the worst window's p99
// count. In the browser also the time from one displayed frame to the next, which holds the GPU's
// share too. (Natively, bench/ScreenEffectsBench.cpp waits for the GPU each frame.)
//   node tests/web/screen-effects.bench.mjs build/web build/release/app/gatefall
import { launchBrowser, kPhone, PageTrace, servePage } from "./Browser.mjs";
import { spawnSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const [pageFolder, gatefall] = process.argv.slice(2).map((p) => path.resolve(p));
const kSeconds = 20;
const kWindow = 60;
const kWindows = 6;

// "[FrameTimes] frames 241-360, balls 10-10: p50 2.31 ms, p99 3.95 ms, max 4.40 ms"
function summaries(lines) {
  const pattern = /\[FrameTimes\] frames (\d+)-(\d+), balls \d+-\d+: p50 ([0-9.]+) ms, p99 ([0-9.]+) ms/;
  // The first window holds the start (shaders built, fonts laid out): it is left out.
  return lines.map((l) => l.match(pattern)).filter((m) => m && Number(m[1]) > kWindow)
    .map((m) => ({ p50: Number(m[3]), p99: Number(m[4]) }));
}

function figures(windows) {
  if (windows.length === 0) return null;
  const p50s = windows.map((w) => w.p50).sort((a, b) => a - b);
  return { windows: windows.length, p50: p50s[Math.floor(p50s.length / 2)], p99: Math.max(...windows.map((w) => w.p99)) };
}

function nativeRun(mode) {
  const run = spawnSync(gatefall, ["--headless", "--screen-effects", mode, "--seed", "1", "--seconds", String(kSeconds),
    "--frame-times", String(kWindow), "--data-dir", mkdtempSync(path.join(tmpdir(), "gf-bench-")),
    "--screenshot", path.join(tmpdir(), "gf-effects-bench.png")], { encoding: "utf8", maxBuffer: 64 << 20 });
  if (run.status !== 0) throw new Error(`${gatefall} ended with ${run.status}: ${run.stderr}`);
  return `${run.stdout}\n${run.stderr}`.split("\n");
}

async function browserRun(browser, url, mode) {
  const context = await browser.newContext({ ...kPhone, viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  const trace = new PageTrace(page);
  await page.goto(`${url}?screen-effects=${mode}&seed=1&frame-times=${kWindow}`);
  const deadline = Date.now() + 60 * 1000;
  while (Date.now() < deadline && summaries(trace.lines).length < kWindows) await page.waitForTimeout(500);
  // The game's own summary holds the CPU's share; WebGL draws later, in the browser's GPU
  // process. The time from one displayed frame to the next holds both.
  const intervals = await page.evaluate(() => new Promise((resolve) => {
    const out = [];
    let last = performance.now();
    const end = last + 5000;
    const step = (t) => {
      out.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(step); else resolve(out);
    };
    requestAnimationFrame(step);
  }));
  await context.close();
  return { lines: trace.lines, intervals };
}

function intervalFigures(intervals) {
  const sorted = [...intervals].slice(1).sort((a, b) => a - b);
  const at = (f) => sorted[Math.min(sorted.length - 1, Math.floor(f * sorted.length))];
  return { frames: sorted.length, p50: at(0.5), p99: at(0.99) };
}

const server = await servePage(pageFolder);
const browser = await launchBrowser();
const results = {};
for (const mode of ["off", "shipped", "all"]) {
  const web = await browserRun(browser, server.url, mode);
  results[mode] = { native: figures(summaries(nativeRun(mode))), web: figures(summaries(web.lines)), webFrames: intervalFigures(web.intervals), webLines: web.lines };
}
await browser.close();
server.close();
const show = (f) => (f ? `p50 ${f.p50.toFixed(2)} ms, p99 ${f.p99.toFixed(2)} ms (${f.windows} windows)` : "no figures");
let failed = false;
for (const where of ["native", "web"]) {
  const off = results.off[where], shipped = results.shipped[where], all = results.all[where];
  console.log(`${where}: effects off ${show(off)}; shipped ${show(shipped)}; every effect ${show(all)}` +
    (off && all ? `; every effect p50 +${(all.p50 - off.p50).toFixed(2)} ms, ratio ${(all.p50 / off.p50).toFixed(2)}x` : ""));
  if (!off || !shipped || !all) failed = true;
}
// A context that leaves a pass out says so.
for (const mode of ["shipped", "all"])
  for (const line of new Set(results[mode].webLines.filter((l) => l.includes("[PostProcessing]")))) console.log(`web, ${mode}: ${line}`);
for (const mode of ["off", "shipped", "all"]) {
  const f = results[mode].webFrames;
  console.log(`web, displayed frame to frame, effects ${mode}: p50 ${f.p50.toFixed(2)} ms, p99 ${f.p99.toFixed(2)} ms (${f.frames} frames)`);
}
process.exit(failed ? 1 : 0);
