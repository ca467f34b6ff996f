#!/usr/bin/env python3
"""Writes every sprite of the game into content/sprites/. Run again after changing a drawing or the palette."""
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tiles  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites")
GROUPS = {"tiles": tiles}
for extra in ("minerals", "treasures", "mulver", "ui", "effects", "buildings", "boss", "rewards", "backgrounds",
              "icons"):
    try:
        GROUPS[extra] = __import__(extra)
    except ImportError:
        pass


def out(name, text):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def palette_svg():
    """A swatch card of every ramp, for the contact sheets."""
    from svgkit import INK, RAMPS, Doc
    names = list(RAMPS)
    cols = 8
    rows = (len(names) + cols - 1) // cols
    d = Doc(cols * 60, rows * 30 + 30)
    d.rect(0, 0, cols * 60, rows * 30 + 30, fill="#f2f0ec", stroke=None)
    d.rect(4, 4, 52, 22, rx=4, fill=INK, stroke=None)
    for i, name in enumerate(names):
        x, y = (i % cols) * 60 + 4, (i // cols) * 30 + 34
        for j, colour in enumerate(RAMPS[name]):
            d.rect(x + j * 17, y, 17, 22, fill=colour, stroke=None)
        d.rect(x, y, 51, 22, rx=3, fill=None, stroke=INK, sw=2)
    return d.svg()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--palette"]:
        with open(sys.argv[2], "w") as f:
            f.write(palette_svg())
        sys.exit(0)
    wanted = sys.argv[1:] or list(GROUPS)
    for group in wanted:
        GROUPS[group].make(out)
