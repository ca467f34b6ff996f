"""Cell effects: the cracks of a cell being dug, blasts, dirt particles and the hit spark.

Overlays are transparent outside their marks and sit over whatever the cell shows. Blast frames run from a white
flash to a ragged fireball, a billowing cloud and drifting smoke; every frame fills the 128 tile from its centre so
frames can be swapped in place and scaled up for bigger blasts.
"""
import math
import random

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, blob, fmt, pts_d


def star(cx, cy, r_out, r_in, n, rng=None, jitter=0.0, rot=0.0):
    rng = rng or random.Random(1)
    pts = []
    for i in range(2 * n):
        a = rot + math.pi * i / n
        r = (r_out if i % 2 == 0 else r_in) * (1 + rng.uniform(-jitter, jitter))
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def puffs(d, circles, fill, outline=INK, sw=5, opacity=1, shine=True):
    """A cloud of overlapping balls with one outline round the union: ink discs first, then the fills."""
    if outline:
        for x, y, r in circles:
            d.circle(x, y, r + sw / 2, fill=outline, stroke=None, opacity=opacity)
    for x, y, r in circles:
        d.circle(x, y, r, fill=fill, stroke=None, opacity=opacity)
    if shine:
        for x, y, r in circles:
            d.shine(x - r * 0.35, y - r * 0.4, r * 0.32, r * 0.18, 0.45 * opacity)


# Digging --------------------------------------------------------------------------------------------------------
def crack_arms():
    """Six zigzag crack arms from one point; a stage shows the first few of them, grown to part of their length."""
    rng = random.Random(99)
    arms = []
    for i, a in enumerate((-0.5, 2.6, 1.2, 4.2, 0.2, 3.4)):
        pts = [(60, 60)]
        x, y = 60, 60
        for s in range(5):
            aa = a + (0.55 if s % 2 == 0 else -0.55) * rng.uniform(0.6, 1.0)
            step = rng.uniform(10, 15)
            x, y = x + math.cos(aa) * step, y + math.sin(aa) * step
            pts.append((x, y))
        branch = None
        if i < 4:
            bx, by = pts[2]
            ba = a + (0.9 if i % 2 else -0.9)
            branch = [(bx, by), (bx + math.cos(ba) * 9, by + math.sin(ba) * 9),
                      (bx + math.cos(ba + 0.5) * 17, by + math.sin(ba + 0.5) * 17)]
        arms.append((pts, branch))
    return arms


def tapered(d, pts, w0, colour=INK, opacity=1):
    for i in range(len(pts) - 1):
        w = w0 * (1 - i / (len(pts) - 1)) + 1.2
        d.path(pts_d(pts[i:i + 2], False), stroke=colour, sw=w, opacity=opacity)


def dig(stage):
    """A cell being dug: zigzag cracks spreading from where the drill bites, chips flaking loose at the end."""
    d = Doc()
    rng = random.Random(93 + stage)
    count, reach = ((2, 3), (4, 4), (6, 6))[stage]
    for i, (pts, branch) in enumerate(crack_arms()[:count]):
        arm = pts[:reach if i < 2 or stage == 2 else reach - 1]
        # A pale lip below each crack, where the broken edge catches the light.
        tapered(d, [(x + 2, y + 2.5) for x, y in arm], 5 + stage, HIGHLIGHT, 0.45)
        tapered(d, arm, 5 + stage)
        if branch and stage >= 1:
            tapered(d, [(x + 1.5, y + 2) for x, y in branch], 3, HIGHLIGHT, 0.45)
            tapered(d, branch, 3)
    d.path(blob(60, 60, 4 + 2 * stage, 5, 0.3, rng), fill=INK, stroke=None)
    if stage == 2:
        chips = ((26, 30, 7, 0.3), (100, 30, 6, 1.5), (100, 98, 7, 2.6), (24, 96, 5, 4.0))
        for x, y, cr, a in chips:
            pts = [(x + math.cos(a + k * 2.1) * cr * (1.2 if k == 0 else 0.9), y + math.sin(a + k * 2.1) * cr)
                   for k in range(3)]
            d.poly(pts, fill=d.lit("rock"), stroke=INK, sw=2.5)
    return d.svg()


