"""Treasures found in the ground: six in the grass world, nine each in the ice and cloud worlds."""
import math

from svgkit import HIGHLIGHT, INK, RAMPS, Doc, fmt


def chest(d, metal="gold", wood="wood", frozen=False):
    d.path("M18,58 Q18,26 64,26 Q110,26 110,58Z", fill=d.lit(wood), stroke=INK, sw=5)
    d.rect(18, 58, 92, 52, rx=6, fill=d.lit(wood), stroke=INK, sw=5)
    for x in (34, 94):
        d.rect(x - 6, 30, 12, 80, rx=2, fill=d.lit(metal), stroke=INK, sw=3)
    d.rect(54, 50, 20, 22, rx=4, fill=d.lit(metal), stroke=INK, sw=3.5)
    d.circle(64, 60, 3, fill=INK, stroke=None)
    for x in (44, 64, 84):
        d.circle(x, 54, 5, fill=d.lit("gold", "rad"), stroke=INK, sw=2) if not frozen else None
    d.shine(40, 38, 14, 5, 0.5)
    if frozen:
        d.path("M14,60 Q14,22 64,20 Q114,22 114,60 Q104,68 96,60 Q86,70 76,60 Q64,70 52,60 Q42,70 32,60 Q22,68 14,60Z",
               fill=d.vert(("#ffffff", "#e6f6ff", "#a8d4f0")), stroke=INK, sw=3.5, opacity=0.9)


def coins(d, metal="gold"):
    for i, (x, y) in enumerate(((36, 104), (64, 106), (92, 104), (50, 92), (78, 92), (64, 78), (64, 64))):
        d.ellipse(x, y, 20, 8, fill=RAMPS[metal][2], stroke=INK, sw=3.5)
        d.ellipse(x, y - 4, 20, 8, fill=d.lit(metal), stroke=INK, sw=3.5)
    d.circle(64, 40, 22, fill=d.lit(metal, "rad"), stroke=INK, sw=4.5)
    d.circle(64, 40, 13, fill=None, stroke=RAMPS[metal][2], sw=3)
    d.sparkle(84, 24, 8)


def vase(d, ramp="copper", band="gold"):
    d.path("M50,14 L78,14 L74,30 Q104,44 102,76 Q100,108 64,114 Q28,108 26,76 Q24,44 54,30Z", fill=d.lit(ramp),
           stroke=INK, sw=5)
    d.path("M30,64 Q64,74 98,64", stroke=RAMPS[band][1], sw=7)
    d.path("M30,64 Q64,74 98,64", stroke=INK, sw=1.5, opacity=0.5)
    d.path("M36,86 Q64,94 92,86", stroke=RAMPS[ramp][2], sw=4, opacity=0.8)
    for x in (20, 108):
        d.path(f"M{fmt(x + (14 if x < 64 else -14))},38 Q{x},40 {fmt(x + (4 if x < 64 else -4))},58", stroke=INK, sw=9)
        d.path(f"M{fmt(x + (14 if x < 64 else -14))},38 Q{x},40 {fmt(x + (4 if x < 64 else -4))},58",
               stroke=RAMPS[ramp][1], sw=4)
    d.shine(44, 52, 8, 14, 0.45)


def mask(d, metal="gold", eyes="emerald"):
    d.path("M22,30 Q64,12 106,30 Q110,80 64,116 Q18,80 22,30Z", fill=d.lit(metal), stroke=INK, sw=5)
    for x in (44, 84):
        d.path(f"M{x - 14},54 Q{x},42 {x + 14},54 Q{x},62 {x - 14},54Z", fill=d.lit(eyes), stroke=INK, sw=3)
    d.path("M64,58 L58,80 L70,80Z", fill=RAMPS[metal][2], stroke=INK, sw=2.5)
    d.path("M48,94 Q64,102 80,94", stroke=INK, sw=4)
    d.circle(64, 30, 6, fill=d.lit("ruby", "rad"), stroke=INK, sw=2.5)
    d.shine(40, 34, 12, 5, 0.6)


def crown(d, metal="gold", gems=("ruby", "sapphire", "emerald"), frosty=False):
    pts = [(18, 100), (14, 40), (40, 66), (64, 26), (88, 66), (114, 40), (110, 100)]
    d.poly(pts, fill=d.lit(metal), stroke=INK, sw=5)
    d.rect(16, 92, 96, 20, rx=5, fill=d.lit(metal), stroke=INK, sw=4.5)
    for (x, y), g in zip(((14, 40), (64, 26), (114, 40)), gems):
        d.circle(x, y, 8, fill=d.lit(g, "rad"), stroke=INK, sw=3)
    for x, g in zip((40, 64, 88), gems):
        d.circle(x, 102, 6, fill=d.lit(g, "rad"), stroke=INK, sw=2.5)
    d.shine(36, 78, 6, 10, 0.45)
    if frosty:
        d.path("M14,38 Q10,30 18,28 M64,22 Q60,14 68,12", stroke="#ffffff", sw=4)


