"""Ground, tunnel and rock tiles of the three worlds, and the hazards and objects that sit in a cell."""
import math
import random

from svgkit import INK, RAMPS, Doc, blob, fmt, pts_d, smooth, wrapped

WORLDS = {
    # base ramp of the ground, ramp of its pebbles, dug-out ramp, rock ramp, texture style
    "grass": dict(base="soil", pebble="rock", tunnel="tunnel", rock="rock", style="soil", seed=11),
    "ice": dict(base="ice", pebble="frost", tunnel="frost", rock="steel", style="ice", seed=23),
    "cloud": dict(base="cloud", pebble="haze", tunnel="haze", rock="violet", style="cloud", seed=37),
}


def texture(d, world, seed, min_y=-999, quiet=False):
    """The wrapped texture of a ground tile; elements above min_y are left out (for the surface tile)."""
    w = WORLDS[world]
    l, m, k = RAMPS[w["base"] if not quiet else w["tunnel"]]
    rng = random.Random(seed)
    items = []
    # Broad soft patches break up the flat colour so that the tile never reads as a square.
    for i in range(8):
        x, y, r = rng.uniform(0, 128), rng.uniform(0, 128), rng.uniform(16, 30)
        items.append(("patch", x, y, r, l if i % 2 == 0 else k, rng.randrange(1 << 30)))
    style = w["style"]
    count = {"soil": 8, "ice": 6, "cloud": 7}[style]
    sizes = [8.5, 7.5, 6.5, 5.5, 5, 4.5, 4, 3.5]
    tries = 0
    placed = []
    while len(placed) < count and tries < 400:
        tries += 1
        x, y, r = rng.uniform(0, 128), rng.uniform(0, 128), sizes[len(placed)] * rng.uniform(0.9, 1.1)
        if any(min(abs(x - a), 128 - abs(x - a)) ** 2 + min(abs(y - b), 128 - abs(y - b)) ** 2 < (r + c + 10) ** 2
               for a, b, c in placed):
            continue
        placed.append((x, y, r))
        items.append(("pebble", x, y, r, None, rng.randrange(1 << 30)))
    for i in range(12):
        x, y = rng.uniform(0, 128), rng.uniform(0, 128)
        items.append(("fleck", x, y, rng.uniform(1.4, 2.8), None, rng.randrange(1 << 30)))
    for i in range(3):
        x, y = rng.uniform(0, 128), rng.uniform(0, 128)
        items.append(("crack", x, y, 12, None, rng.randrange(1 << 30)))
    for kind, x, y, r, col, s in items:
        for a, b in wrapped(x, y, r * 1.5 + 4):
            if b < min_y:
                continue
            er = random.Random(s)
            if kind == "patch":
                d.path(blob(a, b, r, 7, 0.3, er, 1.5, 0.75), fill=col, stroke=None, opacity=0.25 if quiet else 0.4)
            elif kind == "pebble" and not quiet:
                pebble(d, world, a, b, r, er)
            elif kind == "pebble":
                d.path(blob(a, b, r, 6, 0.25, er, 1.2, 0.85), fill=k, stroke=None, opacity=0.45)
            elif kind == "crack":
                dx = er.uniform(8, 12)
                d.path(f"M{fmt(a - dx)},{fmt(b)} Q{fmt(a)},{fmt(b - er.uniform(3, 6))} {fmt(a + dx)},{fmt(b + er.uniform(-2, 2))}",
                       stroke=k if not quiet else RAMPS[w["tunnel"]][2], sw=2.5, opacity=0.6)
            elif kind == "fleck":
                d.circle(a, b, r, fill=k if not quiet else l, stroke=None, opacity=0.55 if not quiet else 0.25)


