"""Buildings: base sites and bases in the ground, the two surface stations and the signpost.

A base fills one 128 cell and stands on its bottom edge. The stations are three cells wide (384 x 256) and stand on
the surface line at their bottom edge; the signpost is one cell. Signs carry pictures, never letters.
"""
import math
import random

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, blob, fmt, pts_d


def plank_wall(d, x, y, w, h, ramp="wood", step=14, sw=4.5):
    l, m, k = RAMPS[ramp] if isinstance(ramp, str) else ramp
    d.rect(x, y, w, h, rx=3, fill=d.lit(ramp), stroke=INK, sw=sw)
    yy = y + step
    while yy < y + h - 4:
        d.path(f"M{fmt(x + 3)},{fmt(yy)} L{fmt(x + w - 3)},{fmt(yy)}", stroke=k, sw=2.2, opacity=0.7)
        yy += step
    d.path(f"M{fmt(x + 5)},{fmt(y + 5)} L{fmt(x + 5)},{fmt(y + h - 5)}", stroke=l, sw=2.5, opacity=0.7)


def lamp_glow(d, x, y, r):
    d.circle(x, y, r * 2.2, fill=d.rad([(0, "#fff3a6", 0.75), (100, "#fff3a6", 0)], 50, 50, 50), stroke=None)
    d.circle(x, y, r, fill=d.rad([(0, "#ffffff"), (60, "#fff3a6"), (100, RAMPS["gold"][1])], 40, 35, 70),
             stroke=INK, sw=2.5)


# Base sites and bases -------------------------------------------------------------------------------------------
def base_site():
    """An empty site: four pegs roped into a square on the floor and a pennant on a stake."""
    d = Doc()
    # Rope square in perspective on the cell floor.
    quad = [(20, 112), (108, 112), (96, 92), (32, 92)]
    d.poly(quad, fill=RAMPS["cream"][1], stroke=None, opacity=0.25)
    for i in range(4):
        a, b = quad[i], quad[(i + 1) % 4]
        d.path(pts_d([a, b], False), stroke=INK, sw=5)
        n = 7
        for j in range(n):
            t0, t1 = j / n + 0.02, (j + 0.55) / n
            d.path(pts_d([(a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0),
                          (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)], False), stroke=RAMPS["orange"][1],
                   sw=2.5)
    for x, y in quad:
        d.rect(x - 3.5, y - 12, 7, 14, rx=2, fill=d.lit("wood"), stroke=INK, sw=2.5)
    # Stake and pennant.
    d.rect(60, 24, 8, 78, rx=3, fill=d.lit("wood"), stroke=INK, sw=3.5)
    d.path("M68,26 L104,38 L68,52Z", fill=d.lit("orange"), stroke=INK, sw=4)
    d.path("M72,33 L90,39", stroke=RAMPS["orange"][0], sw=3, opacity=0.9)
    d.circle(64, 22, 5, fill=d.lit("gold", "rad"), stroke=INK, sw=2.5)
    # A plus to say "build here".
    d.circle(38, 50, 15, fill=d.lit("grass", "rad"), stroke=INK, sw=4)
    d.path("M38,42 L38,58 M30,50 L46,50", stroke="#ffffff", sw=5)
    return d.svg()


