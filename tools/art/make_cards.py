#!/usr/bin/env python3
"""Writes the card pictures assets/cards/0.svg .. 51.svg and the back Card.svg.

A card's id d has face d // 4 (0 ace, 1 two, ..., 12 king) and suit d % 4 in the order
spades, clubs, diamonds, hearts, the order of strength in Southern cards. Every picture is the
frame of tools/art/card_template.svg with the rank glyphs and suit symbols drawn into it.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import GOLD, GOLD_SOFT, Svg, n, path, rrect_d, star_d, text_layers  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "cards")
W, H = 120, 168

# Suit symbols on a 100-unit box centred at (50, 50).
SUITS = [
    ("spade", "M50 4C62 24 96 40 96 62C96 77 85 86 73 86C64 86 57 82 53 76C54 86 58 92 66 98H34"
              "C42 92 46 86 47 76C43 82 36 86 27 86C15 86 4 77 4 62C4 40 38 24 50 4Z"),
    ("club", "M50 6A21 21 0 1 1 49.9 6ZM27 38A21 21 0 1 1 26.9 38ZM73 38A21 21 0 1 1 72.9 38Z"
             "M50 44A14 14 0 1 1 49.9 44ZM50 56C52 76 56 88 66 98H34C44 88 48 76 50 56Z"),
    ("diamond", "M50 2C60 20 74 36 92 50C74 64 60 80 50 98C40 80 26 64 8 50C26 36 40 20 50 2Z"),
    ("heart", "M50 94C20 70 4 54 4 32C4 16 16 6 29 6C39 6 46 12 50 20C54 12 61 6 71 6C84 6 96 16 96 32"
              "C96 54 80 70 50 94Z"),
]
RED, BLACK = "#d0202a", "#1c1c24"
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]

# Pip rows of the number cards, as (column, y): columns -1, 0, 1 = left, middle, right.
L, M, R = -1, 0, 1
PIPS = {
    2: [(M, 34), (M, 134)],
    3: [(M, 34), (M, 84), (M, 134)],
    4: [(L, 34), (R, 34), (L, 134), (R, 134)],
    5: [(L, 34), (R, 34), (M, 84), (L, 134), (R, 134)],
    6: [(L, 34), (R, 34), (L, 84), (R, 84), (L, 134), (R, 134)],
    7: [(L, 34), (R, 34), (M, 59), (L, 84), (R, 84), (L, 134), (R, 134)],
    8: [(L, 34), (R, 34), (M, 59), (L, 84), (R, 84), (M, 109), (L, 134), (R, 134)],
    9: [(L, 34), (R, 34), (L, 67), (R, 67), (M, 84), (L, 101), (R, 101), (L, 134), (R, 134)],
    10: [(L, 34), (R, 34), (M, 50), (L, 67), (R, 67), (L, 101), (R, 101), (M, 118), (L, 134), (R, 134)],
}


def suit_at(suit, cx, cy, size, fill, flip=False):
    k = size / 100
    rot = f" rotate(180 50 50)" if flip else ""
    return (f'<g transform="translate({n(cx - size / 2)} {n(cy - size / 2)}) scale({n(k)}){rot}">'
            f'<path d="{SUITS[suit][1]}" fill="{fill}"/></g>')


def index(rank, suit, colour):
    """Rank and small suit in the top-left corner, and the same turned round in the bottom-right."""
    sw = 17
    parts = text_layers(rank, 14.5, 19, 17, [(colour, 0, 0, 1)], sw, 0 if rank == "10" else 8)
    parts.append(suit_at(suit, 14.5, 40, 13, colour))
    corner = "".join(parts)
    return corner + f'<g transform="rotate(180 {W / 2} {H / 2 - 0.5})">{corner}</g>'


def face_emblem(s, rank, colour):
    """Court cards: a framed panel with a gold crown, tiara or sword over the letter."""
    out = [path(rrect_d(25, 25, 70, 117, 6), fill=s.linear([(0, "#fff8e6"), (1, "#f0e2c0")])),
           path(rrect_d(25, 25, 70, 117, 6), stroke=s.linear(GOLD), sw=2.5),
           path(rrect_d(29, 29, 62, 109, 4), stroke=colour, sw=0.8, opacity=0.6)]
    gold = s.linear(GOLD)
    if rank == "K":
        out.append(path("M38 62L36 40L46 50L60 34L74 50L84 40L82 62Z", fill=gold, stroke="#8a5a10", sw=1.2))
        out += [f'<circle cx="{x}" cy="{y}" r="3" fill="{c}"/>' for x, y, c in
                ((36, 40, "#fff3b0"), (60, 34, "#fff3b0"), (84, 40, "#fff3b0"), (60, 54, RED))]
    elif rank == "Q":
        out.append(path("M40 62C40 50 44 44 48 44C50 50 54 52 60 40C66 52 70 50 72 44C76 44 80 50 80 62Z",
                        fill=gold, stroke="#8a5a10", sw=1.2))
        out.append('<circle cx="60" cy="54" r="4" fill="#2a6ad0"/>')
    else:
        out.append(path("M60 30L64 36V58H56V36Z", fill="#e8eef2", stroke="#6a7480", sw=1))
        out.append(path("M48 58H72V63H48Z", fill=gold, stroke="#8a5a10", sw=1))
        out.append(path("M57.5 63H62.5V70H57.5Z", fill="#7a4a20"))
    out += text_layers(rank, 60, 88, 26, [("#ffffff", 10, 0, 1), (colour, 0, 0, 1)], 18, 8)
    return out


def front(card):
    face, suit = card // 4, card % 4
    rank = RANKS[face]
    colour = RED if suit in (2, 3) else BLACK
    s = Svg(W, H)
    ink = s.linear([(0, "#ff4a4a" if colour == RED else "#4a4a58"), (1, colour)])
    body = [index(rank, suit, colour)]
    if face == 0:
        if suit == 0:
            body.append(f'<circle cx="60" cy="84" r="34" fill="none" stroke="{s.linear(GOLD)}" stroke-width="3"/>')
            body.append('<circle cx="60" cy="84" r="29" fill="none" stroke="#1c1c24" stroke-width="0.8"/>')
        body.append(suit_at(suit, 60, 84, 56 if suit == 0 else 64, ink))
    elif face <= 9:
        for col, y in PIPS[face + 1]:
            body.append(suit_at(suit, 60 + col * 24, y, 22, ink, flip=y > 84))
    else:
        body += face_emblem(s, rank, colour)
        body.append(suit_at(suit, 60, 122, 24, ink))
    return s, "".join(body)


def clip(a, b, x0, y0, x1, y1):
    """The part of segment a-b inside a rectangle (Liang-Barsky), or None; nanosvg cannot clip."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    return (ax + t0 * dx, ay + t0 * dy), (ax + t1 * dx, ay + t1 * dy)


