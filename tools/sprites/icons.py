"""UI icons: money and diamonds, missions, upgrade parts, store packs, flags, tabs, toggles, check boxes, the
on-screen arrows, the tutorial hand, and the window icon. Icons are 128 x 128 unless named otherwise.
"""
import math

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, fmt, pts_d


def star_pts(cx, cy, ro, ri, n, rot=-math.pi / 2):
    return [(cx + math.cos(rot + math.pi * i / n) * (ro if i % 2 == 0 else ri),
             cy + math.sin(rot + math.pi * i / n) * (ro if i % 2 == 0 else ri)) for i in range(2 * n)]


def coin_shape(d, cx, cy, r, metal="gold"):
    d.circle(cx, cy + r * 0.12, r, fill=RAMPS[metal][2], stroke=INK, sw=max(2.5, r * 0.12))
    d.circle(cx, cy, r, fill=d.lit(metal, "rad"), stroke=INK, sw=max(2.5, r * 0.12))
    d.circle(cx, cy, r * 0.66, fill=None, stroke=RAMPS[metal][2], sw=max(1.5, r * 0.09))
    d.poly(star_pts(cx, cy, r * 0.38, r * 0.17, 5), fill=RAMPS[metal][2], stroke=None)
    d.shine(cx - r * 0.38, cy - r * 0.45, r * 0.28, r * 0.14, 0.8)


def gem_shape(d, cx, cy, s, ramp="diamond", sw=None):
    sw = sw or max(2.5, s * 0.09)
    top, girdle, tip = cy - s * 0.55, cy - s * 0.2, cy + s * 0.75
    pts = [(cx - s, girdle), (cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, girdle), (cx, tip)]
    d.poly(pts, fill=d.lit(ramp), stroke=INK, sw=sw)
    d.path(f"M{fmt(cx - s)},{fmt(girdle)} L{fmt(cx + s)},{fmt(girdle)} M{fmt(cx - s * 0.55)},{fmt(top)} "
           f"L{fmt(cx - s * 0.3)},{fmt(girdle)} L{fmt(cx)},{fmt(tip)} L{fmt(cx + s * 0.3)},{fmt(girdle)} "
           f"L{fmt(cx + s * 0.55)},{fmt(top)}", stroke=INK, sw=sw * 0.45, opacity=0.6)
    d.poly([(cx - s * 0.5, top + s * 0.08), (cx - s * 0.12, top + s * 0.08), (cx - s * 0.28, girdle - s * 0.04)],
           fill=HIGHLIGHT, stroke=None, opacity=0.8)


def coin():
    d = Doc()
    coin_shape(d, 64, 60, 50)
    return d.svg()


def diamond_small():
    d = Doc()
    gem_shape(d, 64, 62, 52, sw=6)
    d.sparkle(104, 28, 12)
    return d.svg()


# Missions -------------------------------------------------------------------------------------------------------
def mission(kind):
    d = Doc()
    if kind == "depth":
        # A depth gauge: layered ground with a big arrow plunging down.
        d.rect(14, 14, 100, 100, rx=18, fill=d.vert(("#a6e35a", RAMPS["soil"][1], RAMPS["tunnel"][2]), 0, 100),
               stroke=INK, sw=5)
        for y in (40, 66, 92):
            d.path(f"M20,{y} L108,{y}", stroke=INK, sw=2.5, opacity=0.35)
        d.path("M52,22 L76,22 L76,68 L94,68 L64,104 L34,68 L52,68Z", fill=d.lit("orange"), stroke=INK, sw=5)
        d.path("M58,28 L58,70", stroke=RAMPS["orange"][0], sw=3.5, opacity=0.9)
    elif kind == "gold":
        # A heap of gold nuggets and a bar.
        d.path("M20,104 L34,72 L94,72 L108,104Z", fill=d.lit("gold"), stroke=INK, sw=5)
        d.path("M34,72 L42,84 L86,84 L94,72 M42,84 L34,104 M86,84 L94,104", stroke=INK, sw=2.5, opacity=0.6)
        for x, y, r in ((40, 54, 16), (72, 44, 20), (96, 60, 13)):
            d.circle(x, y, r, fill=d.lit("gold", "rad"), stroke=INK, sw=4.5)
            d.shine(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18, 0.8)
        d.sparkle(100, 26, 10)
    else:
        # A treasure map rolled open with a red cross.
        d.path("M16,30 Q40,20 64,30 Q88,40 112,30 L112,100 Q88,110 64,100 Q40,90 16,100Z", fill=d.lit("cream"),
               stroke=INK, sw=5)
        d.path("M40,26 L40,94 M88,36 L88,104", stroke=RAMPS["cream"][2], sw=3)
        d.path("M30,80 Q44,60 58,70 Q70,80 76,58", stroke=RAMPS["wood"][1], sw=3.5, opacity=0.9)
        d.path("M72,46 L92,66 M92,46 L72,66", stroke=INK, sw=11)
        d.path("M72,46 L92,66 M92,46 L72,66", stroke=RAMPS["red"][1], sw=5.5)
    return d.svg()