def idol(d, ramp="jade", metal="gold"):
    d.rect(34, 98, 60, 16, rx=4, fill=d.lit(metal), stroke=INK, sw=4.5)
    d.path("M40,98 Q34,70 44,56 Q30,44 40,26 Q52,12 64,12 Q76,12 88,26 Q98,44 84,56 Q94,70 88,98Z", fill=d.lit(ramp),
           stroke=INK, sw=5)
    d.circle(52, 38, 5, fill=INK, stroke=None)
    d.circle(76, 38, 5, fill=INK, stroke=None)
    d.path("M54,54 Q64,60 74,54", stroke=INK, sw=3.5)
    d.path("M46,74 Q64,82 82,74", stroke=RAMPS[ramp][2], sw=4)
    d.shine(48, 24, 10, 5, 0.6)


def helmet(d, metal="silver", horns=True, wings=False):
    if horns:
        for s in (1, -1):
            x0 = 64 - s * 34
            d.path(f"M{x0},60 Q{64 - s * 56},50 {64 - s * 50},18 Q{64 - s * 44},44 {64 - s * 24},50Z",
                   fill=d.lit("cream"), stroke=INK, sw=4)
    if wings:
        for s in (1, -1):
            x0 = 64 - s * 36
            d.path(f"M{x0},70 Q{64 - s * 62},60 {64 - s * 58},24 Q{64 - s * 48},36 {64 - s * 44},30 "
                   f"Q{64 - s * 40},46 {64 - s * 30},48Z", fill=d.lit("cloud"), stroke=INK, sw=4)
    d.path("M28,92 Q24,34 64,32 Q104,34 100,92Z", fill=d.lit(metal), stroke=INK, sw=5)
    d.rect(22, 86, 84, 16, rx=6, fill=d.lit("gold"), stroke=INK, sw=4)
    d.path("M64,34 L64,86", stroke=RAMPS[metal][2], sw=5)
    d.shine(44, 50, 8, 12, 0.55)


def horn(d, ramp="cream", band="silver"):
    d.path("M18,40 Q18,28 30,30 Q70,40 100,74 Q112,90 100,104 Q86,112 74,98 Q50,66 24,58 Q16,54 18,40Z",
           fill=d.lit(ramp), stroke=INK, sw=5)
    for t in (0.3, 0.6):
        x, y = 30 + 70 * t, 44 + 40 * t
        d.path(f"M{fmt(x - 8)},{fmt(y + 10)} L{fmt(x + 8)},{fmt(y - 10)}", stroke=INK, sw=10)
        d.path(f"M{fmt(x - 8)},{fmt(y + 10)} L{fmt(x + 8)},{fmt(y - 10)}", stroke=RAMPS[band][1], sw=5)
    d.ellipse(90, 100, 13, 10, fill=RAMPS[ramp][2], stroke=INK, sw=3.5)
    d.ellipse(90, 100, 7, 5, fill=INK, stroke=None)
    d.path("M22,44 Q40,96 86,84", stroke=INK, sw=7)
    d.path("M22,44 Q40,96 86,84", stroke=RAMPS["iron"][1], sw=3)


def key(d, metal="silver", gem="sapphire"):
    d.circle(40, 44, 24, fill=d.lit(metal), stroke=INK, sw=5)
    d.circle(40, 44, 10, fill=d.lit(gem, "rad"), stroke=INK, sw=3)
    d.path("M58,60 L106,108", stroke=INK, sw=16)
    d.path("M58,60 L106,108", stroke=RAMPS[metal][1], sw=8)
    d.path("M86,88 L76,98 M98,100 L88,110", stroke=INK, sw=12)
    d.path("M86,88 L76,98 M98,100 L88,110", stroke=RAMPS[metal][1], sw=5)
    d.shine(30, 32, 7, 4, 0.8)


def skull(d, ramp="diamond"):
    d.path("M24,62 Q22,16 64,16 Q106,16 104,62 Q104,82 90,88 L88,108 L40,108 L38,88 Q24,82 24,62Z", fill=d.lit(ramp),
           stroke=INK, sw=5)
    for x in (46, 82):
        d.ellipse(x, 62, 12, 13, fill=RAMPS[ramp][2], stroke=INK, sw=3)
    d.path("M64,74 L58,88 L70,88Z", fill=RAMPS[ramp][2], stroke=INK, sw=2.5)
    for x in (50, 64, 78):
        d.path(f"M{x},96 L{x},108", stroke=INK, sw=2.5)
    d.shine(44, 30, 12, 6, 0.8)
    d.sparkle(96, 22, 8)


