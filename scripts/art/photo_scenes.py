"""The photo step's pictures: four crime scenes, the objects lying about in them (evidence and
the plausible things around it), the viewfinder and its focus ring, and the check stamp.

Same look as the rest of the game: outline #2b2d42, flat fills, one darker shade per part. The
scenes are muted on purpose so the objects read on them. Nothing here is random: running the
script again writes the same bytes.

    python3 scripts/art/photo_scenes.py [--out assets/sprites/photo]
"""

import argparse
import math
import os

from svgkit import INK, PAPER, document, el, group, num, path, write

W, H = 1080, 1920


def rect(x, y, w, h, fill, sw=6, rx=0, stroke=INK, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill,
              stroke=stroke if sw else None, stroke_width=sw if sw else None, **kw)


def circle(cx, cy, r, fill, sw=6, stroke=INK, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if sw else None,
              stroke_width=sw if sw else None, **kw)


def scene(name, comment, body):
    return name, document(body, comment, W, H, (0, 0, W, H))


# ---------------------------------------------------------------- scenes

def kitchen():
    b = [rect(0, 0, W, H, "#b9c7c4", 0)]
    for y in range(0, 1100, 90):  # wall tiles
        for x in range(0 if (y // 90) % 2 == 0 else -45, W, 90):
            b.append(rect(x + 4, y + 4, 82, 82, "#c8d4d1", 0, rx=6))
    b.append(rect(560, 140, 400, 360, "#8fb3d1", 8, rx=10))  # window
    b.append(path("M760 140 L760 500 M560 320 L960 320", sw=8))
    b.append(rect(80, 200, 360, 200, "#d6b48a", 6, rx=8))  # cupboard
    b.append(path("M260 200 L260 400", sw=6))
    b.append(rect(0, 1060, W, 60, "#8a6a4c", 6))  # worktop edge
    b.append(rect(0, 1120, W, 800, "#e6dccb", 0))  # floor
    for y in range(1120, H, 100):
        for x in range(0 if ((y - 1120) // 100) % 2 == 0 else 100, W, 200):
            b.append(rect(x, y, 100, 100, "#cfc2ac", 0))
    b.append(path("M0 1120 L%d 1120" % W, sw=6))
    return scene("scene_kitchen", "Photo scene: a kitchen after a quarrel: tiled wall, window, checker floor.", b)


def study():
    b = [rect(0, 0, W, H, "#6d4f3f", 0)]
    for x in range(0, W, 135):  # panelling
        b.append(rect(x + 12, 40, 110, 980, "#7a5a48", 4, rx=6, stroke="#5a4032"))
    b.append(rect(90, 160, 420, 620, "#5a4032", 8, rx=6))  # bookshelf
    colours = ["#a8554a", "#4a6fa5", "#d9a441", "#5f8a5a", "#8b6fa8", "#c9b79a"]
    for shelf, y in enumerate((180, 380, 580)):
        x = 110
        i = shelf
        while x < 480:
            w = 28 + (i * 7) % 20
            h = 150 - (i * 13) % 40
            b.append(rect(x, y + 180 - h, w, h, colours[i % len(colours)], 4))
            x += w + 4
            i += 1
        b.append(rect(100, y + 180, 400, 16, "#3f2c22", 0))
    b.append(rect(620, 220, 320, 260, "#e8dcc0", 8, rx=6))  # framed map
    b.append(path("M650 420 C720 300 800 420 900 260", stroke="#a8554a", sw=6))
    b.append(rect(0, 1040, W, 880, "#8c6b4f", 0))  # floorboards
    for y in range(1040, H, 110):
        b.append(path("M0 %d L%d %d" % (y, W, y), stroke="#6d4f3f", sw=5))
    b.append(el("ellipse", cx=540, cy=1500, rx=470, ry=300, fill="#7d3b3b", stroke=INK, stroke_width=6))
    b.append(el("ellipse", cx=540, cy=1500, rx=400, ry=240, fill="none", stroke="#c9a46a", stroke_width=8))
    return scene("scene_study", "Photo scene: a study: panelled wall, bookshelf, framed map, a rug on the floorboards.", b)


def alley():
    b = [rect(0, 0, W, H, "#2f3648", 0)]
    for row, y in enumerate(range(0, 1150, 70)):  # brick wall
        offset = 0 if row % 2 == 0 else -70
        for x in range(offset, W, 140):
            b.append(rect(x + 4, y + 4, 132, 62, "#7b4a3f" if (x + y) % 3 else "#6e4238", 0, rx=4))
    b.append(rect(660, 260, 260, 300, "#2b2d42", 8))  # dark window
    b.append(rect(680, 280, 220, 260, "#f2c94c", 0, fill_opacity="0.25"))
    b.append(path("M160 1150 L160 150", stroke="#3d4160", sw=26))  # lamp post
    b.append(path("M160 160 L300 160", stroke="#3d4160", sw=20))
    b.append(el("ellipse", cx=300, cy=190, rx=50, ry=26, fill="#f2c94c", stroke=INK, stroke_width=6))
    b.append(rect(0, 1140, W, 780, "#4f5566", 0))  # wet pavement
    for y in range(1140, H, 120):
        b.append(path("M0 %d L%d %d" % (y, W, y), stroke="#434959", sw=5))
    for x in range(0, W, 180):
        b.append(path("M%d 1140 L%d %d" % (x, x - 80, H), stroke="#434959", sw=5))
    b.append(el("ellipse", cx=760, cy=1720, rx=180, ry=50, fill="#6c7a96", fill_opacity="0.6"))
    b.append(path("M0 1140 L%d 1140" % W, sw=6))
    return scene("scene_alley", "Photo scene: a back alley at night: brick wall, lit window, street lamp, wet pavement.", b)


def garage():
    b = [rect(0, 0, W, H, "#9aa3ad", 0)]
    for y in range(0, 1100, 120):  # breeze blocks
        for x in range(0 if (y // 120) % 2 == 0 else -120, W, 240):
            b.append(rect(x + 5, y + 5, 230, 110, "#a9b1ba", 0, rx=4))
    b.append(rect(80, 160, 520, 440, "#c9a46a", 8, rx=6))  # pegboard
    for y in range(200, 580, 48):
        for x in range(120, 580, 48):
            b.append(circle(x, y, 6, "#8c6b4f", 0))
    b.append(path("M180 260 L180 420 M150 260 L210 260", sw=10))  # hanging tools
    b.append(path("M300 250 C360 250 360 330 300 330", sw=10))
    b.append(rect(680, 140, 330, 880, "#6c7a96", 8, rx=4))  # roller door
    for y in range(180, 1020, 60):
        b.append(path("M680 %d L1010 %d" % (y, y), stroke="#56627a", sw=5))
    b.append(rect(0, 1060, W, 860, "#7f868f", 0))  # concrete floor
    for cx, cy, rx, ry in ((300, 1400, 160, 60), (820, 1700, 120, 40)):
        b.append(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#4f5566", fill_opacity="0.55"))
    b.append(path("M0 1060 L%d 1060" % W, sw=6))
    return scene("scene_garage", "Photo scene: a garage: breeze-block wall, pegboard of tools, roller door, oil stains.", b)


# ---------------------------------------------------------------- objects (256 x 256)

def prop(name, comment, body):
    return name, document(body, comment, 256, 256, (0, 0, 256, 256))


def mug():
    return prop("mug", "A coffee mug.", [
        path("M176 110 C230 110 230 190 172 186", sw=14), path("M176 110 C230 110 230 190 172 186", stroke="#d95d4f", sw=6),
        path("M60 80 L188 80 L178 214 Q176 226 164 226 L84 226 Q72 226 70 214 Z", fill="#d95d4f"),
        el("ellipse", cx=124, cy=80, rx=64, ry=16, fill="#6b4a36", stroke=INK, stroke_width=6)])


def book():
    return prop("book", "A closed book.", [
        path("M44 70 L196 52 L212 190 L60 208 Z", fill="#4a6fa5"),
        path("M60 208 L66 222 L218 204 L212 190", fill=PAPER),
        path("M84 96 L176 85 M88 122 L152 114", stroke="#dfe7ef", sw=8)])


def plant():
    return prop("plant", "A potted plant.", [
        path("M128 150 C90 120 60 70 70 40 C110 60 128 100 128 150 Z", fill="#5f8a5a"),
        path("M128 150 C160 110 200 90 214 60 C220 110 180 140 128 150 Z", fill="#4f7a4c"),
        path("M128 150 C120 100 130 60 150 30 C160 80 150 120 128 150 Z", fill="#6f9a66"),
        path("M80 150 L176 150 L160 230 L96 230 Z", fill="#c97b52"),
        rect(72, 140, 112, 24, "#b56a44", rx=6)])


def phone():
    return prop("phone", "A mobile phone.", [
        rect(78, 34, 100, 188, "#3d4160", rx=16), rect(90, 56, 76, 136, "#8fb3d1", 4, rx=4),
        circle(128, 206, 7, "#dfe7ef", 3)])


def newspaper():
    return prop("newspaper", "A folded newspaper.", [
        path("M36 64 L210 50 L222 196 L48 212 Z", fill=PAPER),
        path("M60 84 L190 73", sw=12), path("M62 110 L120 105 M64 130 L120 125 M66 150 L122 145 M68 170 L124 165", stroke="#8a8fa3", sw=6),
        rect(136, 98, 60, 70, "#c9d4e0", 4, transform="rotate(-4 166 133)")])


def bottle():
    return prop("bottle", "A green glass bottle.", [
        path("M112 30 L144 30 L144 78 Q184 100 184 140 L184 214 Q184 228 170 228 L86 228 Q72 228 72 214 L72 140 Q72 100 112 78 Z", fill="#5f8a5a"),
        rect(108, 20, 40, 18, "#8c6b4f", 5, rx=4), rect(86, 140, 84, 56, PAPER, 5, rx=4),
        path("M92 110 L92 200", stroke="#8fb89a", sw=8)])


def keys():
    return prop("keys", "A ring of keys.", [
        circle(96, 96, 34, "none", 10),
        path("M116 120 L196 200 M168 172 L184 156 M184 188 L200 172", sw=14), path("M116 120 L196 200", stroke="#f2c94c", sw=6),
        path("M80 126 L60 216 M62 190 L40 186 M66 170 L46 166", sw=14), path("M80 126 L60 216", stroke="#c9d4e0", sw=6)])


def wallet():
    return prop("wallet", "A leather wallet.", [
        rect(44, 76, 168, 116, "#8c5a3c", rx=14), path("M44 110 L212 110", stroke="#6d4530", sw=6),
        rect(150, 118, 62, 44, "#6d4530", 5, rx=8), circle(170, 140, 7, "#f2c94c", 3)])


def footprint():
    return prop("footprint", "A muddy shoe print, sole pattern clear.", [
        path("M96 30 C150 20 182 60 178 110 C174 150 160 160 156 176 L100 176 C92 150 70 130 72 90 C74 56 80 36 96 30 Z", fill="#6b4a36"),
        path("M104 190 C140 186 156 196 156 214 C156 236 134 244 124 244 C104 244 96 230 96 212 C96 198 98 192 104 190 Z", fill="#6b4a36"),
        path("M96 60 L166 56 M88 84 L172 80 M86 108 L172 104 M92 132 L166 130", stroke="#a07a5a", sw=6),
        path("M108 206 L146 206 M106 222 L146 222", stroke="#a07a5a", sw=6)])


def glove():
    return prop("glove", "A dropped leather glove.", [
        path("M70 230 L70 120 C70 100 92 100 92 120 L92 60 C92 40 116 40 116 60 L116 44 C116 24 140 24 140 44 L140 58 C140 40 164 40 164 60 L164 120 C176 100 204 104 196 130 L168 200 L168 230 Z", fill="#2f3648"),
        rect(64, 214, 110, 26, "#4a6fa5", 5, rx=6)])


def note():
    return prop("note", "A torn handwritten note.", [
        path("M48 56 L206 44 L214 120 L196 130 L212 144 L200 152 L216 206 L58 218 Z", fill="#f6e7a8"),
        path("M70 84 C90 74 110 92 130 80 C150 70 170 88 190 78", stroke="#4a6fa5", sw=5),
        path("M72 118 C96 108 116 124 140 114 C156 108 170 118 180 112", stroke="#4a6fa5", sw=5),
        path("M76 154 C100 144 120 160 150 148", stroke="#4a6fa5", sw=5),
        path("M80 190 C104 180 126 192 150 184", stroke="#d95d4f", sw=5)])


def cigarette():
    return prop("cigarette", "A stubbed-out cigarette with a lipstick mark.", [
        path("M40 170 L170 104", stroke=INK, sw=30), path("M40 170 L170 104", stroke=PAPER, sw=18),
        path("M140 120 L170 104", stroke=INK, sw=30), path("M142 119 L170 104", stroke="#d9a441", sw=18),
        circle(60, 160, 7, "#d95d4f", 0), path("M176 96 C190 76 180 60 196 44", stroke="#8a8fa3", sw=6)])


def bloodstain():
    return prop("bloodstain", "A dark red stain with drops.", [
        path("M128 60 C170 60 200 90 196 130 C192 176 150 196 118 190 C74 184 54 150 62 116 C70 80 96 60 128 60 Z", fill="#a8343a"),
        circle(208, 70, 12, "#a8343a"), circle(48, 206, 10, "#a8343a"), circle(214, 196, 8, "#a8343a"),
        path("M100 100 C110 88 126 86 136 90", stroke="#d46a6a", sw=8)])


def toolbox():
    return prop("toolbox", "A red metal toolbox.", [
        path("M92 92 L92 64 L164 64 L164 92", sw=14),
        rect(36, 92, 184, 120, "#d95d4f", rx=10), path("M36 130 L220 130", sw=6), rect(110, 120, 36, 24, "#c9d4e0", 5, rx=4)])


def tyre():
    return prop("tyre", "A spare car tyre.", [
        circle(128, 128, 96, "#3d4160", 8), circle(128, 128, 50, "#9aa3ad", 8), circle(128, 128, 16, "#6c7a96", 6),
        path("M128 36 L128 56 M128 200 L128 220 M36 128 L56 128 M200 128 L220 128", stroke="#2b2d42", sw=10)])


def lamp():
    return prop("lamp", "A brass desk lamp.", [
        path("M84 224 L172 224", sw=16), path("M84 224 L172 224", stroke="#d9a441", sw=8),
        path("M128 220 L100 140 L150 80", sw=12), path("M128 220 L100 140 L150 80", stroke="#d9a441", sw=5),
        path("M120 56 L196 56 L216 110 L100 110 Z", fill="#5f8a5a", transform="rotate(20 158 83)")])


def crate():
    return prop("crate", "A wooden crate.", [
        rect(40, 56, 176, 160, "#c9a46a"), path("M40 56 L216 216 M216 56 L40 216", stroke="#8c6b4f", sw=10),
        rect(40, 56, 176, 160, "none"), path("M40 110 L216 110 M40 162 L216 162", sw=5)])


# ---------------------------------------------------------------- the camera's parts

def viewfinder():
    c = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0, y0 = 128 - sx * 112, 128 - sy * 112
        d = "M%s %s L%s %s L%s %s" % (num(x0), num(y0 + sy * 56), num(x0), num(y0), num(x0 + sx * 56), num(y0))
        c.append(path(d, stroke=INK, sw=22))
        c.append(path(d, stroke="#ffffff", sw=10))
    for d in ("M128 100 L128 118 M128 138 L128 156 M100 128 L118 128 M138 128 L156 128",):
        c.append(path(d, stroke=INK, sw=12))
        c.append(path(d, stroke="#ffffff", sw=5))
    return prop("viewfinder", "The camera's viewfinder: four white corner brackets and a cross.", c)


def focus_ring():
    return prop("focus_ring", "The focus ring that fills while the camera focuses.", [
        circle(128, 128, 100, "none", 40, stroke=INK), circle(128, 128, 100, "none", 26, stroke="#f2c94c")])


def flash():
    return prop("flash", "The shutter flash: a soft white square.", [rect(8, 8, 240, 240, "#ffffff", 0, rx=28)])


def check():
    return prop("check", "A check stamp: white tick on a green disc.", [
        circle(128, 128, 104, "#2f8a57", 12),
        path("M78 132 L114 168 L182 92", stroke="#ffffff", sw=26)])


PICTURES = [kitchen, study, alley, garage, mug, book, plant, phone, newspaper, bottle, keys, wallet,
            footprint, glove, note, cigarette, bloodstain, toolbox, tyre, lamp, crate, viewfinder,
            focus_ring, flash, check]


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "sprites", "photo"))
    args = parser.parse_args()
    for make in PICTURES:
        name, text = make()
        write(os.path.join(args.out, name + ".svg"), text)


if __name__ == "__main__":
    main()
