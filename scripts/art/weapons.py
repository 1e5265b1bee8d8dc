"""Ten weapons for the weapon assembly and the evidence choices, drawn upright on the 256 x 320
assembly canvas so that each of the five strips shows a different part of the weapon (a knife's
tip, blade, guard and handle; a candlestick's flame, candle, cup, stem and foot).

Writes weapons/NAME.svg and weapons/NAME_band0..4.svg. The background is left clear, like the
other evidence pictures; the puzzle shows its own backing behind the weapon strips.
"""

import os
import sys

from svgkit import INK, INK_SOFT, PAPER, el, path, write_banded

STEEL = "#cfd8dc"
STEEL_LIGHT = "#eceff1"
STEEL_DARK = "#9eb0b9"
IRON = "#78909c"
WOOD = "#8d5a3b"
WOOD_DARK = "#6b4226"
WOOD_LIGHT = "#d9a066"
RED = "#c0392b"
BRASS = "#d4a23a"
BRASS_DARK = "#a87a22"


def knife():
    return [
        path("M112 200 L112 64 Q112 34 128 12 Q158 76 156 200 Z", fill=STEEL),
        path("M119 194 L119 66 Q119 46 127 30 L127 194 Z", fill=STEEL_LIGHT, stroke=None),
        path("M148 192 Q150 100 132 42", stroke=STEEL_DARK, sw=5),
        el("rect", x=94, y=196, width=80, height=20, rx=6, fill=IRON, stroke=INK, stroke_width=6),
        el("rect", x=110, y=216, width=48, height=92, rx=14, fill=WOOD, stroke=INK, stroke_width=6),
        path("M146 224 L146 298", stroke=WOOD_DARK, sw=7),
        el("circle", cx=134, cy=238, r=6, fill=STEEL, stroke=INK, stroke_width=3),
        el("circle", cx=134, cy=284, r=6, fill=STEEL, stroke=INK, stroke_width=3),
    ]


def revolver():
    # Drawn facing right, then turned so the barrel points up: every strip gets a part of the gun.
    parts = [
        el("rect", x=150, y=56, width=142, height=24, rx=5, fill=IRON, stroke=INK, stroke_width=6),
        el("rect", x=278, y=44, width=10, height=14, rx=2, fill=INK_SOFT, stroke=INK, stroke_width=4),
        el("rect", x=150, y=78, width=112, height=14, rx=4, fill=STEEL_DARK, stroke=INK, stroke_width=5),
        path("M160 64 L284 64", stroke=STEEL, sw=5),
        path("M88 52 L160 48 L164 120 L100 124 Z", fill=STEEL_DARK),
        path("M88 60 L64 30 L54 40 L78 72 Z", fill=IRON),
        el("rect", x=102, y=40, width=62, height=76, rx=16, fill=STEEL_DARK, stroke=INK, stroke_width=6),
        path("M108 58 L158 58 M108 78 L158 78 M108 98 L158 98", stroke=IRON, sw=6),
        path("M112 122 C110 162 160 164 158 122", stroke=INK, sw=7),
        path("M132 124 Q126 140 138 150", stroke=IRON, sw=6),
        path("M88 110 L138 118 L108 206 Q102 222 86 218 L56 208 Q42 202 50 186 Z", fill=WOOD),
        path("M84 128 L118 134 L98 194 L66 186 Z", fill=WOOD_DARK, stroke=None),
    ] + [el("circle", cx=x, cy=y, r=3.5, fill=WOOD_LIGHT) for x, y in
         ((92, 144), (104, 148), (86, 160), (98, 164), (80, 176), (92, 180))]
    return ['<g transform="translate(140 160) rotate(-58) translate(-168 -126)">'] + parts + ["</g>"]


def bat():
    body = "M104 30 Q104 8 128 8 Q152 8 152 30 L146 220 L140 282 L116 282 L110 220 Z"
    return [
        path(body, fill=WOOD_LIGHT),
        path("M116 40 Q114 120 122 210", stroke="#f0c890", sw=6),
        path("M140 30 Q142 110 136 200", stroke="#b8804a", sw=4),
        el("ellipse", cx=128, cy=24, rx=16, ry=6, fill="#b8804a", stroke=None),
        path("M112 232 L144 232 L140 282 L116 282 Z", fill=INK_SOFT, stroke=INK, sw=5),
        path("M114 246 L142 240 M114 262 L142 256 M115 276 L141 270", stroke="#5c6288", sw=3),
        el("ellipse", cx=128, cy=294, rx=26, ry=14, fill=WOOD_LIGHT, stroke=INK, stroke_width=6),
        el("rect", x=116, y=176, width=24, height=26, rx=4, fill=RED, stroke=INK, stroke_width=4),
    ]


