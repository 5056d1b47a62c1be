#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies the few images of Qt's common style that the trainer shows out of the static Qt for
the browser, so that the program can bring them itself instead of all 199 (370 kB of PNG, which
every pupil would download).

    tools/web/qt-style-images.py QT_PREFIX FOLDER NAME...

Reads the compiled resource qrc_qstyle.cpp.o in QT_PREFIX/lib/libQt6Widgets.a (rcc's layout:
a tree of names and a block of data) and writes each named PNG into FOLDER; stops with an error
when one is missing or the layout is not the one expected."""

import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

PREFIX = ["qt-project.org", "styles", "commonstyle", "images"]


def names_table(data):
    """rcc's names: each a 16-bit length, a 32-bit hash and the name in UTF-16."""
    start = data.find(PREFIX[0].encode("utf-16-be")) - 6
    if start < 0:
        raise SystemExit("Qt's style images: no names in the compiled resource")
    names, offset = {}, 0
    while start + offset + 6 <= len(data):
        length = struct.unpack_from(">H", data, start + offset)[0]
        text = data[start + offset + 6:start + offset + 6 + 2 * length]
        if length == 0 or len(text) < 2 * length:
            break
        try:
            names[offset] = text.decode("utf-16-be")
        except UnicodeDecodeError:
            break
        offset += 6 + 2 * length
    return names


def tree(data, names):
    """rcc's tree (format 2 and 3, 22 bytes an entry), from its root: name -> data offset."""
    root = bytes.fromhex("00000000 0002 00000001 00000001")
    start = data.find(root)
    if start < 0:
        raise SystemExit("Qt's style images: no tree in the compiled resource")

    def entry(index):
        name, flags, a, b = struct.unpack_from(">IHII", data, start + 22 * index)
        return names.get(name), flags, a, b

    index = 0
    for folder in PREFIX:
        _, flags, count, first = entry(index)
        found = [first + i for i in range(count) if entry(first + i)[0] == folder]
        if not flags & 2 or not found:
            raise SystemExit(f"Qt's style images: no folder {folder} in the compiled resource")
        index = found[0]
    _, _, count, first = entry(index)
    files = {}
    for i in range(first, first + count):
        name, flags, _, offset = entry(i)
        if name is not None and not flags & 2:
            files[name] = (flags, offset)
    return files


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    prefix, folder, wanted = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["ar", "x", str(prefix / "lib/libQt6Widgets.a"), "qrc_qstyle.cpp.o"],
                       cwd=scratch, check=True)
        data = (pathlib.Path(scratch) / "qrc_qstyle.cpp.o").read_bytes()
    files = tree(data, names_table(data))
    # The data block begins with the first file's 32-bit length, then the file.
    first = min(files.values(), key=lambda f: f[1])
    signature = b"\x89PNG\r\n\x1a\n"
    base = data.find(signature) - 4
    if first[1] != 0 or base < 0:
        raise SystemExit("Qt's style images: no data in the compiled resource")
    folder.mkdir(parents=True, exist_ok=True)
    for name in wanted:
        if name not in files:
            raise SystemExit(f"Qt's style images: no {name} in Qt's common style")
        flags, offset = files[name]
        length = struct.unpack_from(">I", data, base + offset)[0]
        image = data[base + offset + 4:base + offset + 4 + length]
        if flags & 1:  # compressed by rcc: the whole length, then zlib
            image = zlib.decompress(image[4:])
        if not image.startswith(signature):
            raise SystemExit(f"Qt's style images: {name} is not a PNG image")
        target = folder / name
        if not target.is_file() or target.read_bytes() != image:
            target.write_bytes(image)


if __name__ == "__main__":
    main()
