// Frame times with 500 and 2000 balls in play, in the browser and in the native build on the same
// course in the same run: the two courses of bench/assets (scripts/web-bench.sh packs them as
// ?pack=bench). Each run prints a summary every 60 frames (--frame-times); the windows in which
// every ball is in play count (the browser runs until it has three of them).
//   node tests/web/frame-times.bench.mjs build/web build/release/app/gatefall build/bench-assets
import { launchBrowser, kPhone, PageTrace, servePage } from "./Browser.mjs";
import { spawnSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const [pageFolder, gatefall, benchAssets] = process.argv.slice(2).map((p) => path.resolve(p));
const kCourses = [{ level: 0, balls: 500 }, { level: 1, balls: 2000 }];
const kSeconds = 30;     // native game time: the 2000-ball tank fills in 25 s
const kBrowserLimit = 90;  // real seconds the browser gets to fill two windows with every ball
const kWindow = 60;

// "[FrameTimes] frames 241-360, balls 2000-2000: p50 2.31 ms, p99 3.95 ms, max 4.40 ms"
function summaries(lines, balls) {
  const pattern = /\[FrameTimes\] frames (\d+)-(\d+), balls (\d+)-(\d+): p50 ([0-9.]+) ms, p99 ([0-9.]+) ms, max ([0-9.]+) ms/;
  return lines.map((l) => l.match(pattern)).filter((m) => m && Number(m[3]) === balls && Number(m[4]) === balls)
    .map((m) => ({ p50: Number(m[5]), p99: Number(m[6]), max: Number(m[7]) }));
}

// The worst window's p99 and the median of the windows' p50s.
function figures(windows) {
  if (windows.length === 0) return null;
  const p50s = windows.map((w) => w.p50).sort((a, b) => a - b);
  return { windows: windows.length, p50: p50s[Math.floor(p50s.length / 2)], p99: Math.max(...windows.map((w) => w.p99)) };
}

function nativeRun(level) {
  // Headless, drawing every frame offscreen (a screenshot at the end), as the browser draws.
  const run = spawnSync(gatefall, ["--headless", "--assets", benchAssets, "--level", String(level), "--seed", "1",
    "--seconds", String(kSeconds), "--frame-times", String(kWindow), "--data-dir", mkdtempSync(path.join(tmpdir(), "gf-bench-")),
    "--screenshot", path.join(tmpdir(), "gf-bench.png")], { encoding: "utf8", maxBuffer: 64 << 20 });
  if (run.status !== 0) throw new Error(`${gatefall} ended with ${run.status}: ${run.stderr}`);
  return `${run.stdout}\n${run.stderr}`.split("\n");
}

async function browserRun(browser, url, level, balls) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const trace = new PageTrace(page);
  await page.goto(`${url}?pack=bench&level=${level}&seed=1&frame-times=${kWindow}`);
  const deadline = Date.now() + kBrowserLimit * 1000;
  while (Date.now() < deadline && summaries(trace.lines, balls).length < 3) await page.waitForTimeout(500);
  await context.close();
  return trace.lines;
}

const server = await servePage(pageFolder);
const browser = await launchBrowser();
let failed = false;
for (const { level, balls } of kCourses) {
  const native = figures(summaries(nativeRun(level), balls));
  const web = figures(summaries(await browserRun(browser, server.url, level, balls), balls));
  const show = (f) => (f ? `p50 ${f.p50.toFixed(2)} ms, p99 ${f.p99.toFixed(2)} ms (${f.windows} windows)` : "never all in play");
  console.log(`${balls} balls: native ${show(native)}; browser ${show(web)}` +
    (native && web ? `; browser/native p99 ${(web.p99 / native.p99).toFixed(2)}x` : ""));
  if (!native || !web) failed = true;
}
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