# Upgrade parts --------------------------------------------------------------------------------------------------
def part(index):
    d = Doc()
    if index == 0:  # armour: a riveted shield plate
        d.path("M64,12 L108,26 Q110,82 64,116 Q18,82 20,26Z", fill=d.lit("steel"), stroke=INK, sw=5)
        d.path("M64,24 L96,34 Q96,76 64,102Z", fill=RAMPS["steel"][2], stroke=None, opacity=0.35)
        for x, y in ((34, 34), (94, 34), (64, 100), (40, 72), (88, 72)):
            d.circle(x, y, 4, fill=d.lit("steel", "rad"), stroke=INK, sw=2)
        d.shine(44, 32, 10, 5, 0.7)
    elif index == 1:  # fuel tank: a barrel with a drop
        d.rect(28, 16, 72, 98, rx=14, fill=d.lit("red"), stroke=INK, sw=5)
        for y in (40, 90):
            d.path(f"M30,{y} L98,{y}", stroke=RAMPS["red"][2], sw=4)
        d.rect(52, 8, 24, 12, rx=3, fill=d.lit("steel"), stroke=INK, sw=3.5)
        d.path("M64,50 Q50,66 52,74 Q54,84 64,84 Q74,84 76,74 Q78,66 64,50Z", fill=d.lit("orange"), stroke=INK,
               sw=3.5)
        d.path("M38,26 L38,104", stroke=RAMPS["red"][0], sw=4, opacity=0.8)
    elif index == 2:  # engine: a block with two pistons
        for x in (44, 84):
            d.rect(x - 11, 14, 22, 34, rx=4, fill=d.lit("steel"), stroke=INK, sw=4)
            d.rect(x - 15, 10, 30, 10, rx=3, fill=d.lit("iron"), stroke=INK, sw=3.5)
        d.rect(16, 44, 96, 62, rx=12, fill=d.lit("coal"), stroke=INK, sw=5)
        for y in (58, 72, 86):
            d.path(f"M28,{y} L100,{y}", stroke=RAMPS["coal"][0], sw=4)
        d.circle(64, 110, 10, fill=d.lit("orange", "rad"), stroke=INK, sw=3.5)
        d.shine(34, 52, 10, 4, 0.5)
    elif index == 3:  # drill: a spiral bit
        d.rect(14, 44, 26, 40, rx=5, fill=d.lit("orange"), stroke=INK, sw=4.5)
        d.path("M38,34 L116,64 L38,94Z", fill=d.lin([(0, "#ffffff"), (50, RAMPS["steel"][1]), (100, RAMPS["steel"][2])],
                                                     0, 0, 0, 100), stroke=INK, sw=5)
        for x in (54, 70, 86, 100):
            top = 34 + (x - 38) * 30 / 78
            d.path(f"M{x},{fmt(top + 1)} L{x + 10},{fmt(128 - top - 32)}", stroke=INK, sw=2.5, opacity=0.7)
        d.path("M42,42 L100,62", stroke=HIGHLIGHT, sw=3, opacity=0.8)
    elif index == 4:  # backpack: a canvas bag with a strap
        d.path("M44,34 Q44,16 64,16 Q84,16 84,34", stroke=INK, sw=11)
        d.path("M44,34 Q44,16 64,16 Q84,16 84,34", stroke=RAMPS["wood"][1], sw=5)
        d.rect(22, 30, 84, 86, rx=22, fill=d.lit("grass"), stroke=INK, sw=5)
        d.path("M22,58 Q64,72 106,58", fill=None, stroke=INK, sw=4)
        d.rect(44, 74, 40, 28, rx=8, fill=d.lit(("#8fcc52", "#4f9a30", "#27662a")), stroke=INK, sw=4)
        d.rect(58, 58, 12, 18, rx=3, fill=d.lit("gold"), stroke=INK, sw=3)
        d.shine(40, 42, 10, 5, 0.6)
    elif index == 5:  # radiator / heat shield: fins with a frost mark
        d.rect(14, 22, 100, 84, rx=10, fill=d.lit("steel"), stroke=INK, sw=5)
        for x in range(28, 104, 14):
            d.rect(x - 3.5, 32, 7, 64, rx=3, fill=RAMPS["steel"][2], stroke=None)
        d.circle(96, 30, 20, fill=d.lit("ice", "rad"), stroke=INK, sw=4)
        d.path("M96,16 L96,44 M84,23 L108,37 M84,37 L108,23", stroke=RAMPS["frost"][1], sw=3.5)
    elif index == 6:  # lamp: a headlamp with rays
        for a in (-50, -25, 0, 25, 50):
            x, y = 64 + math.cos(math.radians(a - 90)) * 56, 70 + math.sin(math.radians(a - 90)) * 56
            x0, y0 = 64 + math.cos(math.radians(a - 90)) * 44, 70 + math.sin(math.radians(a - 90)) * 44
            d.path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x)},{fmt(y)}", stroke=INK, sw=9)
            d.path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x)},{fmt(y)}", stroke=RAMPS["bolt"][1], sw=4)
        d.path("M30,110 L30,82 Q30,48 64,48 Q98,48 98,82 L98,110Z", fill=d.lit("steel"), stroke=INK, sw=5)
        d.circle(64, 84, 22, fill=d.rad([(0, "#ffffff"), (55, "#fff3a6"), (100, RAMPS["gold"][1])], 40, 35, 70),
                 stroke=INK, sw=4)
        d.shine(56, 76, 7, 4, 0.9)
    elif index == 7:  # rotor: three blades round a hub
        for a in (0, 120, 240):
            r = math.radians(a - 90)
            c, s = math.cos(r), math.sin(r)
            pts = [(64 + c * 8 - s * 10, 64 + s * 8 + c * 10), (64 + c * 52 - s * 14, 64 + s * 52 + c * 14),
                   (64 + c * 58, 64 + s * 58), (64 + c * 52 + s * 6, 64 + s * 52 - c * 6),
                   (64 + c * 8 + s * 8, 64 + s * 8 - c * 8)]
            d.poly(pts, fill=d.lit("steel"), stroke=INK, sw=4.5)
        d.circle(64, 64, 14, fill=d.lit("orange", "rad"), stroke=INK, sw=4.5)
        d.circle(60, 60, 4, fill=HIGHLIGHT, stroke=None, opacity=0.8)
    elif index == 8:  # tracks: a loop of tread round three wheels
        d.rect(10, 40, 108, 52, rx=26, fill=d.lit("coal"), stroke=INK, sw=5)
        d.rect(22, 52, 84, 28, rx=14, fill=RAMPS["coal"][2], stroke=None)
        for x in range(24, 108, 12):
            d.rect(x - 3, 40, 6, 6, rx=1.5, fill=RAMPS["coal"][0], stroke=None)
            d.rect(x - 3, 86, 6, 6, rx=1.5, fill=RAMPS["coal"][0], stroke=None)
        for x in (34, 64, 94):
            d.circle(x, 66, 12, fill=d.lit("steel", "rad"), stroke=INK, sw=3.5)
            d.circle(x, 66, 4, fill=RAMPS["steel"][2], stroke=INK, sw=2)
    elif index == 9:  # bumper / shock: a coil spring between two plates
        d.rect(20, 12, 88, 16, rx=5, fill=d.lit("steel"), stroke=INK, sw=4.5)
        d.rect(20, 100, 88, 16, rx=5, fill=d.lit("steel"), stroke=INK, sw=4.5)
        coil = "M40,28 " + " ".join(f"L{88 if i % 2 == 0 else 40},{28 + (i + 1) * 12}" for i in range(6))
        d.path(coil, stroke=INK, sw=13)
        d.path(coil, stroke=RAMPS["red"][1], sw=7)
        d.path(coil, stroke=RAMPS["red"][0], sw=2.5, opacity=0.8)
    elif index == 10:  # item cost: a price tag with a coin
        d.path("M18,56 L56,18 L106,18 Q112,18 112,24 L112,74 L74,112 Q68,118 62,112 L18,68 Q12,62 18,56Z",
               fill=d.lit("cream"), stroke=INK, sw=5)
        d.circle(92, 38, 8, fill=RAMPS["wood"][2], stroke=INK, sw=3)
        coin_shape(d, 60, 68, 20)
        d.path("M92,38 Q104,4 124,12", stroke=INK, sw=3.5)
    else:  # sell prices: a stack of coins and an arrow going up
        for i in range(4):
            d.ellipse(44, 104 - i * 14, 28, 11, fill=RAMPS["gold"][2], stroke=INK, sw=4)
            d.ellipse(44, 99 - i * 14, 28, 11, fill=d.lit("gold"), stroke=INK, sw=4)
        d.path("M92,112 L92,54 L76,54 L100,20 L124,54 L108,54 L108,112Z", fill=d.lit("grass"), stroke=INK, sw=5)
    return d.svg()