def pebble(d, world, x, y, r, rng):
    w = WORLDS[world]
    style = w["style"]
    if style == "soil":
        shape = blob(x, y, r, 6, 0.2, rng, 1.25, 0.85, rng.uniform(0, 1))
        d.path(shape, fill=d.lit(w["pebble"]), stroke=INK, sw=2.5)
        d.shine(x - r * 0.35, y - r * 0.3, r * 0.45, r * 0.25, 0.6)
    elif style == "ice":
        # An angular shard of clear ice frozen into the snow.
        a0 = rng.uniform(0, math.pi)
        pts = [(x + math.cos(a0 + i * math.pi / 2.5) * r * (1.4 if i % 2 == 0 else 0.8),
                y + math.sin(a0 + i * math.pi / 2.5) * r * (1.0 if i % 2 == 0 else 0.7)) for i in range(5)]
        d.poly(pts, fill=d.lit(("#ffffff", "#cdeefa", "#7fb8dc")), stroke=RAMPS["frost"][1], sw=2.2)
        d.path(pts_d([pts[0], (x, y), pts[2]], close=False), stroke=HIGH, sw=1.6, opacity=0.9)
    else:
        # A small puff with a shaded underside.
        for dx, dy, rr in ((-0.7, 0.2, 0.65), (0.6, 0.25, 0.6), (0, -0.15, 0.8)):
            d.circle(x + dx * r, y + dy * r, rr * r, fill=RAMPS["cloud"][2], stroke=None, opacity=0.8)
        for dx, dy, rr in ((-0.7, 0.05, 0.55), (0.6, 0.1, 0.5), (0, -0.3, 0.7)):
            d.circle(x + dx * r, y + dy * r, rr * r, fill="#ffffff", stroke=None)


HIGH = "#ffffff"


def ground(world):
    d = Doc()
    d.rect(0, 0, 128, 128, fill=RAMPS[WORLDS[world]["base"]][1], stroke=None)
    texture(d, world, WORLDS[world]["seed"])
    return d.svg()


def tunnel(world):
    """The dug-out back wall: the ground's texture, darker and without outlines, so it recedes."""
    d = Doc()
    d.rect(0, 0, 128, 128, fill=RAMPS[WORLDS[world]["tunnel"]][1], stroke=None)
    texture(d, world, WORLDS[world]["seed"] + 5, quiet=True)
    return d.svg()


