#!/usr/bin/env python3
"""What the browser build's WebAssembly is made of: the bytes of each function's code and of the
data segments, summed by the library the function comes from, largest first.

    scripts/web-size.py gatefall.wasm [--top N]

The module must keep its function names: link it again with --profiling-funcs added to its link
command (`ninja -C build/web-game -t commands app/gatefall.js | tail -1`). Each library's share is
also given brotli-compressed on its own, which is near what it adds to the download.
"""
import argparse
import re
import subprocess
import sys


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    if data[:4] != b"\0asm":
        sys.exit("web-size: not a WebAssembly module")
    at = 8
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        yield kind, data[body:body + size]
        at = body + size


def imported_functions(body):
    count, at = leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, at = leb(body, at)
            at += length
        kind = body[at]
        at += 1
        if kind == 0:  # function: its type index
            _, at = leb(body, at)
            functions += 1
        elif kind == 1:  # table: element type, limits
            at += 1
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 2:  # memory: limits
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 3:  # global: type, mutability
            at += 2
        elif kind == 4:  # tag: attribute, type
            at += 1
            _, at = leb(body, at)
    return functions


def function_names(body):
    names = {}
    at = 0
    while at < len(body):
        sub = body[at]
        size, start = leb(body, at + 1)
        at = start + size
        if sub != 1:
            continue
        count, p = leb(body, start)
        for _ in range(count):
            index, p = leb(body, p)
            length, p = leb(body, p)
            names[index] = body[p:p + length].decode("utf-8", "replace")
            p += length
    return names


def custom_name(body):
    length, at = leb(body, 0)
    return body[at:at + length].decode(), body[at + length:]


# The library a function belongs to, by its (demangled) name: the first pattern that matches.
kLibraries = [
    ("SQLite", r"^sqlite3|^_?sqlite|^(yy|vdbe|btree|pager|pcache|wal|unix|memdb)[A-Z_]"),
    ("SDL", r"^SDL_|^Emscripten_|^_?SDL"),
    ("Ogg Vorbis", r"vorbis|^ogg|^_book|^mdct|^drft|^floor[01]|^res[012]_|^mapping0|^_ve_|^_vp_|^_vi_"),
    ("stb", r"^stb|^stbi|^stbtt"),
    ("HarfBuzz", r"^hb_|^OT::|^AAT::|^CFF::|^_hb_|hb_.*_t\b|^graph::|^\(anonymous namespace\)::hb"),
    ("FriBidi", r"^fribidi"),
    ("Box2D", r"^b2|^_b2"),
    ("fmt", r"\bfmt::"),
    ("nlohmann json", r"nlohmann::"),
    ("CLI11", r"\bCLI::"),
    ("game", r"\b(engine|gatefall|game|qa|app)::|^main$"),
    ("C++ library", r"^std::|^__cxa|^__cxxabi|^operator |^__dynamic_cast|^__gxx|^_Unwind|^__cxx"),
    ("C library and runtime", r"."),
]


def library(name):
    for label, pattern in kLibraries:
        if re.search(pattern, name):
            return label
    return "C library and runtime"


def brotli_size(data):
    return len(subprocess.run(["brotli", "-q", "11", "-c"], input=data, capture_output=True, check=True).stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("wasm")
    parser.add_argument("--top", type=int, default=25, help="largest functions to list")
    args = parser.parse_args()
    data = open(args.wasm, "rb").read()
    imports = 0
    bodies = []
    names = {}
    data_bytes = b""
    for kind, body in sections(data):
        if kind == 2:
            imports = imported_functions(body)
        elif kind == 10:
            count, at = leb(body, 0)
            for _ in range(count):
                size, start = leb(body, at)
                bodies.append(body[start:start + size])
                at = start + size
        elif kind == 11:
            data_bytes = body
        elif kind == 0:
            name, rest = custom_name(body)
            if name == "name":
                names = function_names(rest)
    if not names:
        sys.exit("web-size: the module has no function names: link it with --profiling-funcs")
    mangled = [names.get(imports + i, f"function {imports + i}") for i in range(len(bodies))]
    demangled = subprocess.run(["c++filt"], input="\n".join(mangled), capture_output=True, text=True, check=True).stdout.split("\n")
    by_library = {}
    for name, body in zip(demangled, bodies):
        entry = by_library.setdefault(library(name), [0, []])
        entry[0] += len(body)
        entry[1].append(body)
    code_total = sum(len(b) for b in bodies)
    print(f"{'library':24} {'code':>9} {'brotli':>8}")
    for label, (size, parts) in sorted(by_library.items(), key=lambda item: -item[1][0]):
        print(f"{label:24} {size:9} {brotli_size(b''.join(parts)):8}")
    print(f"{'(data segments)':24} {len(data_bytes):9} {brotli_size(data_bytes):8}")
    print(f"{'code in all':24} {code_total:9}")
    print(f"\nlargest {args.top} functions:")
    for size, name in sorted(((len(b), n) for n, b in zip(demangled, bodies)), reverse=True)[:args.top]:
        print(f"{size:9}  {library(name):16} {name[:110]}")


if __name__ == "__main__":
    main()