# Blasts ---------------------------------------------------------------------------------------------------------
FIRE = ("#fffbd0", "#ffe14a", "#ff8c1a", "#d93a1c")
SMOKE = ("#d8d4e0", "#a4a0b4", "#6e6a80")


def explosion(frame):
    d = Doc()
    rng = random.Random(102 + frame)
    if frame == 0:
        # The flash: a white-hot star with a yellow rim.
        d.poly(star(64, 64, 54, 24, 8, rng, 0.2, 0.2), fill=d.rad([(0, "#ffffff"), (45, FIRE[1]), (100, FIRE[2])],
                                                                   50, 50, 55), stroke=INK, sw=5)
        d.poly(star(64, 64, 28, 14, 8, rng, 0.15, 0.6), fill="#ffffff", stroke=None, opacity=0.9)
        for a in range(0, 360, 45):
            x, y = 64 + math.cos(math.radians(a + 22)) * 58, 64 + math.sin(math.radians(a + 22)) * 58
            d.circle(x, y, 3.5, fill=FIRE[1], stroke=INK, sw=2)
    elif frame == 1:
        # The fireball: ragged spikes, hot core.
        d.poly(star(64, 64, 62, 44, 11, rng, 0.12, 0.1), fill=d.rad([(0, FIRE[1]), (55, FIRE[2]), (100, FIRE[3])],
                                                                     45, 42, 62), stroke=INK, sw=5)
        d.path(blob(62, 62, 32, 8, 0.2, rng), fill=d.rad([(0, "#ffffff"), (50, FIRE[0]), (100, FIRE[1])], 45, 45,
                                                         60), stroke=None)
        d.path(blob(56, 56, 12, 6, 0.2, rng), fill="#ffffff", stroke=None, opacity=0.8)
        debris(d, rng, 60, 4)
    elif frame == 2:
        # The billow: a ball of fire rolling into smoke.
        circles = [(64 + math.cos(a) * 34, 64 + math.sin(a) * 34, 24 + rng.uniform(-3, 3))
                   for a in (i * 2 * math.pi / 7 + 0.3 for i in range(7))] + [(64, 64, 34)]
        puffs(d, circles, d.rad([(0, FIRE[1]), (50, FIRE[2]), (100, FIRE[3])], 40, 38, 70), shine=False)
        for x, y, r in circles[:7]:
            if y < 70:
                d.circle(x - 2, y - 4, r * 0.62, fill=SMOKE[1], stroke=None, opacity=0.85)
        d.path(blob(62, 66, 22, 7, 0.25, rng), fill=FIRE[0], stroke=None, opacity=0.9)
        d.path(blob(60, 62, 9, 6, 0.25, rng), fill="#ffffff", stroke=None, opacity=0.7)
        debris(d, rng, 62, 5)
    else:
        # The smoke: soft grey puffs drifting apart, a last ember.
        circles = [(40, 48, 20), (80, 40, 22), (92, 80, 18), (48, 88, 19), (66, 66, 16)]
        puffs(d, circles, d.lit(SMOKE, "rad"), sw=4, opacity=0.9)
        d.circle(66, 66, 6, fill=FIRE[2], stroke=INK, sw=2, opacity=0.9)
        d.circle(64.5, 64.5, 2, fill=FIRE[0], stroke=None)
    return d.svg()


def debris(d, rng, r, n):
    """Flying clods and sparks at the rim of a blast."""
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(0, 0.6)
        x, y = 64 + math.cos(a) * r, 64 + math.sin(a) * r
        if i % 2 == 0:
            d.path(blob(x, y, 5.5, 5, 0.3, rng), fill=d.lit("soil"), stroke=INK, sw=2.5)
        else:
            d.poly(star(x, y, 7, 3, 4, rng, 0, a), fill=FIRE[1], stroke=INK, sw=2)


