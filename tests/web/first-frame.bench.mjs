// How long a player waits: navigation to the first drawn frame in a fresh browser context
// (nothing cached), ten times; prints each and the median.
//   node tests/web/first-frame.bench.mjs [build/web]
import { launchBrowser, kPhone, PageTrace, servePage } from "./Browser.mjs";
import path from "node:path";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const server = await servePage(path.resolve(process.argv[2] || path.join(root, "build/web")));
const browser = await launchBrowser();
const times = [];
for (let run = 0; run < 10; ++run) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const trace = new PageTrace(page);
  await page.goto(server.url);
  const line = await trace.waitForLine("the first drawn frame", (l) => l.startsWith("[Page] first frame drawn"));
  times.push(Number(line.match(/drawn ([0-9.]+) ms/)[1]));
  await context.close();
}
await browser.close();
server.close();
const sorted = [...times].sort((a, b) => a - b);
const median = (sorted[4] + sorted[5]) / 2;
console.log(`first drawn frame (ms): ${times.map((t) => t.toFixed(0)).join(" ")}`);
console.log(`first drawn frame: median ${median.toFixed(0)} ms of ${times.length} fresh contexts`);
