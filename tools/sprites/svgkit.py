"""Small helpers for writing the game's SVG sprites in one hand.

The game's rasteriser reads only paths, basic shapes, fill and stroke attributes and linear or radial
gradients, so everything here is written out flat: no filters, no text, no reuse, no style sheets.
Gradients in bounding-box units are given in percent, which the rasteriser reads reliably.
"""
import math
import random

INK = "#2b1e33"
HIGHLIGHT = "#fffaf0"

# Colour ramps: light, mid, dark. Light falls from the upper left.
RAMPS = {
    "soil": ("#c68a52", "#9c6236", "#6e4024"),
    "tunnel": ("#6a4630", "#4a2e1f", "#2f1c13"),
    "grass": ("#a6e35a", "#62b83a", "#2f7a2e"),
    "rock": ("#c2c0cf", "#858399", "#4f4d63"),
    "ice": ("#e2f5ff", "#94cdea", "#4f8cc0"),
    "frost": ("#5e8fb8", "#3f6c99", "#284a70"),
    "cloud": ("#fffdff", "#e2daf6", "#a99cda"),
    "haze": ("#8d80c4", "#6d60a8", "#4d4287"),
    "lava": ("#ffe680", "#ff8c1a", "#d93a1c"),
    "gas": ("#efff9a", "#a8d43a", "#5f8f22"),
    "water": ("#a8ecff", "#3ab0ec", "#1f62b8"),
    "storm": ("#9491cc", "#58558f", "#33305c"),
    "bolt": ("#fffbd0", "#ffe14a", "#f0a010"),
    "gold": ("#fff3a6", "#ffc72e", "#c47a16"),
    "silver": ("#ffffff", "#c9d1dd", "#7b8799"),
    "copper": ("#ffbd8f", "#d9733a", "#8f4120"),
    "coal": ("#75727f", "#3e3b48", "#221f2a"),
    "iron": ("#e8a888", "#ad5a3c", "#6a2e22"),
    "ruby": ("#ffa0b2", "#ef3b5e", "#9c1638"),
    "emerald": ("#adf5bd", "#2fc26a", "#13774a"),
    "jade": ("#d8f7c0", "#8ccf6a", "#4c8a3a"),
    "sapphire": ("#a4ccff", "#3574f0", "#1b3a9c"),
    "amethyst": ("#e6bfff", "#9b52e0", "#5b2596"),
    "topaz": ("#ffe29e", "#ffa51f", "#b8600f"),
    "aqua": ("#bafff6", "#35d6c8", "#13847e"),
    "rose": ("#ffd3ec", "#ff74b8", "#b8307a"),
    "pearl": ("#ffffff", "#efe6f2", "#b3a5c0"),
    "diamond": ("#ffffff", "#c8f4ff", "#6fc2e6"),
    "wood": ("#ecb77c", "#b9773f", "#7a4824"),
    "steel": ("#eef2f6", "#a3afbd", "#5d6878"),
    "glass": ("#e4f9ff", "#78d3f5", "#2d7fb8"),
    "orange": ("#ffd073", "#ff9424", "#c4560f"),
    "red": ("#ff9a8c", "#e53b35", "#8e1c1f"),
    "blue": ("#9fd0ff", "#3a7de0", "#1d3f8f"),
    "teal": ("#9ff0d8", "#1fb39a", "#0e6a5e"),
    "violet": ("#d8b4ff", "#7a4fd6", "#3f2790"),
    "night": ("#6a6690", "#3a3658", "#1e1b30"),
    "cream": ("#fffaf0", "#f3e6cc", "#c9b28f"),
}


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


