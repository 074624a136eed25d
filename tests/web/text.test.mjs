// Arabic in the browser as on the desktop: once its first Arabic text has fetched the text module
// (HarfBuzz, FriBidi), the browser joins a word's letters and orders a line of Arabic, digits and
// a Latin name glyph for glyph as the native build does; a page whose module cannot be fetched
// still lays the text out, one glyph a character. Each layout is the game's own line
// (`--print-layout`), in the Body face with the script fonts packed in.
//   node tests/web/text.test.mjs [build/web] [native gatefall]   (scripts/test.sh --web runs it)
import { launchBrowser, kPhone, servePage } from "./Browser.mjs";
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import assert from "node:assert/strict";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const pageFolder = path.resolve(process.argv[2] || path.join(root, "build/web"));
const nativeGame = path.resolve(process.argv[3] || path.join(root, "build/debug/app/gatefall"));
const kSecondsPerLayout = 60;

const kJoined = "عملات";
const kApart = "ع م ل ا ت";  // the same letters, each on its own: their isolated forms
const kMixed = "المستوى 12 من Gatefall 3.5";

// The browser's assets with the script fonts (served beside the page) packed in as ?pack=text,
// so that both builds read the same files.
function packAssets() {
  const staged = path.join(root, "build/text-assets");
  rmSync(staged, { recursive: true, force: true });
  cpSync(path.join(root, "build/web-game/assets"), staged, { recursive: true });
  for (const font of readdirSync(path.join(pageFolder, "fonts"))) cpSync(path.join(pageFolder, "fonts", font), path.join(staged, "fonts", font));
  const packed = spawnSync("python3", ["/usr/share/emscripten/tools/file_packager.py", path.join(pageFolder, "text.data"),
    "--preload", `${staged}@/assets`, `--js-output=${path.join(pageFolder, "text-data.js")}`, "--no-node"], { encoding: "utf8" });
  if (packed.status !== 0) throw new Error(`file_packager failed: ${packed.stderr}`);
  return staged;
}

const layoutOf = (lines) => lines.find((line) => line.startsWith('{"layout"'));

function nativeLayout(assets, text) {
  const folder = mkdtempSync(path.join(tmpdir(), "gf-text-"));
  const run = spawnSync(nativeGame, ["--headless", "--log-level", "error", "--assets", assets, "--data-dir", folder, "--print-layout", text],
    { encoding: "utf8", env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" } });
  rmSync(folder, { recursive: true, force: true });
  if (run.status !== 0) throw new Error(`${nativeGame} ended with ${run.status}: ${run.stderr}`);
  const line = layoutOf(run.stdout.split("\n"));
  if (!line) throw new Error(`${nativeGame} printed no layout for "${text}":\n${run.stdout}`);
  return JSON.parse(line);
}

// A fresh page lays the text out; `block` names files the page is refused.
async function browserLayout(browser, url, text, { block } = {}) {
  const context = await browser.newContext(kPhone);
  if (block) await context.route(`**/${block}`, (route) => route.abort());
  const page = await context.newPage();
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push(`[pageerror] ${error.message}`));
  await page.goto(`${url}?pack=text&headless&log-level=error&print-layout=${encodeURIComponent(text)}`);
  const deadline = Date.now() + kSecondsPerLayout * 1000;
  while (!layoutOf(lines) && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 100));
  await context.close();
  const line = layoutOf(lines);
  if (!line) throw new Error(`no layout of "${text}" within ${kSecondsPerLayout} s; the page's last lines:\n  ${lines.slice(-15).join("\n  ")}`);
  return { layout: JSON.parse(line), lines };
}

// A glyph's advance and size, without its place; the spaces between letters (no outline) left out.
const shapes = ({ layout }) => layout.flatMap((line) => line.glyphs).filter((g) => g[2] > 0).map((g) => g.slice(1));

const assets = packAssets();
const server = await servePage(pageFolder);
const browser = await launchBrowser();
try {
  for (const text of [kJoined, kApart, kMixed]) {
    const web = await browserLayout(browser, server.url, text);
    assert.ok(web.lines.some((line) => line.startsWith("[TextModule] HarfBuzz and FriBidi are in")),
              `"${text}" did not bring the text module in:\n  ${web.lines.join("\n  ")}`);
    assert.ok(web.layout.layout.every((line) => line.rightToLeft), `"${text}" does not read right to left in the browser`);
    assert.deepEqual(web.layout, nativeLayout(assets, text), `the browser lays "${text}" out otherwise than the native build`);
  }
  const joined = await browserLayout(browser, server.url, kJoined);
  const apart = await browserLayout(browser, server.url, kApart);
  assert.notDeepEqual(shapes(joined.layout), shapes(apart.layout), `the browser draws "${kJoined}" with its letters' isolated forms`);

  // Without the module the page still lays the line out, one glyph a character: each letter in
  // the form it has standing alone (kerning may move them).
  const unshaped = await browserLayout(browser, server.url, kJoined, { block: "gatefall-text.js" });
  assert.ok(unshaped.lines.some((line) => line.includes("gatefall-text.js could not be fetched")), "the missing module was not reported");
  const outlines = (result) => shapes(result).map(([, width, height]) => [width, height]);
  assert.deepEqual(outlines(unshaped.layout), outlines(apart.layout), `without the module "${kJoined}" is not one glyph a letter`);
  console.log("web text: passed (Arabic joined and ordered as native; one glyph a letter without the text module)");
} finally {
  await browser.close();
  server.close();
}
