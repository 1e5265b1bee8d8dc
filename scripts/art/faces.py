"""The face kit: sixteen suspects built from parts that sit in the five strips of the face puzzle.

Strip 0 (top) holds the hair or hat, strip 1 (middleTop) the brows and eyes, strip 2 (middle) the
nose, ears and cheeks, strip 3 (middleBottom) the mouth and moustache, strip 4 (bottom) the chin,
beard, neck and collar. Every face has a hair style of its own, and check_distinct() refuses a
table where two faces would show the same parts in any strip, so every strip of the puzzle can be
told apart by shape, not only by colour.

Writes faces/face_NN.svg with face_NN_band0..4.svg, suspects/portrait_NN.svg (the same face on a
square line-up tile) and cards/silhouette_NN.svg (its dark outline for an unrevealed offer card).
"""

import os
import random
import sys

from svgkit import (BAND_H, CANVAS_H, CANVAS_W, INK, INK_SOFT, PAPER, TILE, TILE_LINE, el, group,
                    num, path, write_banded, write_square)

CX = 128
HEAD_CY = 150  # centre of the cranium's ellipse; the jaw hangs below it
HEAD_TOP = 50
EYE_Y = 112
EYE_DX = 25
BROW_Y = 92
NOSE_TOP = 130
MOUTH_Y = 224

SKIN = {
    "porcelain": "#fbe0c8",
    "light": "#f2c9a0",
    "medium": "#e0ac7e",
    "tan": "#c68a5e",
    "brown": "#8d5a3b",
    "deep": "#5e3a24",
}
HAIR = {
    "black": "#2f2b36",
    "darkbrown": "#4a2f1f",
    "brown": "#6b4226",
    "auburn": "#b5532a",
    "blonde": "#f2c94c",
    "grey": "#9aa5ad",
    "white": "#eceff1",
    "magenta": "#c2407a",
}
CLOTH = {
    "blue": "#4a6fa5",
    "red": "#c0392b",
    "green": "#3c8d5a",
    "purple": "#7e57c2",
    "orange": "#e07b39",
    "teal": "#2a9d8f",
    "mustard": "#d4a23a",
    "grey": "#78909c",
    "black": "#3d4160",
    "pink": "#d96c8a",
    "brown": "#8d5a3b",
}

# One row per suspect. Hair styles are all different; the other parts are mixed so that no two
# faces share a strip.
FACES = [
    dict(note="Young man: brown quiff, freckles, blue hoodie", skin="light", hair="quiff", hc="brown",
         eyes="round", brows="arched", wear=None, nose="button", cheeks="freckles", mouth="smile",
         tache=None, beard=None, jaw="round", collar="hoodie", cc="blue"),
    dict(note="Bruiser: grey beanie, scarred brow, black beard, red jacket", skin="tan", hair="beanie",
         hc="black", hat="#5b7083", eyes="narrow", brows="angry", wear=None, nose="wide", cheeks="scar",
         mouth="grin", tache="chevron", beard="full", jaw="square", collar="suit", cc="red"),
    dict(note="Blonde woman: long hair, green eyes, red lips, pearls", skin="porcelain",
         hair="long", hc="blonde", eyes="lashes", brows="thin", wear=None, nose="pointed",
         cheeks="blush_mole", mouth="lips", lip="#c0392b", tache=None, beard=None, jaw="pointed",
         collar="pearls", cc="purple"),
    dict(note="Older man: bald with grey sides, round glasses, walrus moustache, cardigan and tie",
         skin="brown", hair="bald", hc="grey", eyes="round", brows="bushy", wear="round", nose="round",
         cheeks=None, mouth="flat", tache="walrus", beard=None, jaw="wide", collar="shirt_tie", cc="green"),
    dict(note="Afro, gold hoops, big grin, mustard turtleneck", skin="deep", hair="afro", hc="black",
         eyes="wide", brows="flat", wear=None, nose="wide", cheeks="hoops", mouth="grin", tache=None,
         beard=None, jaw="round", collar="turtleneck", cc="mustard"),
    dict(note="Auburn bun, square glasses, pink pout, teal scarf", skin="medium", hair="bun",
         hc="auburn", eyes="round", brows="arched", wear="square", nose="button", cheeks="studs",
         mouth="pout", lip="#d96c8a", tache=None, beard=None, jaw="pointed", collar="scarf", cc="teal"),
    dict(note="Punk: magenta mohawk, monobrow, stubble, black tee", skin="porcelain", hair="mohawk",
         hc="magenta", eyes="dots", brows="angry", wear=None, nose="long", cheeks="studs", mouth="smirk",
         tache=None, beard="stubble", jaw="square", collar="tshirt", cc="black"),
    dict(note="Slick type: side parting, sunglasses, pencil moustache, dark suit", skin="light",
         hair="sidepart", hc="black", eyes="round", brows="flat", wear="sun", nose="pointed", cheeks=None,
         mouth="flat", tache="pencil", beard=None, jaw="square", collar="suit", cc="black"),
    dict(note="Red curls, freckles, open mouth, orange polo", skin="porcelain", hair="curly",
         hc="auburn", eyes="dots", brows="raised", wear=None, nose="button", cheeks="freckles",
         mouth="open", tache=None, beard=None, jaw="round", collar="polo", cc="orange"),
    dict(note="Old sailor: fedora, eye patch, scar, handlebar moustache", skin="tan", hair="fedora",
         hc="grey", hat="#6b4226", eyes="round", brows="angry", wear="patch", nose="hooked",
         cheeks="scar", mouth="frown", tache="handlebar", beard=None, jaw="wide", collar="vneck",
         cc="grey"),
    dict(note="Grandmother: white bob, round glasses, blue eyes, mauve lips, pink cardigan", skin="light", hair="bob",
         hc="white", eyes="lashes", iris="#4a6fa5", brows="thin", wear="round", nose="long", cheeks="blush",
         mouth="lips", lip="#9c4f7a", tache=None, beard=None, jaw="pointed", collar="vneck", cc="pink"),
    dict(note="Student: black space buns, thick brows, pink hoodie", skin="medium", hair="spacebuns",
         hc="black", eyes="wide", brows="thick", wear=None, nose="button", cheeks="blush", mouth="laugh",
         tache=None, beard=None, jaw="round", collar="hoodie", cc="pink"),
    dict(note="Red baseball cap, goatee, green tee", skin="deep", hair="cap", hc="black", hat="#c0392b",
         eyes="round", brows="thick", wear=None, nose="round", cheeks=None, mouth="smile", tache=None,
         beard="goatee", jaw="square", collar="tshirt", cc="green"),
    dict(note="Buzz cut, big ears, chinstrap beard, black turtleneck", skin="brown", hair="buzz",
         hc="darkbrown", eyes="narrow", brows="mono", wear=None, nose="wide", cheeks="bigears",
         mouth="frown", tache=None, beard="chinstrap", jaw="wide", collar="turtleneck", cc="black"),
    dict(note="Dandy: slicked-back grey hair, monocle, chevron moustache, bow tie", skin="light",
         hair="slick", hc="grey", eyes="round", brows="arched", wear="monocle", nose="hooked",
         cheeks="mole", mouth="smirk", tache="chevron", beard=None, jaw="pointed", collar="bowtie",
         cc="purple"),
    dict(note="Bowler hat, brown full beard, shirt and tie", skin="tan", hair="bowler", hc="brown",
         hat="#2f2b36", eyes="narrow", brows="bushy", wear=None, nose="long", cheeks=None, mouth="smile",
         tache=None, beard="full", jaw="round", collar="shirt_tie", cc="blue"),
]


def shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def head_rx(face):
    return {"round": 76, "square": 78, "pointed": 72, "wide": 82}[face["jaw"]]


def chin_y(face):
    return {"round": 266, "square": 264, "pointed": 270, "wide": 262}[face["jaw"]]


def head_path(face):
    """Cranium as the top of an ellipse, jaw below it in one of four shapes."""
    r = head_rx(face)
    cy = chin_y(face)
    left, right = CX - r, CX + r
    top = "M%d %d A%d %d 0 0 1 %d %d" % (left, HEAD_CY, r, HEAD_CY - HEAD_TOP, right, HEAD_CY)
    jaw = face["jaw"]
    if jaw == "round":
        low = " C%d 228 %d %d %d %d C%d %d %d 228 %d %d Z" % (
            right, CX + 44, cy, CX, cy, CX - 44, cy, left, left, HEAD_CY)
    elif jaw == "square":
        low = " L%d 214 Q%d %d %d %d L%d %d Q%d %d %d 214 Z" % (
            right, right - 4, cy, CX + 34, cy, CX - 34, cy, left + 4, cy, left)
    elif jaw == "pointed":
        low = " C%d 214 %d %d %d %d C%d %d %d 214 %d %d Z" % (
            right, CX + 26, cy, CX, cy, CX - 26, cy, left, left, HEAD_CY)
    else:  # wide jowls
        low = " C%d 236 %d %d %d %d C%d %d %d 236 %d %d Z" % (
            right + 6, CX + 56, cy, CX, cy, CX - 56, cy, left - 6, left, HEAD_CY)
    return top + low


# ---- hair and hats: (behind the head, in front of the head) ----

def cap_path(r, apex, hairline, temple_y=136, widen=5):
    """A hair cap over the cranium from temple to temple with a simple central hairline."""
    left, right = CX - r - widen, CX + r + widen
    ctrl = 4 * apex - 3 * temple_y  # so the cubic's middle reaches `apex`
    ctrl = (4 * apex - temple_y) / 3.0
    return ("M%d %d C%s %s %s %s %d %d L%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        left, temple_y, num(left - 6), num(ctrl), num(right + 6), num(ctrl), right, temple_y,
        CX + r - 8, temple_y - 10, CX + r - 12, hairline - 2, CX + 30, hairline - 8, CX, hairline,
        CX - 30, hairline - 8, CX - r + 12, hairline - 2, CX - r + 8, temple_y - 10))