def crowbar():
    shape = "M156 312 L140 300 L140 92 C140 40 110 24 86 38 L72 48 L80 60 L96 54 C114 48 120 66 120 96 L120 306 Z"
    return [
        path(shape, fill=RED, sw=6),
        path("M130 296 L130 100 C130 70 124 54 106 48", stroke="#e57373", sw=5),
        path("M72 48 L62 36 L76 30 L86 38", fill=RED, sw=5),
        path("M68 36 L80 50", stroke=INK, sw=4),
        path("M120 280 L140 280", stroke=INK_SOFT, sw=4),
        path("M120 290 L140 290", stroke=INK_SOFT, sw=4),
    ]


def hammer():
    return [
        el("rect", x=114, y=60, width=28, height=250, rx=12, fill=WOOD_LIGHT, stroke=INK, stroke_width=6),
        path("M126 70 L126 300", stroke="#f0c890", sw=5),
        el("rect", x=110, y=230, width=36, height=80, rx=12, fill=RED, stroke=INK, stroke_width=6),
        path("M118 246 L138 246 M118 262 L138 262 M118 278 L138 278 M118 294 L138 294", stroke="#8e2b20", sw=4),
        path("M46 34 L150 28 L150 86 L46 80 Z", fill=IRON),
        el("rect", x=26, y=30, width=30, height=54, rx=6, fill=STEEL_DARK, stroke=INK, stroke_width=6),
        path("M150 30 C180 28 206 40 222 62 L210 70 C196 58 176 54 150 56 Z", fill=IRON),
        path("M150 62 C176 62 198 70 214 86 L204 96 C190 84 172 80 150 82 Z", fill=IRON),
        path("M64 44 L140 40", stroke=STEEL, sw=5),
    ]


def rope():
    out = [path("M128 4 C138 30 116 56 128 84", stroke=INK, sw=22),
           path("M128 4 C138 30 116 56 128 84", stroke=WOOD_LIGHT, sw=12)]
    # The loop of the noose, then the coils of its knot drawn over it.
    out += [el("ellipse", cx=128, cy=238, rx=62, ry=64, fill="none", stroke=INK, stroke_width=26),
            el("ellipse", cx=128, cy=238, rx=62, ry=64, fill="none", stroke=WOOD_LIGHT, stroke_width=14)]
    for i in range(7):
        y = 92 + i * 14
        out.append(el("rect", x=104, y=y, width=48, height=16, rx=8, fill=WOOD_LIGHT, stroke=INK, stroke_width=5))
        out.append(path("M112 %d L120 %d M128 %d L136 %d M142 %d L148 %d" % (y + 4, y + 12, y + 4, y + 12, y + 4, y + 12),
                        stroke="#b8804a", sw=3))
    for a in range(0, 360, 30):
        import math
        t = math.radians(a)
        x, y = 128 + 62 * math.cos(t), 238 + 64 * math.sin(t)
        dx, dy = 6 * math.cos(t + 0.8), 6 * math.sin(t + 0.8)
        if not (200 < a < 340):
            out.append(path("M%.1f %.1f L%.1f %.1f" % (x - dx, y - dy, x + dx, y + dy), stroke="#b8804a", sw=3))
    return out


def poison():
    bottle = "M110 64 L146 64 L146 104 C192 118 204 150 204 190 L204 286 Q204 310 180 310 L76 310 Q52 310 52 286 " \
             "L52 190 C52 150 64 118 110 104 Z"
    skull = [el("ellipse", cx=128, cy=206, rx=28, ry=26, fill=PAPER, stroke=INK, stroke_width=5),
             el("rect", x=112, y=222, width=32, height=18, rx=5, fill=PAPER, stroke=INK, stroke_width=5),
             el("circle", cx=117, cy=204, r=7, fill=INK), el("circle", cx=139, cy=204, r=7, fill=INK),
             path("M128 214 L124 222 L132 222 Z", fill=INK, stroke=None),
             path("M120 234 L120 240 M128 234 L128 240 M136 234 L136 240", stroke=INK, sw=3)]
    return [
        path(bottle, fill="#7e57c2"),
        path("M56 200 L200 200 L200 286 Q200 306 180 306 L76 306 Q56 306 56 286 Z", fill="#7fe0b0", stroke=None),
        path(bottle, fill="none"),
        el("rect", x=70, y=168, width=116, height=104, rx=10, fill=PAPER, stroke=INK, stroke_width=5),
        path("M84 256 L172 184 M84 184 L172 256", stroke=INK, sw=14),
        path("M84 256 L172 184 M84 184 L172 256", stroke=PAPER, sw=7),
    ] + skull + [
        path("M76 150 Q80 126 104 118", stroke="#b39ddb", sw=6),
        el("rect", x=104, y=10, width=48, height=58, rx=8, fill=WOOD_LIGHT, stroke=INK, stroke_width=6),
        path("M114 22 L114 58 M128 22 L128 58 M142 22 L142 58", stroke="#b8804a", sw=4),
        el("rect", x=100, y=58, width=56, height=14, rx=5, fill="#5e35b1", stroke=INK, stroke_width=5),
    ]


