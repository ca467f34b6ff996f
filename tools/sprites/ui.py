"""Panels, buttons and item icons. Frames are nine-slice friendly: every corner detail lies in the outer quarter."""
from svgkit import HIGHLIGHT, INK, RAMPS, Doc, fmt, pts_d


def panel_frame():
    d = Doc()
    l, m, k = RAMPS["wood"]
    d.rect(3, 3, 122, 122, rx=22, fill=d.vert(("#d99a5c", m, k)), stroke=INK, sw=5)
    d.rect(9, 8, 110, 108, rx=17, fill=None, stroke=l, sw=3, opacity=0.8)
    d.rect(16, 16, 96, 96, rx=12, fill=d.vert(RAMPS["cream"], 0, 220), stroke=INK, sw=3.5)
    d.path("M20,28 Q20,20 28,20 L100,20", stroke="#ffffff", sw=3, opacity=0.9)
    for x, y in ((10, 10), (118, 10), (10, 118), (118, 118)):
        pass
    return d.svg()


BUTTON = {
    "normal": dict(ramp=("#b6f06a", "#62b83a", "#2f7a2e"), lip=7, y=0),
    "hover": dict(ramp=("#d4ff8f", "#7fd14a", "#3c8f36"), lip=7, y=0),
    "pressed": dict(ramp=("#8fcc52", "#4f9a30", "#27662a"), lip=2, y=5),
    "disabled": dict(ramp=("#d0cfd8", "#a2a1b0", "#6f6e80"), lip=7, y=0),
}

# The other button families share the primary's shape; only the ramps differ. Hover is lighter, pressed darker.
FAMILIES = {
    "secondary": {"normal": ("#9fd0ff", "#3a7de0", "#1d3f8f"), "hover": ("#c2e2ff", "#5a96ec", "#27509f"),
                  "pressed": ("#7fb4ec", "#2f69c4", "#173377")},
    "money": {"normal": ("#fff3a6", "#ffc72e", "#c47a16"), "hover": ("#fffbd0", "#ffd65a", "#d08a22"),
              "pressed": ("#f0dc80", "#eab020", "#a86510")},
    "diamond": {"normal": ("#bafff6", "#35d6c8", "#13847e"), "hover": ("#dafffa", "#5ce6da", "#1c968f"),
                "pressed": ("#98ece2", "#26bdb0", "#0e6e68")},
    "ad": {"normal": ("#e6bfff", "#9b52e0", "#5b2596"), "hover": ("#f1dbff", "#b070ec", "#6a30a8"),
           "pressed": ("#d0a2f2", "#8440c8", "#4a1c80")},
}


def family_button(family, state):
    if state == "disabled":
        return button("disabled")
    base = BUTTON[state]
    return button(state, dict(base, ramp=FAMILIES[family][state]))


def button(state, cfg=None):
    cfg = cfg or BUTTON[state]
    l, m, k = cfg["ramp"]
    d = Doc(128, 64)
    y = 3 + cfg["y"]
    h = 64 - 6 - cfg["y"]
    d.rect(3, y, 122, h, rx=14, fill=k, stroke=INK, sw=4.5)
    d.rect(3, y, 122, h - cfg["lip"], rx=14, fill=d.lin([(0, l), (55, m), (100, m)], 0, 0, 0, 100), stroke=INK,
           sw=4.5)
    d.path(f"M14,{y + 9} Q14,{y + 6} 20,{y + 6} L108,{y + 6}", stroke=HIGHLIGHT, sw=3.5,
           opacity=0.75 if state != "disabled" else 0.4)
    return d.svg()


def close_button():
    d = Doc(64, 64)
    d.circle(32, 34, 28, fill=RAMPS["red"][2], stroke=INK, sw=4)
    d.circle(32, 31, 27, fill=d.lit("red", "rad"), stroke=INK, sw=4)
    d.path("M21,20 L43,42 M43,20 L21,42", stroke=INK, sw=11)
    d.path("M21,20 L43,42 M43,20 L21,42", stroke="#ffffff", sw=5.5)
    d.shine(22, 15, 8, 3.5, 0.6)
    return d.svg()


def medkit():
    d = Doc()
    d.path("M48,30 L48,20 Q48,14 54,14 L74,14 Q80,14 80,20 L80,30", stroke=INK, sw=12)
    d.path("M48,30 L48,20 Q48,14 54,14 L74,14 Q80,14 80,20 L80,30", stroke=RAMPS["steel"][1], sw=5)
    d.rect(12, 28, 104, 84, rx=16, fill=d.lit("cream"), stroke=INK, sw=5)
    d.path("M54,44 L74,44 L74,60 L90,60 L90,80 L74,80 L74,96 L54,96 L54,80 L38,80 L38,60 L54,60Z",
           fill=d.lit("red"), stroke=INK, sw=4)
    d.shine(32, 40, 14, 5, 0.8)
    return d.svg()