def hair(face, rnd):
    style, hc = face["hair"], HAIR[face["hc"]]
    dark = shade(hc, 0.78)
    light = shade(hc, 1.25)
    r = head_rx(face)
    back, front = [], []
    if style == "quiff":
        front.append(path(cap_path(r, 40, 86), fill=hc))
        front.append(path("M%d 60 C%d 22 %d 6 %d 22 C%d 12 %d 36 %d 62 C%d 46 %d 44 %d 60 Z" % (
            CX - 40, CX - 30, CX + 20, CX + 34, CX + 66, CX + 70, CX + 58, CX + 40, CX, CX - 40), fill=hc))
        front.append(path("M%d 34 C%d 22 %d 22 %d 34" % (CX - 8, CX + 8, CX + 30, CX + 44), stroke=light, sw=6))
    elif style == "bald":
        front.append(el("ellipse", cx=CX - 20, cy=72, rx=20, ry=9, fill=shade(SKIN[face["skin"]], 1.2),
                        transform="rotate(-18 %d 72)" % (CX - 20)))
        for s in (-1, 1):
            x = CX + s * r
            front.append(path("M%d 152 C%d 126 %d 104 %d 92 C%d 106 %d 128 %d 154 Z" % (
                x + s * 2, x - s * 8, x - s * 4, x + s * 6, x + s * 14, x + s * 12, x + s * 10), fill=hc, sw=4))
    elif style == "long":
        L, R = CX - r, CX + r
        back.append(path("M%d 36 C%d 36 %d 120 %d 200 C%d 250 %d 280 %d 298 L%d 302 L%d 302 L%d 298 C%d 280 %d 250 %d 200 "
                         "C%d 120 %d 36 %d 36 Z" % (CX, R + 20, R + 24, R + 18, R + 14, R + 30, R + 18, CX + 40,
                                                     CX - 40, L - 18, L - 30, L - 14, L - 18, L - 24, L - 20, CX),
                         fill=hc))
        back.append(path("M%d 200 L%d 286 M%d 200 L%d 286" % (CX - r - 2, CX - r - 8, CX + r + 2, CX + r + 8),
                         stroke=dark, sw=5))
        front.append(path("M%d 170 C%d 60 %d 40 %d 44 C%d 40 %d 60 %d 170 C%d 130 %d 100 %d 74 C%d 100 %d 130 %d 170 Z"
                          % (CX - r - 6, CX - r, CX - 30, CX, CX + 30, CX + r, CX + r + 6,
                             CX + r - 14, CX + 30, CX + 4, CX - 30, CX - r + 14, CX - r - 6), fill=hc))
        front.append(path("M%d 56 C%d 50 %d 54 %d 64" % (CX - 40, CX - 26, CX - 14, CX - 6), stroke=light, sw=6))
    elif style == "beanie":
        hat = face["hat"]
        front.append(path("M%d 96 C%d 14 %d 14 %d 96 Z" % (CX - r - 6, CX - r + 4, CX + r - 4, CX + r + 6),
                          fill=hat))
        front.append(el("rect", x=CX - r - 10, y=78, width=2 * r + 20, height=26, rx=12, fill=shade(hat, 0.85),
                        stroke=INK, stroke_width=6))
        for i in range(9):
            x = CX - r + 4 + i * (2 * r - 8) / 8.0
            front.append(path("M%s 84 L%s 98" % (num(x), num(x)), stroke=shade(hat, 0.65), sw=4))
        front.append(el("circle", cx=CX, cy=16, r=13, fill=shade(hat, 1.3), stroke=INK, stroke_width=6))
    elif style == "afro":
        blobs = []
        for i in range(14):
            a = 3.14159 * (0.93 + 1.14 * i / 13.0)
            import math
            x = CX + 92 * math.cos(a)
            y = 104 + 80 * math.sin(a)
            blobs.append((x, y, 24 + rnd.uniform(-2, 2)))
        for x, y, rr in blobs:
            back.append(el("circle", cx=num(x), cy=num(y), r=num(rr), fill=hc, stroke=INK, stroke_width=6))
        back.append(el("ellipse", cx=CX, cy=106, rx=92, ry=80, fill=hc))
        front.append(path(cap_path(r, 56, 84, temple_y=140, widen=4), fill=hc, stroke=None))
        for i in range(10):
            x, y = CX + rnd.uniform(-80, 80), rnd.uniform(30, 70)
            front.append(path("M%s %s q4 -5 8 0" % (num(x), num(y)), stroke=light, sw=3))
    elif style == "bun":
        front.append(el("circle", cx=CX, cy=30, r=26, fill=hc, stroke=INK, stroke_width=6))
        front.append(path("M%d 34 C%d 20 %d 20 %d 34" % (CX - 16, CX - 6, CX + 6, CX + 16), stroke=dark, sw=4))
        front.append(path(cap_path(r, 48, 90), fill=hc))
        front.append(path("M%d 60 C%d 70 %d 80 %d 92" % (CX - 10, CX - 20, CX - 34, CX - 44), stroke=dark, sw=4))
        front.append(el("rect", x=CX - 20, y=48, width=40, height=10, rx=5, fill="#2a9d8f", stroke=INK,
                        stroke_width=4))
    elif style == "mohawk":
        skin = SKIN[face["skin"]]
        front.append(path(cap_path(r, 50, 78, widen=0), fill=shade(skin, 0.82), stroke=None))
        spikes = "M%d 84 " % (CX - 16)
        for i, (dx, top) in enumerate([(-18, 30), (-10, 6), (0, 0), (10, 6), (18, 30)]):
            spikes += "L%d %d L%d %d " % (CX + dx * 1.4, top, CX + dx * 1.4 + 6, top + 22)
        spikes += "L%d 84 Z" % (CX + 16)
        front.append(path("M%d 86 L%d 40 L%d 2 L%d 30 L%d 0 L%d 30 L%d 6 L%d 40 L%d 86 Z" % (
            CX - 16, CX - 28, CX - 14, CX - 6, CX + 4, CX + 10, CX + 26, CX + 22, CX + 16), fill=hc))
        front.append(path("M%d 80 L%d 36" % (CX + 4, CX + 2), stroke=light, sw=4))
    elif style == "sidepart":
        front.append(path(cap_path(r, 42, 80), fill=hc))
        front.append(path("M%d 128 C%d 80 %d 62 %d 64 C%d 70 %d 90 %d 112 C%d 90 %d 76 %d 84 Z" % (
            CX - r - 4, CX - r + 2, CX - 30, CX + 40, CX + 70, CX + r, CX + r + 2, CX + 40, CX - 10,
            CX - r + 16), fill=hc))
        front.append(path("M%d 46 C%d 50 %d 56 %d 66" % (CX - 30, CX - 28, CX - 24, CX - 20), stroke=INK, sw=4))
        front.append(path("M%d 50 C%d 44 %d 46 %d 56" % (CX + 6, CX + 24, CX + 44, CX + 56), stroke=light, sw=5))
    elif style == "curly":
        import math
        for i in range(11):
            a = math.pi * (1.0 + i / 10.0)
            x = CX + (r + 4) * math.cos(a)
            y = 112 + 72 * math.sin(a)
            front.append(el("circle", cx=num(x), cy=num(y), r=num(20 + rnd.uniform(-1, 2)), fill=hc,
                            stroke=INK, stroke_width=6))
        front.append(path(cap_path(r - 4, 48, 92, temple_y=130, widen=0), fill=hc, stroke=None))
        for i in range(7):
            x = CX - 60 + i * 20 + rnd.uniform(-3, 3)
            y = 62 + rnd.uniform(-16, 14)
            front.append(path("M%s %s a6 6 0 1 1 6 6" % (num(x), num(y)), stroke=dark, sw=4))
        for i in range(6):
            x = CX - 54 + i * 22
            front.append(el("circle", cx=num(x), cy=num(90 + (i % 2) * 4), r=11, fill=hc, stroke=INK,
                            stroke_width=5))
    elif style == "fedora":
        hat = face["hat"]
        for s in (-1, 1):
            front.append(path("M%d 136 C%d 118 %d 100 %d 90 L%d 96 C%d 110 %d 124 %d 140 Z" % (
                CX + s * (r + 2), CX + s * (r - 4), CX + s * (r - 6), CX + s * (r - 10), CX + s * (r + 6),
                CX + s * (r + 8), CX + s * (r + 8), CX + s * (r + 4)), fill=HAIR[face["hc"]], sw=4))
        front.append(el("ellipse", cx=CX, cy=80, rx=116, ry=20, fill=shade(hat, 0.85), stroke=INK, stroke_width=6))
        front.append(path("M%d 80 C%d 40 %d 12 %d 18 C%d 14 %d 12 %d 18 C%d 12 %d 40 %d 80 Z" % (
            CX - 70, CX - 70, CX - 50, CX - 24, CX - 10, CX + 10, CX + 24, CX + 50, CX + 70, CX + 70), fill=hat))
        front.append(path("M%d 18 C%d 30 %d 30 %d 18" % (CX - 22, CX - 8, CX + 8, CX + 22), stroke=shade(hat, 0.7),
                           sw=5))
        front.append(path("M%d 62 L%d 62 L%d 78 L%d 78 Z" % (CX - 68, CX + 68, CX + 70, CX - 70),
                          fill="#2f2b36", sw=4))
    elif style == "bob":
        back.append(path("M%d 200 C%d 110 %d 44 %d 40 C%d 44 %d 110 %d 200 C%d 210 %d 210 %d 200 Z" % (
            CX - r - 20, CX - r - 24, CX - 40, CX, CX + 40, CX + r + 24, CX + r + 20, CX + r, CX - r, CX - r - 20),
            fill=hc))
        front.append(path("M%d 130 C%d 60 %d 42 %d 42 C%d 42 %d 60 %d 130 L%d 130 C%d 110 %d 98 %d 90 L%d 90 C%d 98 %d 110 %d 130 Z" % (
            CX - r - 8, CX - r - 4, CX - 40, CX, CX + 40, CX + r + 4, CX + r + 8, CX + r - 8, CX + r - 10,
            CX + r - 18, CX + r - 24, CX - r + 24, CX - r + 18, CX - r + 10, CX - r + 8), fill=hc))
        front.append(path("M%d 54 C%d 48 %d 48 %d 54" % (CX - 30, CX - 14, CX + 2, CX + 14), stroke=shade(hc, 0.85),
                          sw=5))
    elif style == "spacebuns":
        for s in (-1, 1):
            front.append(el("circle", cx=CX + s * 62, cy=38, r=28, fill=hc, stroke=INK, stroke_width=6))
            front.append(path("M%d 30 C%d 24 %d 26 %d 34" % (CX + s * 52, CX + s * 60, CX + s * 68, CX + s * 72),
                              stroke=light, sw=4))
        front.append(path(cap_path(r, 46, 86), fill=hc))
        front.append(path("M%d 50 L%d 82" % (CX, CX), stroke=shade(hc, 1.4), sw=4))
    elif style == "cap":
        hat = face["hat"]
        front.append(path("M%d 94 C%d 10 %d 10 %d 94 Z" % (CX - r - 4, CX - r + 6, CX + r - 6, CX + r + 4),
                          fill=hat))
        front.append(path("M%d 24 L%d 84 M%d 34 C%d 52 %d 70 %d 88 M%d 34 C%d 52 %d 70 %d 88" % (
            CX, CX, CX - 40, CX - 48, CX - 56, CX - 62, CX + 40, CX + 48, CX + 56, CX + 62),
            stroke=shade(hat, 0.72), sw=4))
        front.append(path("M%d 92 C%d 74 %d 74 %d 92 C%d 108 %d 108 %d 92 Z" % (
            CX - 86, CX - 30, CX + 30, CX + 86, CX + 40, CX - 40, CX - 86), fill=shade(hat, 0.8)))
        front.append(el("circle", cx=CX, cy=20, r=7, fill=shade(hat, 0.8), stroke=INK, stroke_width=4))
        front.append(el("rect", x=CX - 14, y=46, width=28, height=20, rx=4, fill=PAPER, stroke=INK, stroke_width=4))
    elif style == "buzz":
        front.append(path("M%d 134 C%d 40 %d 40 %d 134 L%d 128 C%d 96 %d 76 %d 76 C%d 76 %d 96 %d 128 Z" % (
            CX - r - 2, CX - r + 2, CX + r - 2, CX + r + 2, CX + r - 8, CX + r - 12, CX + 40, CX, CX - 40,
            CX - r + 12, CX - r + 8), fill=hc))
        front.append(path("M%d 62 L%d 62" % (CX - 30, CX + 30), stroke=shade(hc, 1.4), sw=3))
    elif style == "slick":
        front.append(path("M%d 136 C%d 40 %d 40 %d 136 L%d 124 C%d 96 %d 88 %d 82 L%d 100 L%d 82 C%d 88 %d 96 %d 124 Z" % (
            CX - r - 5, CX - r - 10, CX + r + 10, CX + r + 5, CX + r - 8, CX + r - 12, CX + 40, CX + 20, CX,
            CX - 20, CX - 40, CX - r + 12, CX - r + 8), fill=hc))
        for dx in (-40, -14, 14, 40):
            front.append(path("M%d 88 C%d 70 %d 56 %d 46" % (CX + dx // 2, CX + dx * 0.6, CX + dx * 0.8, CX + dx),
                              stroke=dark, sw=4))
    elif style == "bowler":
        hat = face["hat"]
        for s in (-1, 1):
            front.append(path("M%d 140 C%d 120 %d 104 %d 92 L%d 92 C%d 110 %d 124 %d 140 Z" % (
                CX + s * (r + 2), CX + s * (r - 2), CX + s * (r - 4), CX + s * (r - 8), CX + s * (r + 4),
                CX + s * (r + 6), CX + s * (r + 6), CX + s * (r + 4)), fill=HAIR[face["hc"]], sw=4))
        front.append(el("ellipse", cx=CX, cy=88, rx=98, ry=14, fill=hat, stroke=INK, stroke_width=6))
        front.append(path("M%d 86 C%d 26 %d 6 %d 6 C%d 6 %d 26 %d 86 Z" % (
            CX - 62, CX - 62, CX - 36, CX, CX + 36, CX + 62, CX + 62), fill=hat))
        front.append(path("M%d 70 C%d 64 %d 64 %d 70 L%d 84 L%d 84 Z" % (
            CX - 62, CX - 20, CX + 20, CX + 62, CX + 62, CX - 62), fill="#c0392b", sw=4))
        front.append(path("M%d 24 C%d 16 %d 14 %d 18" % (CX - 34, CX - 24, CX - 12, CX - 2), stroke=INK_SOFT, sw=5))
    return back, front


# ---- strip 1: brows, eyes, eyewear ----

def eyes(face, rnd):
    out = []
    hc = HAIR[face["hc"]]
    brow_colour = shade(hc, 0.8) if face["hc"] not in ("white", "grey", "blonde") else shade(hc, 0.72)
    kind = face["eyes"]
    iris = face.get("iris", "#3c8d5a")
    skin = SKIN[face["skin"]]
    for s in (-1, 1):
        x = CX + s * EYE_DX
        if kind == "round":
            out.append(el("ellipse", cx=x, cy=EYE_Y, rx=9, ry=10, fill="#ffffff", stroke=INK, stroke_width=4))
            out.append(el("circle", cx=x + 2, cy=EYE_Y + 2, r=5, fill=INK))
        elif kind == "narrow":
            out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
                x - 12, EYE_Y, x, EYE_Y - 9, x + 12, EYE_Y, x, EYE_Y + 6, x - 12, EYE_Y), fill="#ffffff", sw=4))
            out.append(el("circle", cx=x, cy=EYE_Y, r=4, fill=INK))
            out.append(path("M%d %d Q%d %d %d %d" % (x - 13, EYE_Y - 2, x, EYE_Y - 11, x + 13, EYE_Y - 2), sw=5))
        elif kind == "lashes":
            out.append(el("ellipse", cx=x, cy=EYE_Y, rx=10, ry=10, fill="#ffffff", stroke=INK, stroke_width=4))
            out.append(el("circle", cx=x, cy=EYE_Y + 1, r=6, fill=iris))
            out.append(el("circle", cx=x, cy=EYE_Y + 1, r=3, fill=INK))
            for k in range(3):
                ox = x + s * (4 + k * 4)
                out.append(path("M%d %d L%d %d" % (ox, EYE_Y - 9 + k * 2, ox + s * 4, EYE_Y - 15 + k * 3), sw=3))
        elif kind == "dots":
            out.append(el("ellipse", cx=x, cy=EYE_Y, rx=5.5, ry=7, fill=INK))
            out.append(el("circle", cx=x + 2, cy=EYE_Y - 2, r=2, fill="#ffffff"))
        elif kind == "wide":
            out.append(el("circle", cx=x, cy=EYE_Y, r=13, fill="#ffffff", stroke=INK, stroke_width=4))
            out.append(el("circle", cx=x, cy=EYE_Y + 1, r=6.5, fill=INK))
            out.append(el("circle", cx=x + 2.5, cy=EYE_Y - 2, r=2.2, fill="#ffffff"))
    # brows
    brows = face["brows"]
    for s in (-1, 1):
        x = CX + s * EYE_DX
        if brows == "arched":
            out.append(path("M%d %d Q%d %d %d %d" % (x - s * 13, BROW_Y + 4, x, BROW_Y - 6, x + s * 13, BROW_Y + 2),
                            stroke=brow_colour, sw=6))
        elif brows == "flat":
            out.append(path("M%d %d L%d %d" % (x - 12, BROW_Y, x + 12, BROW_Y), stroke=brow_colour, sw=7))
        elif brows == "angry":
            out.append(path("M%d %d L%d %d" % (x + s * 14, BROW_Y - 6, x - s * 12, BROW_Y + 6), stroke=brow_colour, sw=8))
        elif brows == "thin":
            out.append(path("M%d %d Q%d %d %d %d" % (x - s * 12, BROW_Y + 2, x + s * 2, BROW_Y - 8, x + s * 14, BROW_Y - 1),
                            stroke=brow_colour, sw=3.5))
        elif brows == "raised":
            out.append(path("M%d %d Q%d %d %d %d" % (x - 10, BROW_Y - 4, x, BROW_Y - 14, x + 10, BROW_Y - 4),
                            stroke=brow_colour, sw=4))
        elif brows == "thick":
            out.append(path("M%d %d Q%d %d %d %d" % (x - s * 14, BROW_Y + 2, x, BROW_Y - 6, x + s * 14, BROW_Y),
                            stroke=brow_colour, sw=11))
        elif brows == "bushy":
            out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
                x - s * 16, BROW_Y + 6, x, BROW_Y - 12, x + s * 18, BROW_Y + 2, x, BROW_Y - 2, x - s * 16, BROW_Y + 6),
                fill=shade(hc, 1.1), sw=4))
    if brows == "mono":
        out.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d" % (
            CX - 40, BROW_Y + 4, CX - 22, BROW_Y - 6, CX, BROW_Y + 2, CX + 22, BROW_Y - 6, CX + 40, BROW_Y + 4),
            stroke=brow_colour, sw=9))
    wear = face["wear"]
    if wear == "round":
        for s in (-1, 1):
            out.append(el("circle", cx=CX + s * EYE_DX, cy=EYE_Y + 1, r=17, fill="#ffffff", fill_opacity="0.35",
                          stroke=INK, stroke_width=5))
        out.append(path("M%d %d Q%d %d %d %d" % (CX - 8, EYE_Y, CX, EYE_Y - 6, CX + 8, EYE_Y), sw=5))
        r = head_rx(face)
        out.append(path("M%d %d L%d %d M%d %d L%d %d" % (CX - 42, EYE_Y, CX - r + 2, EYE_Y - 4, CX + 42, EYE_Y,
                                                      CX + r - 2, EYE_Y - 4), sw=5))
    elif wear == "square":
        for s in (-1, 1):
            out.append(el("rect", x=CX + s * EYE_DX - 19, y=EYE_Y - 14, width=38, height=28, rx=6, fill="#ffffff",
                          fill_opacity="0.3", stroke=INK, stroke_width=7))
        out.append(path("M%d %d L%d %d" % (CX - 6, EYE_Y - 4, CX + 6, EYE_Y - 4), sw=6))
    elif wear == "sun":
        for s in (-1, 1):
            x = CX + s * EYE_DX
            out.append(path("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
                x - 20, EYE_Y - 12, x + 20, EYE_Y - 12, x + 20, EYE_Y + 16, x, EYE_Y + 14, x - 20, EYE_Y + 16,
                x - 20, EYE_Y - 12), fill=INK, sw=5))
            out.append(path("M%d %d L%d %d" % (x - 10, EYE_Y - 4, x - 2, EYE_Y - 8), stroke="#7fb3e0", sw=4))
        out.append(path("M%d %d L%d %d" % (CX - 6, EYE_Y - 8, CX + 6, EYE_Y - 8), sw=6))
    elif wear == "patch":
        x = CX + EYE_DX
        out.append(path("M%d %d L%d %d" % (CX - 70, EYE_Y - 34, CX + 74, EYE_Y + 12), sw=5))
        out.append(el("ellipse", cx=x, cy=EYE_Y + 1, rx=17, ry=15, fill=INK))
    elif wear == "monocle":
        x = CX + EYE_DX
        out.append(el("circle", cx=x, cy=EYE_Y + 1, r=17, fill="#ffffff", fill_opacity="0.35", stroke="#d4a23a",
                      stroke_width=5))
        out.append(el("circle", cx=x, cy=EYE_Y + 1, r=20, fill="none", stroke=INK, stroke_width=2))
        out.append(path("M%d %d C%d %d %d %d %d %d" % (x + 12, EYE_Y + 14, x + 24, EYE_Y + 60, x + 6, EYE_Y + 90,
                                                   x + 30, EYE_Y + 150), stroke="#d4a23a", sw=3))
    return out