def base(ruined=False):
    """A small cosy outpost: a timber hut with a rounded tin roof, a warm round window, a lamp and a chimney."""
    d = Doc()
    rng = random.Random(126)
    if not ruined:
        # Chimney with a curl of smoke.
        d.rect(86, 14, 14, 26, rx=2, fill=d.lit("rock"), stroke=INK, sw=3.5)
        d.rect(83, 10, 20, 7, rx=2, fill=d.lit("rock"), stroke=INK, sw=3)
        plank_wall(d, 18, 56, 92, 58, step=12)
        d.path("M10,62 Q10,26 64,24 Q118,26 118,62Z", fill=d.vert(RAMPS["teal"]), stroke=INK, sw=5)
        for x in (36, 64, 92):
            d.path(f"M{x},{30 if x == 64 else 33} L{x + (x - 64) * 0.4:.0f},60", stroke=RAMPS["teal"][2], sw=2.5,
                   opacity=0.7)
        d.path("M20,50 Q24,34 50,30", stroke=RAMPS["teal"][0], sw=3.5, opacity=0.8)
        # Round door and window, warm light inside.
        d.path("M70,114 L70,86 Q70,72 84,72 Q98,72 98,86 L98,114Z", fill=d.lit("wood"), stroke=INK, sw=4)
        d.path("M84,74 L84,112", stroke=RAMPS["wood"][2], sw=2.5)
        d.circle(92, 96, 2.5, fill=RAMPS["gold"][1], stroke=INK, sw=1.5)
        d.circle(42, 82, 13, fill=d.rad([(0, "#fffbd0"), (60, "#ffe14a"), (100, "#ff9424")], 45, 45, 60),
                 stroke=INK, sw=4)
        d.path("M42,70 L42,94 M30,82 L54,82", stroke=INK, sw=2.5)
        d.shine(37, 77, 4, 2.5, 0.8)
        # Lamp over the door and a flag on top.
        lamp_glow(d, 84, 64, 4.5)
        d.path("M64,24 L64,6", stroke=INK, sw=3.5)
        d.path("M65,6 L80,11 L65,16Z", fill=d.lit("red"), stroke=INK, sw=2.5)
        d.rect(12, 112, 104, 10, rx=4, fill=d.lit("rock"), stroke=INK, sw=4)
        # Smoke puffs last, over the chimney.
        smoke = ((94, 4, 4.5), (102, 3, 3.5))
        for x, y, r in smoke:
            d.circle(x, y, r + 1.5, fill=INK, stroke=None)
        for x, y, r in smoke:
            d.circle(x, y, r, fill=d.lit(("#ffffff", "#e2e0e8", "#b4b0c0"), "rad"), stroke=None)
    else:
        # Collapsed: a broken wall stump, the roof sliding off, scattered planks, smoke.
        d.rect(12, 112, 104, 10, rx=4, fill=d.lit("rock"), stroke=INK, sw=4)
        d.path("M18,112 L18,70 L30,76 L40,64 L52,80 L60,74 L64,112Z", fill=d.lit("wood"), stroke=INK, sw=4.5)
        d.path("M24,86 L58,90 M24,100 L60,102", stroke=RAMPS["wood"][2], sw=2.2, opacity=0.7)
        # The tin roof, cracked in two, slid off to the right and tipped on its side.
        c, sn = math.cos(math.radians(28)), math.sin(math.radians(28))
        def tip(pts):
            return [(66 + 0.9 * (x * c - y * sn), 72 + 0.9 * (x * sn + y * c)) for x, y in pts]
        roof = tip([(-8, 30), (-8, 4), (-4, -12), (6, -22), (22, -28), (40, -24), (50, -12), (54, 4), (54, 30),
                    (40, 22), (30, 30), (18, 20), (8, 30)])
        d.poly(roof, fill=d.vert(RAMPS["teal"]), stroke=INK, sw=5)
        for x in (14, 32):
            d.path(pts_d(tip([(x, -24 if x == 14 else -26), (x + (x - 23) * 0.2, 20)]), False),
                   stroke=RAMPS["teal"][2], sw=2.5, opacity=0.7)
        d.path(pts_d(tip([(-2, -8), (8, -20), (22, -24)]), False), stroke=RAMPS["teal"][0], sw=3, opacity=0.8)
        for x, y, a in ((30, 106, -12), (92, 104, 18)):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            pts = [(x + dx * c - dy * s, y + dx * s + dy * c) for dx, dy in ((-16, -3), (16, -3), (16, 3), (-16, 3))]
            d.poly(pts, fill=d.lit("wood"), stroke=INK, sw=3)
        d.path("M44,82 L50,86 L46,92", stroke=INK, sw=2.5)
        for x, y, r in ((42, 40, 12), (56, 30, 10), (36, 24, 8), (66, 48, 9)):
            d.circle(x, y, r + 2, fill=INK, stroke=None, opacity=0.85)
        for x, y, r in ((42, 40, 12), (56, 30, 10), (36, 24, 8), (66, 48, 9)):
            d.circle(x, y, r, fill=d.lit(("#c4c0cc", "#8e8a9c", "#5e5a6e"), "rad"), stroke=None)
        d.poly([(28, 62), (32, 54), (36, 60), (40, 52), (44, 62)], fill=RAMPS["lava"][1], stroke=INK, sw=2.5)
    return d.svg()


