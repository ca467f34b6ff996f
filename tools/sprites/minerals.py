"""Minerals of the three worlds, the diamond lying in the ground, drawn over a ground tile.

Each world climbs from dull lumps of ore near the surface, through raw shards and crystal clusters, to cut and
sparkling stones deep down, so that depth reads as worth. Shape families change along the ladder as well as hue.
"""
import math
import random

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, blob, fmt, pts_d, smooth


def rot(x, y, cx, cy, a):
    c, s = math.cos(a), math.sin(a)
    return cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c


def nuggets(d, ramp, rng, n=3):
    spots = {1: [(64, 66, 30)], 2: [(50, 72, 24), (80, 56, 20)], 3: [(44, 74, 20), (80, 74, 18), (62, 46, 19)],
             4: [(40, 70, 17), (66, 80, 18), (88, 60, 15), (58, 48, 16)]}[n]
    for x, y, r in spots:
        d.path(blob(x, y, r, 7, 0.22, rng, 1.1, 0.95), fill=d.lit(ramp), stroke=INK, sw=4.5)
        d.shine(x - r * 0.35, y - r * 0.35, r * 0.4, r * 0.22, 0.7)


def ore(d, ramp, rng, host="rock"):
    """A chunk of host rock with glints of the mineral showing through."""
    d.path(blob(64, 66, 40, 8, 0.18, rng, 1.1, 0.9), fill=d.lit(host), stroke=INK, sw=5)
    for x, y, r in ((48, 54, 10), (76, 60, 12), (58, 84, 9), (88, 80, 6)):
        d.path(blob(x, y, r, 5, 0.3, rng), fill=d.lit(ramp), stroke=INK, sw=2.5)
        d.shine(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.2, 0.8)
    d.shine(46, 40, 14, 6, 0.35)


def prism(d, ramp, x, y, w, h, a):
    """One six-sided crystal standing on (x, y), leaning by angle a, lit on its left face."""
    l, m, k = RAMPS[ramp]
    tip = h * 0.28
    pts = [(-w, 0), (-w, -h + tip), (0, -h), (w, -h + tip), (w, 0)]
    pts = [rot(x + px, y + py, x, y, a) for px, py in pts]
    d.poly(pts, fill=m, stroke=INK, sw=4)
    left = [(-w, 0), (-w, -h + tip), (0, -h), (-w * 0.1, 0)]
    d.poly([rot(x + px, y + py, x, y, a) for px, py in left], fill=l, stroke=None, opacity=0.85)
    right = [(w * 0.45, 0), (w * 0.45, -h + tip * 1.2), (w, -h + tip), (w, 0)]
    d.poly([rot(x + px, y + py, x, y, a) for px, py in right], fill=k, stroke=None, opacity=0.6)
    d.poly(pts, fill=None, stroke=INK, sw=4)


def shards(d, ramp, rng, n=3):
    base = [(-0.45, 40, 12, 58), (0.25, 74, 11, 52), (-0.05, 58, 14, 76)] if n == 3 else \
        [(-0.35, 46, 15, 62), (0.3, 80, 14, 70)]
    for a, x, w, h in sorted(base, key=lambda b: b[3]):
        prism(d, ramp, x, 104, w, h, a)


def cluster(d, ramp, rng, n=5, host="rock"):
    d.path("M22,102 Q24,88 44,88 L86,88 Q106,88 106,102 Q106,112 92,112 L36,112 Q22,112 22,102Z", fill=d.lit(host),
           stroke=INK, sw=4.5)
    fan = [(-0.7, 30, 9, 36), (0.7, 98, 9, 34), (-0.35, 46, 11, 56), (0.35, 82, 11, 52), (0, 64, 13, 74)][-n:]
    for a, x, w, h in fan:
        prism(d, ramp, x, 98, w, h, a)


def geode(d, ramp, rng, host="rock"):
    d.path("M14,70 Q14,24 64,24 Q114,24 114,70 Q114,112 64,112 Q14,112 14,70Z", fill=d.lit(host), stroke=INK, sw=5)
    l, m, k = RAMPS[ramp]
    d.path("M28,70 Q28,38 64,38 Q100,38 100,70 Q100,98 64,98 Q28,98 28,70Z", fill=k, stroke=INK, sw=3.5)
    for i in range(9):
        a = math.pi * 2 * i / 9
        x, y = 64 + math.cos(a) * 22, 68 + math.sin(a) * 17
        tip = (64 + math.cos(a) * 6, 68 + math.sin(a) * 5)
        side = 0.32
        p1 = (64 + math.cos(a - side) * 30, 68 + math.sin(a - side) * 24)
        p2 = (64 + math.cos(a + side) * 30, 68 + math.sin(a + side) * 24)
        d.poly([p1, tip, p2], fill=l if math.cos(a + 0.8) < 0 else m, stroke=INK, sw=2)
    d.circle(64, 68, 7, fill=l, stroke=INK, sw=2)
    d.shine(42, 38, 12, 5, 0.5)