def lava_blast(frame):
    """Molten rock bursting: a splash crown with flying droplets."""
    d = Doc()
    rng = random.Random(140 + frame)
    l, m, k = RAMPS["lava"]
    fill = d.rad([(0, "#fffbd0"), (35, l), (70, m), (100, k)], 45, 40, 65)
    if frame == 0:
        d.path(blob(64, 70, 34, 9, 0.25, rng, 1.2, 0.8), fill=fill, stroke=INK, sw=5)
        for x, y, r in ((40, 36, 8), (64, 24, 10), (90, 34, 7)):
            d.circle(x, y, r, fill=fill, stroke=INK, sw=3.5)
    elif frame == 1:
        # Crown of molten tongues.
        pts = []
        for i in range(7):
            a = math.pi + math.pi * (i + 0.5) / 7
            pts.append((64 + math.cos(a) * 60, 70 + math.sin(a) * 58))
            a2 = math.pi + math.pi * (i + 1) / 7
            pts.append((64 + math.cos(a2) * 30, 70 + math.sin(a2) * 28))
        crown = "M10,74 " + " ".join(f"Q{fmt(pts[i][0])},{fmt(pts[i][1])} {fmt(pts[i + 1][0])},{fmt(pts[i + 1][1])}"
                                     for i in range(0, len(pts) - 1, 2)) + " L118,74 Q110,110 64,112 Q18,110 10,74Z"
        d.path(crown, fill=fill, stroke=INK, sw=5)
        d.path("M30,84 Q64,100 98,84", stroke=k, sw=5, opacity=0.5)
        for x, y, r in ((20, 22, 6), (108, 18, 7), (64, 8, 5)):
            d.circle(x, y, r, fill=fill, stroke=INK, sw=3)
            d.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill="#ffffff", stroke=None, opacity=0.8)
    else:
        # Settling: drops falling back, a cooling pool.
        d.path(blob(64, 96, 36, 9, 0.2, rng, 1.4, 0.45), fill=fill, stroke=INK, sw=5)
        d.path(blob(64, 92, 16, 7, 0.2, rng, 1.4, 0.45), fill="#fffbd0", stroke=None, opacity=0.7)
        for x, y, r in ((26, 50, 7), (100, 42, 8), (52, 28, 5), (82, 62, 5)):
            d.path(f"M{x},{y - r * 2.2} Q{x + r},{y - r * 0.4} {x},{y + r} Q{x - r},{y - r * 0.4} {x},{y - r * 2.2}Z",
                   fill=fill, stroke=INK, sw=3)
        for x, y, r in ((36, 80, 9), (94, 76, 8)):
            d.circle(x, y, r, fill=SMOKE[0], stroke=INK, sw=2.5, opacity=0.8)
    return d.svg()


def gas_blast(frame):
    """A gas pocket going up: a sickly green flash and a poison cloud that spreads and thins."""
    d = Doc()
    rng = random.Random(160 + frame)
    l, m, k = RAMPS["gas"]
    fill = d.rad([(0, "#ffffff"), (30, l), (75, m), (100, k)], 40, 36, 70)
    if frame == 0:
        d.poly(star(64, 64, 50, 26, 7, rng, 0.2, 0.3), fill=d.rad([(0, "#ffffff"), (50, l), (100, m)], 50, 50, 55),
               stroke=INK, sw=5)
        puffs(d, [(64, 64, 18)], fill, sw=4)
    elif frame == 1:
        circles = [(64 + math.cos(a) * 32, 64 + math.sin(a) * 30, 22 + rng.uniform(-3, 3))
                   for a in (i * 2 * math.pi / 6 + 0.2 for i in range(6))] + [(64, 64, 30)]
        puffs(d, circles, fill)
        for x, y in ((50, 60), (74, 70)):
            d.path(f"M{x - 8},{y} Q{x},{y - 8} {x + 8},{y}", stroke=k, sw=3.5, opacity=0.6)
    else:
        circles = [(30, 44, 20), (70, 30, 19), (102, 54, 20), (86, 94, 21), (40, 92, 19), (64, 64, 22)]
        puffs(d, circles, fill, sw=4, opacity=0.75)
        for x, y in ((40, 44), (84, 88)):
            d.path(f"M{x - 7},{y} Q{x},{y - 7} {x + 7},{y}", stroke=k, sw=3, opacity=0.5)
    return d.svg()


