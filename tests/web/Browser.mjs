// The page of build/web/ served on 127.0.0.1 and opened in Debian's chromium, headless with WebGL 2
// on SwiftShader, at a phone's size with touch. Each page's game trace (--trace - in the query
// string) is read from the browser console.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import path from "node:path";

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// A static server for the page, on a free port.
export async function servePage(folder) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(folder)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// GF_CHROMIUM, else chromium on the PATH.
export function chromiumPath() {
  if (process.env.GF_CHROMIUM) return process.env.GF_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("no chromium: install Debian's chromium or set GF_CHROMIUM to the browser to drive");
  }
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
  });
}

// A phone: 390 x 844 points, touch.
export const kPhone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// Every event the game traced on the page, and the other console lines, as they come.
export class PageTrace {
  constructor(page) {
    this.events = [];
    this.lines = [];
    this.waiters = [];
    page.on("console", (message) => this.take(message.text()));
    page.on("pageerror", (error) => this.take(`[pageerror] ${error.message}`));
  }

  take(text) {
    this.lines.push(text);
    if (text.startsWith("{")) {
      try {
        const event = JSON.parse(text);
        if (event.event) this.events.push(event);
      } catch {
        // a console line that only looks like JSON
      }
    }
    for (const waiter of [...this.waiters]) waiter();
  }

  // The first event (from `from` on) that matches, waiting up to `seconds`.
  async waitFor(what, match, { from = 0, seconds = 30 } = {}) {
    const find = () => this.events.slice(from).find(match);
    if (find()) return find();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== check);
        reject(new Error(`no ${what} within ${seconds} s; the page's last lines:\n  ${this.lines.slice(-15).join("\n  ")}`));
      }, seconds * 1000);
      const check = () => {
        const found = find();
        if (!found) return;
        clearTimeout(timer);
        this.waiters = this.waiters.filter((w) => w !== check);
        resolve(found);
      };
      this.waiters.push(check);
    });
  }

  // The first console line (from line `from` on) that matches, waiting up to `seconds`.
  async waitForLine(what, match, { from = 0, seconds = 30 } = {}) {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
      const line = this.lines.slice(from).find(match);
      if (line) return line;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    throw new Error(`no ${what} within ${seconds} s; the page's last lines:\n  ${this.lines.slice(-15).join("\n  ")}`);
  }
}
