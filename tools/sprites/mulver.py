"""The Mulver, side view facing right, as parts for part-based animation.

All parts are drawn in one model frame: 100 units to a world unit, origin at the Mulver's feet, y downwards.
Each file's viewBox is the part's place in that frame, so a part is drawn at (viewBox x, viewBox y) / 100
world units from the origin (y flipped). Wheels turn about the centre of their viewBox, the drill about the
middle of its left edge, the rotor is squeezed along x about its centre to spin.
"""
from svgkit import HIGHLIGHT, INK, RAMPS, Doc, fmt

# Per level: paint ramp, trim ramp, drill ramp, level pips, extras.
LEVELS = {
    1: dict(paint="orange", trim="steel", drill="steel", cabin="steel", rotor=1),
    2: dict(paint="red", trim="steel", drill="silver", cabin="steel", rotor=1, exhaust=2),
    3: dict(paint="blue", trim="silver", drill="silver", cabin="silver", rotor=2, exhaust=2, fin=True),
    4: dict(paint="teal", trim="gold", drill="gold", cabin="gold", rotor=2, exhaust=2, fin=True, lamp=True),
    5: dict(paint="violet", trim="gold", drill="diamond", cabin="gold", rotor=3, exhaust=3, fin=True, lamp=True,
            crown=True),
}

WHEELS = (-30, -2, 26)  # x of the wheel centres; all at y = -13.


def track(level):
    d = Doc(box=(-46, -28, 90, 30))
    d.rect(-44, -26, 86, 25, rx=12.5, fill=d.lit("coal"), stroke=INK, sw=4.5)
    # Lugs along the belt, then the inner run where the wheels sit.
    for x in range(-34, 36, 10):
        d.rect(x - 2.5, -5, 5, 4, rx=1, fill=RAMPS["coal"][0], stroke=None, opacity=0.8)
        d.rect(x - 2.5, -26, 5, 4, rx=1, fill=RAMPS["coal"][0], stroke=None, opacity=0.8)
    d.rect(-38, -21, 74, 15, rx=7.5, fill=RAMPS["coal"][2], stroke=None)
    return d.svg()


def wheel(level):
    cx, cy, r = WHEELS[0], -13, 10
    d = Doc(box=(cx - 12, cy - 12, 24, 24))
    trim = LEVELS[level]["trim"]
    d.circle(cx, cy, r, fill=d.lit(trim, "rad"), stroke=INK, sw=3)
    d.circle(cx, cy, r * 0.5, fill=RAMPS[trim][2], stroke=INK, sw=1.8)
    for dx, dy in ((0, -1), (0.87, 0.5), (-0.87, 0.5)):
        d.circle(cx + dx * r * 0.72, cy + dy * r * 0.72, 1.6, fill=INK, stroke=None)
    d.circle(cx, cy, 2, fill=RAMPS[trim][0], stroke=None)
    return d.svg()


def body(level):
    cfg = LEVELS[level]
    d = Doc(box=(-50, -84, 94, 66))
    paint = d.lit(cfg["paint"])
    l, m, k = RAMPS[cfg["paint"]]
    tl, tm, tk = RAMPS[cfg["trim"]]
    for i in range(cfg.get("exhaust", 1)):
        x = -36 + i * 8
        d.rect(x - 3, -80 + i * 3, 6, 20, rx=2, fill=d.lit(cfg["trim"]), stroke=INK, sw=2.5)
        d.rect(x - 4.5, -82 + i * 3, 9, 4, rx=1.5, fill=tk, stroke=INK, sw=2)
    if cfg.get("fin"):
        d.path("M-42,-58 L-48,-76 Q-47,-80 -43,-78 L-30,-62Z", fill=paint, stroke=INK, sw=3)
    shell = "M-42,-24 L-42,-54 Q-42,-66 -30,-66 L22,-66 Q30,-66 34,-60 L40,-48 Q42,-44 42,-38 L42,-24 Q42,-20 38,-20 " \
            "L-38,-20 Q-42,-20 -42,-24Z"
    d.path(shell, fill=paint, stroke=INK, sw=4.5)
    # Lit rim along the top and a shaded skirt along the bottom.
    d.path("M-37,-52 Q-37,-61 -28,-61 L20,-61", stroke=l, sw=3.5, opacity=0.9)
    d.path("M-40,-27 L40,-27", stroke=k, sw=5, opacity=0.6)
    if level >= 2:
        d.path("M-42,-40 L-34,-40 L-20,-62 L-28,-62Z" if level < 4 else "M-42,-36 L-32,-36 L-14,-64 L-24,-64Z",
               fill=RAMPS[cfg["trim"]][0], stroke=None, opacity=0.55)
    # Side panel with the level pips.
    d.rect(-30, -50, 40, 16, rx=5, fill=d.lit(cfg["trim"]), stroke=INK, sw=2.5)
    for i in range(level):
        d.circle(-23 + i * 6.5, -42, 2.2, fill=RAMPS["gold"][1] if level < 4 else RAMPS["ruby"][1], stroke=INK,
                 sw=1.2)
    for x in (-36, 16):
        d.circle(x, -30, 1.8, fill=tk, stroke=None)
    # Headlamp.
    d.circle(33, -50, 5.5 if not cfg.get("lamp") else 6.5, fill=d.rad([(0, "#ffffff"), (60, "#fff3a6"),
                                                                       (100, RAMPS["gold"][1])], 40, 35, 70),
             stroke=INK, sw=2.5)
    if cfg.get("lamp"):
        d.circle(22, -54, 3.5, fill=RAMPS["ruby"][1], stroke=INK, sw=1.8)
    d.shine(-26, -58, 10, 2.6, 0.5)
    return d.svg()


