"""Small helpers for writing the game's SVG art in the subset nanosvg renders.

nanosvg (SDL_image's SVG loader) has no text, filters, masks or clip paths, and it reads plain
numbers in objectBoundingBox gradients as user units, so every gradient here is written either
with percentages or in user space. Letters and digits come from a stroke font drawn as paths.
"""

import math
import os


def n(v):
    """A number as short as it can be written."""
    if abs(v - round(v)) < 0.005:
        return str(int(round(v)))
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s.replace("-0.", "-.").replace("0.", ".", 1) if s.startswith(("0.", "-0.")) else s


def pts(*coords):
    return " ".join(n(c) for c in coords)


class Svg:
    """One image: gradients go into <defs>, shapes into the body, in drawing order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.known = {}

    def _define(self, kind, attrs, stops):
        """Adds a gradient once; an identical one asked for again reuses the first."""
        key = (kind, attrs, stops)
        if key not in self.known:
            gid = f"g{len(self.known) + 1}"
            self.known[key] = gid
            self.defs.append(f'<{kind} id="{gid}" {attrs}>{stops}</{kind}>')
        return f"url(#{self.known[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, color = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = "" if op == 1 else f' stop-opacity="{n(op)}"'
            out.append(f'<stop offset="{n(off)}" stop-color="{color}"{extra}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100, user=False, transform=None):
        """A linear gradient: percentages of the shape's box, or user units when user=True."""
        if user:
            geo = f'gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"'
        else:
            geo = f'x1="{n(x1)}%" y1="{n(y1)}%" x2="{n(x2)}%" y2="{n(y2)}%"'
        tr = f' gradientTransform="{transform}"' if transform else ""
        return self._define("linearGradient", geo + tr, self._stops(stops))

    def radial(self, stops, cx=50, cy=50, r=50, user=False, transform=None):
        """A radial gradient: percentages of the shape's box, or user units when user=True."""
        if user:
            geo = f'gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"'
        else:
            geo = f'cx="{n(cx)}%" cy="{n(cy)}%" r="{n(r)}%"'
        tr = f' gradientTransform="{transform}"' if transform else ""
        return self._define("radialGradient", geo + tr, self._stops(stops))

    def glow(self, stops, cx, cy, rx, ry):
        """A radial gradient stretched to the ellipse (cx, cy, rx, ry) in user units.

        nanosvg sizes box-relative radial gradients by the box diagonal, so on an ellipse they would
        stop short of its edge (or run past it); this maps the gradient onto the ellipse exactly.
        """
        k = ry / rx
        return self.radial(stops, cx, cy, rx, user=True,
                           transform=f"translate({n(cx)} {n(cy)}) scale(1 {n(k)}) translate({n(-cx)} {n(-cy)})")

    def add(self, element):
        self.body.append(element)

    def open_group(self, transform=None, opacity=None, **attrs):
        a = ""
        if transform:
            a += f' transform="{transform}"'
        if opacity is not None:
            a += f' opacity="{n(opacity)}"'
        a += "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
        self.body.append(f"<g{a}>")

    def close_group(self):
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(self.width)}" '
                f'height="{n(self.height)}" viewBox="0 0 {n(self.width)} {n(self.height)}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


def attrs(fill=None, stroke=None, sw=None, opacity=None, extra=""):
    a = ""
    a += f' fill="{fill}"' if fill is not None else ' fill="none"'
    if stroke is not None:
        a += f' stroke="{stroke}"'
        if sw is not None:
            a += f' stroke-width="{n(sw)}"'
    if opacity is not None and opacity != 1:
        a += f' opacity="{n(opacity)}"'
    return a + extra


def rect(x, y, w, h, r=0, **kw):
    rr = f' rx="{n(r)}"' if r else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{rr}{attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}"{attrs(**kw)}/>'


def poly(points, **kw):
    return f'<polygon points="{" ".join(n(p[0]) + "," + n(p[1]) for p in points)}"{attrs(**kw)}/>'


