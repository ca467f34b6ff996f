"""The boss: a huge burrowing beast with one great digging claw, as parts for part-based animation, and its gate.

Like the Mulver, all parts share one model frame: 100 units to a world unit, origin on the ground between the
feet, y downwards; each file's viewBox is its place in that frame. The beast faces left, towards a Mulver coming
from the right. Pivots: the head turns about (-40, -250), the arm swings about the shoulder (-30, -175), each
foot lifts about its own viewBox centre; the foot file is drawn at x offsets 0 and +100. Eyes are drawn over the
head and sit in the head's frame. Draw order: back foot, body, front foot, arm, head, eyes.

States are poses of these parts: idle (breathing body), walk (feet step), jump (all up, arm raised), hit (eyes
closed, a flash), angry (angry eyes, arm raised), defeated (dizzy eyes, lying over).
"""
from svgkit import HIGHLIGHT, INK, RAMPS, Doc, fmt

FUR = RAMPS["haze"]
FUR_LIGHT = ("#b0a6dc", "#8d80c4", "#5a4f96")
BELLY = RAMPS["cream"]
CLAW = ("#fffaf0", "#e6dcc8", "#a8997e")


def body():
    d = Doc(box=(-120, -240, 240, 216))
    # Pear-shaped trunk, broad at the hips.
    shape = "M-96,-40 Q-112,-120 -74,-180 Q-40,-226 10,-222 Q70,-216 96,-160 Q116,-108 104,-48 Q96,-28 70,-28 " \
            "L-70,-28 Q-92,-28 -96,-40Z"
    d.path(shape, fill=d.lit(FUR_LIGHT, "rad"), stroke=INK, sw=6)
    # Tufts along the back, a belly plate with bands, a stubby tail.
    for x, y in ((40, -214), (72, -194), (94, -164)):
        d.path(f"M{x - 12},{y + 6} Q{x + 4},{y - 12} {x + 14},{y + 8}", fill=FUR[1], stroke=INK, sw=4)
    d.path("M104,-70 Q130,-74 124,-50 Q116,-40 102,-48", fill=d.lit(FUR_LIGHT), stroke=INK, sw=4.5)
    d.path("M-76,-44 Q-90,-110 -58,-160 Q-30,-186 0,-170 Q24,-130 14,-44Z", fill=d.lit(BELLY), stroke=INK, sw=5)
    for y in (-150, -120, -90, -62):
        d.path(f"M{-78 + (y + 150) * 0.05:.0f},{y} Q-32,{y + 10} {12 - (y + 150) * 0.02:.0f},{y - 2}",
               stroke=BELLY[2], sw=3.5, opacity=0.8)
    # Armour plates on the shoulder and hip.
    d.path("M20,-200 Q60,-206 72,-170 Q50,-160 24,-168Z", fill=d.lit("rock"), stroke=INK, sw=4.5)
    d.path("M44,-90 Q84,-100 96,-64 Q70,-52 46,-60Z", fill=d.lit("rock"), stroke=INK, sw=4.5)
    for x, y in ((44, -186), (70, -76)):
        d.circle(x, y, 3.5, fill=RAMPS["steel"][0], stroke=INK, sw=1.8)
    d.shine(-40, -188, 26, 9, 0.35)
    return d.svg()


def foot():
    d = Doc(box=(-96, -50, 84, 52))
    d.path("M-88,-4 Q-92,-34 -64,-44 Q-30,-50 -18,-22 Q-14,-4 -24,-2 L-80,-2 Q-88,-2 -88,-4Z",
           fill=d.lit(FUR), stroke=INK, sw=5)
    for x in (-84, -70, -56):
        d.path(f"M{x},-4 Q{x - 8},-2 {x - 4},2 Q{x + 4},2 {x + 6},-4", fill=d.lit(CLAW), stroke=INK, sw=3)
    d.shine(-66, -36, 12, 4, 0.4)
    return d.svg()