# ---- strip 2: nose, cheeks, earrings ----

def nose(face):
    skin = SKIN[face["skin"]]
    kind = face["nose"]
    t = NOSE_TOP
    if kind == "button":
        return [path("M%d %d Q%d %d %d %d" % (CX - 8, t + 28, CX, t + 38, CX + 8, t + 28), sw=5)]
    if kind == "long":
        return [path("M%d %d L%d %d Q%d %d %d %d" % (CX - 2, t, CX - 10, t + 40, CX - 4, t + 48, CX + 10, t + 42), sw=5)]
    if kind == "wide":
        return [path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d" % (
            CX - 20, t + 34, CX - 16, t + 48, CX - 6, t + 42, CX, t + 48, CX + 6, t + 42, CX + 16, t + 48,
            CX + 20, t + 34), fill=shade(skin, 0.88), sw=5),
            path("M%d %d L%d %d" % (CX - 4, t + 4, CX - 10, t + 28), stroke=shade(skin, 0.8), sw=4)]
    if kind == "hooked":
        return [path("M%d %d C%d %d %d %d %d %d Q%d %d %d %d" % (
            CX - 6, t - 2, CX + 10, t + 14, CX + 20, t + 34, CX + 6, t + 46, CX - 2, t + 48, CX - 8, t + 42), sw=5)]
    if kind == "round":
        return [el("ellipse", cx=CX, cy=t + 30, rx=14, ry=12, fill=shade(skin, 0.85), stroke=INK, stroke_width=5),
                el("ellipse", cx=CX - 5, cy=t + 25, rx=4, ry=3, fill=shade(skin, 1.2))]
    if kind == "pointed":
        return [path("M%d %d L%d %d L%d %d" % (CX + 2, t + 2, CX - 10, t + 40, CX + 6, t + 40), sw=5)]
    raise ValueError(kind)