def drop(d, ramp, rng):
    """A drop of resin or a polished pebble."""
    d.path("M64,18 Q70,40 94,66 Q106,96 80,110 Q64,116 48,110 Q22,96 34,66 Q58,40 64,18Z", fill=d.lit(ramp, "rad"),
           stroke=INK, sw=5)
    d.shine(50, 72, 8, 14, 0.6)
    d.circle(58, 92, 4, fill=RAMPS[ramp][2], stroke=None, opacity=0.6)


def pearls(d, ramp, rng):
    for x, y, r in ((40, 80, 20), (86, 78, 18), (62, 48, 22)):
        d.circle(x, y, r, fill=d.lit(ramp, "rad"), stroke=INK, sw=4.5)
        d.shine(x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.22, 0.9)


def star(d, ramp, rng, points=6):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + math.pi * i / points
        r = 50 if i % 2 == 0 else 22
        pts.append((64 + math.cos(a) * r, 66 + math.sin(a) * r))
    l, m, k = RAMPS[ramp]
    d.poly(pts, fill=m, stroke=INK, sw=4.5)
    for i in range(points):
        a = -math.pi / 2 + math.pi * 2 * i / points
        tip = (64 + math.cos(a) * 50, 66 + math.sin(a) * 50)
        nb = (64 + math.cos(a + math.pi / points) * 22, 66 + math.sin(a + math.pi / points) * 22)
        d.poly([(64, 66), tip, nb], fill=l if math.cos(a + 2.3) > 0 else k, stroke=None, opacity=0.7)
    d.poly(pts, fill=None, stroke=INK, sw=4.5)
    d.circle(64, 66, 8, fill=HIGHLIGHT, stroke=INK, sw=2.5)