def compass(d, metal="gold"):
    d.circle(64, 68, 46, fill=d.lit(metal), stroke=INK, sw=5)
    d.rect(56, 12, 16, 14, rx=5, fill=d.lit(metal), stroke=INK, sw=4)
    d.circle(64, 68, 34, fill=d.lit("cream"), stroke=INK, sw=3.5)
    d.poly([(64, 38), (72, 68), (64, 98), (56, 68)], fill=None, stroke=None)
    d.poly([(64, 38), (72, 68), (56, 68)], fill=RAMPS["red"][1], stroke=INK, sw=2.5)
    d.poly([(64, 98), (72, 68), (56, 68)], fill=RAMPS["steel"][1], stroke=INK, sw=2.5)
    d.circle(64, 68, 4, fill=INK, stroke=None)
    d.shine(46, 44, 10, 5, 0.6)


def ring_jewel(d, metal="gold", gem="ruby"):
    d.ellipse(64, 80, 36, 30, fill=None, stroke=INK, sw=17)
    d.ellipse(64, 80, 36, 30, fill=None, stroke=RAMPS[metal][1], sw=9)
    d.path("M36,64 Q48,54 60,52", stroke=RAMPS[metal][0], sw=3.5)
    d.poly([(44, 40), (56, 24), (72, 24), (84, 40), (64, 60)], fill=d.lit(gem), stroke=INK, sw=4)
    d.path("M44,40 L84,40 M56,24 L60,40 L64,60 M72,24 L68,40", stroke=INK, sw=1.6, opacity=0.7)
    d.sparkle(60, 30, 6)


def goblet(d, metal="silver", gem="sapphire"):
    d.path("M26,20 L102,20 Q102,66 64,72 Q26,66 26,20Z", fill=d.lit(metal), stroke=INK, sw=5)
    d.rect(58, 70, 12, 26, fill=d.lit(metal), stroke=INK, sw=4)
    d.path("M36,112 Q36,96 64,96 Q92,96 92,112Z", fill=d.lit(metal), stroke=INK, sw=4.5)
    d.circle(64, 44, 8, fill=d.lit(gem, "rad"), stroke=INK, sw=3)
    d.ellipse(64, 20, 38, 6, fill=RAMPS[metal][2], stroke=INK, sw=3)
    d.shine(40, 36, 6, 12, 0.6)


def shield(d, metal="silver", field="blue"):
    d.path("M20,22 Q64,8 108,22 Q110,84 64,118 Q18,84 20,22Z", fill=d.lit(metal), stroke=INK, sw=5)
    d.path("M32,30 Q64,20 96,30 Q96,78 64,104 Q32,78 32,30Z", fill=d.lit(field), stroke=INK, sw=3)
    d.path("M64,24 L64,104 M34,52 L94,52", stroke=RAMPS["gold"][1], sw=6)
    d.circle(64, 52, 8, fill=d.lit("gold", "rad"), stroke=INK, sw=2.5)


def lyre(d, metal="gold"):
    for s in (1, -1):
        d.path(f"M{64 - s * 8},108 Q{64 - s * 44},100 {64 - s * 40},56 Q{64 - s * 38},28 {64 - s * 20},16",
               stroke=INK, sw=14)
        d.path(f"M{64 - s * 8},108 Q{64 - s * 44},100 {64 - s * 40},56 Q{64 - s * 38},28 {64 - s * 20},16",
               stroke=RAMPS[metal][1], sw=7)
    d.rect(34, 38, 60, 9, rx=4, fill=d.lit(metal), stroke=INK, sw=3.5)
    for x in (50, 60, 70, 80):
        d.path(f"M{x - 2},47 L{x - 4 + (x - 64) * 0.1},100", stroke=HIGHLIGHT, sw=2)
    d.ellipse(64, 106, 22, 8, fill=d.lit(metal), stroke=INK, sw=3.5)


def feather(d, ramp="gold"):
    d.path("M30,110 Q40,50 96,14 Q104,58 56,96Z", fill=d.lit(ramp), stroke=INK, sw=5)
    d.path("M30,110 Q60,60 96,14", stroke=RAMPS[ramp][2], sw=3.5)
    for t in (0.35, 0.55, 0.75):
        x, y = 30 + 66 * t, 110 - 96 * t
        d.path(f"M{fmt(x)},{fmt(y)} L{fmt(x + 14)},{fmt(y + 4)}", stroke=RAMPS[ramp][2], sw=2.5)
    d.sparkle(100, 40, 8)