def ears(face):
    r = head_rx(face)
    big = face["cheeks"] == "bigears"
    skin = SKIN[face["skin"]]
    out = []
    for s in (-1, 1):
        x = CX + s * (r - 2 + (8 if big else 0))
        out.append(el("ellipse", cx=x, cy=160, rx=20 if big else 13, ry=24 if big else 16, fill=skin, stroke=INK,
                      stroke_width=6))
        out.append(path("M%d 152 Q%d 160 %d 168" % (x + s * 2, x + s * 8, x + s * 2), stroke=shade(skin, 0.75), sw=4))
    return out


def cheeks(face, rnd):
    kind = face["cheeks"]
    r = head_rx(face)
    skin = SKIN[face["skin"]]
    out = []
    if kind == "freckles":
        for s in (-1, 1):
            for dx, dy in ((0, 0), (9, 5), (0, 9), (12, -4), (5, 16)):
                out.append(el("circle", cx=CX + s * (36 + dx), cy=160 + dy, r=2.6, fill=shade(skin, 0.72)))
    if kind in ("blush", "blush_mole"):
        for s in (-1, 1):
            out.append(el("ellipse", cx=CX + s * 44, cy=168, rx=12, ry=7, fill="#f28b9a", fill_opacity="0.7"))
    if kind in ("mole", "blush_mole"):
        out.append(el("circle", cx=CX + 34, cy=184, r=3.5, fill=INK))
    if kind == "scar":
        out.append(path("M%d 84 L%d 150" % (CX + 44, CX + 34), stroke="#b0574a", sw=5))
        for y in (100, 116, 132):
            x = CX + 44 - (y - 84) * 10 / 66.0
            out.append(path("M%s %d L%s %d" % (num(x - 7), y - 2, num(x + 7), y + 2), stroke="#b0574a", sw=3))
    if kind == "hoops":
        for s in (-1, 1):
            out.append(el("circle", cx=CX + s * (r + 2), cy=186, r=11, fill="none", stroke="#d4a23a", stroke_width=5))
    if kind == "studs":
        for s in (-1, 1):
            out.append(el("circle", cx=CX + s * (r - 2), cy=176, r=5, fill="#7fb3e0", stroke=INK, stroke_width=3))
    return out