def fuel_can():
    d = Doc()
    body = "M24,34 L70,34 L104,56 L104,108 Q104,116 96,116 L32,116 Q24,116 24,108Z"
    d.path("M30,34 L30,22 Q30,16 36,16 L58,16 Q64,16 64,22 L64,34", stroke=INK, sw=12)
    d.path("M30,34 L30,22 Q30,16 36,16 L58,16 Q64,16 64,22 L64,34", stroke=RAMPS["red"][1], sw=5)
    d.path(body, fill=d.lit("red"), stroke=INK, sw=5)
    d.rect(78, 30, 16, 14, rx=3, fill=d.lit("steel"), stroke=INK, sw=3.5)
    d.path("M38,54 L90,104 M90,54 L38,104", stroke=RAMPS["red"][2], sw=7, opacity=0.8)
    d.path("M34,46 L34,104", stroke=RAMPS["red"][0], sw=4, opacity=0.8)
    return d.svg()


def teleport():
    d = Doc()
    d.ellipse(64, 106, 44, 12, fill=d.lit("steel"), stroke=INK, sw=4.5)
    d.ellipse(64, 62, 34, 44, fill=d.rad([(0, "#ffffff"), (40, RAMPS["violet"][0]), (100, RAMPS["violet"][1])], 50,
                                         50, 60), stroke=INK, sw=5)
    for r, o in ((26, 0.9), (16, 0.9)):
        d.path(f"M{64 - r},{62} Q{64 - r},{62 - r * 1.3} 64,{62 - r * 1.3} Q{64 + r * 0.8},{62 - r * 1.2} "
               f"{64 + r * 0.7},{62 - r * 0.3}", stroke=RAMPS["violet"][2], sw=4, opacity=o)
    d.sparkle(64, 62, 11)
    d.sparkle(96, 24, 8)
    d.sparkle(28, 36, 6)
    return d.svg()


def bomb_small():
    """Three sticks of dynamite tied together, fuse lit."""
    d = Doc()
    d.path("M64,38 Q66,22 80,18", stroke=INK, sw=7)
    d.path("M64,38 Q66,22 80,18", stroke=RAMPS["cream"][2], sw=3)
    for x in (30, 82, 56):
        d.rect(x - 15, 38, 30, 76, rx=8, fill=d.lit("red"), stroke=INK, sw=4.5)
        d.path(f"M{x - 8},46 L{x - 8},106", stroke=RAMPS["red"][0], sw=3.5, opacity=0.8)
    d.rect(12, 70, 104, 12, rx=3, fill=d.lit("wood"), stroke=INK, sw=3.5)
    spark(d, 82, 16)
    return d.svg()


def spark(d, x, y):
    pts = []
    import math
    for i in range(16):
        a = math.pi * i / 8
        r = 13 if i % 2 == 0 else 5.5
        pts.append((x + math.cos(a) * r, y + math.sin(a) * r))
    d.poly(pts, fill=d.lit("bolt"), stroke=INK, sw=2.5)
    d.circle(x, y, 3, fill="#ffffff", stroke=None)


def bomb_huge():
    d = Doc()
    d.path("M86,30 Q92,14 106,14", stroke=INK, sw=7)
    d.path("M86,30 Q92,14 106,14", stroke=RAMPS["cream"][2], sw=3)
    d.rect(70, 26, 24, 16, rx=3, fill=d.lit("steel"), stroke=INK, sw=4, )
    d.circle(58, 74, 44, fill=d.lit(("#9a96c8", "#4e4a78", "#28243e"), "rad"), stroke=INK, sw=5)
    d.path("M22,86 Q58,104 94,86", stroke=RAMPS["red"][1], sw=8)
    d.path("M22,86 Q58,104 94,86", stroke=INK, sw=1.5, opacity=0.6)
    d.shine(40, 52, 14, 8, 0.6)
    d.shine(34, 62, 4, 4, 0.7)
    spark(d, 108, 14)
    return d.svg()


def holder(kind):
    d = Doc()
    ramp = "wood" if kind == "wood" else "steel"
    l, m, k = RAMPS[ramp]
    fill = d.lit(ramp)
    d.path("M34,36 L94,104", stroke=INK, sw=15)
    d.path("M34,36 L94,104", stroke=m, sw=8)
    if kind == "metal":
        d.path("M94,36 L34,104", stroke=INK, sw=15)
        d.path("M94,36 L34,104", stroke=m, sw=8)
    for x in (20, 92):
        d.rect(x, 26, 16, 92, rx=3 if kind == "wood" else 1, fill=fill, stroke=INK, sw=4.5)
        d.path(f"M{x + 5},38 L{x + 5},108", stroke=l, sw=3, opacity=0.8)
    d.rect(12, 12, 104, 18, rx=4 if kind == "wood" else 1, fill=fill, stroke=INK, sw=4.5)
    d.path("M20,18 L108,18", stroke=l, sw=3, opacity=0.8)
    for x, y in ((28, 21), (100, 21), (28, 110), (100, 110)):
        d.circle(x, y, 3, fill=RAMPS["steel" if kind == "wood" else "coal"][1], stroke=INK, sw=1.5)
    return d.svg()