# Surface stations -----------------------------------------------------------------------------------------------
def station_fuel():
    """Fuel and repair: a red-roofed garage with an open bay, a canopy over two pumps and a wrench-and-drop sign."""
    d = Doc(384, 256)
    l, m, k = RAMPS["red"]
    # Garage on the left.
    plank_wall(d, 16, 104, 188, 146, ramp=("#f3e6cc", "#e0c9a2", "#b09870"), step=18)
    d.path("M6,110 L30,62 L190,62 L214,110Z", fill=d.vert(RAMPS["red"]), stroke=INK, sw=5)
    for x in range(44, 190, 26):
        d.path(f"M{x},66 L{x - 10},106", stroke=k, sw=2.5, opacity=0.6)
    d.path("M34,70 L186,70", stroke=l, sw=3, opacity=0.8)
    # Roller door of the repair bay, half up, a glimpse of the tool wall.
    d.rect(40, 140, 120, 110, rx=4, fill=RAMPS["tunnel"][1], stroke=INK, sw=4.5)
    for x, y in ((60, 200), (90, 206), (124, 196)):
        d.circle(x, y, 6, fill=RAMPS["steel"][1], stroke=INK, sw=2.5, opacity=0.9)
    d.rect(40, 140, 120, 44, rx=4, fill=d.vert(RAMPS["steel"]), stroke=INK, sw=4.5)
    for y in (151, 162, 173):
        d.path(f"M44,{y} L156,{y}", stroke=RAMPS["steel"][2], sw=2.2)
    d.rect(38, 130, 124, 12, rx=3, fill=d.lit("red"), stroke=INK, sw=3.5)
    d.rect(168, 132, 24, 24, rx=4, fill=d.lit("glass"), stroke=INK, sw=3.5)
    d.path("M180,134 L180,154 M170,144 L190,144", stroke=INK, sw=2)
    # Round sign on the roof: a drop and a wrench.
    d.rect(104, 32, 8, 32, fill=d.lit("steel"), stroke=INK, sw=3)
    d.circle(108, 34, 28, fill=d.lit("cream", "rad"), stroke=INK, sw=5)
    d.circle(108, 34, 22, fill=None, stroke=l, sw=3)
    d.path("M96,20 Q88,34 90,40 Q92,48 98,48 Q104,48 106,40 Q108,34 96,20Z", fill=d.lit("orange"), stroke=INK, sw=3)
    d.path("M112,46 L124,24", stroke=INK, sw=9)
    d.path("M112,46 L124,24", stroke=RAMPS["steel"][1], sw=4)
    d.path("M118,22 Q124,12 132,20 L126,24 L124,30 L130,28 Q130,38 122,34", fill=d.lit("steel"), stroke=INK, sw=3)
    # Canopy on two posts over the pumps.
    for x in (236, 360):
        d.rect(x - 6, 96, 12, 154, rx=2, fill=d.lit("steel"), stroke=INK, sw=4)
    d.path("M216,104 L224,80 L372,80 L380,104Z", fill=d.vert(RAMPS["red"]), stroke=INK, sw=5)
    d.rect(216, 100, 164, 14, rx=3, fill=d.vert(RAMPS["cream"]), stroke=INK, sw=4)
    for x in range(224, 376, 20):
        d.rect(x, 102, 10, 10, fill=m, stroke=None)
    lamp_glow(d, 298, 124, 6)
    for x, ramp in ((270, "orange"), (326, "teal")):
        d.rect(x - 18, 150, 36, 90, rx=8, fill=d.lit(ramp), stroke=INK, sw=4.5)
        d.rect(x - 11, 162, 22, 22, rx=4, fill=d.lit("glass"), stroke=INK, sw=3)
        d.path(f"M{x - 5},{172} L{x + 5},{172}", stroke=INK, sw=2.5)
        d.rect(x - 14, 200, 28, 8, rx=3, fill=RAMPS[ramp][2], stroke=INK, sw=2.5)
        d.path(f"M{x + 18},{170} Q{x + 32},{180} {x + 28},{218}", stroke=INK, sw=6)
        d.path(f"M{x + 18},{170} Q{x + 32},{180} {x + 28},{218}", stroke=RAMPS["coal"][0], sw=2.5)
        d.rect(x + 22, 214, 12, 16, rx=3, fill=d.lit("steel"), stroke=INK, sw=2.5)
        d.shine(x - 8, 156, 6, 3, 0.7)
    # Tyres stacked by the garage and the concrete apron.
    for y in (228, 214):
        d.ellipse(186, y + 8, 16, 8, fill=d.lit("coal"), stroke=INK, sw=3.5)
        d.ellipse(186, y + 8, 6, 3, fill=INK, stroke=None)
    d.rect(4, 244, 376, 10, rx=4, fill=d.lit("rock"), stroke=INK, sw=4)
    return d.svg()


