"""Crime-scene pictures of the Collect minigame: four rooms and the objects lying in them.

    python3 scripts/art/scenes.py [SPRITES_DIR]

Writes sprites/collect/room_NAME.svg (450 x 800, the portrait view of a step) and
sprites/collect/NAME.svg (128 x 128, one object each: the clues a detective picks up and the
ordinary things lying around them). Same look as the other pictures: ink outline, flat fills, one
darker shade per part. No randomness: the same bytes every run.

Every object fills most of its square canvas, because the game's touch area is that square and the
panel shows the object's outline as a shadow in its slot: the shapes, not the colours, tell them
apart.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import INK, document, el, group, path, write  # noqa: E402

SW = 5  # outline at 128 units: about 4 pixels at the object's size on a 540 x 960 screen


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=SW, **kw):
    if stroke is None:
        return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw,
              stroke_linejoin="round", **kw)


def circle(cx, cy, r, fill, stroke=INK, sw=SW, **kw):
    if stroke is None:
        return el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=SW, **kw):
    if stroke is None:
        return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **kw)


# ---------------------------------------------------------------- clues

def footprints():
    def shoe(dx, dy, flip):
        s = -1 if flip else 1
        sole = "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            dx, dy - 34, dx + 20 * s, dy - 36, dx + 22 * s, dy + 2, dx + 14 * s, dy + 10,
            dx + 4 * s, dy + 16, dx - 10 * s, dy + 2, dx, dy - 34)
        heel = ellipse(dx + 6 * s, dy + 30, 11, 12, "#5c4a3d")
        return [path(sole, fill="#5c4a3d", sw=4), heel,
                path("M%d %d L%d %d M%d %d L%d %d" % (dx - 2 * s, dy - 18, dx + 14 * s, dy - 20,
                                                      dx, dy - 6, dx + 14 * s, dy - 6),
                     stroke="#8c7563", sw=3)]
    # Big enough that the pair reads at the object's size.
    return [group(shoe(42, 66, False) + shoe(86, 50, True), transform="translate(-24 -20) scale(1.35)")]


def glove():
    hand = ("M36 118 L34 72 C30 62 22 52 18 42 C14 34 24 28 30 36 L44 58 L42 20 C42 10 56 10 56 20 "
            "L58 52 L62 14 C62 4 76 4 76 14 L76 52 L82 20 C82 10 96 12 94 22 L90 58 L98 38 "
            "C102 28 114 32 110 44 L98 86 L94 118 Z")
    return [path(hand, fill="#7a3b2e", sw=SW),
            rect(32, 104, 66, 18, "#5e2c22", rx=4),
            path("M58 52 L58 66 M76 52 L76 66", stroke="#5e2c22", sw=3)]


def ticket():
    body = "M12 34 L104 26 L116 96 L20 104 L24 90 L14 84 L22 72 L12 62 L20 50 Z"
    return [path(body, fill="#f2c94c"),
            path("M84 30 L94 100", stroke=INK, sw=3, stroke_dasharray="6 6"),
            rect(34, 46, 40, 8, "#d95d4f", stroke=None, transform="rotate(-5 54 50)"),
            path("M34 66 L74 62 M36 80 L70 77", stroke="#8a6d1f", sw=4)]


def lipstick():
    return [rect(40, 70, 48, 52, "#3d4160", rx=6),
            rect(46, 46, 36, 28, "#c7a046", rx=3),
            path("M50 48 L50 22 L78 8 L78 48 Z", fill="#d6336c"),
            path("M58 70 L58 118", stroke="#5a5f86", sw=4)]


def key():
    return [circle(36, 40, 26, "#e0b84a"), circle(36, 40, 10, "#f4efe6"),
            path("M56 56 L112 112 M86 86 L98 74 M98 98 L110 86", stroke=INK, sw=14),
            path("M56 56 L112 112 M86 86 L98 74 M98 98 L110 86", stroke="#e0b84a", sw=6)]


def phone():
    return [rect(32, 6, 64, 116, "#2b2d42", rx=12),
            rect(38, 18, 52, 84, "#4a6fa5", rx=4, stroke=None),
            path("M42 30 L86 80", stroke="#9fc3e8", sw=5),
            path("M58 40 L84 56 L60 70", stroke="#dfe7ef", sw=3),
            circle(64, 112, 5, "#dfe7ef", stroke=None)]


def cigarette():
    return [path("M14 96 L92 42", stroke=INK, sw=26),
            path("M14 96 L92 42", stroke="#f4efe6", sw=16),
            path("M14 96 L34 82", stroke="#e08a3c", sw=16),
            path("M92 42 L100 36", stroke="#6b6b6b", sw=16),
            path("M104 30 C112 20 100 14 110 4", stroke="#9aa3ad", sw=4),
            ellipse(50, 104, 30, 8, "#c9c4b8", stroke=None, opacity="0.7")]


def matchbook():
    return [rect(20, 30, 88, 74, "#d95d4f", rx=6),
            rect(20, 30, 88, 22, "#b8473b", rx=6),
            path("M36 52 L36 24 M52 52 L52 20 M68 52 L68 24", stroke=INK, sw=8),
            circle(36, 22, 7, "#6b1f17"), circle(52, 18, 7, "#6b1f17"), circle(68, 22, 7, "#6b1f17"),
            path("M40 76 L88 76 M40 88 L76 88", stroke="#f4efe6", sw=5)]


def earring():
    return [path("M64 8 C50 8 50 28 64 28", stroke="#c7a046", sw=6),
            path("M64 28 L64 44", stroke="#c7a046", sw=6),
            path("M64 44 L92 80 L64 120 L36 80 Z", fill="#5fb3a8"),
            path("M64 44 L64 120 M36 80 L92 80", stroke="#3d8a80", sw=3)]


# ---------------------------------------------------------------- decoys

def mug():
    return [path("M92 48 C120 48 120 92 90 92", stroke=INK, sw=SW + 10),
            path("M92 48 C120 48 120 92 90 92", stroke="#dfe7ef", sw=8),
            path("M22 30 L98 30 L92 112 C92 118 28 118 28 112 Z", fill="#dfe7ef"),
            ellipse(60, 30, 38, 9, "#8a5a3c"),
            path("M40 62 L80 62", stroke="#4a6fa5", sw=8)]


def plant():
    return [path("M64 72 C40 52 20 58 12 30 C40 28 56 44 64 72 Z", fill="#4f9d5d"),
            path("M64 72 C88 50 108 58 118 28 C88 26 72 44 64 72 Z", fill="#3f8a4e"),
            path("M64 74 C58 44 50 22 64 4 C78 22 70 44 64 74 Z", fill="#5cb06a"),
            path("M32 70 L96 70 L86 122 L42 122 Z", fill="#c8643c"),
            rect(28, 64, 72, 14, "#a9512f", rx=4)]


def book():
    return [path("M12 96 L20 30 L108 22 L116 88 Z", fill="#4a6fa5"),
            path("M12 96 L116 88 L116 100 L12 110 Z", fill="#f4efe6"),
            path("M24 40 L30 90", stroke="#2f4f7a", sw=6),
            rect(44, 44, 50, 12, "#f2c94c", stroke=None, transform="rotate(-4 69 50)")]


def apple():
    return [path("M64 34 C40 18 10 34 16 72 C22 110 48 122 64 110 C80 122 106 110 112 72 "
                 "C118 34 88 18 64 34 Z", fill="#d95d4f"),
            path("M64 34 C62 22 66 12 74 6", stroke=INK, sw=6),
            path("M70 22 C84 8 100 14 102 20 C90 30 78 28 70 22 Z", fill="#4f9d5d", sw=4),
            path("M36 56 C32 66 32 74 36 82", stroke="#f4a49a", sw=6)]


def clock():
    return [circle(64, 68, 52, "#f4efe6"), circle(64, 68, 44, "#f4efe6", sw=3),
            path("M64 68 L64 36 M64 68 L86 80", stroke=INK, sw=6),
            path("M24 24 L40 12 M104 24 L88 12", stroke=INK, sw=10),
            circle(64, 68, 5, INK, stroke=None)]


def vase():
    return [path("M46 8 L82 8 L78 30 C108 48 110 96 84 120 L44 120 C18 96 20 48 50 30 Z", fill="#5a7fb0"),
            path("M34 74 C54 84 74 64 94 74", stroke="#dfe7ef", sw=6),
            rect(42, 4, 44, 10, "#3f5f8a", rx=3)]


def bottle():
    return [path("M54 4 L74 4 L74 34 C96 44 96 58 96 70 L96 116 C96 122 32 122 32 116 L32 70 "
                 "C32 58 32 44 54 34 Z", fill="#4f9d5d"),
            rect(50, 0, 28, 12, "#c7a046", rx=2),
            rect(38, 66, 52, 34, "#f4efe6", rx=4),
            path("M46 80 L82 80", stroke="#d95d4f", sw=5)]


def pencil():
    return [path("M16 112 L28 84 L96 16 L112 32 L44 100 Z", fill="#f2c94c"),
            path("M16 112 L28 84 L44 100 Z", fill="#f4d9b0", sw=4),
            path("M16 112 L21 100 L28 105 Z", fill=INK, sw=2),
            path("M96 16 L112 32 L118 26 C122 20 108 6 102 10 Z", fill="#d6336c", sw=4),
            path("M36 92 L102 26", stroke="#c7a046", sw=3)]


OBJECTS = {
    # clues
    "footprints": (footprints, "Clue: a pair of muddy shoe prints, one ahead of the other."),
    "glove": (glove, "Clue: a dark red leather glove, fingers spread."),
    "ticket": (ticket, "Clue: a torn yellow ticket stub, perforated edge."),
    "lipstick": (lipstick, "Clue: an open lipstick, pink bullet in a gold and slate case."),
    "key": (key, "Clue: a brass key with a round bow and two teeth."),
    "phone": (phone, "Clue: a phone with a cracked blue screen."),
    "cigarette": (cigarette, "Clue: a half-smoked cigarette with a wisp of smoke and ash."),
    "matchbook": (matchbook, "Clue: a red matchbook, three matches torn off."),
    "earring": (earring, "Clue: a teal drop earring on a gold hook."),
    # decoys
    "mug": (mug, "Decoy: a pale blue mug of coffee with a handle."),
    "plant": (plant, "Decoy: a potted plant with three leaves."),
    "book": (book, "Decoy: a closed blue book."),
    "apple": (apple, "Decoy: a red apple with a leaf."),
    "clock": (clock, "Decoy: a round alarm clock with two bells."),
    "vase": (vase, "Decoy: a blue vase with a white wave."),
    "bottle": (bottle, "Decoy: a green bottle with a label."),
    "pencil": (pencil, "Decoy: a yellow pencil with a pink eraser."),
}


# ---------------------------------------------------------------- rooms

W, H = 450, 800


def room_kitchen():
    body = [rect(0, 0, W, H, "#cfe0dc", stroke=None)]
    for y in range(0, 420, 40):  # wall tiles
        for x in range(0 if (y // 40) % 2 == 0 else -20, W, 40):
            body.append(rect(x + 2, y + 2, 36, 36, "#dcebe7", stroke=None))
    body += [rect(40, 90, 150, 150, "#9fc3e8", sw=8), path("M115 90 L115 240 M40 165 L190 165", sw=8),
             rect(250, 40, 170, 130, "#c8a27a", sw=6), path("M335 40 L335 170", sw=5),
             rect(0, 420, W, 70, "#8a6a4f", stroke=None), rect(0, 410, W, 22, "#6b5240", stroke=None),
             rect(0, 490, W, 310, "#b9c4cc", stroke=None)]
    for y in range(500, H, 60):  # floor tiles
        for x in range(0 if (y // 60) % 2 == 0 else -30, W, 60):
            body.append(rect(x + 3, y + 3, 54, 54, "#c7d1d8", stroke=None))
    body += [rect(0, 432, W, 10, "#5a4536", stroke=None)]
    return body, "Kitchen: tiled wall, window, a cupboard, the counter's edge and a tiled floor."


def room_office():
    body = [rect(0, 0, W, H, "#8fa3bf", stroke=None), rect(0, 0, W, 60, "#7a8fad", stroke=None),
            rect(250, 70, 170, 200, "#dfe7ef", sw=8)]
    for y in range(86, 270, 18):
        body.append(path("M256 %d L414 %d" % (y, y), stroke="#b6c2d0", sw=6))
    body += [rect(30, 80, 170, 20, "#6b5240", stroke=None), rect(30, 150, 170, 20, "#6b5240", stroke=None),
             rect(44, 46, 18, 34, "#d95d4f", stroke=None), rect(66, 52, 16, 28, "#f2c94c", stroke=None),
             rect(90, 116, 20, 34, "#4f9d5d", stroke=None), rect(114, 110, 16, 40, "#f4efe6", stroke=None),
             rect(0, 330, W, 230, "#8a6a4f", stroke=None), rect(0, 330, W, 20, "#6b5240", stroke=None),
             rect(0, 560, W, 240, "#5d6a80", stroke=None),
             rect(30, 560, 60, 220, "#6b5240", stroke=None), rect(360, 560, 60, 220, "#6b5240", stroke=None)]
    return body, "Office: blue wall, window with blinds, a bookshelf and a big wooden desk."


def room_alley():
    body = [rect(0, 0, W, H, "#3d4160", stroke=None)]
    for y in range(0, 520, 30):  # brick walls
        for x in range(0 if (y // 30) % 2 == 0 else -30, W, 60):
            body.append(rect(x + 2, y + 2, 56, 26, "#5b4a52", stroke=None))
    body += [rect(170, 0, 110, 520, "#2b2d42", stroke=None),
             circle(225, 110, 40, "#f2c94c", stroke=None, opacity="0.35"), circle(225, 110, 16, "#f7dd8a", stroke=None),
             rect(0, 520, W, 280, "#4d5163", stroke=None),
             path("M0 600 L450 570 M0 700 L450 680", stroke="#5c6175", sw=6),
             rect(300, 380, 130, 150, "#3f7a5a", sw=6), rect(294, 370, 142, 20, "#356a4d", sw=6),
             ellipse(120, 740, 80, 16, "#3a3e52", stroke=None)]
    return body, "Alley at night: brick walls, a lamp in the gap, a green dumpster, wet cobbles."


def room_living():
    body = [rect(0, 0, W, H, "#e3c9a8", stroke=None)]
    for x in range(20, W, 50):  # wallpaper stripes
        body.append(rect(x, 0, 16, 470, "#dbbd98", stroke=None))
    body += [rect(270, 70, 140, 170, "#9fc3e8", sw=8), path("M340 70 L340 240", sw=6),
             rect(250, 60, 20, 190, "#b8473b", stroke=None), rect(410, 60, 20, 190, "#b8473b", stroke=None),
             rect(30, 60, 110, 80, "#f4efe6", sw=6), path("M44 126 L74 90 L96 114 L110 100 L128 126", sw=5),
             rect(0, 470, W, 330, "#9a7654", stroke=None)]
    for x in range(0, W, 75):
        body.append(path("M%d 470 L%d 800" % (x, x - 30), stroke="#8a6848", sw=4))
    body += [rect(10, 300, 220, 120, "#4a6fa5", rx=20, sw=6), rect(20, 270, 200, 60, "#5a7fb0", rx=18, sw=6),
             ellipse(225, 640, 190, 90, "#b8473b", stroke=None), ellipse(225, 640, 150, 66, "#c9604f", stroke=None)]
    return body, "Living room: striped wallpaper, a window with curtains, a framed picture, a sofa, a rug."


ROOMS = {"kitchen": room_kitchen, "office": room_office, "alley": room_alley, "living": room_living}


def main(root):
    folder = os.path.join(root, "collect")
    for name, (draw, comment) in OBJECTS.items():
        write(os.path.join(folder, name + ".svg"), document(draw(), comment, 128, 128, (0, 0, 128, 128)))
    for name, draw in ROOMS.items():
        body, comment = draw()
        write(os.path.join(folder, "room_%s.svg" % name), document(body, comment, W, H, (0, 0, W, H)))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites"))