# Store packs ----------------------------------------------------------------------------------------------------
def pack_diamonds(size):
    """Diamond packs grow from a single stone to an overflowing chest."""
    d = Doc()
    if size == 0:
        gem_shape(d, 64, 58, 40, sw=5)
    elif size == 1:
        gem_shape(d, 44, 70, 28, sw=4.5)
        gem_shape(d, 80, 56, 34, sw=5)
    elif size == 2:
        for x, y, s in ((34, 80, 24), (94, 80, 24), (64, 50, 34)):
            gem_shape(d, x, y, s, sw=4.5)
    else:
        # A bag (3) or a chest (4) brimming with stones.
        if size == 3:
            d.path("M28,112 Q14,86 34,58 L94,58 Q114,86 100,112Z", fill=d.lit("violet"), stroke=INK, sw=5)
            d.path("M40,60 Q64,70 88,60", stroke=RAMPS["gold"][1], sw=5)
            gems = ((48, 50, 20), (80, 50, 20), (64, 34, 22))
        else:
            d.rect(14, 64, 100, 50, rx=8, fill=d.lit("wood"), stroke=INK, sw=5)
            d.rect(10, 56, 108, 16, rx=5, fill=d.lit("gold"), stroke=INK, sw=4.5)
            d.rect(54, 68, 20, 22, rx=4, fill=d.lit("gold"), stroke=INK, sw=3.5)
            gems = ((30, 48, 18), (56, 40, 20), (82, 40, 20), (102, 50, 16), (68, 22, 18))
        for x, y, s in gems:
            gem_shape(d, x, y, s, sw=4)
    d.sparkle(108, 20, 10)
    return d.svg()