def station_shop():
    """The trading post: a timber store with a striped awning, a counter with scales and crates of finds."""
    d = Doc(384, 256)
    wl, wm, wk = RAMPS["wood"]
    # Store front.
    plank_wall(d, 40, 92, 304, 158, step=16)
    d.path("M26,98 L60,40 L324,40 L358,98Z", fill=d.vert(RAMPS["violet"]), stroke=INK, sw=5)
    for x in range(80, 320, 30):
        d.path(f"M{x},46 L{x + (x - 192) * 0.12:.0f},94", stroke=RAMPS["violet"][2], sw=2.5, opacity=0.6)
    d.path("M64,48 L320,48", stroke=RAMPS["violet"][0], sw=3, opacity=0.8)
    # Sign board: a gem and a coin, nailed to the roof.
    d.rect(132, 8, 120, 48, rx=10, fill=d.lit("wood"), stroke=INK, sw=5)
    d.rect(140, 15, 104, 34, rx=6, fill=d.vert(RAMPS["cream"]), stroke=INK, sw=3)
    d.poly([(158, 26), (166, 19), (182, 19), (190, 26), (174, 44)], fill=d.lit("ruby"), stroke=INK, sw=3)
    d.path("M166,19 L170,26 L174,44 M182,19 L178,26 L174,44 M158,26 L190,26", stroke=INK, sw=1.5, opacity=0.7)
    d.circle(214, 32, 13, fill=d.lit("gold", "rad"), stroke=INK, sw=3)
    d.circle(214, 32, 7, fill=None, stroke=RAMPS["gold"][2], sw=2.5)
    # Awning over the counter window.
    d.rect(94, 120, 196, 70, rx=4, fill=RAMPS["tunnel"][1], stroke=INK, sw=4.5)
    d.circle(150, 150, 12, fill=d.lit("topaz", "rad"), stroke=INK, sw=2.5, opacity=0.9)
    d.rect(226, 136, 30, 36, rx=3, fill=d.lit("steel"), stroke=INK, sw=2.5, opacity=0.9)
    stripes = ("red", "cream")
    for i in range(7):
        x0 = 84 + i * 31
        d.path(f"M{x0},110 L{x0 + 31},110 L{x0 + 31},132 Q{x0 + 15.5},142 {x0},132Z",
               fill=d.vert(RAMPS[stripes[i % 2]]), stroke=INK, sw=3.5)
    d.rect(80, 100, 224, 12, rx=3, fill=d.lit("wood"), stroke=INK, sw=3.5)
    # Counter with scales and a heap of coins.
    d.rect(84, 186, 216, 20, rx=4, fill=d.lit("wood"), stroke=INK, sw=4.5)
    d.path("M96,192 L288,192", stroke=wl, sw=3, opacity=0.8)
    d.path("M130,186 L130,160 M112,162 L148,162", stroke=INK, sw=3.5)
    for x in (112, 148):
        d.path(f"M{x - 10},170 Q{x},180 {x + 10},170Z", fill=d.lit("gold"), stroke=INK, sw=2.5)
        d.path(f"M{x},162 L{x - 8},170 M{x},162 L{x + 8},170", stroke=INK, sw=1.5)
    for i, (x, y) in enumerate(((240, 182), (256, 182), (248, 176), (264, 180))):
        d.ellipse(x, y, 8, 4, fill=d.lit("gold"), stroke=INK, sw=2)
    # Door at the right and crates of finds at the left.
    d.path("M300,250 L300,150 Q300,136 314,136 L334,136 L334,250Z", fill=d.lit(("#d69a5c", wm, wk)), stroke=INK,
           sw=4)
    for x, y, w, h, gem in ((46, 204, 44, 42, None), (50, 166, 36, 36, "sapphire")):
        d.rect(x, y, w, h, rx=3, fill=d.lit("wood"), stroke=INK, sw=4)
        d.path(f"M{x + 4},{y + 4} L{x + w - 4},{y + h - 4} M{x + w - 4},{y + 4} L{x + 4},{y + h - 4}", stroke=wk,
               sw=3, opacity=0.7)
        for j in range(3 if gem else 0):
            d.circle(x + 10 + j * (w - 20) / 2, y - 2, 6, fill=d.lit(gem, "rad"), stroke=INK, sw=2.5)
    d.circle(324, 196, 3, fill=RAMPS["gold"][1], stroke=INK, sw=1.5)
    lamp_glow(d, 318, 118, 6)
    d.rect(4, 244, 376, 10, rx=4, fill=d.lit("rock"), stroke=INK, sw=4)
    return d.svg()


