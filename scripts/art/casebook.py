"""The case book's pictures: the pinned polaroid a culprit's photo sits in, the empty slot's
card, the "busted" stamp's frame (its word is the game's text, in the player's language), the
page dot, the page arrow and the three tab marks (a star for famous cases, a folder for the
classic ones, a crown for VIP cases: told apart by shape).

    python3 scripts/art/casebook.py [SPRITES_DIR]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import INK, INK_SOFT, PAPER  # noqa: E402

RED = "#d95d4f"
RED_DARK = "#a8392e"
GOLD = "#f2c94c"
STEEL = "#4a6fa5"
SHADOW = "#1b1c2b"


def svg(w, h, comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            "  <!-- %s -->\n%s\n</svg>\n" % (w, h, w, h, comment, "\n".join("  " + line for line in body)))


def polaroid():
    # 300 x 380: the photo window is 252 x 252 at (24, 24); the name goes on the wide bottom strip.
    return svg(300, 380, "A polaroid on the case board: paper frame, dark photo window, wide strip for the name.", [
        '<rect x="10" y="14" width="284" height="360" rx="6" fill="%s" opacity="0.35"/>' % SHADOW,
        '<rect x="6" y="6" width="284" height="360" rx="6" fill="%s" stroke="%s" stroke-width="6"/>' % (PAPER, INK),
        '<rect x="24" y="24" width="248" height="248" fill="%s" stroke="%s" stroke-width="4"/>' % (INK_SOFT, INK),
        '<path d="M24 232 L272 232 L272 272 L24 272 Z" fill="%s" opacity="0.35"/>' % INK,
    ])


def polaroid_tall():
    # 300 x 440: the same photo window over a taller strip, for a title and a name.
    return svg(300, 440, "A polaroid with a tall strip: room for a case title and its culprit's name.", [
        '<rect x="10" y="14" width="284" height="420" rx="6" fill="%s" opacity="0.35"/>' % SHADOW,
        '<rect x="6" y="6" width="284" height="420" rx="6" fill="%s" stroke="%s" stroke-width="6"/>' % (PAPER, INK),
        '<rect x="24" y="24" width="248" height="248" fill="%s" stroke="%s" stroke-width="4"/>' % (INK_SOFT, INK),
    ])


def solved_badge():
    return svg(96, 96, "The solved badge on a classic case's photo: a red seal with a tick.", [
        '<circle cx="48" cy="48" r="42" fill="%s" stroke="%s" stroke-width="6"/>' % (RED, INK),
        '<path d="M28 50 L42 64 L70 32" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % PAPER,
    ])


def placeholder():
    return svg(300, 380, "An empty slot on the case board: a blank polaroid face down with a question mark.", [
        '<rect x="10" y="14" width="284" height="360" rx="6" fill="%s" opacity="0.25"/>' % SHADOW,
        '<rect x="6" y="6" width="284" height="360" rx="6" fill="#c9d4e0" stroke="%s" stroke-width="6" '
        'stroke-dasharray="22 12"/>' % INK,
        '<path d="M108 130 C108 88 192 88 192 130 C192 162 150 164 150 196 L150 214" fill="none" stroke="%s" '
        'stroke-width="22" stroke-linecap="round"/>' % INK,
        '<circle cx="150" cy="258" r="14" fill="%s"/>' % INK,
    ])


def pin():
    return svg(64, 64, "The push pin that holds a photo to the board.", [
        '<ellipse cx="36" cy="56" rx="14" ry="5" fill="%s" opacity="0.35"/>' % SHADOW,
        '<path d="M32 34 L32 56" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % INK,
        '<circle cx="32" cy="24" r="19" fill="%s" stroke="%s" stroke-width="5"/>' % (RED, INK),
        '<circle cx="25" cy="17" r="6" fill="#f4a79b"/>',
    ])


def stamp():
    return svg(320, 120, "The frame of the BUSTED stamp: red ink, a double border worn at the edges.", [
        '<rect x="8" y="8" width="304" height="104" rx="14" fill="%s" fill-opacity="0.18" stroke="%s" '
        'stroke-width="9"/>' % (RED, RED_DARK),
        '<rect x="22" y="22" width="276" height="76" rx="8" fill="none" stroke="%s" stroke-width="4"/>' % RED_DARK,
        '<path d="M60 8 L84 8 M200 112 L236 112 M312 40 L312 58" stroke="%s" stroke-width="11"/>' % PAPER,
    ])


def dot():
    return svg(64, 64, "A page dot: a ring; the focused page fills it.", [
        '<circle cx="32" cy="32" r="27" fill="%s" stroke="%s" stroke-width="6"/>' % (PAPER, INK),
    ])


def dot_fill():
    return svg(64, 64, "The focused page dot's fill.", [
        '<circle cx="32" cy="32" r="30" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, INK),
    ])


def arrow():
    return svg(128, 128, "The page arrow, pointing right (the left one is the same picture turned).", [
        '<circle cx="64" cy="64" r="58" fill="%s" stroke="%s" stroke-width="6"/>' % (GOLD, INK),
        '<path d="M50 34 L84 64 L50 94" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % INK,
    ])


def star():
    points = "64 10 79 46 118 48 88 73 98 112 64 90 30 112 40 73 10 48 49 46"
    return svg(128, 128, "The famous cases' tab: a five-pointed star.", [
        '<polygon points="%s" fill="%s" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (points, GOLD, INK),
    ])


def folder():
    return svg(128, 128, "The classic cases' tab: a case folder with its tab.", [
        '<path d="M12 30 L50 30 L58 40 L116 40 L116 108 L12 108 Z" fill="#e0b36a" stroke="%s" stroke-width="7" '
        'stroke-linejoin="round"/>' % INK,
        '<path d="M12 54 L116 54" stroke="%s" stroke-width="6"/>' % INK,
        '<rect x="30" y="70" width="50" height="10" fill="%s"/>' % INK,
    ])


def crown():
    return svg(128, 128, "The VIP cases' tab: a crown with three points.", [
        '<path d="M14 100 L10 36 L40 62 L64 22 L88 62 L118 36 L114 100 Z" fill="%s" stroke="%s" stroke-width="7" '
        'stroke-linejoin="round"/>' % (GOLD, INK),
        '<rect x="14" y="96" width="100" height="16" rx="4" fill="%s" stroke="%s" stroke-width="6"/>' % (STEEL, INK),
        '<circle cx="64" cy="74" r="9" fill="%s" stroke="%s" stroke-width="4"/>' % (RED, INK),
    ])


PICTURES = {
    "polaroid.svg": polaroid,
    "polaroid_tall.svg": polaroid_tall,
    "solved_badge.svg": solved_badge,
    "placeholder.svg": placeholder,
    "pin.svg": pin,
    "busted_stamp.svg": stamp,
    "page_dot.svg": dot,
    "page_dot_fill.svg": dot_fill,
    "arrow.svg": arrow,
    "tab_famous.svg": star,
    "tab_classic.svg": folder,
    "tab_vip.svg": crown,
}


def main(root):
    folder_path = os.path.join(root, "casebook")
    os.makedirs(folder_path, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(folder_path, name), "w", encoding="utf-8") as out:
            out.write(draw())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "sprites"))