def bell(d, metal="gold"):
    d.circle(64, 18, 8, fill=None, stroke=INK, sw=5)
    d.path("M30,96 Q30,30 64,26 Q98,30 98,96 L108,104 L20,104Z", fill=d.lit(metal), stroke=INK, sw=5)
    d.circle(64, 110, 9, fill=d.lit(metal, "rad"), stroke=INK, sw=4)
    d.path("M36,84 L92,84", stroke=RAMPS[metal][2], sw=4)
    d.shine(48, 50, 7, 14, 0.5)


def lamp(d, metal="gold"):
    d.path("M16,82 Q40,66 70,72 L100,56 Q112,52 116,40 Q116,60 98,74 Q90,96 56,98 Q26,98 16,82Z", fill=d.lit(metal),
           stroke=INK, sw=5)
    d.path("M48,72 Q52,56 64,58 Q72,60 72,72", fill=d.lit(metal), stroke=INK, sw=4)
    d.circle(60, 54, 4, fill=d.lit("ruby", "rad"), stroke=INK, sw=2)
    d.path("M14,82 Q4,74 10,64 Q14,58 22,66", stroke=INK, sw=4)
    d.rect(42, 96, 32, 10, rx=4, fill=d.lit(metal), stroke=INK, sw=3.5)
    d.shine(40, 80, 10, 4, 0.6)


def sceptre(d, metal="gold", gem="amethyst"):
    d.path("M34,112 L82,40", stroke=INK, sw=15)
    d.path("M34,112 L82,40", stroke=RAMPS[metal][1], sw=8)
    d.circle(90, 30, 18, fill=d.lit(gem, "rad"), stroke=INK, sw=4.5)
    d.path("M70,48 Q74,58 84,56", stroke=INK, sw=8)
    d.circle(56, 78, 6, fill=d.lit("ruby", "rad"), stroke=INK, sw=2.5)
    d.shine(84, 24, 6, 4, 0.8)
    d.sparkle(108, 12, 7)


def amulet(d, metal="gold", gem="sapphire"):
    d.path("M22,14 Q30,58 64,66 Q98,58 106,14", stroke=INK, sw=8)
    d.path("M22,14 Q30,58 64,66 Q98,58 106,14", stroke=RAMPS[metal][1], sw=3.5)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 34 if i % 2 == 0 else 16
        pts.append((64 + math.cos(a) * r, 84 + math.sin(a) * r))
    d.poly(pts, fill=d.lit(metal), stroke=INK, sw=4.5)
    d.circle(64, 84, 10, fill=d.lit(gem, "rad"), stroke=INK, sw=3)
    d.sparkle(94, 60, 7)


def egg(d, ramp="gold"):
    d.path("M64,14 Q102,16 104,72 Q104,114 64,114 Q24,114 24,72 Q26,16 64,14Z", fill=d.lit(ramp, "rad"), stroke=INK,
           sw=5)
    d.path("M26,70 Q44,62 64,70 Q84,78 102,70", stroke=RAMPS["ruby"][1], sw=6)
    for x in (40, 64, 88):
        d.circle(x, 90, 5, fill=d.lit("sapphire", "rad"), stroke=INK, sw=2)
    d.shine(48, 34, 10, 14, 0.6)
    d.sparkle(98, 24, 8)


GRASS = [lambda d: coins(d), lambda d: vase(d), lambda d: chest(d), lambda d: idol(d), lambda d: mask(d),
         lambda d: crown(d)]
ICE = [lambda d: horn(d), lambda d: key(d), lambda d: helmet(d), lambda d: goblet(d), lambda d: shield(d),
       lambda d: compass(d, "silver"), lambda d: chest(d, "silver", "frost", frozen=True),
       lambda d: ring_jewel(d, "silver", "sapphire"), lambda d: skull(d)]
CLOUD = [lambda d: feather(d), lambda d: bell(d), lambda d: lyre(d), lambda d: lamp(d),
         lambda d: helmet(d, "gold", horns=False, wings=True), lambda d: amulet(d), lambda d: sceptre(d),
         lambda d: egg(d), lambda d: crown(d, "gold", ("amethyst", "diamond", "rose"))]


def make(out):
    for world, table in (("grass", GRASS), ("ice", ICE), ("cloud", CLOUD)):
        for index, drawer in enumerate(table):
            d = Doc()
            d.circle(64, 66, 60, fill=d.rad([(0, "#fff6c8", 0.7), (100, "#fff6c8", 0)], 50, 50, 50), stroke=None)
            drawer(d)
            out(f"treasures/{world}_{index:02d}.svg", d.svg())