def ring(cx, cy, r_out, r_in):
    """Path data of an annulus (even-odd, so the hole stays open)."""
    def disc(r):
        return (f"M{pts(cx - r, cy)}A{pts(r, r)} 0 1 0 {pts(cx + r, cy)}"
                f"A{pts(r, r)} 0 1 0 {pts(cx - r, cy)}Z")
    return disc(r_out) + disc(r_in)


def ring_path(cx, cy, r_out, r_in, **kw):
    return path(ring(cx, cy, r_out, r_in), extra=' fill-rule="evenodd"', **kw)


def rrect_d(x, y, w, h, r):
    """Path data of a rounded rectangle, so it can be combined with others into one path."""
    r = min(r, w / 2, h / 2)
    return (f"M{pts(x + r, y)}H{n(x + w - r)}A{pts(r, r)} 0 0 1 {pts(x + w, y + r)}"
            f"V{n(y + h - r)}A{pts(r, r)} 0 0 1 {pts(x + w - r, y + h)}H{n(x + r)}"
            f"A{pts(r, r)} 0 0 1 {pts(x, y + h - r)}V{n(y + r)}A{pts(r, r)} 0 0 1 {pts(x + r, y)}Z")


def star_d(cx, cy, r_out, r_in, points=5, rot=-90):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + "L".join(pts(*p) for p in out) + "Z"


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc_band_d(cx, cy, r_out, r_in, a0, a1):
    """A piece of an annulus from angle a0 to a1 in degrees (clockwise on screen)."""
    large = 1 if (a1 - a0) % 360 > 180 else 0
    p0, p1 = polar(cx, cy, r_out, a0), polar(cx, cy, r_out, a1)
    q1, q0 = polar(cx, cy, r_in, a1), polar(cx, cy, r_in, a0)
    return (f"M{pts(*p0)}A{pts(r_out, r_out)} 0 {large} 1 {pts(*p1)}L{pts(*q1)}"
            f"A{pts(r_in, r_in)} 0 {large} 0 {pts(*q0)}Z")


# Palette shared by every sheet.
GOLD = [(0, "#fff6c8"), (0.22, "#f7d670"), (0.5, "#c08a26"), (0.72, "#f0c454"), (1, "#7a4c0e")]
GOLD_SOFT = [(0, "#ffe9a0"), (0.5, "#e0a93c"), (1, "#9a6514")]
RED = [(0, "#ff6a55"), (0.45, "#d6201f"), (1, "#7e0a0e")]
CREAM = [(0, "#ffffff"), (0.55, "#f8efdb"), (1, "#dcc9a0")]

# Stroke font: glyphs on a 100-unit cap height, y down, as centre lines of strokes.
# Each entry is (advance width of the centre lines, path data).
GLYPHS = {
    "0": (60, "M30 0C9 0 0 22 0 50C0 78 9 100 30 100C51 100 60 78 60 50C60 22 51 0 30 0Z"),
    "1": (34, "M2 20L30 0V100"),
    "2": (60, "M3 24C5 8 16 0 30 0C47 0 58 10 58 27C58 46 40 58 2 100H60"),
    "3": (60, "M4 15C11 5 20 0 31 0C47 0 57 10 57 25C57 40 45 48 27 48C48 48 60 58 60 74"
              "C60 91 47 100 30 100C17 100 7 94 1 83"),
    "4": (62, "M44 100V0L0 70H62"),
    "5": (60, "M56 0H12L6 47C14 41 22 39 31 39C48 39 60 51 60 69C60 88 47 100 30 100"
              "C17 100 7 94 1 83"),
    "6": (60, "M55 10C49 3 41 0 32 0C12 0 2 22 2 54C2 84 14 100 32 100C49 100 60 88 60 69"
              "C60 50 48 39 32 39C18 39 7 47 2 59"),
    "7": (60, "M0 0H60L22 100"),
    "8": (60, "M30 46C14 46 5 37 5 23C5 9 16 0 30 0C44 0 55 9 55 23C55 37 46 46 30 46"
              "C12 46 1 57 1 73C1 90 14 100 30 100C46 100 59 90 59 73C59 57 48 46 30 46Z"),
    "9": (60, "M5 90C11 97 19 100 28 100C48 100 58 78 58 46C58 16 46 0 28 0C11 0 0 12 0 31"
              "C0 50 12 61 28 61C42 61 53 53 58 41"),
    "A": (68, "M0 100L34 0L68 100M13 64H55"),
    "T": (64, "M0 0H64M32 0V100"),
    "I": (0, "M0 0V100"),
    "X": (64, "M0 0L64 100M64 0L0 100"),
    "U": (62, "M0 0V62C0 88 13 100 31 100C49 100 62 88 62 62V0"),
    "K": (58, "M0 0V100M58 0L2 62M20 42L60 100"),
    "M": (76, "M0 100V0L38 62L76 0V100"),
    "J": (44, "M44 0V68C44 90 34 100 21 100C9 100 2 92 0 80"),
    "Q": (66, "M33 0C11 0 0 22 0 50C0 78 11 100 33 100C55 100 66 78 66 50C66 22 55 0 33 0Z"
              "M40 72L66 106"),
    "+": (56, "M0 50H56M28 22V78"),
    "-": (40, "M0 56H40"),
}


