"""Reward balloons that float down with a gift: a balloon with a basket, in two kinds, and the pop.

128 wide x 192 tall; the basket hangs at the bottom, so the sprite's bottom edge is where the gift lands.
"""
import math
import random

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, fmt


def balloon(kind):
    d = Doc(128, 192)
    ramp = "red" if kind == "item" else "blue"
    l, m, k = RAMPS[ramp]
    # Ropes first, so the balloon's knot and the basket rim cover their ends.
    for x0, x1 in ((44, 38), (84, 90)):
        d.path(f"M{x0},106 L{x1},150", stroke=INK, sw=3)
    d.path("M64,118 L64,150", stroke=INK, sw=3)
    # Envelope with gores and a shine.
    env = "M64,8 Q114,8 114,58 Q114,92 72,114 L56,114 Q14,92 14,58 Q14,8 64,8Z"
    d.path(env, fill=d.lit(ramp, "rad"), stroke=INK, sw=5)
    d.path("M64,10 Q40,40 52,112 M64,10 Q88,40 76,112", stroke=k, sw=3, opacity=0.55)
    band = RAMPS["gold"] if kind == "item" else RAMPS["diamond"]
    d.path("M18,70 Q64,86 110,70", stroke=INK, sw=10)
    d.path("M18,70 Q64,86 110,70", stroke=band[1], sw=5)
    d.shine(40, 32, 12, 16, 0.55)
    d.shine(34, 52, 4, 5, 0.7)
    d.rect(56, 110, 16, 10, rx=3, fill=d.lit(ramp), stroke=INK, sw=3)
    # Basket with its gift peeking out.
    if kind == "item":
        d.rect(42, 128, 44, 28, rx=3, fill=d.lit("teal"), stroke=INK, sw=3.5)
        d.path("M64,128 L64,156 M42,142 L86,142", stroke=RAMPS["gold"][1], sw=4)
        d.path("M64,128 Q50,114 48,124 Q50,130 64,128 Q78,114 80,124 Q78,130 64,128", fill=d.lit("gold"),
               stroke=INK, sw=2.5)
    else:
        d.poly([(40, 136), (52, 124), (76, 124), (88, 136), (64, 162)], fill=d.lit("diamond"), stroke=INK, sw=3.5)
        d.path("M52,124 L57,136 L64,162 M76,124 L71,136 L64,162 M40,136 L88,136", stroke=INK, sw=1.8, opacity=0.6)
        d.sparkle(92, 124, 9)
    d.path("M30,150 L98,150 L92,184 Q92,188 88,188 L40,188 Q36,188 36,184Z", fill=d.lit("wood"), stroke=INK, sw=5)
    for y in (162, 174):
        d.path(f"M{33 + (y - 150) * 0.18:.0f},{y} L{95 - (y - 150) * 0.18:.0f},{y}", stroke=RAMPS["wood"][2], sw=2.5,
               opacity=0.75)
    for x in (50, 64, 78):
        d.path(f"M{x},152 L{x + (x - 64) * 0.1:.0f},186", stroke=RAMPS["wood"][2], sw=2.2, opacity=0.6)
    d.rect(26, 146, 76, 10, rx=4, fill=d.lit("wood"), stroke=INK, sw=4)
    return d.svg()


def pop(frame):
    """The balloon bursting: a ring of shreds, then confetti."""
    d = Doc(128, 128)
    rng = random.Random(300 + frame)
    if frame == 0:
        pts = []
        for i in range(20):
            a = math.pi * i / 10
            r = 54 if i % 2 == 0 else 30
            pts.append((64 + math.cos(a) * r, 60 + math.sin(a) * r))
        d.poly(pts, fill=d.rad([(0, "#ffffff"), (50, RAMPS["bolt"][0]), (100, RAMPS["bolt"][1])], 50, 50, 55),
               stroke=INK, sw=5)
        for a in range(0, 360, 60):
            x, y = 64 + math.cos(math.radians(a)) * 24, 60 + math.sin(math.radians(a)) * 24
            d.path(f"M{fmt(x)},{fmt(y)} q6,-4 10,2 q-2,8 -10,-2Z", fill=RAMPS["red"][1], stroke=INK, sw=2.5)
    else:
        colours = ("red", "gold", "teal", "blue", "rose", "grass")
        for i in range(14):
            a = 2 * math.pi * i / 14 + rng.uniform(-0.2, 0.2)
            r = rng.uniform(30, 56)
            x, y = 64 + math.cos(a) * r, 64 + math.sin(a) * r
            w = rng.uniform(5, 8)
            ang = rng.uniform(0, math.pi)
            c, s = math.cos(ang), math.sin(ang)
            pts = [(x + dx * c - dy * s, y + dx * s + dy * c) for dx, dy in ((-w, -3), (w, -3), (w, 3), (-w, 3))]
            d.poly(pts, fill=RAMPS[colours[i % 6]][1], stroke=INK, sw=2)
        d.sparkle(64, 64, 14)
    return d.svg()


def make(out):
    out("rewards/balloon_item.svg", balloon("item"))
    out("rewards/balloon_diamond.svg", balloon("diamond"))
    out("rewards/pop_0.svg", pop(0))
    out("rewards/pop_1.svg", pop(1))
