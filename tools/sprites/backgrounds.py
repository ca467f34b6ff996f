"""Scrolling backgrounds of the three worlds: a sky tile, far and near parallax strips, drifting clouds and the
deep back wall behind the dug-out cells.

The sky tile is 16 x 256 and stretches or repeats across. Strips are 512 x 256 and repeat left to right: every
silhouette is a sum of waves whose periods divide the width, and each item that crosses an edge is drawn again
on the other side. Far strips are pale and thinly outlined so that they recede; near strips are stronger. The
back wall is a 128 tile in three depth tints, darker the deeper it lies.
"""
import math
import random

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, blob, fmt

W = 512

SKY = {
    "grass": ("#3ab0ec", "#9fd0ff", "#e4f9ff"),
    "ice": ("#5e8fb8", "#94cdea", "#e2f5ff"),
    "cloud": ("#6d60a8", "#d8b4ff", "#ffd3ec"),
}


def sky(world):
    d = Doc(16, 256)
    top, mid, bottom = SKY[world]
    d.rect(0, 0, 16, 256, fill=d.lin([(0, top), (60, mid), (100, bottom)], 0, 0, 0, 100), stroke=None)
    return d.svg()


def ridge(base, waves, step=4):
    """Points of a periodic skyline: base height plus waves given as (amplitude, cycles over W, phase)."""
    pts = []
    for x in range(0, W + step, step):
        y = base + sum(a * math.sin(2 * math.pi * n * x / W + p) for a, n, p in waves)
        pts.append((x, y))
    return pts


def fill_ridge(d, pts, fill, bottom=256, outline=INK, sw=3.5, line_opacity=1):
    body = "M0,{b} ".format(b=bottom) + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts) + f" L{W},{bottom}Z"
    d.path(body, fill=fill, stroke=None)
    if outline:
        d.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts), stroke=outline, sw=sw, opacity=line_opacity)


def wrap_x(x, r):
    return [x] + ([x + W] if x - r < 0 else []) + ([x - W] if x + r > W else [])


def peaks(base, heights, rng):
    """A jagged periodic range: peaks at even spacing with jittered heights; the last joins the first."""
    n = len(heights)
    pts = []
    for i in range(n):
        x = i * W / n
        pts.append((x, base - heights[i]))
        pts.append((x + W / n / 2, base - heights[i] * 0.25 - rng.uniform(0, 10)))
    pts.append((W, base - heights[0]))
    return pts


def far(world):
    d = Doc(W, 256)
    rng = random.Random(500 + len(world))
    if world == "grass":
        pts = ridge(150, [(22, 2, 0.3), (12, 5, 1.2), (6, 9, 2.0)])
        fill_ridge(d, pts, d.lin([(0, "#bfe8b0"), (100, "#8fcf9a")], 0, 0, 0, 100), outline="#5e8f7a", sw=3)
        pts = ridge(186, [(16, 3, 2.1), (8, 7, 0.4)])
        fill_ridge(d, pts, d.lin([(0, "#9fd89a"), (100, "#6fb884")], 0, 0, 0, 100), outline="#4c7f6a", sw=3)
    elif world == "ice":
        pts = peaks(200, [120, 80, 140, 96, 110, 70, 130, 90], rng)
        fill_ridge(d, pts, d.lin([(0, "#ffffff"), (40, "#d6eefa"), (100, "#a8d4f0")], 0, 0, 0, 100),
                   outline="#6a92b8", sw=3)
        # Snow caps: pale tips on the lit left faces.
        for i in range(0, len(pts) - 1, 2):
            x, y = pts[i]
            for xx in wrap_x(x, 20):
                d.path(f"M{fmt(xx)},{fmt(y)} L{fmt(xx - 16)},{fmt(y + 26)} L{fmt(xx - 4)},{fmt(y + 20)} "
                       f"L{fmt(xx + 4)},{fmt(y + 28)}Z", fill="#ffffff", stroke=None, opacity=0.9)
        pts = ridge(214, [(10, 3, 0.5), (6, 8, 1.0)])
        fill_ridge(d, pts, d.lin([(0, "#cfe8f6"), (100, "#94c0de")], 0, 0, 0, 100), outline="#6a92b8", sw=3)
    else:
        # Cloud towers: stacks of puffs standing in a lilac haze.
        towers = [(40, 120), (130, 70), (220, 140), (300, 90), (390, 130), (470, 80)]
        for x, h in towers:
            for xx in wrap_x(x, 50):
                balls = [(xx, 256 - h, 34), (xx - 22, 256 - h + 30, 28), (xx + 24, 256 - h + 34, 30)]
                balls += [(xx + dx, 256 - h + 60 + k * 40, 34) for k in range(3) for dx in (-20, 20)]
                for bx, by, r in balls:
                    d.circle(bx, by, r + 1.5, fill="#8d80c4", stroke=None, opacity=0.8)
                for bx, by, r in balls:
                    d.circle(bx, by, r, fill=d.lin([(0, "#ffffff"), (100, "#e2daf6")], 20, 0, 80, 100),
                             stroke=None)
        pts = ridge(220, [(8, 4, 0.2), (5, 11, 1.3)])
        fill_ridge(d, pts, d.lin([(0, "#e2daf6"), (100, "#c4b8e8")], 0, 0, 0, 100), outline="#8d80c4", sw=3)
    return d.svg()