def text_width(s, sw, spacing=12):
    """Width in glyph units of a string drawn with stroke width sw."""
    total = sum(GLYPHS[c][0] for c in s) + spacing * (len(s) - 1) + sw * (len(s) - 1)
    return total + sw


def glyph_x(s, index, sw, spacing=12):
    """Where glyph `index` of s starts, in the units of text_d."""
    return sw / 2 + sum(GLYPHS[c][0] + spacing + sw for c in s[:index])


def text_d(s, sw, spacing=12):
    """Path data for a string; the first glyph's stroke edge starts at x = 0, caps span 0..100."""
    x = sw / 2
    parts = []
    for c in s:
        adv, d = GLYPHS[c]
        parts.append(translate_d(d, x, 0))
        x += adv + spacing + sw
    return "".join(parts)


def translate_d(d, dx, dy):
    """Moves absolute path data (M L H V C Z and A only) by dx, dy."""
    out = []
    token = ""
    cmd = None
    nums = []

    def flush():
        if cmd is None:
            return
        vals = nums[:]
        if cmd in "MLC":
            vals = [v + (dx if i % 2 == 0 else dy) for i, v in enumerate(vals)]
        elif cmd == "H":
            vals = [v + dx for v in vals]
        elif cmd == "V":
            vals = [v + dy for v in vals]
        elif cmd == "A":
            vals = [v + dx if i % 7 == 5 else v + dy if i % 7 == 6 else v for i, v in enumerate(vals)]
        out.append(cmd + " ".join(n(v) for v in vals))

    i = 0
    while i < len(d):
        ch = d[i]
        if ch.isalpha():
            if token:
                nums.append(float(token))
                token = ""
            flush()
            cmd = ch
            nums = []
        elif ch in " ,":
            if token:
                nums.append(float(token))
                token = ""
        elif ch == "-" and token and token[-1] not in "e":
            nums.append(float(token))
            token = "-"
        else:
            token += ch
        i += 1
    if token:
        nums.append(float(token))
    flush()
    return "".join(out)


def text_layers(s, x, y, height, layers, sw, spacing=12, anchor="middle", cap="round"):
    """One string drawn as several stacked strokes (outline, body, highlight...).

    layers: list of (stroke colour or gradient, extra stroke width in glyph units, dy in glyph units,
    opacity). Returns the elements; the text's cap height is `height`, centred vertically on y.
    """
    k = height / 100
    w = text_width(s, sw, spacing) * k
    x0 = x - w / 2 if anchor == "middle" else x - w if anchor == "end" else x
    d = text_d(s, sw, spacing)
    join = "round" if cap == "round" else "miter"
    out = []
    for color, extra, dy, op in layers:
        out.append(f'<g transform="translate({n(x0)} {n(y - height / 2 + dy * k)}) scale({n(k)})">'
                   f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{n(sw + extra)}" '
                   f'stroke-linecap="{cap}" stroke-linejoin="{join}"'
                   + (f' opacity="{n(op)}"' if op != 1 else "") + "/></g>")
    return out
