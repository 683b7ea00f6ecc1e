#!/usr/bin/env python3
"""Writes the game's sprite sheets: assets/sprites/GUI/*.svg and assets/sprites/CHIP/*.svg.

Run from anywhere: python3 tools/art/make_sprites.py [name...]  (no names: every image).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (CREAM, GOLD, GOLD_SOFT, RED, Svg, arc_band_d, circle, ellipse,  # noqa: E402
                    n, path, polar, poly, pts, rect, ring, ring_path, rrect_d, star_d,
                    glyph_x, text_d, text_layers, text_width, translate_d)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

IMAGES = {}


def image(sheet, name):
    def wrap(fn):
        IMAGES[name] = (sheet, fn)
        return fn
    return wrap


def images(sheet, names):
    def wrap(fn):
        for i, name in enumerate(names):
            IMAGES[name] = (sheet, lambda i=i: fn(i))
        return fn
    return wrap


# ---------------------------------------------------------------- shared pieces

def pill_d(x, y, w, h):
    return rrect_d(x, y, w, h, h / 2)


# ---------------------------------------------------------------- dice

PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def draw_die(s, face, transform=None):
    """One ivory die, 64 units square, drawn into s (the app icon reuses it)."""
    if transform:
        s.open_group(transform)
    body = rrect_d(3, 2, 58, 58, 13)
    s.add(path(rrect_d(4, 5, 58, 58, 13), fill="#000", opacity=0.35))
    s.add(path(rrect_d(3, 3, 58, 58, 13), fill="#000", opacity=0.25))
    s.add(path(body, fill=s.linear([(0, "#ffffff"), (0.6, "#f4ecdc"), (1, "#c9b893")], 0, 0, 100, 100)))
    # A pillow-shaped face: lighter middle, edges falling away into the rounded corners.
    s.add(path(rrect_d(7, 6, 50, 50, 11),
               fill=s.radial([(0, "#ffffff", 0.9), (0.7, "#fffdf7", 0.5), (1, "#fffaf0", 0)], 42, 38, 62)))
    s.add(path(body, stroke="#8f7b52", sw=1.2, opacity=0.7))
    s.add(path(rrect_d(5, 4, 54, 54, 11), stroke="#ffffff", sw=1.2, opacity=0.8))
    red = face in (1, 4)
    # Drilled pips: dark at the upper edge where the hole is in shadow, lit at the lower edge.
    lo, hi = ("#5e0207", "#e3343a") if red else ("#000000", "#3c3c3c")
    fill = s.linear([(0, lo), (0.55, lo if not red else "#a8121a"), (1, hi)])
    r = 10.5 if face == 1 else 5.8
    step = 14.5
    for px, py in PIPS[face]:
        cx, cy = 32 + px * step, 31 + py * step
        s.add(circle(cx, cy + 0.8, r + 0.7, fill="#ffffff"))
        s.add(circle(cx, cy - 0.3, r + 0.4, fill="#6b5a3a", opacity=0.5))
        s.add(circle(cx, cy, r, fill=fill))
    if transform:
        s.close_group()


@images("GUI", [f"GUI_{i}" for i in range(6)])
def die(index):
    s = Svg(64, 64)
    draw_die(s, index + 1)
    return s


# ---------------------------------------------------------------- avatars

SKINS = {
    "light": ("#ffe0c6", "#e9b08a"),
    "warm": ("#f6c9a0", "#d39668"),
    "tan": ("#e3aa7a", "#b5764a"),
    "dark": ("#b07850", "#7a4a2c"),
}

AVATARS = [
    # background light/dark, skin, hair colour, hair style, clothes light/dark, collar
    dict(bg=("#6ff0de", "#0b5a55"), skin="warm", hair="#1d1410", style="short",
         clothes=("#4f8ff0", "#1f4aa8"), collar="polo"),
    dict(bg=("#d9a6ff", "#4a1d7a"), skin="light", hair="#6b3a1c", style="long",
         clothes=("#ff8ab8", "#c23a78"), collar="vneck", lashes=True, lips="#d9485e"),
    dict(bg=("#ffc46a", "#b5520e"), skin="dark", hair="#120b08", style="curly",
         clothes=("#5ad07a", "#1e7a3a"), collar="crew", beard=True),
    dict(bg=("#fff0a0", "#b07a10"), skin="light", hair="#120c0a", style="bun",
         clothes=("#ff5a4a", "#a0101a"), collar="aodai", lashes=True, lips="#d12a3a"),
    dict(bg=("#8ec4ff", "#1d4a9a"), skin="warm", hair="#d8d8d8", style="old",
         clothes=("#a0714a", "#5a3a20"), collar="bowtie", glasses=True, moustache=True),
    dict(bg=("#ff9aa8", "#8a1030"), skin="tan", hair="#f2c44e", style="bob",
         clothes=("#46d2c8", "#13807a"), collar="crew", lashes=True, lips="#c9405a"),
]

BODY = "M13.2 99.6C20 86 36 82 50 80H78C92 82 108 86 114.8 99.6A62 62 0 0 1 13.2 99.6Z"


def hair_back(s, a, hair):
    style = a["style"]
    if style == "long":
        s.add(path("M37 52C33 26 48 16 64 16C82 16 95 28 91 52L96 100C84 108 44 108 32 100Z", fill=hair))
    elif style == "bob":
        s.add(path("M35 58C31 30 46 17 64 17C82 17 97 30 93 58C93 71 89 80 84 83H44C39 80 35 71 35 58Z",
                   fill=hair))
    elif style == "bun":
        s.add(circle(64, 20, 12, fill=hair))
        s.add(path("M54 20C58 16 70 16 74 20", stroke="#ff5a6a", sw=2.5, extra=ROUND))


def hair_front(s, a, hair):
    style = a["style"]
    shine = dict(stroke="#ffffff", sw=2, opacity=0.22, extra=ROUND)
    if style == "short":
        s.add(path("M40 54C37 30 49 20 64 20C81 20 91 30 88 54C86 45 83 40 78 37L74 41L70 36L64 40L58 35"
                   "L52 40L49 36C44 40 42 46 40 54Z", fill=hair))
        s.add(path("M52 26C58 23 66 23 72 25", **shine))
    elif style == "long":
        s.add(path("M40 56C38 30 52 21 66 21C82 21 91 34 89 56C85 43 75 34 60 33C53 40 46 47 40 56Z",
                   fill=hair))
        s.add(path("M56 27C63 24 72 25 78 29", **shine))
    elif style == "curly":
        for ang in range(190, 351, 20):
            x, y = polar(64, 46, 22, ang)
            s.add(circle(x, y, 8.5, fill=hair))
        s.add(path("M42 48C42 34 52 28 64 28C76 28 86 34 86 48C80 41 72 38 64 38C56 38 48 41 42 48Z",
                   fill=hair))
    elif style == "bun":
        s.add(path("M40 55C37 31 50 23 64 23C78 23 91 31 88 55C85 42 76 33 65 33C54 33 44 42 40 55Z",
                   fill=hair))
        s.add(path("M64 24V33", stroke="#000", sw=1.2, opacity=0.3))
        s.add(circle(82, 32, 4, fill="#ff5a6a"))
        s.add(circle(82, 32, 1.6, fill="#ffe08a"))
    elif style == "old":
        s.add(path("M40 60C38 48 42 38 50 34C46 42 45 50 46 60ZM88 60C90 48 86 38 78 34C82 42 83 50 82 60Z",
                   fill=hair))
        s.add(path("M55 31Q64 27.5 73 31", stroke=hair, sw=1.6, opacity=0.7, extra=ROUND))
        s.add(path("M52 36C56 31 62 30 66 31", stroke="#ffffff", sw=2.5, opacity=0.3, extra=ROUND))
    elif style == "bob":
        s.add(path("M40 52C39 30 50 23 64 23C78 23 89 30 88 52L85 44C76 39 52 39 43 44Z", fill=hair))
        s.add(path("M50 28C57 25 71 25 78 28", **shine))
        s.add(path("M50 43L53 32M58 41L60 29M66 41V29M74 42L72 31M81 44L78 34", stroke="#b8861e", sw=1.3,
                   opacity=0.7, extra=ROUND))


def collar(s, a, light, dark):
    kind = a["collar"]
    skin = SKINS[a["skin"]]
    if kind == "vneck":
        s.add(path("M52 80L64 96L76 80Z", fill=skin[0]))
    elif kind == "polo":
        s.add(path("M50 79L60 92L64 82ZM78 79L68 92L64 82Z", fill="#ffffff"))
        s.add(path("M64 84V100", stroke=dark, sw=1.5))
    elif kind == "crew":
        s.add(path("M51 80C55 86 73 86 77 80", stroke=dark, sw=3, extra=ROUND))
    elif kind == "aodai":
        s.add(path("M52 72H76V82C70 85 58 85 52 82Z", fill=s.linear(GOLD_SOFT)))
        s.add(path("M64 84L78 98", stroke="#ffd36a", sw=2, opacity=0.8, extra=ROUND))
    elif kind == "bowtie":
        s.add(path("M52 80L64 100L76 80Z", fill="#ffffff"))
        s.add(path("M57 84L64 87L71 84V92L64 89L57 92Z", fill="#c8202a"))
        s.add(path("M52 80L60 100M76 80L68 100", stroke=dark, sw=3))


def face(s, a, skin):
    ink = "#2a1a12"
    for ex in (55, 73):
        s.add(ellipse(ex, 56, 3, 3.8, fill=ink))
        s.add(circle(ex + 1, 54.6, 1.1, fill="#ffffff"))
        if a.get("lashes"):
            s.add(path(f"M{pts(ex + 2.6 * (1 if ex > 64 else -1), 53.2)}l{pts(2.2 * (1 if ex > 64 else -1), -1.6)}",
                       stroke=ink, sw=1.4, extra=ROUND))
    brow = {"old": "#9a9a9a", "bob": "#a8741c"}.get(a["style"], a["hair"])
    s.add(path("M50 48Q55 45 60 47M68 47Q73 45 78 48", stroke=brow, sw=2.4, extra=ROUND))
    s.add(path("M63.5 58Q61.5 63 65 63.5", stroke=skin[1], sw=1.8, extra=ROUND))
    s.add(circle(50, 64, 4.2, fill="#ff7a7a", opacity=0.3))
    s.add(circle(78, 64, 4.2, fill="#ff7a7a", opacity=0.3))
    if a.get("beard"):
        s.add(path("M42 56C44 80 56 83 64 83C72 83 84 80 86 56C82 67 76 73 64 73C52 73 46 67 42 56Z",
                   fill=a["hair"]))
    lips = a.get("lips", "#8a2b2b")
    s.add(path("M56.5 68Q64 77 71.5 68Z", fill="#7a1d22"))
    s.add(path("M58 68.4Q64 71 70 68.4", stroke="#ffffff", sw=1.6, extra=ROUND))
    s.add(path("M56.5 68Q64 77 71.5 68", stroke=lips, sw=1.6, extra=ROUND))
    if a.get("moustache"):
        s.add(path("M53 67C57 62.5 62 63 64 65C66 63 71 62.5 75 67C71 68.5 66 68 64 66.5"
                   "C62 68 57 68.5 53 67Z", fill="#d8d8d8", stroke="#9a9a9a", sw=0.8))
    if a.get("glasses"):
        s.add(circle(55, 56, 7.5, stroke="#3a2a1a", sw=2.2))
        s.add(circle(73, 56, 7.5, stroke="#3a2a1a", sw=2.2))
        s.add(path("M62.5 55.5Q64 54 65.5 55.5M47.5 55L42 53M80.5 55L86 53", stroke="#3a2a1a", sw=2.2))
        s.add(path("M51 52Q54 50 57 51", stroke="#ffffff", sw=1.2, opacity=0.6, extra=ROUND))


@images("GUI", [f"GUI_{i}" for i in range(6, 12)])
def avatar(index):
    a = AVATARS[index - 6]
    s = Svg(128, 128)
    skin = SKINS[a["skin"]]
    hair = a["hair"]
    s.add(circle(64, 64, 64, fill=s.radial([(0, a["bg"][0]), (0.55, a["bg"][1]), (1, "#000000")], 50, 30, 80)))
    s.add(circle(64, 50, 44, fill=s.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))
    hair_back(s, a, hair)
    light, dark = a["clothes"]
    s.add(path(BODY, fill=s.linear([(0, light), (1, dark)], 0, 0, 0, 100)))
    s.add(path("M54 64V82Q64 88 74 82V64Z", fill=skin[1]))
    collar(s, a, light, dark)
    s.add(ellipse(41, 56, 4.5, 6.5, fill=skin[1]))
    s.add(ellipse(87, 56, 4.5, 6.5, fill=skin[1]))
    if a["collar"] == "aodai":
        s.add(circle(41, 63, 2, fill="#ffd36a"))
        s.add(circle(87, 63, 2, fill="#ffd36a"))
    s.add(ellipse(64, 53, 23, 26, fill=s.radial([(0, skin[0]), (0.75, skin[0]), (1, skin[1])], 45, 38, 60)))
    hair_front(s, a, hair)
    face(s, a, skin)
    s.add(ring_path(64, 64, 64, 61.5, fill="#000", opacity=0.3))
    return s


# ---------------------------------------------------------------- chips

CHIP_VALUES = ["10", "100", "1K", "5K", "500K", "1M"]
# body light, body mid, body dark, spot colour, text colour, inner disc stops
CHIP_COLOURS = [
    ("#b9cbe0", "#6f86a3", "#34445a", "#ffffff", "#3c4f69", CREAM),
    ("#7ee39a", "#1f9d4f", "#0b4f25", "#ffffff", "#137a3a", CREAM),
    ("#86b4ff", "#2462d6", "#0c2a70", "#ffffff", "#1c4fb8", CREAM),
    ("#ff8d7e", "#d8262a", "#6d070c", "#ffffff", "#b8161c", CREAM),
    ("#d596ff", "#8a2ed0", "#3f0f66", "#ffffff", "#6f1fb0", CREAM),
    ("#5a5a5a", "#1b1b1d", "#000000", "#f2c14e", "#1b1206",
     [(0, "#fff3b8"), (0.5, "#f0c04a"), (1, "#a86e12")]),
]


@images("CHIP", [f"CHIP_{i}" for i in range(6)])
def chip(index):
    light, mid, dark, spot, ink, disc = CHIP_COLOURS[index]
    s = Svg(96, 96)
    c = 48
    s.add(ellipse(c + 1, c + 4, 46, 45, fill="#000", opacity=0.3))
    s.add(ellipse(c, c + 2.5, 46, 46, fill=dark))
    s.add(circle(c, c, 46, fill=s.radial([(0, light), (0.55, mid), (1, dark)], 38, 30, 75)))
    # Edge inserts: six cream blocks with thin stripes between them, like clay chips.
    spot_fill = s.linear([(0, "#ffffff"), (1, "#d9d2c2")]) if spot == "#ffffff" else s.linear(GOLD_SOFT)
    for k in range(6):
        a = k * 60 - 90
        s.add(path(arc_band_d(c, c, 45.5, 37, a - 12, a + 12), fill=spot_fill))
        s.add(path(arc_band_d(c, c, 45.5, 40, a + 27, a + 33), fill=spot_fill, opacity=0.8))
    s.add(path(ring(c, c, 46, 45), fill="#000", opacity=0.25, extra=' fill-rule="evenodd"'))
    s.add(path(ring(c, c, 37, 35), fill=dark, opacity=0.6, extra=' fill-rule="evenodd"'))
    s.add(circle(c, c, 33.5, stroke=spot, sw=1.3, opacity=0.9, extra=' stroke-dasharray="3.2 2.4"'))
    s.add(circle(c, c + 0.8, 31.5, fill="#000", opacity=0.3))
    s.add(circle(c, c, 31.5, fill=s.radial(disc, 42, 35, 70)))
    label = CHIP_VALUES[index]
    sw = 17
    width = text_width(label, sw, 4)
    height = min(30, 54 / width * 100)
    for el in text_layers(label, c, c, height, [("#ffffff", 8, 4, 0.7), (ink, 0, 0, 1)], sw, 4):
        s.add(el)
    s.add(ellipse(c - 10, c - 26, 26, 12, fill="#ffffff", opacity=0.16))
    return s


# ---------------------------------------------------------------- buttons

BUTTONS = {
    "btn_gold": ("#fff0a8", "#f4bd34", "#b5700c", "#5c3303"),
    "btn_red": ("#ff9080", "#e2342c", "#9a1010", "#4a0406"),
    "btn_green": ("#a6f58c", "#34b848", "#147226", "#093812"),
    "btn_blue": ("#9ad4ff", "#2f88e8", "#184ea6", "#0a2152"),
    "btn_grey": ("#e6eaee", "#9ea7b1", "#5b636c", "#24292e"),
}


def pill_button(colours, w=220, h=72):
    light, mid, dark, rim = colours
    s = Svg(w, h)
    bh = h - 6
    s.add(path(pill_d(2, 5, w - 4, bh), fill="#000", opacity=0.4))
    s.add(path(pill_d(2, 2, w - 4, bh), fill=rim))
    s.add(path(pill_d(4, 3.5, w - 8, bh - 4),
               fill=s.linear([(0, light), (0.45, mid), (1, dark)])))
    s.add(path(pill_d(4, 3.5, w - 8, bh - 4), stroke=light, sw=1.5, opacity=0.7))
    # Glossy upper half and a soft bounce light at the bottom.
    s.add(path(pill_d(12, 7, w - 24, bh * 0.44),
               fill=s.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0.06)])))
    s.add(ellipse(w / 2, bh - 6, w / 2 - 30, 6, fill=light, opacity=0.35))
    return s


for _name, _colours in BUTTONS.items():
    IMAGES[_name] = ("GUI", lambda c=_colours: pill_button(c))


# ---------------------------------------------------------------- plain shapes

@image("GUI", "white")
def white():
    s = Svg(8, 8)
    s.add(rect(0, 0, 8, 8, fill="#ffffff"))
    return s


@image("GUI", "circle")
def white_circle():
    s = Svg(64, 64)
    s.add(circle(32, 32, 32, fill="#ffffff"))
    return s


# ---------------------------------------------------------------- icons

ROUND = ' stroke-linecap="round" stroke-linejoin="round"'


def icon(draw):
    """A white icon on 64 units with a soft dark drop below, so it reads on light buttons too."""
    s = Svg(64, 64)
    shapes = draw()
    s.add('<g transform="translate(0 2)" opacity="0.35">'
          + "".join(e.replace("#ICON", "#000") for e in shapes) + "</g>")
    s.add("".join(e.replace("#ICON", "#ffffff") for e in shapes))
    return s


def gear():
    outer, inner, teeth = 27, 20.5, 8
    p = []
    for k in range(teeth):
        a = k * 360 / teeth
        for da, r in ((-17, inner), (-9, outer), (9, outer), (17, inner)):
            p.append(polar(32, 32, r, a + da))
    d = "M" + "L".join(pts(*q) for q in p) + "Z" + ring(32, 32, 9, 9).split("Z")[0] + "Z"
    return [path(d, fill="#ICON", extra=' fill-rule="evenodd"')]


def speaker():
    return path("M10 24H20L32 13V51L20 40H10Z", fill="#ICON", stroke="#ICON", sw=3, extra=ROUND)


ICONS = {
    "icon_settings": gear,
    "icon_sound": lambda: [speaker(),
                           path("M39 24C43 28 43 36 39 40", stroke="#ICON", sw=5, extra=ROUND),
                           path("M45 17C53 25 53 39 45 47", stroke="#ICON", sw=5, extra=ROUND)],
    "icon_sound_off": lambda: [speaker(),
                               path("M40 24L54 40M54 24L40 40", stroke="#ICON", sw=5.5, extra=ROUND)],
    "icon_music": lambda: [
        path("M24 44V14L52 8V38", stroke="#ICON", sw=5, extra=ROUND),
        path("M24 14L52 8V17L24 23Z", fill="#ICON", stroke="#ICON", sw=3, extra=ROUND),
        ellipse(17, 45, 8.5, 6.5, fill="#ICON", extra=' transform="rotate(-20 17 45)"'),
        ellipse(45, 39, 8.5, 6.5, fill="#ICON", extra=' transform="rotate(-20 45 39)"')],
    "icon_music_off": lambda: [
        path("M24 44V14L52 8V38", stroke="#ICON", sw=5, extra=ROUND),
        path("M24 14L52 8V17L24 23Z", fill="#ICON", stroke="#ICON", sw=3, extra=ROUND),
        ellipse(17, 45, 8.5, 6.5, fill="#ICON", extra=' transform="rotate(-20 17 45)"'),
        ellipse(45, 39, 8.5, 6.5, fill="#ICON", extra=' transform="rotate(-20 45 39)"'),
        path("M8 8L56 56", stroke="#ICON", sw=6, extra=ROUND)],
    "icon_help": lambda: [
        ring_path(32, 32, 28, 23, fill="#ICON"),
        path("M23 25C23 19 27 15 32.5 15C38 15 42 19 42 24C42 31 33 31 33 38",
             stroke="#ICON", sw=6, extra=ROUND),
        circle(33, 47, 4, fill="#ICON")],
    "icon_gift": lambda: [
        path(rrect_d(9, 24, 46, 11, 3), fill="#ICON"),
        path(rrect_d(12, 37, 40, 20, 3), fill="#ICON"),
        rect(29, 24, 6, 33, fill="#000", opacity=0.35),
        path("M32 23C26 13 16 12 16 19C16 24 25 24 32 23C39 24 48 24 48 19C48 12 38 13 32 23Z",
             stroke="#ICON", sw=4.5, extra=ROUND)],
    "icon_wheel": lambda: [
        ring_path(32, 35, 25, 20, fill="#ICON"),
        *[path(f"M32 35L{pts(*polar(32, 35, 20, a))}", stroke="#ICON", sw=3.5, extra=ROUND)
          for a in range(0, 360, 45)],
        *[path(arc_band_d(32, 35, 20, 0.1, a, a + 45), fill="#ICON", opacity=0.55)
          for a in range(0, 360, 90)],
        circle(32, 35, 5, fill="#ICON"),
        path("M26 4H38L32 14Z", fill="#ICON", stroke="#ICON", sw=3, extra=ROUND)],
    "icon_video": lambda: [
        path(rrect_d(6, 16, 38, 32, 7), fill="#ICON"),
        path("M47 28L58 20V44L47 36Z", fill="#ICON", stroke="#ICON", sw=3, extra=ROUND),
        path("M20 24L32 32L20 40Z", fill="#000", opacity=0.45)],
    "icon_exit": lambda: [
        path("M28 10H14C11 10 10 11 10 14V50C10 53 11 54 14 54H28", stroke="#ICON", sw=5.5,
             extra=ROUND),
        path("M26 32H54M43 20L55 32L43 44", stroke="#ICON", sw=6, extra=ROUND)],
    "icon_back": lambda: [path("M54 32H14M30 14L12 32L30 50", stroke="#ICON", sw=7, extra=ROUND)],
    "icon_chart": lambda: [
        path(rrect_d(10, 36, 10, 18, 2), fill="#ICON"),
        path(rrect_d(27, 26, 10, 28, 2), fill="#ICON"),
        path(rrect_d(44, 16, 10, 38, 2), fill="#ICON"),
        path("M8 28L24 16L36 20L54 6", stroke="#ICON", sw=3.5, extra=ROUND),
        path("M6 58H58", stroke="#ICON", sw=3.5, extra=ROUND)],
    "icon_menu": lambda: [path("M12 17H52M12 32H52M12 47H52", stroke="#ICON", sw=7, extra=ROUND)],
    "icon_profile": lambda: [
        circle(32, 22, 12, fill="#ICON"),
        path("M10 56C10 42 20 36 32 36C44 36 54 42 54 56Z", fill="#ICON", stroke="#ICON", sw=3,
             extra=ROUND)],
    "icon_close": lambda: [path("M16 16L48 48M48 16L16 48", stroke="#ICON", sw=8, extra=ROUND)],
    "icon_mission": lambda: [
        path(rrect_d(12, 10, 40, 48, 6), stroke="#ICON", sw=5, extra=ROUND),
        path(rrect_d(22, 5, 20, 11, 4), fill="#ICON"),
        path("M20 30L27 37L40 23", stroke="#ICON", sw=5, extra=ROUND),
        path("M21 47H43", stroke="#ICON", sw=5, extra=ROUND)],
    "icon_clock": lambda: [
        ring_path(32, 34, 26, 20.5, fill="#ICON"),
        path("M32 20V34L42 40", stroke="#ICON", sw=5, extra=ROUND),
        path("M22 6H42", stroke="#ICON", sw=5, extra=ROUND),
        path("M32 6V11", stroke="#ICON", sw=5, extra=ROUND)],
}

for _name, _draw in ICONS.items():
    IMAGES[_name] = ("GUI", lambda d=_draw: icon(d))


# ---------------------------------------------------------------- buttons and bars

@image("GUI", "btn_round")
def btn_round():
    s = Svg(96, 96)
    s.add(circle(48, 51, 45, fill="#000", opacity=0.4))
    s.add(circle(48, 48, 45, fill=s.linear(GOLD)))
    s.add(circle(48, 48, 41, fill="#062826"))
    s.add(circle(48, 48, 39.5, fill=s.radial([(0, "#3fc1b2"), (0.6, "#0f6f67"), (1, "#063b37")], 45, 35, 70)))
    s.add(ellipse(48, 30, 28, 17, fill=s.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0.03)])))
    return s


@image("GUI", "bar_bg")
def bar_bg():
    s = Svg(400, 28)
    s.add(path(pill_d(0, 0, 400, 28), fill="#000000", opacity=0.6))
    s.add(path(pill_d(1, 1, 398, 26), stroke="#ffffff", sw=1.2, opacity=0.18))
    s.add(path(pill_d(3, 2, 394, 8), fill="#000", opacity=0.35))
    return s


@image("GUI", "bar_fill")
def bar_fill():
    s = Svg(400, 28)
    s.add(path(pill_d(3, 3, 394, 22), fill=s.linear([(0, "#ffffff"), (0.5, "#f2f2f2"), (1, "#bdbdbd")])))
    s.add(path(pill_d(9, 5, 382, 7), fill="#ffffff", opacity=0.7))
    return s


def tier_tab_art(on):
    s = Svg(200, 64)
    s.add(path(rrect_d(2, 5, 196, 58, 18), fill="#000", opacity=0.4))
    if on:
        s.add(path(rrect_d(2, 2, 196, 58, 18), fill="#5c3303"))
        s.add(path(rrect_d(4, 3.5, 192, 54, 16), fill=s.linear([(0, "#fff2b0"), (0.45, "#f4be3a"), (1, "#b06c0a")])))
        s.add(path(rrect_d(10, 6, 180, 22, 11), fill=s.linear([(0, "#ffffff", 0.65), (1, "#ffffff", 0.05)])))
    else:
        s.add(path(rrect_d(2, 2, 196, 58, 18), fill=s.linear(GOLD)))
        s.add(path(rrect_d(4.5, 4.5, 191, 53, 15.5), fill=s.linear([(0, "#1c4a4a"), (1, "#0a2224")])))
        s.add(path(rrect_d(10, 7, 180, 18, 9), fill="#ffffff", opacity=0.07))
    return s


IMAGES["tier_tab"] = ("GUI", lambda: tier_tab_art(False))
IMAGES["tier_tab_on"] = ("GUI", lambda: tier_tab_art(True))


# ---------------------------------------------------------------- rings, clock, coin

def glow_ring(s, cx, cy, r, core):
    """A bright ring with a soft halo, from stacked strokes of falling opacity."""
    for width, op, colour in ((16, 0.1, "#ffc83a"), (11, 0.18, "#ffcf4a"), (7, 0.35, "#ffd95e"),
                              (4, 0.8, "#ffe68a"), (core, 1, "#fff8d6")):
        s.add(circle(cx, cy, r, stroke=colour, sw=width, opacity=op))


@image("GUI", "chip_ring")
def chip_ring():
    s = Svg(112, 112)
    glow_ring(s, 56, 56, 48, 1.8)
    return s


@image("GUI", "clock_ring")
def clock_ring():
    s = Svg(120, 120)
    s.add(ring_path(60, 60, 50, 41, fill="#ffffff"))
    return s


@image("GUI", "clock_bg")
def clock_bg():
    s = Svg(120, 120)
    s.add(circle(60, 63, 58, fill="#000", opacity=0.4))
    s.add(circle(60, 60, 58, fill=s.linear(GOLD)))
    s.add(circle(60, 60, 54, fill=s.radial([(0, "#1f3b3d"), (0.7, "#0b1a1b"), (1, "#040a0b")], 50, 40, 60)))
    s.add(ring_path(60, 60, 51, 40, fill="#000", opacity=0.55))
    s.add(circle(60, 60, 39.5, stroke="#ffffff", sw=1, opacity=0.12))
    s.add(ellipse(60, 30, 32, 18, fill=s.linear([(0, "#ffffff", 0.2), (1, "#ffffff", 0)])))
    return s


def draw_coin(s, cx, cy, r):
    s.add(circle(cx, cy + r * 0.08, r, fill="#6b3f05"))
    s.add(circle(cx, cy, r, fill=s.linear([(0, "#ffe88a"), (0.5, "#e6a623"), (1, "#9a5e0a")])))
    s.add(circle(cx, cy, r * 0.8, fill=s.radial([(0, "#fff3b0"), (0.6, "#f6c640"), (1, "#c8861a")], 40, 35, 65)))
    s.add(circle(cx, cy, r * 0.8, stroke="#8a5208", sw=r * 0.05, opacity=0.7))
    s.add(path(star_d(cx, cy + r * 0.04, r * 0.5, r * 0.22), fill="#9a5e0a", opacity=0.7))
    s.add(path(star_d(cx, cy, r * 0.5, r * 0.22), fill=s.linear([(0, "#fff8d0"), (1, "#f0b43a")])))
    s.add(path(arc_band_d(cx, cy, r * 0.93, r * 0.84, 200, 290), fill="#ffffff", opacity=0.6))


@image("GUI", "coin")
def coin():
    s = Svg(64, 64)
    s.add(ellipse(32, 35, 29, 28, fill="#000", opacity=0.3))
    draw_coin(s, 32, 31, 28)
    return s


@image("GUI", "avatar_frame")
def avatar_frame():
    s = Svg(136, 136)
    s.add(ring_path(68, 70, 68, 62, fill="#000", opacity=0.4))
    s.add(ring_path(68, 68, 68, 61, fill=s.linear(GOLD)))
    s.add(circle(68, 68, 64.5, stroke="#fff6c8", sw=1, opacity=0.6))
    s.add(circle(68, 68, 61.5, stroke="#4a2a04", sw=1.2, opacity=0.8))
    for a in (0, 90, 180, 270):
        x, y = polar(68, 68, 64.5, a - 90)
        s.add(path(star_d(x, y, 4.5, 1.6, 4, -90), fill="#fffbe6"))
    return s


# ---------------------------------------------------------------- panels and frames

def panel_art(body_opacity):
    s = Svg(400, 300)
    s.add(path(rrect_d(0, 0, 400, 300, 22), fill="#04100f", opacity=body_opacity))
    s.add(path(rrect_d(1, 1, 398, 298, 21), stroke="#ffffff", sw=1.5, opacity=0.16))
    s.add(path(rrect_d(6, 4, 388, 60, 18), fill=s.linear([(0, "#ffffff", 0.08), (1, "#ffffff", 0)])))
    return s


@image("GUI", "panel")
def panel():
    return panel_art(0.78)


@image("GUI", "panel_solid")
def panel_solid():
    """The panel with a body that hides what lies under it, for a menu over the table."""
    return panel_art(1)


@image("GUI", "notice")
def notice():
    s = Svg(260, 72)
    d = rrect_d(2, 2, 256, 54, 27)
    tail = "M118 55L130 70L142 55Z"
    s.add(path(d, fill="#000", opacity=0.3, extra=' transform="translate(0 3)"'))
    s.add(path(tail, fill="#e7b543"))
    s.add(path(d, fill=s.linear(GOLD)))
    s.add(path(rrect_d(5, 5, 250, 48, 24), fill=s.linear([(0, "#2b1a08"), (1, "#0d0804")])))
    s.add(path("M121 52L130 63L139 52Z", fill="#0d0804"))
    s.add(path(rrect_d(12, 8, 236, 16, 8), fill="#ffffff", opacity=0.1))
    return s


@image("GUI", "seat")
def seat():
    s = Svg(140, 180)
    s.add(path(rrect_d(0, 3, 140, 177, 18), fill="#000", opacity=0.35))
    s.add(path(rrect_d(0, 0, 140, 177, 18), fill=s.linear(GOLD_SOFT)))
    s.add(path(rrect_d(2, 2, 136, 173, 16), fill=s.linear([(0, "#163c3d"), (0.55, "#0a2021"), (1, "#061414")])))
    s.add(path(rrect_d(8, 126, 124, 43, 12), fill="#000", opacity=0.45))
    s.add(path(rrect_d(8, 126, 124, 43, 12), stroke="#e6b54a", sw=1, opacity=0.5))
    s.add(path(rrect_d(6, 5, 128, 40, 14), fill=s.linear([(0, "#ffffff", 0.12), (1, "#ffffff", 0)])))
    return s


def corner_flourish(x, y, sx, sy):
    """A small gold curl for frame corners; sx, sy mirror it into each corner."""
    d = (f"M{pts(x, y + sy * 34)}C{pts(x, y + sy * 12, x + sx * 12, y, x + sx * 34, y)}"
         f"M{pts(x + sx * 8, y + sy * 8)}L{pts(x + sx * 16, y + sy * 16)}")
    return d


@image("GUI", "popup")
def popup():
    w, h = 760, 520
    s = Svg(w, h)
    top = 30
    outer = rrect_d(4, top, w - 8, h - top - 6, 28)
    body = rrect_d(9, top + 5, w - 18, h - top - 16, 24)
    inner = rrect_d(22, top + 52, w - 44, h - top - 82, 16)
    s.add(path(rrect_d(6, top + 8, w - 12, h - top - 8, 28) + body, fill="#000", opacity=0.45, extra=' fill-rule="evenodd"'))
    s.add(path(outer + body, fill=s.linear(GOLD, 0, top, 0, h, user=True), extra=' fill-rule="evenodd"'))
    s.add(path(body + inner, fill=s.linear([(0, "#14403f"), (0.4, "#0b2627"), (1, "#051112")], 0, top, 0, h,
                                           user=True), extra=' fill-rule="evenodd"'))
    s.add(path(inner, fill=s.linear([(0, "#0d3231"), (0.4, "#081d1e"), (1, "#040d0e")], 0, top, 0, h, user=True)))
    s.add(path(inner, stroke="#e8bb52", sw=1.5, opacity=0.45))
    gold = s.linear(GOLD_SOFT)
    for sx, sy, x, y in ((1, 1, 30, top + 60), (-1, 1, w - 30, top + 60),
                         (1, -1, 30, h - 38), (-1, -1, w - 30, h - 38)):
        s.add(path(corner_flourish(x, y, sx, sy), stroke=gold, sw=3, extra=ROUND))
    # Title band: a red ribbon with folded tails riding on the top edge.
    bx, bw, by, bh = 170, 420, 4, 64
    for side in (-1, 1):
        x0 = bx if side < 0 else bx + bw
        tail = [(x0 - side * 10, by + 14), (x0 + side * 46, by + 14), (x0 + side * 32, by + 38),
                (x0 + side * 46, by + 62), (x0 - side * 10, by + 62)]
        s.add(poly(tail, fill="#6d0a0d"))
        s.add(poly(tail, stroke="#e2ae45", sw=2))
    s.add(path(rrect_d(bx, by, bw, bh, 14), fill=s.linear(GOLD)))
    s.add(path(rrect_d(bx + 4, by + 4, bw - 8, bh - 8, 11), fill=s.linear(RED)))
    s.add(path(rrect_d(bx + 10, by + 7, bw - 20, 20, 9), fill=s.linear([(0, "#ffffff", 0.45), (1, "#ffffff", 0.02)])))
    s.add(path(rrect_d(bx + 10, by + 10, bw - 20, bh - 20, 8), stroke="#ffd76a", sw=1, opacity=0.6))
    return s


@image("GUI", "board")
def board():
    w, h = 1000, 420
    s = Svg(w, h)
    # Each layer is a ring around the next, so no large area is painted twice.
    outer, wood, gold, cloth = (rrect_d(0, 0, w, h - 6, 34), rrect_d(5, 5, w - 10, h - 16, 30),
                                rrect_d(16, 16, w - 32, h - 38, 22), rrect_d(19, 19, w - 38, h - 44, 20))
    s.add(path(rrect_d(4, 10, w - 8, h - 10, 34) + wood, fill="#000", opacity=0.45, extra=' fill-rule="evenodd"'))
    s.add(path(outer + wood, fill=s.linear(GOLD, 0, 0, 0, h, user=True), extra=' fill-rule="evenodd"'))
    s.add(path(wood + gold, fill=s.linear([(0, "#3b1d0c"), (1, "#1a0b04")]), extra=' fill-rule="evenodd"'))
    s.add(path(gold + cloth, fill=s.linear(GOLD_SOFT), extra=' fill-rule="evenodd"'))
    s.add(path(cloth, fill=s.glow([(0, "#0f5a53"), (0.7, "#083a36"), (1, "#042422")], w / 2, 150, 560, 300)))
    s.add(path(rrect_d(19, 19, w - 38, 40, 20), fill="#ffffff", opacity=0.05))
    # Studs on the wooden rail.
    for x in range(80, w - 40, 140):
        for y in (10.5, h - 16.5):
            s.add(circle(x, y, 3, fill="#f7d670"))
    return s


@image("GUI", "door")
def door():
    w, h = 120, 96
    s = Svg(w, h)
    s.add(path(rrect_d(1, 3, w - 2, h - 3, 12), fill="#000", opacity=0.35))
    s.add(path(rrect_d(0, 0, w, h - 3, 12), fill="#b9bec4"))
    s.add(path(rrect_d(2, 2, w - 4, h - 7, 10), fill=s.linear([(0, "#ffffff"), (0.6, "#eef0f2"), (1, "#d3d7dc")])))
    s.add(path(rrect_d(7, 7, w - 14, h - 17, 7), stroke="#ffffff", sw=1.5, opacity=0.9))
    s.add(path(rrect_d(7, 8, w - 14, h - 17, 7), stroke="#9aa1a8", sw=1, opacity=0.5))
    return s


@image("GUI", "door_glow")
def door_glow():
    w, h = 140, 116
    s = Svg(w, h)
    for width, op, colour in ((18, 0.08, "#ffb300"), (13, 0.14, "#ffc21f"), (9, 0.25, "#ffd23f"),
                              (5.5, 0.5, "#ffe070"), (3, 1, "#fff4c2")):
        s.add(path(rrect_d(10, 10, w - 20, h - 23, 13), stroke=colour, sw=width, opacity=op))
    return s


def big_door(stops, inner_line, accent):
    w, h = 260, 200
    s = Svg(w, h)
    s.add(path(rrect_d(2, 6, w - 4, h - 6, 22), fill="#000", opacity=0.4))
    s.add(path(rrect_d(0, 0, w, h - 4, 22), fill=s.linear(GOLD)))
    s.add(path(rrect_d(4, 4, w - 8, h - 12, 19), fill=s.glow(stops, w / 2, 70, 170, 130)))
    s.add(path(rrect_d(14, 14, w - 28, h - 32, 12), stroke=inner_line, sw=2, opacity=0.8))
    s.add(path(rrect_d(18, 18, w - 36, h - 40, 9), stroke=inner_line, sw=1, opacity=0.45))
    for x, y in ((14, 14), (w - 14, 14), (14, h - 18), (w - 14, h - 18)):
        s.add(path(f"M{pts(x, y - 7)}L{pts(x + 7, y)}L{pts(x, y + 7)}L{pts(x - 7, y)}Z", fill=accent))
    s.add(path(rrect_d(8, 7, w - 16, 80, 16),
               fill=s.linear([(0, "#ffffff", 0.4), (0.5, "#ffffff", 0.12), (1, "#ffffff", 0)])))
    return s


IMAGES["door_big"] = ("GUI", lambda: big_door(
    [(0, "#ff5a4a"), (0.55, "#c3141b"), (1, "#5e0508")], "#ffd36a", "#ffe08a"))
IMAGES["door_small"] = ("GUI", lambda: big_door(
    [(0, "#ffffff"), (0.6, "#f6ecd6"), (1, "#cdb88a")], "#c79a3a", "#d9a640"))


# ---------------------------------------------------------------- bowl, plate, dealer

def draw_bowl(s, transform=None):
    """The dealer's lacquered lid, 200 units square, seen from above."""
    if transform:
        s.open_group(transform)
    c = 100
    s.add(ellipse(c + 4, c + 8, 92, 90, fill="#000", opacity=0.35))
    s.add(circle(c, c, 94, fill=s.linear(GOLD)))
    s.add(circle(c, c, 88, fill="#3a0406"))
    s.add(circle(c, c, 86, fill=s.radial([(0, "#ffb09a"), (0.16, "#f2483c"), (0.5, "#b8121a"), (0.85, "#5c040a"),
                                          (1, "#2a0104")], 36, 30, 80)))
    s.add(circle(c, c, 64, stroke=s.linear(GOLD_SOFT), sw=3))
    s.add(circle(c, c, 70, stroke="#ffd36a", sw=1, opacity=0.5, extra=' stroke-dasharray="2 5"'))
    petal = s.linear([(0, "#fff0a8"), (1, "#c7881c")])
    for k in range(8):
        a = k * 45 - 90
        x0, y0 = polar(c, c, 66, a)
        x1, y1 = polar(c, c, 82, a)
        l1 = polar(c, c, 76, a - 9)
        r1 = polar(c, c, 76, a + 9)
        s.add(path(f"M{pts(x0, y0)}Q{pts(*l1)} {pts(x1, y1)}Q{pts(*r1)} {pts(x0, y0)}Z", fill=petal))
        s.add(circle(*polar(c, c, 74, a + 22.5), 2.2, fill="#ffd36a"))
    s.add(circle(c, c + 3, 30, fill="#000", opacity=0.35))
    s.add(circle(c, c, 30, fill=s.linear(GOLD)))
    s.add(circle(c, c, 23, fill=s.radial([(0, "#fff6c8"), (0.5, "#f0bd45"), (1, "#9c6210")], 40, 35, 65)))
    s.add(circle(c, c, 10, fill=s.radial([(0, "#ff8a70"), (0.6, "#c0141a"), (1, "#5a0508")], 40, 35, 65)))
    s.add(circle(c - 3, c - 3.5, 3, fill="#ffffff", opacity=0.7))
    s.add(ellipse(64, 58, 30, 15, fill=s.glow([(0, "#ffffff", 0.7), (1, "#ffffff", 0)], 64, 58, 30, 15),
                  extra=' transform="rotate(-42 64 58)"'))
    s.add(circle(c, c, 83, stroke=s.linear([(0, "#ffffff", 0.5), (0.4, "#ffffff", 0), (0.6, "#000", 0),
                                            (1, "#000", 0.4)], 0, 0, 100, 100), sw=5))
    if transform:
        s.close_group()