def near(world):
    d = Doc(W, 256)
    rng = random.Random(600 + len(world))
    if world == "grass":
        pts = ridge(176, [(26, 2, 1.1), (10, 6, 0.2)])
        # Round trees on the hills, behind the hill line's front edge.
        for x in (40, 150, 205, 330, 450):
            y = 176 + 26 * math.sin(2 * math.pi * 2 * x / W + 1.1) + 10 * math.sin(2 * math.pi * 6 * x / W + 0.2)
            for xx in wrap_x(x, 30):
                d.rect(xx - 5, y - 20, 10, 28, rx=3, fill=d.lit("wood"), stroke=INK, sw=3.5)
                d.circle(xx, y - 36, 24, fill=d.lit("grass", "rad"), stroke=INK, sw=4)
                d.shine(xx - 8, y - 46, 8, 4, 0.5)
        fill_ridge(d, pts, d.lin([(0, RAMPS["grass"][0]), (50, RAMPS["grass"][1]), (100, RAMPS["grass"][2])],
                                 0, 0, 0, 100), sw=4.5)
        for x in range(16, W, 37):
            y = 176 + 26 * math.sin(2 * math.pi * 2 * x / W + 1.1) + 10 * math.sin(2 * math.pi * 6 * x / W + 0.2)
            d.path(f"M{x - 4},{fmt(y + 20)} L{x},{fmt(y + 12)} L{x + 4},{fmt(y + 20)}", stroke=RAMPS["grass"][2],
                   sw=2.5, opacity=0.7)
    elif world == "ice":
        pts = peaks(210, [70, 46, 84, 56, 64, 40], rng)
        fill_ridge(d, pts, d.lin([(0, RAMPS["ice"][0]), (50, RAMPS["ice"][1]), (100, RAMPS["ice"][2])], 0, 0, 0,
                                 100), sw=4.5)
        # Snowy pines at the foot.
        for x in (30, 110, 180, 260, 350, 420, 490):
            for xx in wrap_x(x, 24):
                y = 244
                d.rect(xx - 4, y - 6, 8, 14, fill=d.lit("wood"), stroke=INK, sw=3)
                for k, (w, h) in enumerate(((22, 26), (17, 22), (11, 18))):
                    top = y - 8 - k * 16
                    d.path(f"M{xx},{top - h} L{xx + w},{top} L{xx - w},{top}Z", fill=d.lit("teal"), stroke=INK,
                           sw=3.5)
                    d.path(f"M{xx},{top - h} L{xx + w * 0.5},{top - h * 0.5} L{xx - w * 0.5},{top - h * 0.5}Z",
                           fill="#ffffff", stroke=None)
        d.rect(0, 246, W, 10, fill=RAMPS["ice"][0], stroke=None)
    else:
        # Near clouds: big puffy banks with a cloud castle turret or two.
        for x in (100, 360):
            for xx in wrap_x(x, 40):
                d.rect(xx - 22, 110, 44, 110, rx=6, fill=d.lit("cloud"), stroke=INK, sw=4)
                d.path(f"M{xx - 28},{112} L{xx},{80} L{xx + 28},{112}Z", fill=d.lit("violet"), stroke=INK, sw=4)
                d.rect(xx - 8, 140, 16, 22, rx=8, fill=d.lit("glass"), stroke=INK, sw=3)
        balls = []
        for i in range(12):
            x = i * W / 12 + rng.uniform(-8, 8)
            balls.append((x, 206 + rng.uniform(-12, 12), rng.uniform(34, 46)))
        wrapped_balls = [(xx, y, r) for x, y, r in balls for xx in wrap_x(x, r)]
        for x, y, r in wrapped_balls:
            d.circle(x, y, r + 2.25, fill=INK, stroke=None)
        for x, y, r in wrapped_balls:
            d.circle(x, y, r, fill=d.lit("cloud", "rad"), stroke=None)
        for x, y, r in wrapped_balls:
            d.shine(x - r * 0.3, y - r * 0.45, r * 0.3, r * 0.14, 0.7)
        d.rect(0, 232, W, 24, fill=RAMPS["cloud"][1], stroke=None)
    return d.svg()