# ---- strip 3: mouth and moustache; strip 4: beard, neck, collar ----

def mouth(face):
    kind = face["mouth"]
    y = MOUTH_Y
    lip = face.get("lip", "#c0392b")
    if kind == "smile":
        return [path("M%d %d Q%d %d %d %d" % (CX - 20, y - 6, CX, y + 12, CX + 20, y - 6), sw=5)]
    if kind == "grin":
        return [path("M%d %d Q%d %d %d %d Z" % (CX - 24, y - 8, CX, y + 22, CX + 24, y - 8), fill="#ffffff", sw=5),
                path("M%d %d L%d %d" % (CX - 20, y - 2, CX + 20, y - 2), sw=3)]
    if kind == "laugh":
        return [path("M%d %d Q%d %d %d %d Z" % (CX - 22, y - 6, CX, y + 26, CX + 22, y - 6), fill="#7a2e3a", sw=5),
                path("M%d %d Q%d %d %d %d Z" % (CX - 12, y + 10, CX, y + 2, CX + 12, y + 10), fill="#e57373",
                     stroke=None),
                el("rect", x=CX - 9, y=y - 6, width=18, height=8, fill="#ffffff", stroke=INK, stroke_width=3)]
    if kind == "flat":
        return [path("M%d %d L%d %d" % (CX - 16, y, CX + 16, y), sw=5)]
    if kind == "frown":
        return [path("M%d %d Q%d %d %d %d" % (CX - 18, y + 6, CX, y - 8, CX + 18, y + 6), sw=5)]
    if kind == "open":
        return [el("ellipse", cx=CX, cy=y + 2, rx=10, ry=12, fill="#7a2e3a", stroke=INK, stroke_width=5),
                el("ellipse", cx=CX, cy=y + 8, rx=6, ry=4, fill="#e57373")]
    if kind == "lips":
        return [path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 20, y, CX - 10, y - 10, CX, y - 5, CX + 10, y - 10, CX + 20, y, CX, y + 14, CX - 20, y),
            fill=lip, sw=4), path("M%d %d L%d %d" % (CX - 18, y, CX + 18, y), sw=3)]
    if kind == "smirk":
        return [path("M%d %d Q%d %d %d %d" % (CX - 18, y + 2, CX + 6, y + 6, CX + 20, y - 8), sw=5)]
    if kind == "pout":
        return [el("ellipse", cx=CX, cy=y, rx=10, ry=8, fill=face.get("lip", "#d96c8a"), stroke=INK, stroke_width=4),
                path("M%d %d L%d %d" % (CX - 8, y, CX + 8, y), sw=3)]
    raise ValueError(kind)