def arm():
    """The great digging arm: a thick forearm ending in a spade of a hand with three long claws."""
    d = Doc(box=(-240, -205, 232, 160))
    d.path("M-10,-176 Q-4,-140 -34,-122 L-112,-92 Q-132,-86 -138,-104 Q-140,-124 -120,-132 L-50,-170 "
           "Q-24,-196 -10,-176Z", fill=d.lit(FUR_LIGHT), stroke=INK, sw=6)
    # A steel cuff at the wrist.
    d.path("M-104,-134 L-88,-96 Q-100,-88 -116,-90 L-126,-128 Q-116,-136 -104,-134Z", fill=d.lit("steel"), stroke=INK,
           sw=4.5)
    d.path("M-110,-126 L-100,-100", stroke=RAMPS["steel"][0], sw=2.5, opacity=0.9)
    # A broad palm and three long claws curling down and left.
    d.path("M-118,-136 Q-150,-156 -178,-136 Q-198,-110 -186,-80 Q-166,-60 -138,-72 Q-112,-84 -112,-106Z",
           fill=d.lit(BELLY, "rad"), stroke=INK, sw=5.5)
    for i, (x, y) in enumerate(((-176, -140), (-190, -108), (-178, -76))):
        tip_x, tip_y = x - 44 + i * 10, y + 24 + i * 14
        d.path(f"M{x + 8},{y - 12} Q{x - 30},{y - 16} {tip_x},{tip_y} Q{x - 16},{y + 4} {x + 6},{y + 12}Z",
               fill=d.lit(CLAW), stroke=INK, sw=5)
        d.path(f"M{x},{y - 7} Q{x - 22},{y - 9} {tip_x + 10},{tip_y - 8}", stroke=HIGHLIGHT, sw=3, opacity=0.85)
    d.path("M-150,-128 Q-136,-120 -140,-104", stroke=BELLY[2], sw=3, opacity=0.8)
    d.shine(-60, -164, 20, 6, 0.4)
    return d.svg()


HEAD_BOX = (-170, -330, 190, 150)


def head():
    """The head: a long snout with a pink nose, buck teeth, small round ears and a crest of bristles."""
    d = Doc(box=HEAD_BOX)
    # Ear behind, then the skull.
    d.circle(-8, -294, 20, fill=d.lit(FUR), stroke=INK, sw=5)
    d.circle(-8, -294, 10, fill=RAMPS["rose"][1], stroke=INK, sw=3)
    skull = "M-10,-230 Q10,-270 -20,-304 Q-60,-330 -100,-300 Q-118,-286 -130,-262 Q-164,-254 -164,-232 " \
            "Q-162,-212 -136,-208 Q-90,-196 -40,-204 Q-10,-208 -10,-230Z"
    d.path(skull, fill=d.lit(FUR_LIGHT, "rad"), stroke=INK, sw=6)
    # Bristly crest and a muzzle patch.
    for x in (-76, -58, -40):
        d.path(f"M{x - 10},{-306 + (x + 76) * 0.4:.0f} L{x - 2},{-326 + (x + 76) * 0.4:.0f} L{x + 6},"
               f"{-304 + (x + 76) * 0.4:.0f}", fill=FUR[1], stroke=INK, sw=4)
    d.path("M-136,-252 Q-110,-262 -90,-246 Q-86,-220 -110,-212 Q-138,-210 -146,-224Z", fill=d.lit(BELLY), stroke=None,
           opacity=0.9)
    # Nose at the tip of the snout.
    d.ellipse(-160, -240, 16, 13, fill=d.lit("rose", "rad"), stroke=INK, sw=4.5)
    d.shine(-165, -246, 6, 3, 0.8)
    # Mouth and two buck teeth.
    d.path("M-142,-214 Q-116,-202 -84,-212", stroke=INK, sw=4.5)
    d.path("M-128,-210 L-126,-192 L-114,-192 L-114,-207Z", fill=d.lit(CLAW), stroke=INK, sw=3)
    d.path("M-114,-207 L-114,-192 L-102,-193 L-102,-207Z", fill=d.lit(CLAW), stroke=INK, sw=3)
    # Whiskers and a cheek blush.
    for dy in (-6, 4):
        d.path(f"M-132,{-232 + dy} Q-150,{-232 + dy * 2} -168,{-226 + dy * 3}", stroke=INK, sw=2.2, opacity=0.8)
    d.ellipse(-66, -222, 12, 6, fill=RAMPS["rose"][1], stroke=None, opacity=0.45)
    d.shine(-70, -300, 20, 7, 0.4)
    return d.svg()


EYES = ((-104, -268), (-72, -272))