def signpost():
    """A wooden post with two arrow boards: a pick pointing down to dig, a house pointing to the stations."""
    d = Doc()
    d.rect(58, 20, 12, 100, rx=3, fill=d.lit("wood"), stroke=INK, sw=4)
    d.path("M62,26 L62,114", stroke=RAMPS["wood"][0], sw=2.5, opacity=0.8)
    d.path("M14,28 L92,28 L110,42 L92,56 L14,56Z", fill=d.lit("wood"), stroke=INK, sw=4.5)
    d.path("M114,64 L36,64 L18,78 L36,92 L114,92Z", fill=d.lit(("#f0c48c", "#c9884c", "#8a5428")), stroke=INK,
           sw=4.5)
    for x, y in ((24, 42), (104, 78)):
        d.circle(x, y, 2.5, fill=RAMPS["steel"][1], stroke=INK, sw=1.5)
    # A house on the first board, a down arrow with a drill bit on the second.
    d.path("M46,52 L46,40 L56,32 L66,40 L66,52Z", fill=d.lit("cream"), stroke=INK, sw=3)
    d.path("M44,41 L56,31 L68,41", stroke=RAMPS["red"][1], sw=4)
    d.path("M70,70 L86,70 L78,86Z", fill=d.lit("steel"), stroke=INK, sw=3)
    d.path("M76,74 L80,76 M75,78 L81,80", stroke=INK, sw=1.5, opacity=0.7)
    d.ellipse(64, 120, 22, 5, fill=RAMPS["grass"][2], stroke=None, opacity=0.6)
    for x in (48, 56, 74, 82):
        d.path(f"M{x},122 L{x + (x - 64) * 0.1:.0f},112", stroke=RAMPS["grass"][1], sw=3)
    return d.svg()


def make(out):
    out("buildings/base_site.svg", base_site())
    out("buildings/base.svg", base())
    out("buildings/base_ruined.svg", base(True))
    out("buildings/station_fuel.svg", station_fuel())
    out("buildings/station_shop.svg", station_shop())
    out("buildings/signpost.svg", signpost())