def moustache(face):
    kind = face["tache"]
    hc = HAIR[face["hc"]]
    y = 204
    if kind is None:
        return []
    if kind == "chevron":
        return [path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 28, y + 10, CX - 16, y - 8, CX, y - 2, CX + 16, y - 8, CX + 28, y + 10, CX, y + 4, CX - 28, y + 10),
            fill=hc, sw=4)]
    if kind == "handlebar":
        return [path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX, y - 2, CX + 22, y - 8, CX + 34, y + 2, CX + 44, y + 2, CX + 42, y - 10, CX + 50, y + 8,
            CX + 30, y + 12, CX, y + 6, CX - 30, y + 12, CX - 50, y + 8, CX - 42, y - 10, CX - 44, y + 2,
            CX - 34, y + 2), fill=hc, sw=4)]
    if kind == "pencil":
        return [path("M%d %d Q%d %d %d %d Q%d %d %d %d" % (CX - 24, y + 6, CX - 12, y, CX, y + 2, CX + 12, y,
                                                        CX + 24, y + 6), stroke=hc, sw=4)]
    if kind == "walrus":
        return [path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (
            CX - 34, y + 20, CX - 34, y - 6, CX - 10, y - 10, CX, y - 4, CX + 10, y - 10, CX + 34, y - 6, CX + 34, y + 20,
            CX + 20, y + 12, CX + 10, y + 22, CX, y + 12, CX - 10, y + 22, CX - 20, y + 12),
            fill=shade(hc, 1.1), sw=4)]
    raise ValueError(kind)


def beard(face, rnd):
    kind = face["beard"]
    hc = HAIR[face["hc"]]
    r = head_rx(face)
    cy = chin_y(face)
    if kind is None:
        return []
    if kind == "full":
        return [path("M%d 170 C%d 230 %d %d %d %d C%d %d %d 230 %d 170 C%d 196 %d 200 %d 196 C%d 188 %d 188 %d 196 "
                     "C%d 200 %d 196 %d 170 Z" % (
                         CX - r + 2, CX - r + 4, CX - 40, cy + 16, CX, cy + 16, CX + 40, cy + 16, CX + r - 4, CX + r - 2,
                         CX + r - 20, CX + 40, CX + 20, CX + 10, CX - 10, CX - 20, CX - 40, CX - r + 20, CX - r + 2),
                     fill=hc)]
    if kind == "goatee":
        return [path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            CX - 16, 238, CX - 18, cy + 10, CX, cy + 14, CX + 18, cy + 10, CX + 16, 238, CX, 246, CX - 16, 238),
            fill=hc, sw=4)]
    if kind == "stubble":
        dots = []
        for i in range(90):
            x = CX + rnd.uniform(-r + 10, r - 10)
            y = rnd.uniform(196, cy - 4)
            nx = (x - CX) / (r - 6.0)
            ny = (y - 196) / float(cy - 196)
            if nx * nx + ny * ny * 0.6 > 1.0 or abs(x - CX) < 26 and MOUTH_Y - 12 < y < MOUTH_Y + 12:
                continue
            dots.append(el("circle", cx=num(x), cy=num(y), r=1.8, fill=shade(SKIN[face["skin"]], 0.55)))
        return dots
    if kind == "chinstrap":
        return [path("M%d 166 C%d 236 %d %d %d %d C%d %d %d 236 %d 166" % (
            CX - r + 4, CX - r + 8, CX - 40, cy + 2, CX, cy + 2, CX + 40, cy + 2, CX + r - 8, CX + r - 4),
            stroke=INK, sw=14), path("M%d 166 C%d 236 %d %d %d %d C%d %d %d 236 %d 166" % (
                CX - r + 4, CX - r + 8, CX - 40, cy + 2, CX, cy + 2, CX + 40, cy + 2, CX + r - 8, CX + r - 4),
                stroke=hc, sw=8)]
    raise ValueError(kind)


SHOULDERS = "M14 320 C14 290 56 276 128 276 C200 276 242 290 242 320 Z"


def body(face):
    """Neck and clothes; the collar is what tells strip 4 apart."""
    skin = SKIN[face["skin"]]
    cloth = CLOTH[face["cc"]]
    dark = shade(cloth, 0.78)
    kind = face["collar"]
    out = [el("rect", x=106, y=224, width=44, height=70, rx=6, fill=skin, stroke=INK, stroke_width=6),
           path("M109 %d Q128 %d 147 %d L147 250 L109 250 Z" % (chin_y(face) - 6, chin_y(face) + 12, chin_y(face) - 6),
                fill=shade(skin, 0.82), stroke=None)]
    out.append(path(SHOULDERS, fill=cloth))
    out.append(path("M190 284 C222 292 236 306 238 320 L200 320 Z", fill=dark, stroke=None))
    out.append(path(SHOULDERS, fill="none"))
    if kind == "hoodie":
        out.append(path("M78 286 C92 314 164 314 178 286 C164 276 92 276 78 286 Z", fill=dark, sw=5))
        out.append(path("M110 300 L106 320 M146 300 L150 320", stroke=PAPER, sw=5))
    elif kind == "shirt_tie":
        out.append(path("M104 278 L128 320 L152 278 Z", fill=PAPER, sw=5))
        out.append(path("M122 290 L134 290 L138 320 L118 320 Z", fill="#c0392b", sw=4))
        out.append(path("M104 278 L88 288 L114 304 Z M152 278 L168 288 L142 304 Z", fill=PAPER, sw=4))
    elif kind == "turtleneck":
        out.append(el("rect", x=98, y=256, width=60, height=40, rx=14, fill=shade(cloth, 1.1), stroke=INK,
                      stroke_width=6))
        for x in (110, 122, 134, 146):
            out.append(path("M%d 264 L%d 290" % (x, x), stroke=dark, sw=3))
    elif kind == "suit":
        out.append(path("M106 278 L128 320 L150 278 Z", fill=PAPER, sw=5))
        out.append(path("M100 278 L118 320 L84 320 L74 292 Z M156 278 L138 320 L172 320 L182 292 Z", fill=dark, sw=5))
        out.append(path("M124 296 L132 296 L134 320 L122 320 Z", fill=INK, stroke=None))
    elif kind == "tshirt":
        out.append(path("M96 278 Q128 312 160 278", fill="none", stroke=INK, sw=6))
        out.append(path("M102 280 Q128 304 154 280", fill="none", stroke=dark, sw=4))
    elif kind == "scarf":
        out.append(path("M90 272 C100 300 156 300 166 272 C170 290 160 304 128 306 C96 304 86 290 90 272 Z",
                        fill=cloth, sw=5))
        out.append(path("M140 300 L150 320 L168 320 L158 294 Z", fill=dark, sw=5))
        out.append(path("M104 288 L112 298 M124 292 L128 302", stroke=shade(cloth, 1.3), sw=3))
    elif kind == "pearls":
        out.append(path("M92 282 Q128 320 164 282", fill="none", stroke=INK, sw=6))
        for i in range(7):
            t = i / 6.0
            x = 100 + 56 * t
            y = 286 + 16 * (1 - (2 * t - 1) ** 2)
            out.append(el("circle", cx=num(x), cy=num(y), r=5, fill="#ffffff", stroke=INK, stroke_width=3))
    elif kind == "bowtie":
        out.append(path("M104 278 L128 300 L152 278 L152 320 L104 320 Z", fill=PAPER, sw=5))
        out.append(path("M128 292 L106 280 L106 304 Z M128 292 L150 280 L150 304 Z", fill="#c0392b", sw=4))
        out.append(el("circle", cx=128, cy=292, r=5, fill="#8e2b20", stroke=INK, stroke_width=3))
    elif kind == "polo":
        out.append(path("M104 278 L128 292 L116 306 L94 288 Z M152 278 L128 292 L140 306 L162 288 Z",
                        fill=shade(cloth, 1.2), sw=5))
        for y in (300, 312):
            out.append(el("circle", cx=128, cy=y, r=3, fill=INK))
    elif kind == "vneck":
        out.append(path("M102 278 L128 318 L154 278", fill="none", stroke=INK, sw=6))
        out.append(path("M108 280 L128 310 L148 280", fill="none", stroke=dark, sw=4))
    else:
        raise ValueError(kind)
    return out