@image("GUI", "bowl")
def bowl():
    s = Svg(200, 200)
    draw_bowl(s)
    return s


def draw_plate(s, cx, cy, r):
    k = r / 106
    s.add(ellipse(cx + 3 * k, cy + 7 * k, r, r * 0.97, fill="#000", opacity=0.35))
    s.add(circle(cx, cy, r, fill=s.linear(GOLD)))
    s.add(circle(cx, cy, r - 4 * k, fill=s.radial([(0, "#ffffff"), (0.75, "#f3efe6"), (1, "#d2cab8")], 45, 40, 60)))
    s.add(circle(cx, cy, r - 14 * k, stroke="#1f4fa0", sw=5 * k, opacity=0.9,
                 extra=f' stroke-dasharray="{n(6 * k)} {n(4 * k)}"'))
    s.add(circle(cx, cy, r - 20 * k, stroke="#1f4fa0", sw=1.5 * k, opacity=0.8))
    s.add(circle(cx, cy, r - 9 * k, stroke="#1f4fa0", sw=1.5 * k, opacity=0.8))
    s.add(circle(cx, cy, r - 36 * k, fill=s.radial([(0, "#ffffff"), (0.8, "#f1ece2"), (1, "#cfc6b2")], 55, 60, 55)))
    # The well's edge: in shadow where the light comes from, catching it on the far side.
    s.add(circle(cx, cy, r - 37.5 * k, stroke=s.linear([(0, "#8f8570", 0.7), (0.5, "#b8ae98", 0.2),
                                                         (1, "#ffffff", 1)], 30, 0, 70, 100), sw=3.5 * k))
    s.add(circle(cx, cy, r - 6 * k, stroke=s.linear([(0, "#ffffff", 0.95), (0.45, "#ffffff", 0),
                                                     (1, "#ffffff", 0)], 0, 0, 100, 100), sw=3 * k))