# Particles ------------------------------------------------------------------------------------------------------
def clod(world, variant):
    """A small lump of the world's ground, 32 x 32, for dirt sprays."""
    base = {"grass": "soil", "ice": "ice", "cloud": "cloud"}[world]
    d = Doc(32, 32)
    rng = random.Random(200 + variant + 10 * len(world))
    r = (11, 9, 7)[variant]
    d.path(blob(16, 16, r, 6, 0.3, rng, 1.1, 0.9, rng.uniform(0, 1)), fill=d.lit(base), stroke=INK, sw=2.5)
    d.shine(16 - r * 0.35, 16 - r * 0.35, r * 0.35, r * 0.2, 0.7)
    if world == "grass" and variant == 0:
        d.path("M12,8 L10,3 M15,7 L16,2", stroke=RAMPS["grass"][2], sw=2.5)
    return d.svg()


def dust(world, variant):
    """A soft puff without an outline, 32 x 32, faded by the particle system as it grows."""
    ramp = {"grass": ("#e8cfa8", "#c69a6a", "#9c6e44"), "ice": ("#ffffff", "#d6eefa", "#9fcde8"),
            "cloud": ("#ffffff", "#ece6fa", "#c4b8e8")}[world]
    d = Doc(32, 32)
    circles = ((16, 17, 10), (9, 19, 6), (23, 18, 7), (15, 11, 6)) if variant == 0 else \
        ((16, 16, 8), (10, 20, 5), (22, 21, 5))
    for x, y, r in circles:
        d.circle(x, y, r + 1.5, fill=ramp[2], stroke=None, opacity=0.6)
    for x, y, r in circles:
        d.circle(x, y, r, fill=d.lit(ramp, "rad"), stroke=None)
    return d.svg()


def spark_particle():
    d = Doc(32, 32)
    d.poly(star(16, 16, 14, 4.5, 4, rot=-math.pi / 2), fill=d.lit("bolt"), stroke=INK, sw=2)
    d.circle(16, 16, 2.5, fill="#ffffff", stroke=None)
    return d.svg()


def hit_spark():
    """The flash where a hazard strikes the Mulver: a jagged white-yellow burst with red sparks."""
    d = Doc()
    rng = random.Random(77)
    d.poly(star(64, 64, 58, 20, 6, rng, 0.25, -0.3), fill=d.rad([(0, "#ffffff"), (40, RAMPS["bolt"][1]),
                                                                  (100, RAMPS["red"][1])], 50, 50, 60),
           stroke=INK, sw=5)
    d.poly(star(64, 64, 26, 10, 6, rng, 0.2, 0.2), fill="#ffffff", stroke=None)
    for a in (20, 110, 200, 290):
        x, y = 64 + math.cos(math.radians(a)) * 50, 64 + math.sin(math.radians(a)) * 50
        d.path(f"M{fmt(x)},{fmt(y)} L{fmt(x + math.cos(math.radians(a)) * 10)},{fmt(y + math.sin(math.radians(a)) * 10)}",
               stroke=INK, sw=7)
        d.path(f"M{fmt(x)},{fmt(y)} L{fmt(x + math.cos(math.radians(a)) * 10)},{fmt(y + math.sin(math.radians(a)) * 10)}",
               stroke=RAMPS["bolt"][1], sw=3)
    return d.svg()


def make(out):
    for stage in range(3):
        out(f"effects/dig_{stage}.svg", dig(stage))
    for frame in range(4):
        out(f"effects/explosion_{frame}.svg", explosion(frame))
    for frame in range(3):
        out(f"effects/lava_blast_{frame}.svg", lava_blast(frame))
        out(f"effects/gas_blast_{frame}.svg", gas_blast(frame))
    out("effects/hit_spark.svg", hit_spark())
    for world in ("grass", "ice", "cloud"):
        for v in range(3):
            out(f"particles/clod_{world}_{v}.svg", clod(world, v))
        for v in range(2):
            out(f"particles/dust_{world}_{v}.svg", dust(world, v))
    out("particles/spark.svg", spark_particle())