def wrench():
    head = "M96 12 L96 56 Q96 84 118 92 L118 236 Q88 244 88 276 Q88 314 128 314 Q168 314 168 276 Q168 244 138 236 " \
           "L138 92 Q160 84 160 56 L160 12 L142 12 L142 48 Q142 58 128 58 Q114 58 114 48 L114 12 Z"
    return [
        path(head, fill=STEEL_DARK),
        el("circle", cx=128, cy=278, r=18, fill="#ffffff", fill_opacity="0", stroke=INK, stroke_width=6),
        path("M116 270 L128 262 L140 270 L140 286 L128 294 L116 286 Z", fill=INK_SOFT, stroke=INK, sw=4),
        path("M124 104 L124 228", stroke=STEEL_LIGHT, sw=5),
        el("rect", x=120, y=140, width=16, height=60, rx=4, fill=IRON, stroke=INK, stroke_width=3),
        path("M104 20 L104 52 M152 20 L152 52", stroke=STEEL, sw=4),
    ]


def candlestick():
    return [
        path("M128 8 C146 30 144 52 128 62 C112 52 110 30 128 8 Z", fill="#f2c94c"),
        path("M128 28 C136 38 134 50 128 54 C122 50 120 38 128 28 Z", fill="#e07b39", stroke=None),
        path("M128 62 L128 72", sw=4),
        path("M106 72 L150 72 L150 158 L106 158 Z", fill=PAPER),
        path("M106 78 Q112 100 116 84 Q122 108 128 80 L128 78 Z", fill="#e8dfd0", stroke=None),
        path("M144 80 L144 150", stroke="#e8dfd0", sw=6),
        path("M70 170 Q128 190 186 170 Q186 156 128 156 Q70 156 70 170 Z", fill=BRASS),
        path("M98 156 L158 156 L150 182 L106 182 Z", fill=BRASS),
        path("M120 182 L136 182 L138 212 L118 212 Z", fill=BRASS_DARK),
        el("ellipse", cx=128, cy=218, rx=20, ry=10, fill=BRASS, stroke=INK, stroke_width=6),
        path("M118 226 L138 226 L142 260 L114 260 Z", fill=BRASS_DARK),
        el("ellipse", cx=128, cy=262, rx=16, ry=7, fill=BRASS, stroke=INK, stroke_width=5),
        path("M114 268 Q128 260 142 268 L178 296 Q184 310 170 310 L86 310 Q72 310 78 296 Z", fill=BRASS),
        path("M92 300 L164 300", stroke="#f2c94c", sw=4),
        path("M80 162 Q128 176 176 162", stroke="#f2c94c", sw=4),
    ]


def axe():
    return [
        el("rect", x=112, y=26, width=28, height=286, rx=12, fill=WOOD_LIGHT, stroke=INK, stroke_width=6),
        path("M124 120 L124 300", stroke="#f0c890", sw=5),
        path("M112 130 L140 130 M112 142 L140 142", stroke=WOOD_DARK, sw=4),
        path("M100 34 L150 34 C176 34 184 24 200 8 C226 40 232 100 204 146 C190 120 176 110 150 110 L100 110 Z",
             fill=STEEL),
        path("M200 18 C220 50 222 100 204 134", stroke=STEEL_LIGHT, sw=6),
        el("rect", x=82, y=40, width=26, height=64, rx=6, fill=IRON, stroke=INK, stroke_width=6),
        path("M150 46 L150 98", stroke=STEEL_DARK, sw=5),
    ]


WEAPONS = [
    ("knife", knife, "Kitchen knife: pointed blade, steel guard, wooden handle with two rivets"),
    ("revolver", revolver, "Revolver held upright: barrel, fluted cylinder, hammer, trigger guard, wooden grip"),
    ("baseball_bat", bat, "Baseball bat: wide wooden barrel tapering to a taped grip and knob"),
    ("crowbar", crowbar, "Red crowbar: split claw hooked at the top, flat end at the bottom"),
    ("hammer", hammer, "Claw hammer: steel head with claw, wooden handle, red grip"),
    ("rope", rope, "Rope tied in a noose: hanging end, wound knot, wide loop"),
    ("poison_bottle", poison, "Poison bottle: cork, purple bottle, skull-and-crossbones label, green liquid"),
    ("wrench", wrench, "Spanner: open jaw at the top, ring end at the bottom"),
    ("candlestick", candlestick, "Brass candlestick: flame, wax candle, drip cup, knobbed stem, wide foot"),
    ("axe", axe, "Axe: broad curved blade and square poll on a long wooden handle"),
]


def main(root):
    for name, draw, note in WEAPONS:
        write_banded(os.path.join(root, "weapons"), name, draw(), "Weapon: %s." % note)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