@image("GUI", "plate")
def plate():
    s = Svg(220, 220)
    draw_plate(s, 110, 108, 106)
    return s


@image("GUI", "dealer")
def dealer():
    w, h = 400, 220
    s = Svg(w, h)
    cx, cy = 200, 108
    s.add(ellipse(cx, cy + 6, 196, 104, fill="#000", opacity=0.35))
    s.add(ellipse(cx, cy, 196, 104, fill=s.linear(GOLD)))
    s.add(ellipse(cx, cy, 190, 98, fill=s.radial([(0, "#8a1a20"), (0.7, "#5a0b10"), (1, "#2c0407")], 50, 40, 60)))
    s.add(ellipse(cx, cy, 176, 86, stroke="#f0c454", sw=2, opacity=0.7, extra=' stroke-dasharray="10 6"'))
    s.add(ellipse(cx, cy, 168, 80, stroke="#f0c454", sw=1, opacity=0.4))
    for sx in (-1, 1):
        x = cx + sx * 172
        s.add(path(f"M{pts(x, cy - 10)}L{pts(x + sx * 8, cy)}L{pts(x, cy + 10)}L{pts(x - sx * 8, cy)}Z",
                   fill="#ffe08a"))
    s.add(ellipse(cx, cy - 55, 120, 30, fill="#ffffff", opacity=0.06))
    return s