class Doc:
    """One SVG document: gradients collected once, then shapes in painting order."""

    def __init__(self, w=128, h=128, box=None):
        self.w, self.h = w, h
        self.box = box or (0, 0, w, h)
        self.defs = []
        self.ids = {}
        self.body = []

    # Gradients -----------------------------------------------------------------------------------------
    def _stops(self, stops):
        return "".join(
            f'<stop offset="{fmt(o)}%" stop-color="{c}"' + (f' stop-opacity="{fmt(a)}"' if a != 1 else "") + "/>"
            for o, c, a in ((s + (1,))[:3] for s in stops))

    def lin(self, stops, x1=15, y1=5, x2=85, y2=95, user=False):
        return self._gradient("linearGradient", stops, user, x1=x1, y1=y1, x2=x2, y2=y2)

    def rad(self, stops, cx=35, cy=30, r=75, user=False):
        return self._gradient("radialGradient", stops, user, cx=cx, cy=cy, r=r)

    def _gradient(self, tag, stops, user, **place):
        """The url of one gradient, defined once however often it is asked for; `place` is in percent of the
        shape's box unless `user` puts it in the drawing's units."""
        key = (tag, tuple(stops), *place.values(), user)
        if key in self.ids:
            return self.ids[key]
        gid = f"g{len(self.ids)}"
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        p = "" if user else "%"
        numbers = " ".join(f'{name}="{fmt(value)}{p}"' for name, value in place.items())
        self.defs.append(f'<{tag} id="{gid}"{u} {numbers}>{self._stops(stops)}</{tag}>')
        self.ids[key] = f"url(#{gid})"
        return self.ids[key]
        gid = f"g{len(self.ids)}"
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        p = "" if user else "%"
        self.defs.append(f'<radialGradient id="{gid}"{u} cx="{fmt(cx)}{p}" cy="{fmt(cy)}{p}" r="{fmt(r)}{p}">'
                         f"{self._stops(stops)}</radialGradient>")
        self.ids[key] = f"url(#{gid})"
        return self.ids[key]

    def lit(self, ramp, kind="lin"):
        """The standard fill of a lit surface: light upper left, dark lower right."""
        l, m, d = RAMPS[ramp] if isinstance(ramp, str) else ramp
        if kind == "rad":
            return self.rad([(0, l), (55, m), (100, d)], 32, 28, 85)
        return self.lin([(0, l), (45, m), (100, d)])

    def vert(self, ramp, top=0, bottom=100):
        l, m, d = RAMPS[ramp] if isinstance(ramp, str) else ramp
        return self.lin([(top, l), ((top + bottom) / 2, m), (bottom, d)], 0, 0, 0, 100)

    # Shapes --------------------------------------------------------------------------------------------
    def _paint(self, fill, stroke, sw, opacity, extra):
        a = f' fill="{fill}"' if fill else ' fill="none"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity != 1:
            a += f' opacity="{fmt(opacity)}"'
        return a + extra

    def path(self, d, fill=None, stroke=INK, sw=5, opacity=1, extra=""):
        self.body.append(f'<path d="{d}"{self._paint(fill, stroke, sw, opacity, extra)}/>')

    def circle(self, cx, cy, r, fill=None, stroke=INK, sw=5, opacity=1):
        self.body.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{self._paint(fill, stroke, sw, opacity, "")}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=INK, sw=5, opacity=1):
        self.body.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
                         f'{self._paint(fill, stroke, sw, opacity, "")}/>')

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=INK, sw=5, opacity=1):
        r = f' rx="{fmt(rx)}"' if rx else ""
        self.body.append(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}'
                         f'{self._paint(fill, stroke, sw, opacity, "")}/>')

    def poly(self, pts, fill=None, stroke=INK, sw=5, opacity=1):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.body.append(f'<polygon points="{p}"{self._paint(fill, stroke, sw, opacity, "")}/>')

    def shine(self, cx, cy, rx, ry, opacity=0.55):
        """A soft highlight spot on the lit side."""
        self.ellipse(cx, cy, rx, ry, fill=HIGHLIGHT, stroke=None, opacity=opacity)

    def sparkle(self, cx, cy, r, opacity=1):
        """A four-pointed glint."""
        k = r * 0.22
        d = (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + k)},{fmt(cy - k)} {fmt(cx + r)},{fmt(cy)} "
             f"Q{fmt(cx + k)},{fmt(cy + k)} {fmt(cx)},{fmt(cy + r)} Q{fmt(cx - k)},{fmt(cy + k)} {fmt(cx - r)},{fmt(cy)} "
             f"Q{fmt(cx - k)},{fmt(cy - k)} {fmt(cx)},{fmt(cy - r)}Z")
        self.path(d, fill=HIGHLIGHT, stroke=None, opacity=opacity)

    def svg(self):
        x, y, w, h = self.box
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}">{defs}{"".join(self.body)}</svg>\n')


def blob(cx, cy, r, n=7, jitter=0.25, rng=None, sx=1.0, sy=1.0, rot=0.0):
    """A smooth rounded lump: quadratic curves through the midpoints of a jittered polygon."""
    rng = rng or random.Random(1)
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        rr = r * (1 + rng.uniform(-jitter, jitter))
        pts.append((cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy))
    return smooth(pts)


def smooth(pts):
    mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2, (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2)
            for i in range(len(pts))]
    d = f"M{fmt(mids[-1][0])},{fmt(mids[-1][1])}"
    for i, p in enumerate(pts):
        d += f" Q{fmt(p[0])},{fmt(p[1])} {fmt(mids[i][0])},{fmt(mids[i][1])}"
    return d + "Z"


def wrapped(x, y, r, size=128):
    """Positions at which an element of radius r at (x, y) must be drawn so that a tile joins its neighbours."""
    xs = [x] + ([x + size] if x - r < 0 else []) + ([x - size] if x + r > size else [])
    ys = [y] + ([y + size] if y - r < 0 else []) + ([y - size] if y + r > size else [])
    return [(a, b) for a in xs for b in ys]


def pts_d(pts, close=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return d + ("Z" if close else "")
