#!/usr/bin/env python3
"""Composes sprites into one SVG so a whole screen's look can be judged with preview.cpp.

  python3 tools/art/mockup.py table|lobby OUT.svg

Each sprite's body is pasted into a group placed and scaled to the box given below; gradient ids
are renamed per copy so the copies do not clash. This is a look check only: the real layout is
the screen's own business.
"""

import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def load(name):
    sheet = "CHIP" if name.startswith("CHIP") else "GUI"
    file = os.path.join(ROOT, "assets", "sprites", sheet, name + ".svg")
    if name.isdigit() or name == "Card":
        file = os.path.join(ROOT, "assets", "cards", name + ".svg")
    with open(file, encoding="utf-8") as f:
        text = f.read()
    w = float(re.search(r'width="([0-9.]+)"', text).group(1))
    h = float(re.search(r'height="([0-9.]+)"', text).group(1))
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    return w, h, body


def place(out, counter, name, x, y, w=None, h=None, rot=0):
    sw, sh, body = load(name)
    w = w or sw
    h = h or sh * (w / sw)
    counter[0] += 1
    tag = f"m{counter[0]}_"
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{tag}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{tag}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{tag}{m.group(1)}"', body)
    r = f" rotate({rot} {sw / 2} {sh / 2})" if rot else ""
    out.append(f'<g transform="translate({x} {y}) scale({w / sw} {h / sh}){r}">{body}</g>')


def table():
    items = [("felt", 0, 0, 1280, 720), ("dealer", 470, 6, 340), ("plate", 555, 12, 170),
             ("GUI_3", 585, 60, 34), ("GUI_0", 622, 52, 34), ("GUI_5", 604, 92, 34),
             ("bowl", 1000, 40, 80), ("clock_bg", 880, 60, 90), ("clock_ring", 880, 60, 90),
             ("board", 190, 260, 900, 378)]
    # Doors: big and small, triples, totals, faces.
    items += [("door_big", 215, 285, 190, 150), ("door_small", 875, 285, 190, 150)]
    for i in range(6):
        items.append(("door", 415 + i * 66, 285, 62, 70))
    items.append(("door", 415, 360, 458, 75))
    for i in range(14):
        items.append(("door", 215 + i * 61.4, 445, 58, 80))
    for i in range(6):
        items.append(("door", 215 + i * 142, 535, 138, 80))
    items += [("door_glow", 866, 276, 208, 168), ("door_glow", 397, 438, 88, 100)]
    for i in range(6):
        items.append((f"GUI_{i}", 215 + i * 142 + 50, 550, 38))
    for k, (x, y) in enumerate([(30, 40), (30, 240), (30, 440), (1110, 40), (1110, 240), (1110, 440)]):
        items += [("seat", x, y, 140), (f"GUI_{6 + k}", x + 22, y + 12, 96), ("avatar_frame", x + 18, y + 8, 104)]
    items += [("CHIP_0", 280, 340, 36), ("CHIP_3", 300, 350, 36), ("CHIP_5", 930, 330, 36),
              ("CHIP_2", 470, 470, 36), ("notice", 40, 200, 180)]
    for i in range(6):
        items.append((f"CHIP_{i}", 330 + i * 78, 646, 64))
    items += [("chip_ring", 323 + 4 * 78, 639, 78), ("btn_round", 1180, 640, 70), ("icon_menu", 1195, 653, 40),
              ("btn_gold", 800, 650, 160), ("btn_round", 30, 640, 70), ("icon_chart", 45, 653, 40)]
    return items


def lobby():
    items = [("lobby_bg", 0, 0, 1280, 720), ("logo", 440, 8, 400), ("panel", 0, 0, 1280, 80),
             ("GUI_9", 14, 8, 64), ("avatar_frame", 12, 6, 68), ("coin", 90, 44, 28),
             ("btn_round", 1190, 8, 64), ("icon_settings", 1202, 18, 40),
             ("btn_round", 1118, 8, 64), ("icon_gift", 1130, 18, 40)]
    for i in range(5):
        items.append(("tier_tab_on" if i == 1 else "tier_tab", 130 + i * 210, 150, 200))
    for i in range(4):
        items.append(("tile", 90 + i * 280, 260, 260))
    items += [("btn_green", 200, 560, 220), ("btn_red", 860, 560, 220), ("btn_blue", 530, 560, 220),
              ("bar_bg", 440, 660, 400), ("bar_fill", 440, 660, 260), ("popup", 700, 300, 380),
              ("notice", 560, 470, 200)]
    return items


def main():
    which, out_file = sys.argv[1], sys.argv[2]
    items = table() if which == "table" else lobby()
    out, counter = [], [0]
    for item in items:
        place(out, counter, *item)
    with open(out_file, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">'
                + "".join(out) + "</svg>\n")


if __name__ == "__main__":
    main()