# ---------------------------------------------------------------- tiles, felt, lobby

@image("GUI", "tile")
def tile():
    w, h = 260, 180
    s = Svg(w, h)
    s.add(path(rrect_d(2, 6, w - 4, h - 6, 20), fill="#000", opacity=0.4))
    s.add(path(rrect_d(0, 0, w, h - 4, 20), fill=s.linear(GOLD)))
    s.add(path(rrect_d(3, 3, w - 6, h - 10, 17), fill=s.linear([(0, "#1a3f52"), (1, "#081821")])))
    cx, cy = w / 2, 66
    s.add(ellipse(cx, cy + 5, 104, 50, fill="#000", opacity=0.4))
    s.add(ellipse(cx, cy, 104, 50, fill=s.linear([(0, "#7a4a22"), (1, "#2e1606")])))
    s.add(ellipse(cx, cy, 98, 45, fill=s.linear(GOLD_SOFT)))
    s.add(ellipse(cx, cy, 95, 42, fill=s.radial([(0, "#1c8a7c"), (0.7, "#0b5149"), (1, "#063430")], 50, 40, 60)))
    s.add(ellipse(cx, cy, 70, 28, stroke="#f0c454", sw=1.2, opacity=0.45))
    for i, dx in enumerate((-22, 0, 22)):
        draw_die(s, (5, 3, 6)[i], f"translate({n(cx + dx - 9)} {n(cy - 9 + (4 if i == 1 else 0))}) scale(.28)")
    s.add(path(rrect_d(10, 124, w - 20, 38, 12), fill="#000", opacity=0.45))
    s.add(path(rrect_d(8, 6, w - 16, 40, 14), fill=s.linear([(0, "#ffffff", 0.15), (1, "#ffffff", 0)])))
    return s