def pack_special(index):
    """Special packs: a gift box in the pack's colour with a bundle of goods on top."""
    d = Doc()
    ramp = ("teal", "red", "violet")[index]
    d.rect(18, 58, 92, 58, rx=8, fill=d.lit(ramp), stroke=INK, sw=5)
    d.rect(12, 46, 104, 20, rx=6, fill=d.lit(ramp), stroke=INK, sw=5)
    d.rect(56, 46, 16, 70, fill=d.lit("gold"), stroke=INK, sw=3.5)
    if index == 0:
        coin_shape(d, 40, 30, 16)
        gem_shape(d, 88, 30, 16, sw=3)
    elif index == 1:
        d.rect(24, 14, 26, 32, rx=5, fill=d.lit("red"), stroke=INK, sw=3.5)
        d.path("M32,22 L42,22 M37,17 L37,27", stroke="#ffffff", sw=3.5)
        coin_shape(d, 88, 30, 16)
    else:
        for i, x in enumerate((34, 64, 94)):
            gem_shape(d, x, 30 - (6 if i == 1 else 0), 15, ("ruby", "diamond", "emerald")[i], sw=3)
    d.path("M64,46 Q46,26 42,38 Q44,48 64,46 Q82,26 86,38 Q84,48 64,46", fill=d.lit("gold"), stroke=INK, sw=3)
    d.shine(34, 66, 10, 4, 0.6)
    return d.svg()