def surface(world):
    """The top row: the ground's own texture below a band of grass, snow or cloud that joins left and right."""
    w = WORLDS[world]
    d = Doc()
    top = 46
    d.rect(0, top, 128, 128 - top, fill=RAMPS[w["base"]][1], stroke=None)
    texture(d, world, w["seed"], min_y=top + 18)
    cap = {"grass": "grass", "ice": "ice", "cloud": "cloud"}[world]
    l, m, k = RAMPS[cap] if world != "ice" else ("#ffffff", "#e8f6ff", "#9fc9e6")
    # Lower edge of the band: rounded scallops with a period of 32 so that neighbours meet.
    lower = 70
    edge = f"M0,{top}"
    crest = []
    for i in range(9):
        x = i * 16
        crest.append((x, top - (10 if i % 2 else 2) if world == "grass" else top - (6 if i % 2 else 0)))
    d_top = f"M-2,{lower} L-2,{top}"
    bump = 16 if world == "grass" else 32
    rise = 9 if world == "grass" else 14
    for i in range(128 // bump):
        x0 = i * bump
        h = rise if world != "grass" or i % 2 == 0 else rise - 4
        d_top += f" C{fmt(x0 + 2)},{top - h} {fmt(x0 + bump - 2)},{top - h} {fmt(x0 + bump)},{top}"
    d_top += f" L130,{top} L130,{lower}"
    for i in range(4, -1, -1):
        x0 = i * 32
        d_top += f" C{fmt(x0 - 2)},{lower + 12} {fmt(x0 - 14)},{lower + 12} {fmt(x0 - 16)},{lower} "
        d_top += f"C{fmt(x0 - 18)},{lower + 8} {fmt(x0 - 30)},{lower + 8} {fmt(x0 - 32)},{lower}"
    d_top += "Z"
    d.path(d_top, fill=d.lin([(0, l), (60, m), (100, k)], 0, 0, 0, 100), stroke=INK, sw=4)
    # A lit rim along the crest and darker tufts below it.
    for i in range(4):
        x0 = i * 32
        d.path(f"M{fmt(x0 + 5)},{top + 5} Q{fmt(x0 + 16)},{top + 1} {fmt(x0 + 26)},{top + 5}", stroke="#ffffff",
               sw=3, opacity=0.6)
        d.path(f"M{fmt(x0 + 10)},{lower - 1} Q{fmt(x0 + 16)},{lower + 4} {fmt(x0 + 22)},{lower - 1}", stroke=k, sw=3,
               opacity=0.8)
    if world == "grass":
        for x in (10, 58, 102):
            for dx, h in ((-4, 10), (0, 15), (4, 9)):
                d.path(f"M{x + dx * 0.4},{top + 1} Q{x + dx * 0.6},{top - h * 0.6} {x + dx * 1.6},{top - h}",
                       stroke=INK, sw=5.5)
                d.path(f"M{x + dx * 0.4},{top + 1} Q{x + dx * 0.6},{top - h * 0.6} {x + dx * 1.6},{top - h}",
                       stroke=l, sw=2.5)
        for x in (34, 84):
            flower(d, x, top - 10)
    return d.svg()


def flower(d, x, y):
    d.path(f"M{x},{y + 8} L{x},{y}", stroke=RAMPS["grass"][2], sw=2.5)
    for a in range(5):
        ang = a * 2 * math.pi / 5 - math.pi / 2
        d.circle(x + math.cos(ang) * 3.2, y + math.sin(ang) * 3.2, 2.6, fill="#fffaf0", stroke=INK, sw=1.2)
    d.circle(x, y, 2, fill=RAMPS["gold"][1], stroke=None)


def rock(world):
    """Indestructible rock: one heavy bevelled block with a dark seam, unlike the soft ground around it."""
    w = WORLDS[world]
    l, m, k = RAMPS[w["rock"]]
    d = Doc()
    d.rect(0, 0, 128, 128, fill=k, stroke=None)
    outer = "M20,5 L108,5 Q123,5 123,20 L123,108 Q123,123 108,123 L20,123 Q5,123 5,108 L5,20 Q5,5 20,5Z"
    d.path(outer, fill=d.lit(w["rock"]), stroke=INK, sw=5)
    # Bevel: a lit band on the upper left, a shaded one on the lower right.
    d.path("M14,104 L14,22 Q14,14 22,14 L106,14 L96,26 L32,26 Q26,26 26,32 L26,94Z", fill=l, stroke=None, opacity=0.7)
    d.path("M114,24 L114,106 Q114,114 106,114 L22,114 L32,102 L96,102 Q102,102 102,96 L102,34Z", fill=k, stroke=None,
           opacity=0.55)
    d.path("M48,40 L60,56 L54,70 L66,84", stroke=INK, sw=3, opacity=0.7)
    d.path("M60,56 L76,52", stroke=INK, sw=2.5, opacity=0.7)
    d.path("M84,78 L92,90", stroke=INK, sw=2.5, opacity=0.6)
    for x, y in ((22, 22), (106, 22), (22, 106), (106, 106)):
        d.circle(x, y, 4.5, fill=d.lit("steel"), stroke=INK, sw=2)
    if world == "ice":
        d.path("M8,22 Q8,6 24,6 L104,6 Q120,6 120,22 Q112,30 104,24 Q96,32 86,24 Q76,34 66,24 Q54,32 44,24 Q34,32 26,24 "
               "Q16,32 8,22Z", fill=d.vert(("#ffffff", "#e6f6ff", "#a8d4f0")), stroke=INK, sw=3.5)
    if world == "cloud":
        d.sparkle(86, 42, 9, 0.9)
    return d.svg()


def hazard_pocket(d, ramp, seed, rough=0.18):
    rng = random.Random(seed)
    shape = blob(64, 66, 46, 9, rough, rng, 1.08, 0.95)
    d.path(shape, fill=d.lit(ramp, "rad"), stroke=INK, sw=5)
    return rng


def lava(variant):
    d = Doc()
    rng = hazard_pocket(d, "lava", 40 + variant)
    l, m, k = RAMPS["lava"]
    d.path("M26,72 Q44,60 64,70 Q86,82 102,66", stroke=k, sw=5, opacity=0.55)
    if variant == 1:
        d.path("M34,94 Q54,84 72,92 Q86,98 96,88", stroke=k, sw=4, opacity=0.5)
    for x, y, r in ((44, 44, 7), (78, 50, 5), (62, 88, 6), (90, 80, 4)) if variant == 0 else \
            ((40, 52, 5), (70, 42, 8), (56, 80, 4), (86, 70, 6), (38, 86, 4)):
        d.circle(x, y, r, fill=l, stroke=k, sw=2.5)
        d.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#ffffff", stroke=None, opacity=0.8)
    d.shine(44, 34, 16, 7, 0.45)
    return d.svg()


def gas(variant):
    d = Doc()
    l, m, k = RAMPS["gas"]
    rng = random.Random(50 + variant)
    bubbles = ((44, 70, 26), (80, 64, 28), (62, 42, 22), (64, 90, 20)) if variant == 0 else \
        ((40, 56, 24), (80, 50, 22), (58, 84, 26), (90, 84, 18), (64, 30, 14))
    for x, y, r in bubbles:
        d.circle(x, y, r + 2.5, fill=INK, stroke=None)
    for x, y, r in bubbles:
        d.circle(x, y, r, fill=d.lit("gas", "rad"), stroke=None)
    for x, y, r in bubbles:
        d.shine(x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.2, 0.6)
    # Swirls of fume inside the pocket.
    d.path("M40,66 Q52,54 62,64 Q70,74 80,62", stroke=k, sw=4, opacity=0.6)
    d.path("M52,90 Q62,82 72,90", stroke=k, sw=3.5, opacity=0.55)
    return d.svg()


def water():
    d = Doc()
    hazard_pocket(d, "water", 48, 0.12)
    l, m, k = RAMPS["water"]
    for y in (56, 76, 94):
        d.path(f"M{30 + (y % 3) * 2},{y} Q40,{y - 6} 50,{y} T70,{y} T90,{y}", stroke=l, sw=4, opacity=0.8)
    d.circle(86, 40, 5, fill=l, stroke=INK, sw=2)
    d.circle(96, 52, 3, fill=l, stroke=INK, sw=1.6)
    d.shine(44, 34, 16, 7, 0.5)
    return d.svg()


def thunder():
    d = Doc()
    hazard_pocket(d, "storm", 49, 0.15)
    l, m, k = RAMPS["bolt"]
    for x, y, r in ((40, 50, 14), (60, 42, 17), (84, 50, 14)):
        d.circle(x, y, r, fill=RAMPS["storm"][0], stroke=None, opacity=0.7)
    bolt = [(66, 30), (46, 72), (60, 72), (50, 104), (84, 58), (68, 58), (80, 30)]
    d.poly(bolt, fill=d.lit("bolt"), stroke=INK, sw=4)
    d.path("M70,36 L56,66", stroke="#ffffff", sw=3, opacity=0.8)
    d.sparkle(34, 88, 7, 0.9)
    d.sparkle(96, 86, 6, 0.8)
    return d.svg()


def stone(variant):
    d = Doc()
    rng = random.Random(44 + variant)
    if variant == 0:
        shape = blob(64, 70, 50, 9, 0.08, rng, 1.05, 0.9)
    else:
        pts = [(22, 96), (14, 62), (34, 26), (72, 16), (104, 34), (116, 74), (98, 110), (52, 114)]
        shape = smooth(pts)
    d.path(shape, fill=d.lit("rock"), stroke=INK, sw=5)
    l, m, k = RAMPS["rock"]
    d.path("M34,96 Q64,112 100,88" if variant == 0 else "M30,98 Q62,116 102,96", stroke=k, sw=6, opacity=0.5)
    d.shine(44, 42, 16, 9, 0.55)
    if variant == 0:
        d.path("M70,46 L80,62 L74,74", stroke=INK, sw=3, opacity=0.65)
    else:
        d.path("M58,40 L66,58 L84,64", stroke=INK, sw=3, opacity=0.65)
        d.path("M42,74 L52,84", stroke=INK, sw=2.5, opacity=0.6)
    return d.svg()


def wooden_holder():
    """A timber prop filling the cell: two posts, a lintel on top and a cross brace."""
    d = Doc()
    wood = d.lit("wood")
    d.path("M28,30 L96,102", stroke=INK, sw=17)
    d.path("M28,30 L96,102", stroke=RAMPS["wood"][1], sw=10)
    for x in (14, 96):
        d.rect(x, 20, 18, 104, rx=4, fill=wood, stroke=INK, sw=4.5)
        d.path(f"M{x + 6},34 L{x + 6},110", stroke=RAMPS["wood"][0], sw=3, opacity=0.8)
    d.rect(6, 6, 116, 20, rx=5, fill=wood, stroke=INK, sw=4.5)
    d.path("M16,13 L110,13", stroke=RAMPS["wood"][0], sw=3, opacity=0.8)
    for x, y in ((23, 16), (105, 16), (23, 112), (105, 112)):
        d.circle(x, y, 3, fill=d.lit("steel"), stroke=INK, sw=1.5)
    return d.svg()


def make(out):
    for world in WORLDS:
        out(f"tiles/{world}_ground.svg", ground(world))
        out(f"tiles/{world}_surface.svg", surface(world))
        out(f"tiles/{world}_tunnel.svg", tunnel(world))
        out(f"tiles/{world}_rock.svg", rock(world))
    out("hazards/lava_0.svg", lava(0))
    out("hazards/lava_1.svg", lava(1))
    out("hazards/gas_0.svg", gas(0))
    out("hazards/gas_1.svg", gas(1))
    out("hazards/water.svg", water())
    out("hazards/thunder.svg", thunder())
    out("objects/stone_0.svg", stone(0))
    out("objects/stone_1.svg", stone(1))
    out("objects/wooden_holder.svg", wooden_holder())