@image("GUI", "felt")
def felt():
    w, h = 1280, 720
    s = Svg(w, h)
    # One gradient carries both the lamp's pool of light and the dark edges, so the cloth costs a
    # single fill to rasterise.
    s.add(rect(0, 0, w, h, fill=s.radial([(0, "#1d8a7b"), (0.3, "#126a60"), (0.55, "#0b4a44"), (0.78, "#062b28"),
                                         (1, "#010807")], 640, 300, 830, user=True,
                                        transform="translate(640 300) scale(1 .7) translate(-640 -300)")))
    s.add(ellipse(640, 350, 590, 300, stroke="#f0c454", sw=3, opacity=0.22))
    s.add(ellipse(640, 350, 574, 288, stroke="#f0c454", sw=1.2, opacity=0.16))
    return s


def drape(s, side):
    """A red velvet curtain gathered at the side of the stage; side -1 is left, 1 is right."""
    w = 1280
    folds = []
    for k in range(9):
        folds += [(k / 8 - 0.06 if k else 0, "#7a0c18"), (k / 8, "#3a0308")] if k else [(0, "#3a0308")]
        if k < 8:
            folds.append((k / 8 + 0.07, "#b3202c"))
    stops = sorted(set(folds))
    if side < 0:
        d = "M0 0H230C200 110 150 260 176 430C130 452 60 462 0 452Z"
        fill = s.linear(stops, 0, 0, 230, 0, user=True)
        band = "M0 388Q96 408 186 392L188 408Q96 426 0 404Z"
        tassel = (176, 404)
    else:
        d = "M1280 0H1050C1080 110 1130 260 1104 430C1150 452 1220 462 1280 452Z"
        fill = s.linear(stops, w - 230, 0, w, 0, user=True)
        band = "M1280 388Q1184 408 1094 392L1092 408Q1184 426 1280 404Z"
        tassel = (1104, 404)
    s.add(path(d, fill="#000", opacity=0.35, extra=f' transform="translate({n(side * -8)} 6)"'))
    s.add(path(d, fill=fill))
    s.add(path(d, stroke="#f0c454", sw=2, opacity=0.35))
    s.add(path(band, fill=s.linear(GOLD)))
    tx, ty = tassel
    s.add(circle(tx, ty, 7, fill=s.linear(GOLD)))
    s.add(path(f"M{pts(tx - 5, ty + 6)}L{pts(tx - 8, ty + 34)}H{n(tx + 8)}L{pts(tx + 5, ty + 6)}Z",
               fill=s.linear(GOLD_SOFT)))