def pack_no_ads():
    """Removal of adverts: a little billboard struck through with a red ring."""
    d = Doc()
    d.rect(58, 76, 12, 40, fill=d.lit("wood"), stroke=INK, sw=4)
    d.rect(20, 28, 88, 56, rx=8, fill=d.lit("cream"), stroke=INK, sw=5)
    d.rect(30, 38, 30, 20, rx=3, fill=d.lit("blue"), stroke=INK, sw=3)
    for y in (66, 74):
        d.path(f"M30,{y} L98,{y}", stroke=RAMPS["cream"][2], sw=3.5)
    d.path("M68,44 L98,44 M68,52 L90,52", stroke=RAMPS["cream"][2], sw=3.5)
    d.circle(64, 64, 52, fill=None, stroke=INK, sw=16)
    d.circle(64, 64, 52, fill=None, stroke=RAMPS["red"][1], sw=9)
    d.path("M28,28 L100,100", stroke=INK, sw=16)
    d.path("M28,28 L100,100", stroke=RAMPS["red"][1], sw=9)
    return d.svg()


# Odds and ends --------------------------------------------------------------------------------------------------
def mineral_unknown():
    """A mineral not yet found: a dark faceted silhouette with a question mark cut out of light."""
    d = Doc()
    shade = ("#6a6690", "#3a3658", "#1e1b30")
    d.poly([(20, 52), (42, 20), (86, 20), (108, 52), (64, 112)], fill=d.lit(shade), stroke=INK, sw=5)
    d.path("M50,50 Q50,36 64,36 Q78,36 78,48 Q78,58 66,62 L66,72", stroke=INK, sw=13)
    d.path("M50,50 Q50,36 64,36 Q78,36 78,48 Q78,58 66,62 L66,72", stroke=RAMPS["cream"][1], sw=7)
    d.circle(66, 88, 7, fill=RAMPS["cream"][1], stroke=INK, sw=3)
    return d.svg()


def hand():
    """The tutorial hand, pointing up and to the left with its index finger; the fingertip is at (22, 14)."""
    d = Doc()
    skin = ("#ffe0c4", "#f4b88e", "#c47e56")
    d.path("M58,120 L52,96 Q34,80 36,66 Q40,58 50,64 L58,72 L34,30 Q26,16 36,12 Q46,10 52,22 L70,56 "
           "Q74,48 84,52 Q88,46 98,50 Q104,46 112,54 Q122,72 116,92 L108,120Z", fill=d.lit(skin), stroke=INK,
           sw=5)
    d.path("M70,56 L78,72 M84,52 L90,70 M98,50 L102,68", stroke=INK, sw=3, opacity=0.7)
    d.path("M34,18 Q38,14 44,16", stroke=HIGHLIGHT, sw=3, opacity=0.8)
    d.rect(54, 112, 58, 14, rx=4, fill=d.lit("blue"), stroke=INK, sw=4)
    return d.svg()


def flag(lang):
    d = Doc(128, 96)
    x, y, w, h = 6, 6, 116, 84
    if lang == "de":
        for i, c in enumerate(("#2b1e33", RAMPS["red"][1], RAMPS["gold"][1])):
            d.rect(x, y + i * h / 3, w, h / 3, fill=c, stroke=None)
    elif lang == "ru":
        for i, c in enumerate(("#ffffff", RAMPS["blue"][1], RAMPS["red"][1])):
            d.rect(x, y + i * h / 3, w, h / 3, fill=c, stroke=None)
    elif lang == "es":
        d.rect(x, y, w, h, fill=RAMPS["red"][1], stroke=None)
        d.rect(x, y + h / 4, w, h / 2, fill=RAMPS["gold"][1], stroke=None)
        d.rect(30, 38, 16, 20, rx=4, fill=RAMPS["red"][2], stroke=None, opacity=0.85)
    else:
        blue, red = RAMPS["blue"][2], RAMPS["red"][1]
        d.rect(x, y, w, h, fill=blue, stroke=None)
        for colour, ax, ay in (("#ffffff", 14, 10), (red, 5, 3.6)):
            d.poly([(x, y), (x + ax, y), (x + w, y + h - ay), (x + w, y + h), (x + w - ax, y + h), (x, y + ay)],
                   fill=colour, stroke=None)
            d.poly([(x + w, y), (x + w, y + ay), (x + ax, y + h), (x, y + h), (x, y + h - ay), (x + w - ax, y)],
                   fill=colour, stroke=None)
        for colour, t in (("#ffffff", 13), (red, 7)):
            d.rect(x + w / 2 - t, y, 2 * t, h, fill=colour, stroke=None)
            d.rect(x, y + h / 2 - t, w, 2 * t, fill=colour, stroke=None)
    # A soft sheen and the ink frame over every flag.
    d.path(f"M{x + 8},{y + 10} Q{x + w / 2},{y + 2} {x + w - 8},{y + 10}", stroke=HIGHLIGHT, sw=4, opacity=0.35)
    d.rect(x, y, w, h, rx=3, fill=None, stroke=INK, sw=5)
    return d.svg()