def facets(d, ramp, outline, table, sparkle=True):
    """A cut stone: an outline, a table facet and rays joining them, lit from the upper left."""
    l, m, k = RAMPS[ramp]
    d.poly(outline, fill=m, stroke=INK, sw=5)
    n = len(outline)
    for i in range(n):
        a, b = outline[i], outline[(i + 1) % n]
        ta, tb = table[i], table[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2 - 64, (a[1] + b[1]) / 2 - 66
        light = -mx - my
        col = l if light > 8 else (k if light < -8 else m)
        d.poly([a, b, tb, ta], fill=col, stroke=INK, sw=1.6, opacity=1)
    d.poly(table, fill=d.lit((l, m, m)), stroke=INK, sw=2)
    d.poly(outline, fill=None, stroke=INK, sw=5)
    if sparkle:
        d.sparkle(table[0][0] + 4, table[0][1] + 4, 9)


def ring(cx, cy, rx, ry, n, start=-math.pi / 2):
    return [(cx + math.cos(start + 2 * math.pi * i / n) * rx, cy + math.sin(start + 2 * math.pi * i / n) * ry)
            for i in range(n)]


def cut(kind):
    if kind == "round":
        return ring(64, 66, 46, 46, 8, -math.pi / 8 * 5), ring(64, 66, 24, 24, 8, -math.pi / 8 * 5)
    if kind == "oval":
        return ring(64, 66, 36, 48, 8, -math.pi / 8 * 5), ring(64, 66, 18, 26, 8, -math.pi / 8 * 5)
    if kind == "emerald":
        o = [(40, 20), (88, 20), (104, 36), (104, 96), (88, 112), (40, 112), (24, 96), (24, 36)]
        t = [(50, 38), (78, 38), (86, 46), (86, 86), (78, 94), (50, 94), (42, 86), (42, 46)]
        return o, t
    if kind == "square":
        o = [(22, 24), (106, 24), (106, 108), (22, 108)]
        t = [(46, 48), (82, 48), (82, 84), (46, 84)]
        return o, t
    if kind == "trillion":
        o = [(64, 16), (114, 104), (14, 104)]
        t = [(64, 48), (88, 90), (40, 90)]
        return o, t
    if kind == "marquise":
        o = [(64, 12), (88, 40), (94, 66), (88, 92), (64, 120), (40, 92), (34, 66), (40, 40)]
        t = [(64, 40), (74, 52), (77, 66), (74, 80), (64, 92), (54, 80), (51, 66), (54, 52)]
        return o, t
    if kind == "pear":
        o = [(64, 14), (86, 42), (102, 70), (96, 98), (64, 114), (32, 98), (26, 70), (42, 42)]
        t = [(64, 44), (76, 58), (82, 74), (78, 88), (64, 94), (50, 88), (46, 74), (52, 58)]
        return o, t
    if kind == "heart":
        o = [(64, 40), (84, 20), (108, 30), (112, 56), (64, 114), (16, 56), (20, 30), (44, 20)]
        t = [(64, 60), (76, 46), (90, 50), (92, 62), (64, 94), (36, 62), (38, 50), (52, 46)]
        return o, t
    if kind == "hexagon":
        return ring(64, 66, 48, 46, 6, -math.pi / 2), ring(64, 66, 24, 23, 6, -math.pi / 2)
    raise ValueError(kind)


def gem(d, ramp, rng, kind="round", aura=False):
    if aura:
        d.circle(64, 66, 58, fill=d.rad([(0, RAMPS[ramp][0], 0.9), (100, RAMPS[ramp][1], 0)], 50, 50, 50),
                 stroke=None)
    o, t = cut(kind)
    facets(d, ramp, o, t)
    if aura:
        d.sparkle(102, 26, 10)
        d.sparkle(24, 100, 7)


def opal(d, ramp, rng):
    d.circle(64, 66, 58, fill=d.rad([(0, "#ffffff", 0.9), (100, "#ffffff", 0)], 50, 50, 50), stroke=None)
    d.ellipse(64, 66, 42, 46, fill=d.lin([(0, "#ffd3ec"), (35, "#bafff6"), (65, "#a4ccff"), (100, "#9b52e0")]),
              stroke=INK, sw=5)
    for x, y, r, c in ((50, 56, 10, "#ffe29e"), (78, 72, 12, "#adf5bd"), (60, 88, 8, "#ff74b8"),
                       (82, 46, 7, "#ffffff")):
        d.path(blob(x, y, r, 5, 0.3, rng), fill=c, stroke=None, opacity=0.8)
    d.shine(48, 40, 14, 8, 0.8)
    d.sparkle(100, 22, 10)
    d.sparkle(26, 104, 7)


def diamond():
    d = Doc()
    d.circle(64, 66, 60, fill=d.rad([(0, "#ffffff", 0.85), (100, "#c8f4ff", 0)], 50, 50, 50), stroke=None)
    l, m, k = RAMPS["diamond"]
    crown = [(26, 50), (42, 28), (86, 28), (102, 50)]
    d.poly([(26, 50), (42, 28), (86, 28), (102, 50), (64, 112)], fill=m, stroke=INK, sw=5)
    d.poly([(42, 28), (56, 28), (50, 50), (26, 50)], fill=l, stroke=INK, sw=2)
    d.poly([(56, 28), (72, 28), (78, 50), (50, 50)], fill="#ffffff", stroke=INK, sw=2)
    d.poly([(72, 28), (86, 28), (102, 50), (78, 50)], fill=m, stroke=INK, sw=2)
    d.poly([(26, 50), (50, 50), (64, 112)], fill=l, stroke=INK, sw=2)
    d.poly([(50, 50), (78, 50), (64, 112)], fill=m, stroke=INK, sw=2)
    d.poly([(78, 50), (102, 50), (64, 112)], fill=k, stroke=INK, sw=2)
    d.poly([(26, 50), (42, 28), (86, 28), (102, 50), (64, 112)], fill=None, stroke=INK, sw=5)
    d.sparkle(44, 30, 10)
    d.sparkle(100, 84, 8)
    d.sparkle(24, 90, 6)
    return d.svg()


def frost_cap(d):
    """Ice minerals sit in a rime of frost: a cap of snow over the top and a glint of ice."""
    d.path("M34,30 Q40,18 52,22 Q58,12 70,18 Q82,12 88,24 Q98,24 96,34 Q86,38 80,32 Q72,40 64,32 Q54,40 46,32 "
           "Q38,38 34,30Z", fill=d.vert(("#ffffff", "#eef9ff", "#b8dcf2")), stroke=INK, sw=3)


def cloud_base(d):
    """Cloud minerals float on a small puff."""
    for x, y, r in ((40, 108, 14), (64, 112, 16), (88, 108, 13)):
        d.circle(x, y, r + 2.5, fill=INK, stroke=None)
    for x, y, r in ((40, 108, 14), (64, 112, 16), (88, 108, 13)):
        d.circle(x, y, r, fill=d.vert(("#ffffff", "#f0ecfb", "#c8bdea")), stroke=None)


# Each entry: (family, ramp, argument); the list index is the cell code.
GRASS = [
    ("nuggets", "coal", 3), ("ore", "iron", None), ("nuggets", "copper", 2), ("ore", "silver", None),
    ("shards", "pearl", 2), ("nuggets", "silver", 3), ("drop", "topaz", None), ("ore", "gold", None),
    ("shards", "jade", 3), ("nuggets", "gold", 4), ("cluster", "aqua", 3), ("shards", "rose", 3),
    ("cluster", "amethyst", 5), ("geode", "amethyst", None), ("pearls", "pearl", None), ("cluster", "emerald", 5),
    ("geode", "aqua", None), ("star", "topaz", 6), ("cluster", "sapphire", 5), ("gem", "emerald", "emerald"),
    ("gem", "topaz", "trillion"), ("gem", "amethyst", "round"), ("gem", "rose", "heart"), ("gem", "sapphire", "pear"),
    ("gem", "emerald", "marquise"), ("gem", "ruby", "square"), ("star", "ruby", 8), ("gem", "ruby", "round+"),
    ("opal", None, None),
]

ICE = [
    ("nuggets", "silver", 3), ("ore", "sapphire", None), ("shards", "diamond", 2), ("nuggets", "aqua", 2),
    ("ore", "teal", None), ("shards", "aqua", 3), ("drop", "blue", None), ("cluster", "diamond", 3),
    ("pearls", "diamond", None), ("cluster", "aqua", 5), ("geode", "sapphire", None), ("star", "diamond", 6),
    ("cluster", "sapphire", 5), ("gem", "aqua", "hexagon"), ("gem", "sapphire", "emerald"), ("gem", "teal", "pear"),
    ("geode", "violet", None), ("gem", "diamond", "marquise"), ("star", "sapphire", 8), ("gem", "sapphire", "round+"),
]

CLOUD = [
    ("nuggets", "pearl", 3), ("ore", "gold", "cloud"), ("nuggets", "rose", 2), ("shards", "violet", 2),
    ("ore", "amethyst", "cloud"), ("drop", "rose", None), ("pearls", "pearl", None), ("shards", "gold", 3),
    ("cluster", "rose", 3), ("nuggets", "gold", 4), ("cluster", "violet", 5), ("geode", "gold", "cloud"),
    ("star", "gold", 6), ("gem", "rose", "oval"), ("cluster", "topaz", 5), ("gem", "violet", "heart"),
    ("gem", "gold", "hexagon"), ("star", "rose", 8), ("gem", "amethyst", "trillion+"), ("opal", None, None),
]


def draw(entry, seed, world):
    family, ramp, arg = entry
    d = Doc()
    rng = random.Random(seed)
    host = {"grass": "rock", "ice": "frost", "cloud": "cloud"}[world]
    if world == "cloud":
        cloud_base(d)
    if family == "nuggets":
        nuggets(d, ramp, rng, arg)
    elif family == "ore":
        ore(d, ramp, rng, host)
    elif family == "shards":
        shards(d, ramp, rng, arg)
    elif family == "cluster":
        cluster(d, ramp, rng, arg, host)
    elif family == "geode":
        geode(d, ramp, rng, host)
    elif family == "drop":
        drop(d, ramp, rng)
    elif family == "pearls":
        pearls(d, ramp, rng)
    elif family == "star":
        star(d, ramp, rng, arg)
    elif family == "gem":
        gem(d, ramp, rng, arg.rstrip("+"), aura=arg.endswith("+"))
    elif family == "opal":
        opal(d, ramp, rng)
    if world == "ice" and family in ("nuggets", "ore", "geode", "pearls", "drop"):
        frost_cap(d)
    return d.svg()


def make(out):
    for world, table in (("grass", GRASS), ("ice", ICE), ("cloud", CLOUD)):
        for code, entry in enumerate(table):
            out(f"minerals/{world}_{code:02d}.svg", draw(entry, 100 * len(world) + code, world))
    out("minerals/diamond.svg", diamond())