@image("GUI", "lobby_bg")
def lobby_bg():
    w, h = 1280, 720
    s = Svg(w, h)
    s.add(rect(0, 0, w, h, fill=s.linear([(0, "#0c041e"), (0.6, "#2b0e3e"), (0.66, "#1a0826"), (1, "#07030d")])))
    s.add(ellipse(640, 330, 620, 300, fill=s.glow([(0, "#b0307a", 0.35), (0.6, "#6a1a6a", 0.15), (1, "#000", 0)],
                                                  640, 330, 620, 300)))
    # Art-deco sunburst behind the stage.
    rays = []
    for k in range(0, 36, 2):
        a0, a1 = 180 + k * 5, 180 + (k + 1) * 5
        p0, p1 = polar(640, 470, 900, a0), polar(640, 470, 900, a1)
        rays.append(f"M640 470L{pts(*p0)}L{pts(*p1)}Z")
    s.add(path("".join(rays), fill="#ffd36a", opacity=0.045))
    # Light beams from the ceiling.
    beam = s.linear([(0, "#ffe6a8", 0.16), (0.7, "#ffe6a8", 0.04), (1, "#ffe6a8", 0)])
    for x, spread in ((330, 120), (560, 90), (720, 90), (950, 120)):
        s.add(poly([(x - 10, 0), (x + 10, 0), (x + spread, 480), (x - spread, 480)], fill=beam))
    # Distant lights, out of focus.
    bokeh = {
        "gold": s.radial([(0, "#ffd36a", 0.5), (0.6, "#ffb830", 0.2), (1, "#ffb830", 0)]),
        "red": s.radial([(0, "#ff5577", 0.4), (0.6, "#e0204a", 0.16), (1, "#e0204a", 0)]),
        "teal": s.radial([(0, "#5ff0e0", 0.38), (0.6, "#20b0a8", 0.14), (1, "#20b0a8", 0)]),
    }
    spots = [(300, 150, 44, "gold"), (380, 250, 60, "teal"), (560, 130, 34, "gold"), (700, 220, 50, "red"),
             (860, 120, 44, "teal"), (960, 240, 62, "gold"), (470, 340, 38, "gold"), (820, 340, 40, "gold"),
             (640, 90, 26, "teal"), (1000, 360, 30, "red"), (280, 360, 30, "red"), (760, 400, 24, "teal")]
    for x, y, r, kind in spots:
        s.add(circle(x, y, r, fill=bokeh[kind]))
    # A marquee of bulbs on an arch, the casino's front.
    s.add(path("M150 470C150 200 380 86 640 86C900 86 1130 200 1130 470", stroke=s.linear(GOLD_SOFT), sw=5,
               opacity=0.6))
    s.add(path("M176 470C176 226 396 116 640 116C884 116 1104 226 1104 470", stroke="#f0c454", sw=1.5,
               opacity=0.35))
    halo = s.radial([(0, "#fff4c0", 0.8), (0.4, "#ffcc55", 0.35), (1, "#ffcc55", 0)])
    for k in range(25):
        t = k / 24
        x, y = bezier((150, 470), (150, 200), (380, 86), (640, 86), t * 2) if t <= 0.5 else \
            bezier((640, 86), (900, 86), (1130, 200), (1130, 470), t * 2 - 1)
        s.add(circle(x, y, 11, fill=halo))
        s.add(circle(x, y, 3.2, fill="#fff8dc"))
    # Floor: a dark polished surface with a gold line at its edge and perspective seams.
    s.add(rect(0, 470, w, 250, fill=s.linear([(0, "#1c0a22"), (1, "#050208")])))
    seams = "".join(f"M{n(640 + k * 77)} 470L{n(640 + k * 256)} 720" for k in range(-9, 10))
    s.add(path(seams, stroke="#f0c454", sw=1, opacity=0.08))
    s.add(rect(0, 468, w, 3, fill=s.linear(GOLD_SOFT), opacity=0.6))
    s.add(ellipse(640, 484, 560, 30, fill=s.glow([(0, "#ffd36a", 0.18), (1, "#ffd36a", 0)], 640, 484, 560, 30)))
    drape(s, -1)
    drape(s, 1)
    # Valance: swags of velvet along the top with a gold fringe.
    swags = "".join(f"M{n(x)} 0H{n(x + 160)}V22C{pts(x + 130, 70, x + 30, 70, x, 22)}Z" for x in range(0, w, 160))
    s.add(path(swags, fill="#000", opacity=0.35, extra=' transform="translate(0 6)"'))
    s.add(path(swags, fill=s.linear([(0, "#5a0610"), (0.7, "#a11a26"), (1, "#4a040c")], 0, 0, 0, 58, user=True)))
    fringe = "".join(f"M{pts(x + 160, 22)}C{pts(x + 130, 70, x + 30, 70, x, 22)}" for x in range(0, w, 160))
    s.add(path(fringe, stroke=s.linear(GOLD_SOFT), sw=3))
    s.add(rect(0, 0, w, 12, fill=s.linear(GOLD, 0, 0, 0, 12, user=True)))
    return s


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
    y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
    return x, y


# ---------------------------------------------------------------- rewards: gift and lucky wheel

@image("GUI", "btn_reward")
def btn_reward():
    w, h = 250, 76
    s = Svg(w, h)
    s.add(path(pill_d(2, 6, w - 4, h - 6), fill="#000", opacity=0.45))
    s.add(path(pill_d(2, 2, w - 4, h - 6), fill=s.linear(GOLD)))
    s.add(path(pill_d(5, 5, w - 10, h - 12), fill=s.linear([(0, "#6a1d5e"), (0.5, "#3a0c3c"), (1, "#1a0420")])))
    s.add(path(pill_d(14, 8, w - 28, 24), fill=s.linear([(0, "#ffffff", 0.3), (1, "#ffffff", 0.02)])))
    # The icon sits in a gold-edged well at the left end.
    s.add(circle(40, 35, 27, fill=s.linear(GOLD_SOFT)))
    s.add(circle(40, 35, 24, fill=s.radial([(0, "#2a7d74"), (1, "#06302c")], 45, 35, 70)))
    return s


@image("GUI", "badge")
def badge():
    s = Svg(32, 32)
    s.add(circle(16, 17.5, 14.5, fill="#000", opacity=0.35))
    s.add(circle(16, 16, 14.5, fill="#fff2c2"))
    s.add(circle(16, 16, 12.5, fill=s.linear([(0, "#ff6a55"), (0.5, "#e0161c"), (1, "#8e0408")])))
    s.add(path("M16 8.5V17.5", stroke="#ffffff", sw=4, extra=ROUND))
    s.add(circle(16, 23, 2.3, fill="#ffffff"))
    return s


@image("GUI", "gift_glow")
def gift_glow():
    s = Svg(200, 200)
    rays = []
    for k in range(16):
        a = k * 22.5
        p0, p1 = polar(100, 100, 100, a - 4), polar(100, 100, 100, a + 4)
        rays.append(f"M100 100L{pts(*p0)}L{pts(*p1)}Z")
    s.add(path("".join(rays), fill=s.radial([(0, "#fff2b0", 0.55), (0.7, "#ffcf4a", 0.12), (1, "#ffcf4a", 0)],
                                           100, 100, 100, user=True)))
    s.add(circle(100, 100, 70, fill=s.radial([(0, "#fff6c8", 0.8), (0.5, "#ffd36a", 0.3), (1, "#ffb830", 0)])))
    return s


@image("GUI", "gift_box")
def gift_box():
    s = Svg(220, 220)
    red = s.linear([(0, "#ff5a4a"), (0.5, "#c3141b"), (1, "#6a050a")])
    side = s.linear([(0, "#a30e15"), (1, "#4e0306")])
    ribbon = s.linear(GOLD, 0, 0, 100, 0)
    s.add(ellipse(110, 206, 86, 12, fill="#000", opacity=0.35))
    # Box body, its shaded right side and the lid above.
    s.add(path("M32 96H176V200H32Z", fill=red))
    s.add(path("M176 96L196 86V188L176 200Z", fill=side))
    s.add(path("M22 72H186V104H22Z", fill=s.linear([(0, "#ff7a66"), (1, "#b3101a")])))
    s.add(path("M186 72L206 62V94L186 104Z", fill=side))
    s.add(path("M22 72L42 62H206L186 72Z", fill="#ff8b76"))
    # The gold ribbon across, down the front and over the lid.
    s.add(path("M92 96H116V200H92Z", fill=ribbon))
    s.add(path("M90 72H118V104H90Z", fill=ribbon))
    s.add(path("M90 72L110 62H138L118 72Z", fill="#fff0a8"))
    s.add(path("M176 130L196 120V134L176 144Z", fill="#c08a26"))
    s.add(path("M32 130H176V144H32Z", fill=ribbon, opacity=0.9))
    # The bow: two loops and two tails over the lid.
    loop = s.linear([(0, "#fff6c8"), (0.5, "#f0c454"), (1, "#9a6514")])
    s.add(path("M112 64C88 30 50 30 56 52C60 66 90 68 112 64Z", fill=loop, stroke="#7a4c0e", sw=2))
    s.add(path("M112 64C136 28 176 32 168 54C163 68 134 68 112 64Z", fill=loop, stroke="#7a4c0e", sw=2))
    s.add(path("M104 66L86 96L98 94L106 104Z", fill="#c08a26"))
    s.add(path("M120 66L140 94L128 94L118 104Z", fill="#c08a26"))
    s.add(circle(112, 64, 11, fill=s.radial([(0, "#fff6c8"), (1, "#c08a26")], 40, 35, 70), stroke="#7a4c0e", sw=2))
    # Light on the box's front edge, and a few sparkles.
    s.add(path("M36 100H172V110H36Z", fill="#ffffff", opacity=0.14))
    for x, y, r in ((40, 40, 9), (190, 30, 7), (196, 150, 6), (18, 150, 5)):
        s.add(path(star_d(x, y, r, r * 0.3, 4, -90), fill="#fff6c8"))
    return s


@image("GUI", "coin_pile")
def coin_pile():
    s = Svg(120, 90)
    s.add(ellipse(60, 80, 54, 9, fill="#000", opacity=0.35))
    for x, y, r in ((34, 58, 22), (86, 58, 22), (60, 62, 24), (46, 36, 20), (76, 38, 20), (61, 22, 19)):
        draw_coin(s, x, y, r)
    return s


# The wheels' segments go clockwise from the top, segment 0 centred at the top; the screen puts
# its numbers and texts at the same angles (Scenes/Popups/BuildPopupLuckyWheel.cpp). Colours cycle
# so neighbours always differ.
WHEEL_OUTER_SEGMENTS = 12
WHEEL_INNER_SEGMENTS = 8
SEGMENT_COLOURS = [("#e0343c", "#8e0b14"), ("#f3b731", "#a8650a"), ("#2aa89a", "#0b544c"),
                   ("#7b3fc4", "#3b1670")]