def tab(active):
    d = Doc(128, 64)
    ramp = ("#fffaf0", "#f3e6cc", "#c9b28f") if active else ("#ecb77c", "#b9773f", "#7a4824")
    top = 4 if active else 10
    d.path(f"M3,62 L3,{top + 14} Q3,{top} 17,{top} L111,{top} Q125,{top} 125,{top + 14} L125,62",
           fill=d.vert(ramp, 0, 160), stroke=INK, sw=4.5)
    d.path(f"M14,{top + 14} Q14,{top + 7} 22,{top + 7} L106,{top + 7}", stroke=HIGHLIGHT, sw=3,
           opacity=0.8 if active else 0.45)
    return d.svg()


def toggle(on):
    d = Doc(128, 64)
    ramp = RAMPS["grass"] if on else ("#d0cfd8", "#a2a1b0", "#6f6e80")
    d.rect(4, 6, 120, 52, rx=26, fill=d.lin([(0, ramp[2]), (40, ramp[1]), (100, ramp[0])], 0, 0, 0, 100),
           stroke=INK, sw=4.5)
    x = 94 if on else 34
    d.circle(x, 34, 22, fill=RAMPS["cream"][2], stroke=INK, sw=4)
    d.circle(x, 31, 22, fill=d.lit("cream", "rad"), stroke=INK, sw=4)
    d.shine(x - 8, 22, 8, 4, 0.9)
    if on:
        d.path("M26,32 L36,42 L52,22", stroke="#ffffff", sw=6)
    else:
        d.circle(96, 32, 10, fill=None, stroke="#ffffff", sw=5, opacity=0.9)
    return d.svg()


def checkbox(checked):
    d = Doc(64, 64)
    d.rect(6, 8, 52, 52, rx=12, fill=RAMPS["cream"][2], stroke=INK, sw=4)
    d.rect(6, 5, 52, 52, rx=12, fill=d.lit("cream"), stroke=INK, sw=4)
    d.rect(14, 13, 36, 36, rx=7, fill=RAMPS["cream"][1], stroke=None, opacity=0.9)
    if checked:
        d.path("M16,30 L28,44 L52,12", stroke=INK, sw=12)
        d.path("M16,30 L28,44 L52,12", stroke=RAMPS["grass"][1], sw=6)
    return d.svg()


def arrow(direction):
    """On-screen arrow button: a round green pad with a fat white arrow."""
    d = Doc()
    d.circle(64, 68, 56, fill=RAMPS["grass"][2], stroke=INK, sw=5)
    d.circle(64, 62, 56, fill=d.lit(("#b6f06a", "#62b83a", "#2f7a2e"), "rad"), stroke=INK, sw=5)
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    shape = [(-30, -12), (2, -12), (2, -30), (34, 0), (2, 30), (2, 12), (-30, 12)]
    pts = [(64 + x * c - y * s, 62 + x * s + y * c) for x, y in shape]
    d.poly(pts, fill="#ffffff", stroke=INK, sw=5)
    d.shine(44, 30, 16, 7, 0.5)
    return d.svg()