def cloud(variant):
    """A drifting cloud, 256 x 128, with a soft shaded underside."""
    d = Doc(256, 128)
    sets = (((70, 78, 34), (118, 58, 44), (170, 70, 36), (206, 88, 24), (40, 94, 22), (120, 96, 30)),
            ((80, 74, 38), (140, 70, 32), (186, 86, 24), (54, 92, 22), (120, 94, 22)),
            ((60, 84, 26), (100, 66, 34), (146, 60, 40), (194, 80, 30), (130, 96, 24)))[variant]
    for x, y, r in sets:
        d.circle(x, y, r + 2, fill=INK, stroke=None, opacity=0.55)
    for x, y, r in sets:
        d.circle(x, y, r, fill=d.lin([(0, "#ffffff"), (60, "#ffffff"), (100, RAMPS["cloud"][1])], 0, 0, 0, 100),
                 stroke=None)
    for x, y, r in sets[:3]:
        d.shine(x - r * 0.3, y - r * 0.45, r * 0.35, r * 0.16, 0.9)
    return d.svg()


BACK = {"grass": RAMPS["tunnel"], "ice": RAMPS["frost"], "cloud": RAMPS["haze"]}


def back_wall(world, depth):
    """The wall far behind the cells: broad strata and faint boulders, with no outlines, darker with depth."""
    d = Doc()
    l, m, k = BACK[world]
    rng = random.Random(700 + len(world))
    d.rect(0, 0, 128, 128, fill=m, stroke=None)
    # Strata: wavy bands whose waves repeat across the tile.
    for y0, col, a in ((14, k, 0.22), (60, l, 0.14), (92, k, 0.2)):
        top = [(x, y0 + 6 * math.sin(2 * math.pi * x / 128 + y0) + 3 * math.sin(2 * math.pi * 3 * x / 128 + 2 * y0))
               for x in range(0, 129, 8)]
        bot = [(x, y0 + 22 + 5 * math.sin(2 * math.pi * 2 * x / 128 + y0 * 0.7)) for x in range(128, -1, -8)]
        d.path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in top + bot) + "Z", fill=col, stroke=None, opacity=a)
    for i in range(5):
        x, y, r = rng.uniform(0, 128), rng.uniform(0, 128), rng.uniform(12, 20)
        s = rng.randrange(1 << 20)
        for a in (x - 128, x, x + 128):
            for b in (y - 128, y, y + 128):
                if -r * 1.5 < a < 128 + r * 1.5 and -r * 1.5 < b < 128 + r * 1.5:
                    d.path(blob(a, b, r, 6, 0.25, random.Random(s), 1.3, 0.9), fill=k, stroke=None, opacity=0.3)
                    d.path(blob(a - r * 0.2, b - r * 0.3, r * 0.5, 5, 0.25, random.Random(s)), fill=l, stroke=None,
                           opacity=0.25)
    shade = (0, 0.28, 0.5)[depth]
    if shade:
        d.rect(0, 0, 128, 128, fill=RAMPS["night"][2], stroke=None, opacity=shade)
    return d.svg()


def make(out):
    for world in ("grass", "ice", "cloud"):
        out(f"backgrounds/{world}_sky.svg", sky(world))
        out(f"backgrounds/{world}_far.svg", far(world))
        out(f"backgrounds/{world}_near.svg", near(world))
        for depth in range(3):
            out(f"backgrounds/{world}_wall_{depth}.svg", back_wall(world, depth))
    for v in range(3):
        out(f"backgrounds/cloud_{v}.svg", cloud(v))