def wheel_segments(s, c, r_out, r_in, count, colours):
    step = 360 / count
    for k in range(count):
        light, dark = colours[k % len(colours)]
        a0, a1 = -90 + k * step - step / 2, -90 + k * step + step / 2
        s.add(path(arc_band_d(c, c, r_out, r_in, a0, a1),
                   fill=s.radial([(0, light), (0.65, light), (1, dark)], c, c, r_out, user=True)))
    # Gold dividers with a stud at the outer end of each.
    lines = "".join(f"M{pts(*polar(c, c, r_in, -90 + (k + 0.5) * step))}L{pts(*polar(c, c, r_out, -90 + (k + 0.5) * step))}"
                    for k in range(count))
    s.add(path(lines, stroke="#3a1d04", sw=5, opacity=0.6))
    s.add(path(lines, stroke=s.linear(GOLD_SOFT), sw=2.5))
    for k in range(count):
        s.add(circle(*polar(c, c, r_out - 9, -90 + (k + 0.5) * step), 4.5, fill="#fff2b0", stroke="#7a4c0e", sw=1))


@image("GUI", "wheel_outer")
def wheel_outer():
    c = 284
    s = Svg(2 * c, 2 * c)
    wheel_segments(s, c, 284, 168, WHEEL_OUTER_SEGMENTS, SEGMENT_COLOURS)
    # A soft shine over the upper half and a dark inner edge where the inner wheel sits.
    s.add(path(arc_band_d(c, c, 280, 176, 200, 340), fill="#ffffff", opacity=0.08))
    s.add(circle(c, c, 168, stroke="#2a1503", sw=6, opacity=0.8))
    return s


@image("GUI", "wheel_inner")
def wheel_inner():
    c = 166
    s = Svg(2 * c, 2 * c)
    s.add(circle(c, c, 166, fill=s.linear(GOLD)))
    inner_colours = SEGMENT_COLOURS[2:] + SEGMENT_COLOURS[:2]
    wheel_segments(s, c, 160, 62, WHEEL_INNER_SEGMENTS, inner_colours)
    s.add(circle(c, c, 62, fill="#2a1503"))
    s.add(path(arc_band_d(c, c, 156, 70, 200, 340), fill="#ffffff", opacity=0.08))
    return s


@image("GUI", "wheel_rim")
def wheel_rim():
    c = 310
    s = Svg(2 * c, 2 * c)
    s.add(ring_path(c, c + 6, 310, 280, fill="#000", opacity=0.45))
    s.add(ring_path(c, c, 310, 280, fill=s.linear(GOLD, 0, 0, 0, 2 * c, user=True)))
    s.add(circle(c, c, 306, stroke="#fff6c8", sw=1.5, opacity=0.7))
    s.add(circle(c, c, 281, stroke="#4a2a04", sw=2.5))
    # Sockets for the bulbs that chase round the rim.
    for k in range(24):
        x, y = polar(c, c, 295, -90 + k * 15)
        s.add(circle(x, y, 8.5, fill="#4a2a04"))
        s.add(circle(x, y, 6.5, fill="#1a0d02"))
    return s


@image("GUI", "wheel_hub")
def wheel_hub():
    s = Svg(120, 120)
    s.add(circle(60, 64, 58, fill="#000", opacity=0.4))
    s.add(circle(60, 60, 58, fill=s.linear(GOLD)))
    s.add(circle(60, 60, 51, fill="#5c0307"))
    s.add(circle(60, 60, 49, fill=s.radial([(0, "#ff8a70"), (0.45, "#d8141c"), (1, "#6a0308")], 45, 35, 70)))
    s.add(ellipse(60, 38, 34, 18, fill=s.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0.03)])))
    for k in range(8):
        s.add(circle(*polar(60, 60, 54.5, k * 45), 2.2, fill="#fff6c8"))
    return s


@image("GUI", "needle")
def needle():
    # Drawn lying along +x: the pivot ring at (16, 16), the point at (98, 16).
    s = Svg(100, 32)
    blade = "M16 5L98 16L16 27Z"
    s.add(path(blade, fill="#000", opacity=0.35, extra=' transform="translate(1 3)"'))
    s.add(path(blade, fill=s.linear([(0, "#fff6c8"), (0.5, "#f0c454"), (1, "#9a6514")])))
    s.add(path("M16 16L98 16", stroke="#c3141b", sw=2.5))
    s.add(circle(16, 16, 14, fill=s.linear(GOLD)))
    s.add(circle(16, 16, 8, fill=s.radial([(0, "#ff8a70"), (1, "#8e0b14")], 40, 35, 70)))
    return s


@image("GUI", "bulb")
def bulb():
    s = Svg(32, 32)
    s.add(circle(16, 16, 16, fill=s.radial([(0, "#ffffff", 0.9), (0.35, "#ffffff", 0.6), (1, "#ffffff", 0)])))
    s.add(circle(16, 16, 6, fill="#ffffff"))
    return s


# ---------------------------------------------------------------- logo and app icon

def logo_layers(s, sw):
    """Shadow, gold edge, dark keyline: the stack every logo stroke is drawn with, body last."""
    return [("#1a0303", sw * 0.75, 9, 0.85), (s.linear(GOLD, 0, -60, 0, 110, user=True), sw * 0.5, 0, 1),
            ("#3a0a05", sw * 0.17, 0, 1)]


def logo_strokes(s, d, x0, y0, k, sw, body):
    for colour, extra, dy, op in logo_layers(s, sw) + [(body, 0, 0, 1)]:
        s.add(f'<g transform="translate({n(x0)} {n(y0 + dy * k)}) scale({n(k)})">'
              f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(sw + extra)}"'
              f'{ROUND}' + (f' opacity="{n(op)}"' if op != 1 else "") + "/></g>")


# Vietnamese tone marks over the capitals, in glyph units relative to the letter's start.
GRAVE = "M18 -44L38 -17"
HOOK = "M-9 -38C-7 -48 12 -49 12 -38C12 -31 2 -31 2 -23"


def logo_word(s, word, marks, x, y, height, body, sw=24, spacing=10):
    k = height / 100
    x0 = x - text_width(word, sw, spacing) * k / 2
    y0 = y - height / 2
    d = text_d(word, sw, spacing)
    mark_d = "".join(translate_d(m, glyph_x(word, i, sw, spacing), 0) for i, m in marks)
    logo_strokes(s, mark_d, x0, y0, k, 15, body)
    logo_strokes(s, d, x0, y0, k, sw, body)


@image("GUI", "logo")
def logo():
    w, h = 600, 200
    s = Svg(w, h)
    # A dark gold-edged plaque behind the words keeps them readable on any background.
    s.add(path(pill_d(20, 78, 560, 110), fill="#000", opacity=0.45, extra=' transform="translate(0 6)"'))
    s.add(path(pill_d(20, 78, 560, 110), fill=s.linear(GOLD)))
    s.add(path(pill_d(25, 83, 550, 100), fill=s.linear([(0, "#3a0f0f"), (1, "#0c0303")])))
    s.add(path(pill_d(40, 86, 520, 30), fill=s.linear([(0, "#ffffff", 0.14), (1, "#ffffff", 0)])))
    for x in (44, 556):
        s.add(path(star_d(x, 133, 9, 3, 4, -90), fill="#ffe9a0"))
    red = s.linear([(0, "#ff9a80"), (0.45, "#e42622"), (1, "#8a0a0c")], 0, 0, 0, 100, user=True)
    cream = s.linear([(0, "#ffffff"), (0.55, "#f8efd8"), (1, "#cdb27a")], 0, 0, 0, 100, user=True)
    logo_word(s, "TAI", [(1, GRAVE)], 162, 130, 92, red)
    logo_word(s, "XIU", [(1, HOOK)], 437, 130, 92, cream)
    draw_die(s, 4, "translate(280 106) rotate(-12 32 32) scale(.62)")
    for x, y, r in ((96, 52, 8), (520, 46, 7), (330, 40, 5), (232, 30, 4)):
        s.add(path(star_d(x, y, r, r * 0.28, 4, -90), fill="#fff6c8"))
    return s


@image("GUI", "app_icon")
def app_icon():
    s = Svg(256, 256)
    s.add(path(rrect_d(0, 0, 256, 256, 56), fill=s.linear(GOLD)))
    s.add(path(rrect_d(6, 6, 244, 244, 50),
               fill=s.radial([(0, "#1c9282"), (0.6, "#0b544c"), (1, "#042824")], 50, 55, 65)))
    draw_plate(s, 128, 168, 74)
    draw_die(s, 6, "translate(74 142) rotate(-14 32 32) scale(.72)")
    draw_die(s, 5, "translate(120 160) rotate(10 32 32) scale(.72)")
    draw_die(s, 1, "translate(106 118) rotate(4 32 32) scale(.66)")
    draw_bowl(s, "translate(146 8) rotate(-25 100 100) scale(.5)")
    s.add(path(rrect_d(14, 10, 228, 80, 40), fill=s.linear([(0, "#ffffff", 0.25), (1, "#ffffff", 0)])))
    return s



# ---------------------------------------------------------------- house adverts

# The promotion art of the publisher's other games, one picture a game, in catalogue order:
# 480×270 (16:9), for the house advert's art panel and, small, the house banner.
PROMO_W, PROMO_H = 480, 270
HEART = "M0 -6C-4 -14 -16 -12 -16 -2C-16 8 -4 14 0 20C4 14 16 8 16 -2C16 -12 4 -14 0 -6Z"
SPADE = "M0 -20C-6 -10 -18 -4 -16 6C-14 14 -5 15 -2 9L-6 20H6L2 9C5 15 14 14 16 6C18 -4 6 -10 0 -20Z"


def promo_back(s, inner, outer, rays="#ffffff"):
    s.add(rect(0, 0, PROMO_W, PROMO_H, fill=s.radial([(0, inner), (1, outer)], 50, 45, 75)))
    cx, cy = PROMO_W / 2, PROMO_H * 0.45
    for k in range(18):
        a0, a1 = k * 20, k * 20 + 9
        p0, p1 = polar(cx, cy, 420, a0), polar(cx, cy, 420, a1)
        s.add(path(f"M{pts(cx, cy)}L{pts(*p0)}L{pts(*p1)}Z", fill=rays, opacity=0.06))
    for x, y, r in ((40, 36, 7), (440, 52, 6), (420, 230, 5), (62, 224, 5), (250, 22, 4)):
        s.add(path(star_d(x, y, r, r * 0.28, 4, -90), fill="#fff6c8", opacity=0.9))