def window_icon():
    """The Mulver seen from the front in a rounded square: rotor on top, the mole in goggles behind the glass,
    two headlamps for eyes and the drill bit in the middle."""
    d = Doc()
    d.rect(4, 4, 120, 120, rx=26, fill=d.vert(("#9fd0ff", "#78d3f5", "#3ab0ec")), stroke=None)
    d.path("M4,94 L124,94 L124,98 Q124,124 98,124 L30,124 Q4,124 4,98Z", fill=d.vert(RAMPS["soil"]), stroke=None)
    d.path("M4,94 L124,94", stroke=INK, sw=4)
    # Rotor blade and mast.
    d.rect(60, 12, 8, 14, rx=2, fill=d.lit("steel"), stroke=INK, sw=3)
    d.ellipse(64, 13, 40, 5, fill=d.vert(RAMPS["steel"]), stroke=INK, sw=3.5)
    # Cabin with the driver: a mole in goggles.
    d.path("M32,56 L32,40 Q32,24 64,24 Q96,24 96,40 L96,56Z", fill=d.lit("steel"), stroke=INK, sw=5)
    d.path("M40,56 L40,42 Q40,31 64,31 Q88,31 88,42 L88,56Z", fill=d.lit("glass"), stroke=INK, sw=3.5)
    d.path("M48,56 Q48,36 64,36 Q80,36 80,56Z", fill=d.lit(("#a89aa8", "#6e6078", "#463a52")), stroke=INK, sw=3)
    for x in (57, 71):
        d.circle(x, 44, 5.5, fill=RAMPS["topaz"][1], stroke=INK, sw=2.5)
        d.circle(x - 1.5, 42.5, 1.8, fill=HIGHLIGHT, stroke=None)
    d.circle(64, 52, 3.5, fill=RAMPS["rose"][1], stroke=INK, sw=2)
    d.path("M44,50 L44,40 Q44,35 52,34", stroke=HIGHLIGHT, sw=2.5, opacity=0.7)
    # Body with headlamps and the drill bit seen point-on.
    d.rect(14, 54, 100, 42, rx=14, fill=d.lit("orange"), stroke=INK, sw=5)
    d.path("M22,64 Q22,60 28,60 L100,60", stroke=RAMPS["orange"][0], sw=3.5, opacity=0.9)
    for x in (32, 96):
        d.circle(x, 74, 10, fill=d.rad([(0, "#ffffff"), (60, "#fff3a6"), (100, RAMPS["gold"][1])], 40, 35, 70),
                 stroke=INK, sw=3.5)
    d.circle(64, 78, 19, fill=d.lit("steel", "rad"), stroke=INK, sw=4.5)
    for k in range(4):
        a = math.radians(90 * k + 20)
        x0, y0 = 64 + math.cos(a) * 17, 78 + math.sin(a) * 17
        xc, yc = 64 + math.cos(a + 0.9) * 10, 78 + math.sin(a + 0.9) * 10
        d.path(f"M{fmt(x0)},{fmt(y0)} Q{fmt(xc)},{fmt(yc)} 64,78", stroke=INK, sw=2.8)
    d.circle(64, 78, 3, fill=INK, stroke=None)
    d.shine(57, 70, 5, 3, 0.8)
    # Tracks along the bottom.
    d.rect(10, 96, 108, 18, rx=9, fill=d.lit("coal"), stroke=INK, sw=4.5)
    for x in range(24, 110, 14):
        d.rect(x - 3, 101, 6, 8, rx=2, fill=RAMPS["coal"][0], stroke=None)
    d.rect(4, 4, 120, 120, rx=26, fill=None, stroke=INK, sw=7)
    return d.svg()


def make(out):
    out("ui/coin.svg", coin())
    out("ui/diamond_small.svg", diamond_small())
    for kind in ("depth", "gold", "treasure"):
        out(f"ui/mission_{kind}.svg", mission(kind))
    for i in range(12):
        out(f"ui/part_{i:02d}.svg", part(i))
    for i in range(5):
        out(f"ui/pack_diamonds_{i}.svg", pack_diamonds(i))
    for i in range(3):
        out(f"ui/pack_special_{i}.svg", pack_special(i))
    out("ui/pack_no_ads.svg", pack_no_ads())
    out("ui/mineral_unknown.svg", mineral_unknown())
    out("ui/hand.svg", hand())
    for lang in ("en", "de", "es", "ru"):
        out(f"ui/flag_{lang}.svg", flag(lang))
    out("ui/tab_active.svg", tab(True))
    out("ui/tab_inactive.svg", tab(False))
    out("ui/toggle_on.svg", toggle(True))
    out("ui/toggle_off.svg", toggle(False))
    out("ui/checkbox_off.svg", checkbox(False))
    out("ui/checkbox_on.svg", checkbox(True))
    for direction in ("left", "right", "up", "down"):
        out(f"ui/arrow_{direction}.svg", arrow(direction))
    out("icon.svg", window_icon())