def eyes(kind):
    """Eyes in the head's frame: open, closed, angry (brows down, red iris) and dizzy (defeated)."""
    d = Doc(box=(-130, -300, 84, 56))
    for i, (x, y) in enumerate(EYES):
        r = 12 if i == 0 else 13
        if kind in ("open", "angry"):
            d.ellipse(x, y, r, r * 1.15, fill=d.lit(("#ffffff", "#fffaf0", "#d8ccd8"), "rad"), stroke=INK, sw=4)
            iris = RAMPS["red"][1] if kind == "angry" else INK
            d.circle(x - 4, y + 2, r * 0.5, fill=iris, stroke=INK if kind == "angry" else None, sw=2)
            if kind == "angry":
                d.circle(x - 4, y + 2, r * 0.22, fill=INK, stroke=None)
            d.circle(x - 6.5, y - 1, 2.4, fill="#ffffff", stroke=None)
            if kind == "angry":
                # Brows sloping down towards the snout.
                d.path(f"M{x - r - 2},{y - r - 2} L{x + r + 2},{y - r - 10}" if i == 0 else
                       f"M{x - r - 2},{y - r - 10} L{x + r + 2},{y - r - 4}", stroke=INK, sw=6)
        elif kind == "closed":
            d.path(f"M{x - r},{y} Q{x},{y + 9} {x + r},{y}", stroke=INK, sw=4.5)
            d.path(f"M{x - r - 2},{y - 8} L{x - r + 4},{y - 2}", stroke=INK, sw=3)
        else:
            # Dizzy: little spirals drawn as nested arcs.
            d.ellipse(x, y, r, r * 1.1, fill="#ffffff", stroke=INK, sw=4)
            d.path(f"M{x},{y} Q{x + 5},{y - 1} {x + 4},{y + 4} Q{x},{y + 9} {x - 5},{y + 4} Q{x - 8},{y - 4} "
                   f"{x},{y - 7} Q{x + 9},{y - 7} {x + 9},{y + 2}", stroke=INK, sw=2.5)
    return d.svg()


def gate(opened=False):
    """The cave entrance: a rock arch with a lintel of riveted steel and a barred gate, 256 x 256."""
    d = Doc(256, 256)
    l, m, k = RAMPS["rock"]
    # Dark mouth of the cave.
    mouth = "M52,250 L52,120 Q52,52 128,52 Q204,52 204,120 L204,250Z"
    d.path(mouth, fill=d.vert(("#3a3658", "#1e1b30", "#120f1e")), stroke=INK, sw=5)
    if opened:
        # Bars drawn up into the arch: only their spiked ends show.
        bars_y = (64, 110)
    else:
        bars_y = (64, 250)
    for x in range(72, 200, 24):
        top, bottom = bars_y
        d.rect(x - 5, top, 10, bottom - top, rx=2, fill=d.lit("steel"), stroke=INK, sw=3.5)
        d.poly([(x - 8, bottom - 2), (x + 8, bottom - 2), (x, bottom + 14)], fill=d.lit("steel"), stroke=INK, sw=3)
    for y in ((96, 150, 204) if not opened else (92,)):
        d.rect(58, y, 140, 12, rx=3, fill=d.lit("iron"), stroke=INK, sw=3.5)
        for x in range(72, 200, 24):
            d.circle(x, y + 6, 2.5, fill=RAMPS["steel"][0], stroke=INK, sw=1.3)
    if not opened:
        # A heavy padlock in the middle.
        d.path("M116,160 L116,148 Q116,136 128,136 Q140,136 140,148 L140,160", stroke=INK, sw=9)
        d.path("M116,160 L116,148 Q116,136 128,136 Q140,136 140,148 L140,160", stroke=RAMPS["steel"][1], sw=4)
        d.rect(108, 158, 40, 34, rx=6, fill=d.lit("gold"), stroke=INK, sw=4)
        d.circle(128, 172, 4, fill=INK, stroke=None)
        d.path("M128,174 L128,184", stroke=INK, sw=3)
    # The arch of boulders round the mouth.
    stones = ((36, 236, 26, 20), (30, 194, 24, 22), (32, 150, 24, 22), (42, 108, 24, 20), (66, 72, 26, 20),
              (100, 46, 26, 18), (128, 38, 22, 16), (156, 46, 26, 18), (190, 72, 26, 20), (214, 108, 24, 20),
              (224, 150, 24, 22), (226, 194, 24, 22), (220, 236, 26, 20))
    for x, y, rx, ry in stones:
        d.ellipse(x, y, rx, ry, fill=d.lit("rock", "rad"), stroke=INK, sw=5)
        d.shine(x - rx * 0.35, y - ry * 0.4, rx * 0.35, ry * 0.2, 0.5)
    # Keystone: a claw mark warns what waits inside.
    d.path("M104,22 L152,22 L146,62 L110,62Z", fill=d.lit("steel"), stroke=INK, sw=5)
    for x in (118, 128, 138):
        d.path(f"M{x - 4},30 Q{x + 2},42 {x - 2},56", stroke=RAMPS["red"][1], sw=4)
    return d.svg()


def make(out):
    out("boss/body.svg", body())
    out("boss/foot.svg", foot())
    out("boss/arm.svg", arm())
    out("boss/head.svg", head())
    for kind in ("open", "closed", "angry", "dizzy"):
        out(f"boss/eyes_{kind}.svg", eyes(kind))
    out("boss/gate.svg", gate())
    out("boss/gate_open.svg", gate(True))