def title_bar():
    """The ribbon plate a panel's title sits on."""
    d = Doc(128, 64)
    l, m, k = RAMPS["orange"]
    d.rect(3, 5, 122, 56, rx=16, fill=k, stroke=INK, sw=5)
    d.rect(3, 3, 122, 50, rx=16, fill=d.vert((l, m, m)), stroke=INK, sw=5)
    d.path("M16,13 Q16,10 22,10 L106,10", stroke=HIGHLIGHT, sw=3.5, opacity=0.8)
    return d.svg()


def row(selected):
    """A list row: a cream plate, a wooden lip below."""
    d = Doc(128, 64)
    ramp = ("#fffaf0", "#ffe9b0", "#e0b86a") if selected else RAMPS["cream"]
    d.rect(3, 5, 122, 56, rx=14, fill=RAMPS["wood"][1], stroke=INK, sw=3.5)
    d.rect(3, 3, 122, 52, rx=14, fill=d.vert(ramp, 0, 160), stroke=INK, sw=3.5)
    d.path("M14,11 Q14,9 19,9 L109,9", stroke="#ffffff", sw=3, opacity=0.9)
    return d.svg()


def counter_plate():
    """The dark pill behind an icon's counter."""
    d = Doc(128, 64)
    l, m, k = RAMPS["night"]
    d.rect(4, 6, 120, 52, rx=26, fill=d.vert((m, k, k)), stroke=INK, sw=4.5)
    d.path("M22,15 L106,15", stroke=l, sw=3, opacity=0.9)
    return d.svg()


def progress_back():
    d = Doc(128, 32)
    l, m, k = RAMPS["night"]
    d.rect(3, 3, 122, 26, rx=13, fill=d.vert((k, m, l)), stroke=INK, sw=4)
    return d.svg()


def progress_fill():
    d = Doc(128, 32)
    l, m, k = RAMPS["grass"]
    d.rect(3, 3, 122, 26, rx=13, fill=d.vert((l, m, k)), stroke=INK, sw=4)
    d.path("M12,10 L116,10", stroke=HIGHLIGHT, sw=3, opacity=0.7)
    return d.svg()


def divider():
    """The rule under a section caption; its ends are round studs."""
    d = Doc(128, 16)
    l, m, k = RAMPS["wood"]
    d.rect(6, 5, 116, 6, rx=3, fill=m, stroke=None)
    d.path("M8,6 L120,6", stroke=l, sw=1.5, opacity=0.9)
    d.circle(8, 8, 5, fill=d.lit("wood", "rad"), stroke=INK, sw=2)
    d.circle(120, 8, 5, fill=d.lit("wood", "rad"), stroke=INK, sw=2)
    return d.svg()


def icon_ad():
    """Watch a video: a little screen with a play mark."""
    d = Doc()
    d.rect(12, 26, 104, 78, rx=16, fill=d.lit("violet"), stroke=INK, sw=6)
    d.rect(24, 37, 80, 56, rx=9, fill=d.lit("night"), stroke=INK, sw=4)
    d.poly([(54, 49), (80, 65), (54, 81)], fill=HIGHLIGHT, stroke=INK, sw=4)
    d.path("M44,104 L38,116 M84,104 L90,116", stroke=INK, sw=6)
    d.shine(34, 32, 12, 3.5, 0.7)
    return d.svg()


def make(out):
    out("ui/panel_frame.svg", panel_frame())
    for family in FAMILIES:
        for state in BUTTON:
            out(f"ui/button_{family}_{state}.svg", family_button(family, state))
    out("ui/title_bar.svg", title_bar())
    out("ui/row.svg", row(False))
    out("ui/row_selected.svg", row(True))
    out("ui/counter_plate.svg", counter_plate())
    out("ui/progress_back.svg", progress_back())
    out("ui/progress_fill.svg", progress_fill())
    out("ui/divider.svg", divider())
    out("ui/icon_ad.svg", icon_ad())
    for state in BUTTON:
        out(f"ui/button_{state}.svg", button(state))
    out("ui/button_close.svg", close_button())
    out("icons/item_medkit.svg", medkit())
    out("icons/item_fuel.svg", fuel_can())
    out("icons/item_teleport.svg", teleport())
    out("icons/item_bomb_small.svg", bomb_small())
    out("icons/item_bomb_huge.svg", bomb_huge())
    out("icons/item_wooden_holder.svg", holder("wood"))
    out("icons/item_metal_holder.svg", holder("metal"))