def cabin(level):
    cfg = LEVELS[level]
    d = Doc(box=(-34, -104, 52, 44))
    trim = d.lit(cfg["cabin"])
    tl, tm, tk = RAMPS[cfg["cabin"]]
    d.path("M-28,-64 L-28,-84 Q-28,-98 -12,-98 L-2,-98 Q12,-98 14,-82 L14,-64Z", fill=trim, stroke=INK, sw=4)
    # Window with the driver, a mole in goggles.
    d.path("M-22,-68 L-22,-82 Q-22,-92 -12,-92 L-4,-92 Q7,-92 8,-80 L8,-68Z", fill=d.lit("glass"), stroke=INK,
           sw=2.5)
    d.path("M-14,-68 Q-14,-84 -4,-84 Q6,-84 6,-72 L6,-68Z", fill=d.lit(("#a89aa8", "#6e6078", "#463a52")),
           stroke=INK, sw=2)
    d.path("M-6,-68 Q-4,-73 2,-72", stroke="#c9b8c4", sw=2, opacity=0.8)
    d.circle(6.5, -75, 2.6, fill=RAMPS["rose"][1], stroke=INK, sw=1.3)
    d.rect(-8, -82, 12, 5, rx=2.5, fill=RAMPS["topaz"][1], stroke=INK, sw=1.5)
    d.circle(0, -79.5, 1.6, fill=HIGHLIGHT, stroke=None)
    d.path("M-19,-70 L-19,-80 Q-19,-88 -11,-89", stroke=HIGHLIGHT, sw=2.5, opacity=0.75)
    if cfg.get("crown"):
        d.path("M-20,-98 L-18,-103 L-13,-99 L-8,-104 L-3,-99 L2,-103 L4,-98Z", fill=d.lit("gold"), stroke=INK, sw=2)
    return d.svg()


def drill(level):
    cfg = LEVELS[level]
    tip = 78 + 3 * level
    d = Doc(box=(36, -62, tip - 36 + 6, 44))
    ramp = cfg["drill"]
    l, m, k = RAMPS[ramp]
    d.rect(38, -54, 9, 28, rx=3, fill=d.lit(cfg["trim"]), stroke=INK, sw=3)
    cone = f"M46,-55 L{tip},-40 L46,-25Z"
    d.path(cone, fill=d.lin([(0, l), (50, m), (100, k)], 0, 0, 0, 100), stroke=INK, sw=3.5)
    for i in range(4):
        x = 52 + i * (tip - 52) / 4.5
        top = -55 + (x - 46) * 15 / (tip - 46) + 1.5
        bottom = -25 - (x + 6 - 46) * 15 / (tip - 46) - 1.5
        d.path(f"M{fmt(x)},{fmt(top)} L{fmt(x + 6)},{fmt(bottom)}", stroke=INK, sw=1.8, opacity=0.7)
    d.path(f"M48,-50 L{tip - 8},-41", stroke=HIGHLIGHT, sw=2.2, opacity=0.8)
    if ramp == "diamond":
        d.sparkle(58, -46, 5)
    return d.svg()


def rotor(level):
    n = LEVELS[level]["rotor"]
    d = Doc(box=(-46, -124, 84, 30))
    trim = LEVELS[level]["trim"]
    d.rect(-9, -108, 6, 12, rx=2, fill=d.lit(trim), stroke=INK, sw=2.5)
    for i in range(n):
        d.ellipse(-6, -106 - i * 4.5, 38 - i * 7, 3.4, fill=d.vert(RAMPS[trim]), stroke=INK, sw=2.5)
    d.circle(-6, -107 - (n - 1) * 4.5, 4, fill=d.lit(LEVELS[level]["paint"], "rad"), stroke=INK, sw=2)
    return d.svg()


def make(out):
    for level in LEVELS:
        out(f"mulver/level{level}_track.svg", track(level))
        out(f"mulver/level{level}_wheel.svg", wheel(level))
        out(f"mulver/level{level}_body.svg", body(level))
        out(f"mulver/level{level}_cabin.svg", cabin(level))
        out(f"mulver/level{level}_drill.svg", drill(level))
        out(f"mulver/level{level}_rotor.svg", rotor(level))
