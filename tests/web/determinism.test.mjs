// The browser build plays the three levels of the determinism runs (tests/fixtures/determinism/
// runs.json) to the same trace, to the last event, as the native build: their hash is the one the
// native determinism test holds. The native build plays them too (build/debug unless given), so
// that a difference shows the first event where the two part.
//   node tests/web/determinism.test.mjs [build/web] [native gatefall]   (scripts/test.sh --web runs it)
import { launchBrowser, kPhone, servePage } from "./Browser.mjs";
import { spawnSync } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const pageFolder = path.resolve(process.argv[2] || path.join(root, "build/web"));
const nativeGame = path.resolve(process.argv[3] || path.join(root, "build/debug/app/gatefall"));
const runs = JSON.parse(readFileSync(path.join(root, "tests/fixtures/determinism/runs.json"), "utf8"));
const kSecondsPerRun = 180;  // real seconds the browser gets for one run

// FNV-1a 64 of the text's UTF-8 bytes, as the native test hashes the trace files.
function fnv1a64(text) {
  let hash = 0xcbf29ce484222325n;
  for (const byte of new TextEncoder().encode(text)) hash = BigInt.asUintN(64, (hash ^ BigInt(byte)) * 0x100000001b3n);
  return "0x" + hash.toString(16).padStart(16, "0");
}

// The browser's assets with the runs' scripts beside them, packed as ?pack=determinism.
function packScripts() {
  const staged = path.join(root, "build/determinism-assets");
  rmSync(staged, { recursive: true, force: true });
  cpSync(path.join(root, "build/web-game/assets"), staged, { recursive: true });
  mkdirSync(path.join(staged, "determinism"));
  for (const run of runs.runs) writeFileSync(path.join(staged, `determinism/level${run.level}.json`), JSON.stringify(run.script));
  const packed = spawnSync("python3", ["/usr/share/emscripten/tools/file_packager.py", path.join(pageFolder, "determinism.data"),
    "--preload", `${staged}@/assets`, `--js-output=${path.join(pageFolder, "determinism-data.js")}`, "--no-node"], { encoding: "utf8" });
  if (packed.status !== 0) throw new Error(`file_packager failed: ${packed.stderr}`);
}

// The runs' command line as the page's query string: "--seed 11" is seed=11, a flag is a key alone.
function query(run) {
  const parts = ["pack=determinism"];
  const args = [...runs.arguments, "--level", String(run.level), "--script", `/assets/determinism/level${run.level}.json`, "--trace", "-"];
  for (let i = 0; i < args.length; ++i) {
    const key = args[i].slice(2);
    const value = i + 1 < args.length && !args[i + 1].startsWith("--") ? args[++i] : null;
    parts.push(value === null ? key : `${key}=${encodeURIComponent(value)}`);
  }
  return "?" + parts.join("&");
}

// A fresh browser (a new player: empty storage) plays one run; its trace lines come on the console.
async function browserTrace(browser, url, run) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const lines = [];
  const others = [];
  let ended;
  const done = new Promise((resolve) => (ended = resolve));
  page.on("console", (message) => {
    const text = message.text();
    if (message.type() === "log" && text.startsWith("{")) lines.push(text);
    else others.push(text);
    if (text === "[Page] the game has ended") ended(true);
  });
  page.on("pageerror", (error) => others.push(`[pageerror] ${error.message}`));
  await page.goto(url + query(run));
  const finished = await Promise.race([done, new Promise((resolve) => setTimeout(() => resolve(false), kSecondsPerRun * 1000))]);
  await context.close();
  if (!finished) throw new Error(`level ${run.level} did not end within ${kSecondsPerRun} s; the page's last lines:\n  ${others.slice(-15).join("\n  ")}`);
  return lines.map((line) => line + "\n").join("");
}

function nativeTrace(run) {
  const folder = mkdtempSync(path.join(tmpdir(), "gf-determinism-"));
  const script = path.join(folder, "script.json");
  const trace = path.join(folder, "trace");
  writeFileSync(script, JSON.stringify(run.script));
  const played = spawnSync(nativeGame, [...runs.arguments, "--level", String(run.level), "--script", script, "--trace", trace,
    "--data-dir", path.join(folder, "data")], { encoding: "utf8", env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" } });
  if (played.status !== 0) throw new Error(`${nativeGame} ended with ${played.status}: ${played.stderr}`);
  const text = readFileSync(trace, "utf8");
  rmSync(folder, { recursive: true, force: true });
  return text;
}

function firstDifference(web, native) {
  const a = web.split("\n"), b = native.split("\n");
  for (let i = 0; i < Math.max(a.length, b.length); ++i)
    if (a[i] !== b[i]) return `line ${i + 1}:\n  browser: ${a[i] ?? "(none)"}\n  native:  ${b[i] ?? "(none)"}`;
  return "none";
}

packScripts();
const server = await servePage(pageFolder);
const browser = await launchBrowser();
let failed = false;
try {
  let traces = "";
  for (const run of runs.runs) {
    const web = await browserTrace(browser, server.url, run);
    if (!web.includes(`"LevelResult":"Completed"`)) {
      console.error(`level ${run.level}: the browser did not win it`);
      failed = true;
    }
    if (existsSync(nativeGame)) {
      const native = nativeTrace(run);
      if (web !== native) {
        console.error(`level ${run.level}: the browser and the native build part at ${firstDifference(web, native)}`);
        failed = true;
      }
    }
    traces += web;
  }
  const hash = fnv1a64(traces);
  if (hash !== runs.traceHash) {
    console.error(`the browser's trace hash is ${hash}, the known one ${runs.traceHash}`);
    failed = true;
  }
  if (!failed) console.log(`web determinism: passed (levels ${runs.runs.map((r) => r.level).join(", ")}, trace hash ${hash}, as native)`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