def face_parts(face, seed):
    """Layers of one face, back to front, in kit coordinates (256 x 320)."""
    rnd = random.Random(seed)
    skin = SKIN[face["skin"]]
    back, front = hair(face, rnd)
    layers = []
    layers += back
    layers += body(face)
    layers += ears(face)
    layers.append(path(head_path(face), fill=skin))
    layers += cheeks(face, rnd)
    layers += beard(face, rnd)
    layers += front
    layers += eyes(face, rnd)
    layers += nose(face)
    layers += mouth(face)
    layers += moustache(face)
    return layers


def backdrop(width, height):
    """The line-up wall behind every suspect: height marks on the band boundaries."""
    marks = "".join(el("path", d="M0 %d L%d %d" % (y, width, y)) for y in range(BAND_H, height, BAND_H))
    return [el("rect", x=0, y=0, width=width, height=height, rx=24, fill=TILE),
            '<g stroke="%s" stroke-width="3">%s</g>' % (TILE_LINE, marks)]


def silhouette(face, seed):
    """Hair, hat, head, ears and shoulders in one dark shape: the outline without the face.
    Line details (combed strands, ribs) are left out; only filled shapes make the outline."""
    rnd = random.Random(seed)
    back, front = hair(face, rnd)
    shapes = back + ears(face) + [path(head_path(face), fill=INK)] + front + [
        el("rect", x=106, y=224, width=44, height=70, fill=INK), path(SHOULDERS, fill=INK)]
    # Every part of the outline goes dark; strokes of the same colour keep its edge.
    return [s for s in shapes if 'fill="none"' not in s]


def recolour(elements, colour):
    import re
    out = []
    for e in elements:
        e = re.sub(r'fill="#[0-9a-fA-F]{6}"', 'fill="%s"' % colour, e)
        e = re.sub(r'stroke="#[0-9a-fA-F]{6}"', 'stroke="%s"' % colour, e)
        e = e.replace(' fill-opacity="0.35"', "").replace(' fill-opacity="0.3"', "")
        out.append(e)
    return out


def strip_signature(face, k):
    """What a player sees in strip k: two faces may not share one."""
    if k == 0:
        return (face["hair"],)
    if k == 1:
        return (face["eyes"], face["brows"], face["wear"], face["hair"] in ("long", "bob", "sidepart", "slick"))
    if k == 2:
        return (face["nose"], face["cheeks"], face["wear"] == "monocle", face["skin"])
    if k == 3:
        return (face["mouth"], face["tache"], face["beard"], face["hair"] == "long")
    return (face["jaw"], face["beard"], face["collar"], face["cc"])


def check_distinct():
    for k in range(5):
        seen = {}
        for i, face in enumerate(FACES):
            sig = strip_signature(face, k)
            if sig in seen:
                raise SystemExit("faces %02d and %02d look the same in strip %d: %r" % (seen[sig] + 1, i + 1, k, sig))
            seen[sig] = i


def main(root, seed):
    check_distinct()
    for i, face in enumerate(FACES, start=1):
        face_seed = seed * 1000 + i
        parts = face_parts(face, face_seed)
        name = "face_%02d" % i
        write_banded(os.path.join(root, "faces"), name, backdrop(CANVAS_W, CANVAS_H) + parts,
                     "Face kit %02d. %s." % (i, face["note"]))
        # The square portrait is the kit face scaled into a 256 tile (320 -> 256 high).
        scaled = group(parts, transform="translate(25.6 0) scale(0.8)")
        write_square(os.path.join(root, "suspects", "portrait_%02d.svg" % i), backdrop(256, 256) + [scaled],
                     "Suspect portrait %02d, the face of face_%02d. %s." % (i, i, face["note"]))
        dark = recolour(silhouette(face, face_seed), INK)
        card = [el("rect", x=0, y=0, width=256, height=256, rx=24, fill="#4a6fa5"),
                el("rect", x=10, y=10, width=236, height=236, rx=18, fill="none", stroke="#7fb3e0", stroke_width=4,
                   stroke_opacity="0.6"),
                group(dark, transform="translate(25.6 0) scale(0.8)"),
                path("M106 126 Q106 106 128 106 Q150 106 150 124 Q150 136 138 142 Q128 148 128 160",
                     stroke=PAPER, sw=14),
                el("circle", cx=128, cy=182, r=9, fill=PAPER)]
        write_square(os.path.join(root, "cards", "silhouette_%02d.svg" % i), card,
                     "Offer-card silhouette of suspect %02d (face_%02d): the outline of hair, head and shoulders." % (i, i))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/sprites"
    main(out, int(sys.argv[2]) if len(sys.argv) > 2 else 7)
