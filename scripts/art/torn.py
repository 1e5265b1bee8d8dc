"""Torn photos and letters of the Puzzle minigame, and the desk they are mended on.

    python3 scripts/art/torn.py [SPRITES_DIR]

Writes, under sprites/puzzle/: desk.svg (450 x 800, the portrait view of a step), and for each
picture NAME the whole NAME.svg and its pieces NAME_pR_C.svg (row R, column C of its grid). A
piece is the whole drawing with its viewBox narrowed to its cell (the game's SVG rasteriser has no
clip paths), with a torn white fibre edge drawn along every side that meets another piece. The
jagged line of an edge is the same for both pieces it parts, so they fit. Fixed seeds: the same
bytes every run.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import INK, PAPER, document, el, path, poly_path, write  # noqa: E402

FIBRE = "#fbf8f2"


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=4, **kw):
    if stroke is None:
        return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def circle(cx, cy, r, fill, stroke=INK, sw=4, **kw):
    if stroke is None:
        return el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def scribble(x0, y, x1, rng, sw=4, color="#3d4160"):
    """A line of handwriting: loops of varying height."""
    d = "M%d %d" % (x0, y)
    x = x0
    while x < x1 - 10:
        step = rng.randint(8, 14)
        d += " Q%d %d %d %d" % (x + step / 2, y - rng.randint(6, 14), x + step, y)
        x += step
        if rng.random() < 0.15 and x < x1 - 30:
            x += 12
            d += " M%d %d" % (x, y)
    return path(d, stroke=color, sw=sw)


# ---------------------------------------------------------------- the pictures (320 x 240 or 240 x 320)

def photo_car():
    return [rect(0, 0, 320, 240, FIBRE, stroke=None), rect(14, 14, 292, 212, "#2f3b5c", stroke=None),
            circle(250, 60, 24, "#f2e6b0", stroke=None), rect(14, 170, 292, 56, "#3a3f4f", stroke=None),
            path("M40 170 L60 130 L150 122 L190 96 L250 96 L284 130 L290 170 Z", fill="#b8473b"),
            path("M196 104 L244 104 L266 128 L186 128 Z", fill="#9fc3e8"),
            circle(90, 174, 20, "#2b2d42"), circle(240, 174, 20, "#2b2d42"),
            circle(90, 174, 8, "#9aa3ad", stroke=None), circle(240, 174, 8, "#9aa3ad", stroke=None),
            rect(58, 70, 30, 66, "#2b2d42", rx=8), circle(73, 58, 14, "#e0b089"),
            path("M52 50 L94 50 L88 36 L58 36 Z", fill="#2b2d42"),
            rect(14, 14, 292, 212, "none", sw=6)], "A night photo: a man in a hat beside a red car under the moon."


def photo_handshake():
    return [rect(0, 0, 320, 240, FIBRE, stroke=None), rect(14, 14, 292, 212, "#d9c3a0", stroke=None),
            rect(14, 150, 292, 76, "#8a6a4f", stroke=None),
            rect(30, 40, 90, 70, "#9fc3e8", sw=5), path("M75 40 L75 110", sw=4),
            rect(60, 110, 60, 116, "#4a6fa5", rx=10), circle(90, 92, 22, "#e0b089"),
            path("M68 80 C70 60 110 60 112 80 Z", fill="#5c4a3d"),
            rect(200, 110, 60, 116, "#3d4160", rx=10), circle(230, 92, 22, "#c68a5e"),
            path("M206 78 L254 78 L248 60 L212 60 Z", fill="#2b2d42"),
            path("M118 150 L160 150 L202 150", stroke=INK, sw=18),
            path("M118 150 L160 150 L202 150", stroke="#e0b089", sw=10),
            rect(150, 180, 40, 30, "#f2c94c", sw=4),
            rect(14, 14, 292, 212, "none", sw=6)], "A photo: two men shaking hands over a yellow envelope."


def letter_threat():
    rng = random.Random(41)
    body = [rect(0, 0, 240, 320, "#f4efe6", stroke=None)]
    for y in range(52, 300, 24):
        body.append(path("M16 %d L224 %d" % (y, y), stroke="#c9d4e0", sw=2))
    body.append(path("M36 0 L36 320", stroke="#e8a39a", sw=2))
    body.append(scribble(46, 44, 150, rng, sw=5))
    for y in range(92, 260, 24):
        body.append(scribble(46, y, rng.randint(170, 220), rng))
    body += [path("M60 270 L200 270", stroke="#d95d4f", sw=8), path("M150 300 Q170 280 190 300 T226 296",
                                                                   stroke=INK, sw=4),
             rect(0, 0, 240, 320, "none", sw=6)]
    return body, "A letter: lines of handwriting, a red underline and a signature."


def letter_map():
    body = [rect(0, 0, 240, 320, "#efe2c4", stroke=None),
            path("M0 80 C60 60 120 110 240 90", stroke="#9fc3e8", sw=18),
            path("M30 320 L60 200 L140 180 L170 60 L200 0", stroke="#c7a046", sw=8),
            path("M0 240 L240 220 M100 320 L120 0", stroke="#d8c8a4", sw=10),
            rect(30, 120, 40, 30, "#b8a07a", sw=3), rect(160, 230, 50, 34, "#b8a07a", sw=3),
            rect(150, 130, 36, 36, "#b8a07a", sw=3),
            path("M140 170 L170 200 M170 170 L140 200", stroke="#d95d4f", sw=10),
            path("M30 320 L60 200 L140 180", stroke=INK, sw=3, stroke_dasharray="8 8"),
            circle(200, 40, 16, "#f4efe6"), path("M200 24 L200 56 M184 40 L216 40", sw=3),
            rect(0, 0, 240, 320, "none", sw=6)]
    return body, "A hand-drawn map: a river, streets, three houses and a red cross by the path."


def photo_dock():
    return [rect(0, 0, 320, 240, FIBRE, stroke=None), rect(14, 14, 292, 212, "#9fc3e8", stroke=None),
            rect(14, 140, 292, 86, "#4a6fa5", stroke=None),
            path("M14 150 Q60 140 100 150 T190 150 T306 150", stroke="#dfe7ef", sw=4),
            rect(150, 60, 140, 90, "#b8473b", sw=5), rect(150, 60, 140, 16, "#8c3328", sw=5),
            path("M170 76 L170 150 M200 76 L200 150 M230 76 L230 150 M260 76 L260 150", stroke="#8c3328", sw=4),
            rect(40, 120, 100, 20, "#8a6a4f", sw=4),
            rect(70, 60, 26, 60, "#2b2d42", rx=6), circle(83, 50, 12, "#e0b089"),
            rect(96, 86, 28, 18, "#5c4a3d", sw=3),
            rect(14, 14, 292, 212, "none", sw=6)], "A photo at the docks: a figure with a case by a red container."


PICTURES = {
    # name: (draw, width, height, rows, cols)
    "photo_car": (photo_car, 320, 240, 2, 2),
    "photo_handshake": (photo_handshake, 320, 240, 2, 2),
    "letter_threat": (letter_threat, 240, 320, 2, 2),
    "letter_map": (letter_map, 240, 320, 3, 2),
    "photo_dock": (photo_dock, 320, 240, 2, 3),
}


def jagged(a, b, fixed, along_x, rng):
    """Points of a torn line from a to b (along x or y), at `fixed` on the other axis."""
    pts = []
    steps = max(4, int((b - a) / 9))
    for i in range(steps + 1):
        t = a + (b - a) * i / steps
        off = 0 if i in (0, steps) else rng.uniform(-3.5, 3.5)
        pts.append((t, fixed + off) if along_x else (fixed + off, t))
    return pts


def tear_strip(line, inward, along_x, depth=5):
    """A white fibre strip between a torn line and the same line moved `inward` (sign) by depth."""
    if along_x:
        inner = [(x, y + inward * depth) for x, y in reversed(line)]
    else:
        inner = [(x + inward * depth, y) for x, y in reversed(line)]
    return path(poly_path(line + inner), fill=FIBRE, stroke=None)


def pieces(name, draw, w, h, rows, cols, root):
    body, comment = draw()
    folder = os.path.join(root, "puzzle")
    write(os.path.join(folder, name + ".svg"), document(body, comment, w, h, (0, 0, w, h)))
    cw, ch = w / cols, h / rows
    rng = random.Random(name)
    # One torn line per inner edge, shared by the two pieces it parts.
    vertical = {(r, c): jagged(r * ch, (r + 1) * ch, c * cw, False, rng) for r in range(rows) for c in range(1, cols)}
    horizontal = {(r, c): jagged(c * cw, (c + 1) * cw, r * ch, True, rng) for r in range(1, rows) for c in range(cols)}
    for r in range(rows):
        for c in range(cols):
            torn = []
            if c > 0:
                torn.append(tear_strip(vertical[(r, c)], 1, False))
            if c < cols - 1:
                torn.append(tear_strip(vertical[(r, c + 1)], -1, False))
            if r > 0:
                torn.append(tear_strip(horizontal[(r, c)], 1, True))
            if r < rows - 1:
                torn.append(tear_strip(horizontal[(r + 1, c)], -1, True))
            note = "%s Piece at row %d, column %d of %d x %d." % (comment, r, c, rows, cols)
            write(os.path.join(folder, "%s_p%d_%d.svg" % (name, r, c)),
                  document(body + torn, note, int(cw), int(ch), (c * cw, r * ch, cw, ch)))


def desk():
    body = [rect(0, 0, 450, 800, "#7a5a40", stroke=None)]
    for y in range(0, 800, 46):
        body.append(path("M0 %d C120 %d 300 %d 450 %d" % (y, y + 8, y - 8, y + 4), stroke="#6b4e37", sw=5))
    body += [rect(34, 70, 382, 420, "#3f7a5a", rx=16, stroke="#2b2d42", sw=6),
             rect(46, 82, 358, 396, "none", rx=10, stroke="#5c9a78", sw=3)]
    return body, "A wooden desk with a green blotter where the torn picture is mended."


def main(root):
    for name, (draw, w, h, rows, cols) in PICTURES.items():
        pieces(name, draw, w, h, rows, cols, root)
    body, comment = desk()
    write(os.path.join(root, "puzzle", "desk.svg"), document(body, comment, 450, 800, (0, 0, 450, 800)))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites"))
