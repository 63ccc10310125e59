# SPDX-License-Identifier: MIT
"""Writes every character the game can draw: those of its sources (the label table and the
captions in both languages) and the content tables, plus printable ASCII, for pyftsubset.

usage: glyphs.py OUT FILE...
"""
import sys


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: glyphs.py OUT FILE...")
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for name in argv[2:]:
        with open(name, encoding="utf-8", errors="ignore") as f:
            chars.update(c for c in f.read() if ord(c) >= 0x80)
    with open(argv[1], "w", encoding="utf-8") as out:
        out.write("".join(sorted(chars)))


if __name__ == "__main__":
    main(sys.argv)
