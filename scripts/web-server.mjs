// Serves the browser build (build/web/) as a phone's browser gets it from a web host: each file that
// has a brotli copy beside it (NAME.br, made by scripts/web.sh) is sent as that copy with
// Content-Encoding: br. The same server for a person (scripts/web.sh --serve) and for the browser
// test (tests/web/), so that what is measured and played is what a phone downloads.
//   node scripts/web-server.mjs [FOLDER] [PORT]     (default build/web and 8080; 0 picks a free port)
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".data": "application/octet-stream" };

async function readEither(file, brotli) {
  if (brotli) {
    try {
      return { body: await readFile(file + ".br"), encoding: "br" };
    } catch {
      // no brotli copy of this one: the plain file
    }
  }
  return { body: await readFile(file), encoding: null };
}

// Resolves to { url, close } once the server listens on 127.0.0.1.
export async function servePage(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(root + path.sep)) return response.writeHead(403).end();
    const brotli = /\bbr\b/.test(request.headers["accept-encoding"] || "");
    try {
      const { body, encoding } = await readEither(file, brotli);
      const headers = { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                        "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
      if (encoding) headers["Content-Encoding"] = encoding;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || "build/web";
  const { url } = await servePage(folder, Number(process.argv[3] ?? 8080));
  console.log(`web-server: serving ${path.resolve(folder)} on ${url} (brotli where built)`);
}
