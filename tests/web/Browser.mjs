// The page of build/web/ served on 127.0.0.1 as a phone gets it (brotli) and opened in Debian's
// chromium, headless with WebGL 2 on SwiftShader, at a phone's size with touch. Each page's game
// trace (--trace - in the query string) is read from the browser console.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";

// The server of scripts/web.sh --serve: brotli copies with Content-Encoding: br.
export { servePage } from "../../scripts/web-server.mjs";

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

// Installed in every page of a test's browser context, before the page's own scripts: what the
// address's fragment asks for, on the page's Module as the page defines it.
//   #script=JSON             the game's file /tmp/test-script.json holds JSON (for ?script=/tmp/test-script.json)
//   #reload-after-payout     as soon as the game has drawn the frame after the one in which a won
//                            level's summary paid out (and saved the next level), the page is
//                            reloaded as ?trace=-; the browser's storage is made slow meanwhile
export function pageHooks() {
  const hash = decodeURIComponent(location.hash.slice(1));
  if (!hash) return;
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (m) => {
      // Each of the page's scripts declares Module again: the hooks go on once.
      if (m === module) return;
      module = m;
      if (hash.startsWith("script=")) (m.preRun = m.preRun || []).push(() => FS.writeFile("/tmp/test-script.json", hash.slice(7)));
      if (hash !== "reload-after-payout") return;
      // Storage as slow as a phone's can be: each copy to it starts 100 ms late, so that only a
      // game that waits for its save before the next frame keeps the win.
      (m.preRun = m.preRun || []).push(() => {
        const sync = FS.syncfs;
        FS.syncfs = (populate, done) => (populate ? sync(populate, done) : setTimeout(() => sync(populate, done), 100));
      });
      const print = m.print;
      m.print = (text) => {
        print(text);
        // The wallet's level payout: the coins and the next level, stored in one write.
        if (!text.includes('"event":"CurrencyChanged"') || !text.includes('"LevelPayout"')) return;
        const during = m.gfFrames || 0;  // frames finished before the one that is running
        const check = () => ((m.gfFrames || 0) >= during + 2 ? location.replace(location.pathname + "?trace=-")
                                                              : requestAnimationFrame(check));
        requestAnimationFrame(check);
      };
    },
  });
}

// Every event the game traced on the page, and the other console lines, as they come.
export class PageTrace {
  constructor(page) {
    this.events = [];
    this.lines = [];
    this.levels = [];  // the console level of each line: "log", "warning", "error"
    this.waiters = [];
    page.on("console", (message) => this.take(message.text(), message.type()));
    page.on("pageerror", (error) => this.take(`[pageerror] ${error.message}`, "error"));
  }

  take(text, level) {
    this.lines.push(text);
    this.levels.push(level);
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