def back():
    s = Svg(W, H)
    red = s.linear([(0, "#c8202a"), (1, "#6a0810")], 0, 0, 100, 100)
    lattice = []
    for k in range(-H, W + H, 12):
        for a, b in (((k, 0), (k + H, H)), ((k, H), (k + H, 0))):
            seg = clip(a, b, 9, 9, 111, 158)
            if seg:
                lattice.append(f"M{n(seg[0][0])} {n(seg[0][1])}L{n(seg[1][0])} {n(seg[1][1])}")
    body = [path(rrect_d(7, 7, 106, 153, 7), fill=red),
            path("".join(lattice), stroke="#ffd36a", sw=0.8, opacity=0.25),
            path(rrect_d(7, 7, 106, 153, 7), stroke=s.linear(GOLD), sw=2.5),
            path(rrect_d(12, 12, 96, 143, 5), stroke="#ffd36a", sw=1, opacity=0.7),
            f'<ellipse cx="60" cy="83.5" rx="30" ry="38" fill="{s.linear(GOLD)}"/>',
            f'<ellipse cx="60" cy="83.5" rx="26" ry="34" fill="{s.linear([(0, "#8a0c14"), (1, "#3a0206")])}"/>',
            path(star_d(60, 83.5, 18, 7), fill=s.linear(GOLD_SOFT))]
    return s, "".join(body)


def fill_template(svg, body):
    with open(os.path.join(HERE, "card_template.svg"), encoding="utf-8") as f:
        template = f.read()
    return template.replace("@@DEFS@@", "".join(svg.defs)).replace("@@CONTENT@@", body)


def main():
    os.makedirs(OUT, exist_ok=True)
    for card in range(52):
        svg, body = front(card)
        with open(os.path.join(OUT, f"{card}.svg"), "w", encoding="utf-8") as f:
            f.write(fill_template(svg, body))
    svg, body = back()
    with open(os.path.join(OUT, "Card.svg"), "w", encoding="utf-8") as f:
        f.write(fill_template(svg, body))
    print("wrote 53 cards")


if __name__ == "__main__":
    main()