def promo_card(s, x, y, angle, suit, red, scale=1.0):
    s.open_group(f"translate({n(x)} {n(y)}) rotate({n(angle)}) scale({n(scale)})")
    s.add(path(rrect_d(-34, -46, 72, 98, 9), fill="#000", opacity=0.3))
    s.add(path(rrect_d(-36, -50, 72, 98, 9), fill=s.linear(CREAM)))
    s.add(path(rrect_d(-36, -50, 72, 98, 9), stroke="#9a8a66", sw=1.5))
    colour = "#d21f26" if red else "#1b1b22"
    s.add(path(suit, fill=colour, extra=' transform="scale(1.3)"'))
    s.add(path(suit, fill=colour, extra=' transform="translate(-24 -34) scale(.45)"'))
    s.close_group()


def promo_chip(s, cx, cy, r, colour):
    s.add(circle(cx, cy + r * 0.12, r, fill="#000", opacity=0.35))
    s.add(circle(cx, cy, r, fill=colour))
    s.add(circle(cx, cy, r * 0.86, stroke="#ffffff", sw=r * 0.2, opacity=0.9,
                 extra=f' stroke-dasharray="{n(r * 0.5)} {n(r * 0.4)}"'))
    s.add(circle(cx, cy, r * 0.58, fill=colour, stroke="#ffffff", sw=r * 0.06))


def promo_crab(s, cx, cy, k):
    red = s.linear([(0, "#ff8a6a"), (0.5, "#e0301f"), (1, "#8a0d08")])
    for side in (-1, 1):
        for j in range(3):
            x0 = cx + side * 34 * k
            y0 = cy + (j * 12 - 4) * k
            s.add(path(f"M{pts(x0, y0)}L{pts(x0 + side * 30 * k, y0 + 10 * k)}L{pts(x0 + side * 38 * k, y0 + 26 * k)}",
                       stroke="#a0160e", sw=6 * k, extra=ROUND))
        s.add(path(f"M{pts(cx + side * 26 * k, cy - 18 * k)}Q{pts(cx + side * 52 * k, cy - 44 * k)} "
                   f"{pts(cx + side * 50 * k, cy - 66 * k)}", stroke="#a0160e", sw=8 * k, extra=ROUND))
        s.add(ellipse(cx + side * 52 * k, cy - 74 * k, 16 * k, 12 * k, fill=red))
    s.add(ellipse(cx, cy, 46 * k, 32 * k, fill=red))
    for side in (-1, 1):
        s.add(circle(cx + side * 14 * k, cy - 30 * k, 7 * k, fill="#ffffff"))
        s.add(circle(cx + side * 14 * k, cy - 30 * k, 3.5 * k, fill="#111"))
    s.add(ellipse(cx - 12 * k, cy - 12 * k, 18 * k, 8 * k, fill="#ffffff", opacity=0.3))


def promo_lotus(s, cx, cy, k):
    pink = s.linear([(0, "#ffe2f0"), (0.6, "#ff7ab8"), (1, "#b8246c")])
    for angle in (-70, -45, -22, 0, 22, 45, 70):
        s.add(ellipse(cx, cy - 46 * k, 20 * k, 50 * k, fill=pink, stroke="#fff0f6", sw=2 * k,
                      extra=f' transform="rotate({angle} {n(cx)} {n(cy)})"'))
    s.add(ellipse(cx, cy + 6 * k, 70 * k, 16 * k, fill="#2f9a54"))
    draw_coin(s, cx, cy - 18 * k, 20 * k)


def promo_fish(s, cx, cy, k, body, flip=1):
    s.open_group(f"translate({n(cx)} {n(cy)}) scale({n(flip * k)} {n(k)})")
    s.add(path("M30 0L58 -22L52 0L58 22Z", fill=body))
    s.add(ellipse(0, 0, 38, 24, fill=body))
    s.add(path("M-6 -22Q8 -40 22 -20Z", fill=body))
    s.add(ellipse(-8, 6, 22, 9, fill="#ffffff", opacity=0.3))
    s.add(circle(-22, -6, 6, fill="#ffffff"))
    s.add(circle(-23, -6, 3, fill="#111"))
    s.close_group()


def promo_piece(s, cx, cy, r, ink):
    s.add(circle(cx, cy + r * 0.14, r, fill="#000", opacity=0.4))
    s.add(circle(cx, cy, r, fill=s.linear([(0, "#fff1cf"), (1, "#d3a764")])))
    s.add(circle(cx, cy, r * 0.8, stroke=ink, sw=r * 0.08))
    # A bold brush mark where the piece's character is carved.
    s.add(path(f"M{pts(cx - r * 0.4, cy - r * 0.2)}H{n(cx + r * 0.4)}M{pts(cx, cy - r * 0.5)}V{n(cy + r * 0.45)}"
               f"M{pts(cx - r * 0.35, cy + r * 0.3)}H{n(cx + r * 0.35)}", stroke=ink, sw=r * 0.14, extra=ROUND))


def promo_game(index):
    s = Svg(PROMO_W, PROMO_H)
    if index == 0:  # Bầu Cua Festival: the crab, the dice of the game and coins
        promo_back(s, "#ffb347", "#8a1a08")
        for x, y, f, a in ((110, 170, 3, -14), (372, 176, 5, 12)):
            draw_die(s, f, f"translate({x - 40} {y - 40}) rotate({a} 32 32) scale(1.25)")
        promo_crab(s, 240, 150, 1.3)
        for x, y in ((70, 70), (410, 80), (300, 230)):
            draw_coin(s, x, y, 18)
    elif index == 1:  # Xì Dách Royale: an ace and a king of spades over chips on the felt
        promo_back(s, "#2fae7a", "#053824")
        for x, c in ((96, "#c8202a"), (140, "#1f4fa0"), (384, "#0f0f18")):
            promo_chip(s, x, 196, 30, c)
        promo_card(s, 206, 138, -12, SPADE, False, 1.5)
        promo_card(s, 276, 138, 10, HEART, True, 1.5)
    elif index == 2:  # Golden Lotus Slots
        promo_back(s, "#b66cff", "#240a4a")
        promo_lotus(s, 240, 168, 1.35)
        for x, y in ((70, 90), (110, 200), (400, 100), (370, 214), (200, 40)):
            draw_coin(s, x, y, 17)
    elif index == 3:  # Phỏm Master: a fan of cards
        promo_back(s, "#3fc2c8", "#07383e")
        for k, (suit, red) in enumerate(((HEART, True), (SPADE, False), (HEART, True),
                                         (SPADE, False), (HEART, True))):
            promo_card(s, 150 + k * 45, 150 + abs(k - 2) * 10, (k - 2) * 14, suit, red, 1.25)
    elif index == 4:  # Mậu Binh Legends: the three rows of a hand
        promo_back(s, "#5a7cff", "#0b1454")
        for row, (count, y) in enumerate(((3, 66), (5, 138), (5, 210))):
            for k in range(count):
                x = 240 + (k - (count - 1) / 2) * 52
                promo_card(s, x, y, 0, HEART if (k + row) % 2 else SPADE, (k + row) % 2 == 1, 0.62)
    elif index == 5:  # Lucky Dragon Fishing
        promo_back(s, "#3fb6ff", "#032a5c")
        promo_fish(s, 160, 110, 1.6, "#ffb020")
        promo_fish(s, 330, 170, 1.3, "#ff5a5a", -1)
        promo_fish(s, 120, 210, 0.8, "#7cf08a", -1)
        for x, y, r in ((250, 60, 8), (270, 40, 5), (400, 90, 7), (60, 150, 6), (420, 230, 9)):
            s.add(circle(x, y, r, stroke="#ffffff", sw=2, opacity=0.7))
    elif index == 6:  # Cờ Tướng Arena: the board's lines and a red and a black general
        promo_back(s, "#e8b06a", "#5a3310", "#3a1f08")
        for k in range(6):
            s.add(path(f"M90 {40 + k * 38}H390", stroke="#5a3310", sw=2, opacity=0.6))
        for k in range(9):
            s.add(path(f"M{90 + k * 37.5} 40V230", stroke="#5a3310", sw=2, opacity=0.6))
        promo_piece(s, 190, 128, 52, "#c8202a")
        promo_piece(s, 300, 150, 52, "#1b1b22")
    else:  # Brontel Casino Club: a wheel with dice and chips
        promo_back(s, "#ff5a8a", "#2a0620")
        s.open_group("translate(140 40)")
        wheel_segments(s, 100, 100, 30, 12, [("#ff5a5a", "#8a0d10"), ("#4a4a5a", "#111118")])
        s.close_group()
        s.add(circle(240, 140, 100, stroke=s.linear(GOLD), sw=8))
        s.add(circle(240, 140, 30, fill=s.linear(GOLD)))
        draw_die(s, 6, "translate(60 150) rotate(-16 32 32) scale(1.1)")
        draw_die(s, 1, "translate(350 150) rotate(14 32 32) scale(1.1)")
        promo_chip(s, 96, 70, 24, "#1f4fa0")
        promo_chip(s, 390, 70, 24, "#2f9a54")
    return s


images("GUI", [f"promo_{i}" for i in range(8)])(promo_game)


@image("GUI", "banner_bg")
def banner_bg():
    """The house banner's strip, 320×50: night blue with a gold keyline."""
    s = Svg(320, 50)
    s.add(rect(0, 0, 320, 50, fill=s.linear([(0, "#1d2c52"), (1, "#0b1426")])))
    s.add(rect(0, 0, 320, 18, fill=s.linear([(0, "#ffffff", 0.12), (1, "#ffffff", 0)])))
    s.add(rect(1, 1, 318, 48, stroke=s.linear(GOLD), sw=2))
    return s


def main(argv):
    names = argv or sorted(IMAGES)
    for name in names:
        sheet, fn = IMAGES[name]
        fn().save(os.path.join(SPRITES, sheet, name + ".svg"))
    print(f"wrote {len(names)} images")


if __name__ == "__main__":
    main(sys.argv[1:])
