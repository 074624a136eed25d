// A screenshot of the page read back (PNG, 8-bit RGB or RGBA, as chromium writes them) and the
// course found in it by its colours, as the native window-shape test does: both side walls whole
// across the middle of the view (as thick as the start container's lid, both 0.3 units), the lid
// and the cup's trampoline inside the picture.
import { inflateSync } from "node:zlib";

export function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("latin1", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0)
        throw new Error(`PNG: only 8-bit RGB or RGBA without interlacing is read, found depth ${body[8]} colour type ${body[9]}`);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = value & 255;
    }
  }
  // Rows from the top, as the page's points count.
  return { width, height, at: (x, y) => [0, 1, 2].map((c) => pixels[y * stride + x * channels + c]) };
}

const kWall = [230, 235, 250], kLid = [255, 140, 64], kTrampoline = [89, 230, 191];
const looksLike = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 40);

// The first run of `colour` down (or up) the column x: [first, last] rows, top first; null if none.
function runInColumn(picture, x, colour, fromTop) {
  const step = fromTop ? 1 : -1;
  let y = fromTop ? 0 : picture.height - 1;
  while (y >= 0 && y < picture.height && !looksLike(picture.at(x, y), colour)) y += step;
  if (y < 0 || y >= picture.height) return null;
  let end = y;
  while (end + step >= 0 && end + step < picture.height && looksLike(picture.at(x, end + step), colour)) end += step;
  return [Math.min(y, end), Math.max(y, end)];
}

// What is wrong with the course in the picture (an empty list when it is whole on screen).
export function courseFaults(png) {
  const picture = decodePng(png);
  const faults = [];
  const lid = runInColumn(picture, picture.width >> 1, kLid, true);
  const trampoline = runInColumn(picture, picture.width >> 1, kTrampoline, false);
  if (!lid) return ["no start container in the picture"];
  if (!trampoline) return ["no cup in the picture"];
  if (lid[0] <= 0) faults.push("the container is cut at the top");
  if (trampoline[1] >= picture.height - 1) faults.push("the cup is cut at the bottom");
  const thickness = lid[1] - lid[0] + 1, middle = picture.height >> 1;
  let left = 0;
  while (left < picture.width && !looksLike(picture.at(left, middle), kWall)) ++left;
  let leftInner = left;
  while (leftInner + 1 < picture.width && looksLike(picture.at(leftInner + 1, middle), kWall)) ++leftInner;
  let right = picture.width - 1;
  while (right >= 0 && !looksLike(picture.at(right, middle), kWall)) --right;
  let rightInner = right;
  while (rightInner > 0 && looksLike(picture.at(rightInner - 1, middle), kWall)) --rightInner;
  if (leftInner - left + 1 < thickness - 2) faults.push(`the left wall is cut (${leftInner - left + 1} px of ${thickness})`);
  if (right - rightInner + 1 < thickness - 2) faults.push(`the right wall is cut (${right - rightInner + 1} px of ${thickness})`);
  if (rightInner - leftInner < picture.height / 4) faults.push("one side wall only");
  return faults;
}
