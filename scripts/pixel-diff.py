#!/usr/bin/python3
"""Compares two folders of PNG pictures pixel by pixel (the gallery before and after a change).

usage: pixel-diff.py BEFORE_FOLDER AFTER_FOLDER

For each picture of either folder it prints "same", "missing" on one side, or how many pixels
differ, the largest difference of one channel (0..255) and the rectangle that holds them all
(x, y from the top left). Exits with 1 when any picture differs or is missing. Reads 8-bit RGB and
RGBA PNGs, as the game writes them, with the standard library only.
"""
import struct
import sys
import zlib
from pathlib import Path


def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace is read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def compare(before, after):
    if Path(before).read_bytes() == Path(after).read_bytes():
        return "same"
    wb, hb, cb, rb = read_png(before)
    wa, ha, ca, ra = read_png(after)
    if (wb, hb, cb) != (wa, ha, ca):
        return f"differs: {wb}x{hb} ({cb} channels) against {wa}x{ha} ({ca} channels)"
    count, largest, box = 0, 0, None
    for y in range(hb):
        if rb[y] == ra[y]:
            continue
        for x in range(wb):
            a = rb[y][x * cb:(x + 1) * cb]
            b = ra[y][x * cb:(x + 1) * cb]
            if a != b:
                count += 1
                largest = max(largest, max(abs(p - q) for p, q in zip(a, b)))
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    if count == 0:
        return "same"
    return f"differs: {count} pixels, up to {largest} in a channel, within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    before, after = Path(sys.argv[1]), Path(sys.argv[2])
    names = sorted({p.name for p in before.glob("*.png")} | {p.name for p in after.glob("*.png")})
    differing = 0
    for name in names:
        if not (before / name).exists() or not (after / name).exists():
            result = f"missing in {before if not (before / name).exists() else after}"
        else:
            result = compare(before / name, after / name)
        differing += result != "same"
        print(f"{name}: {result}")
    print(f"{len(names) - differing} of {len(names)} the same")
    sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
