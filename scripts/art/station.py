"""The police station's street: rooms that grow part by part, the scaffolding of the next part,
the rooms' bubbles and the sky, city and street layers behind them.

Every room is drawn on one canvas of 600 x 500 units (6 x 5 world units in the game). Part 0 of
a room is its shell (facade, walls, floor); parts 1 to 3 are what is bought next and are drawn on
the same canvas, so they stack over the shell. The pictures have no randomness: running the script
again gives the same bytes.
"""

import argparse
import os

INK = "#2b2d42"
SLATE = "#3d4160"
STEEL = "#4a6fa5"
PAPER = "#f4efe6"
MIST = "#dfe7ef"
GOLD = "#f2c94c"
RED = "#d95d4f"
GREEN = "#2f8a57"
WOOD = "#b07b4f"
WOOD_DARK = "#8a5a36"

W, H = 600, 500
SW = 5  # outline width at this canvas size


def n(v):
    text = "%.1f" % v
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def rect(x, y, w, h, fill, stroke=INK, sw=SW, rx=0):
    s = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"' % (n(x), n(y), n(w), n(h), fill)
    if rx:
        s += ' rx="%s"' % n(rx)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(sw))
    return s + "/>"


def circle(cx, cy, r, fill, stroke=INK, sw=SW):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (n(cx), n(cy), n(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, n(sw))
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=SW):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (n(cx), n(cy), n(rx), n(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, n(sw))
    return s + "/>"


def line(x1, y1, x2, y2, stroke=INK, sw=SW):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        n(x1), n(y1), n(x2), n(y2), stroke, n(sw))


def poly(points, fill, stroke=INK, sw=SW):
    d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in points) + " Z"
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(sw))
    return s + "/>"


def svg(w, h, body, comment):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (comment, w, h, w, h, "\n".join(body)))


# ---- room shells ----

FLOOR_Y = 420  # top of the floor inside a room


def shell(wall, wall_dark, floor, trim):
    """A cut-away room: facade frame, roof with its light bar, back wall, floor."""
    b = [
        rect(20, 40, 560, 455, wall, sw=SW),
        rect(20, FLOOR_Y, 560, 75, floor),
        rect(20, 40, 560, 50, wall_dark),
        # skirting
        rect(20, FLOOR_Y - 14, 560, 14, trim, sw=3),
        # the roof and the police light bar that runs along the whole station
        rect(6, 8, 588, 40, SLATE, rx=8),
        rect(250, 0, 100, 20, STEEL, rx=6),
        rect(262, 3, 34, 14, RED, sw=2, rx=4),
        rect(304, 3, 34, 14, "#5b8fe0", sw=2, rx=4),
        # side pillars of the facade
        rect(6, 40, 22, 455, SLATE, sw=4),
        rect(572, 40, 22, 455, SLATE, sw=4),
    ]
    return b


def window(x, y, w, h):
    return [rect(x, y, w, h, "#bfe0f2"), line(x + w / 2, y, x + w / 2, y + h, sw=4),
            line(x, y + h / 2, x + w, y + h / 2, sw=4), line(x + 12, y + h - 14, x + w / 2 - 12, y + 14, "#ffffff", 5)]


def plank_floor(floor_line, y0=FLOOR_Y, step=70):
    return [line(x, y0 + 8, x, 492, floor_line, 3) for x in range(60, 580, step)]


def tile_floor(y0=FLOOR_Y):
    out = [line(20, y, 580, y, "#b9c3cf", 3) for y in (445, 470)]
    out += [line(x, y0, x, 495, "#b9c3cf", 3) for x in range(70, 580, 50)]
    return out


ROOMS = {}


def room(name, description):
    def wrap(fn):
        ROOMS[name] = (fn, description)
        return fn
    return wrap


@room("desk", "Front desk: a blue lobby with a counter, a computer and a filing cabinet.")
def desk_parts():
    p0 = shell("#7fa3d1", "#5f84b8", "#c99a6b", "#4a6fa5") + plank_floor(WOOD_DARK) + window(400, 130, 130, 110) + [
        # the station's badge on the back wall
        poly([(150, 120), (190, 108), (230, 120), (226, 170), (190, 200), (154, 170)], GOLD),
        circle(190, 152, 16, "#e0b43a", sw=4),
    ]
    p1 = [  # the counter
        rect(90, 300, 300, 120, "#5a6a8f"), rect(80, 286, 320, 22, WOOD, rx=6),
        rect(120, 325, 240, 70, "#4b5a7c", sw=4), poly([(205, 335), (240, 335), (240, 385), (205, 385)], GOLD, sw=4),
    ]
    p2 = [  # chair and computer
        rect(150, 220, 90, 64, INK_SCREEN, rx=6), rect(160, 230, 70, 44, "#7ad0f0", sw=3),
        rect(185, 284, 20, 8, SLATE, sw=3),
        rect(260, 256, 70, 30, PAPER, sw=4), line(270, 266, 320, 266, "#9aa3b5", 4), line(270, 276, 305, 276, "#9aa3b5", 4),
        rect(440, 330, 70, 20, RED, rx=8), rect(452, 350, 12, 60, SLATE, sw=3), rect(486, 350, 12, 60, SLATE, sw=3),
        rect(440, 260, 70, 76, RED, rx=12),
    ]
    p3 = [  # filing cabinet, plant and clock
        rect(520, 250, 50, 170, "#9aa3b5"), rect(528, 265, 34, 40, "#b9c1d0", sw=3),
        rect(528, 320, 34, 40, "#b9c1d0", sw=3), rect(528, 375, 34, 36, "#b9c1d0", sw=3),
        rect(40, 360, 44, 60, "#c0683d", rx=6), ellipse(62, 335, 34, 40, GREEN, INK),
        ellipse(45, 310, 16, 26, "#3fa36b", INK, 4),
        circle(300, 130, 36, PAPER), line(300, 130, 300, 106, sw=5), line(300, 130, 318, 140, sw=5),
    ]
    return [p0, p1, p2, p3]


INK_SCREEN = INK


@room("cells", "Holding cells: grey concrete, barred cells with a bench, a bunk and a lamp.")
def cells_parts():
    p0 = shell("#a3a9b8", "#858c9e", "#6d7384", "#5b6172") + [
        line(20, y, 580, y, "#929aab", 3) for y in (140, 200, 260, 320, 380)] + [
        rect(250, 110, 100, 60, "#bfe0f2"), line(275, 110, 275, 170, sw=5), line(300, 110, 300, 170, sw=5),
        line(325, 110, 325, 170, sw=5)]
    p1 = [rect(40, 190, 240, 230, "#8d93a8", sw=0)] + [
        rect(x, 180, 12, 240, SLATE, sw=3) for x in range(45, 280, 30)] + [
        rect(36, 178, 250, 16, SLATE, sw=4), rect(36, 290, 250, 12, SLATE, sw=3)]
    p2 = [rect(60, 360, 150, 26, WOOD, rx=4), rect(70, 386, 14, 34, WOOD_DARK, sw=3),
          rect(186, 386, 14, 34, WOOD_DARK, sw=3), rect(330, 330, 200, 28, "#d5dbe6"),
          rect(330, 358, 200, 16, "#5a6a8f"), rect(336, 374, 14, 46, SLATE, sw=3), rect(510, 374, 14, 46, SLATE, sw=3)]
    p3 = [rect(320, 190, 240, 230, "#8d93a8", sw=0)] + [
        rect(x, 180, 12, 240, SLATE, sw=3) for x in range(325, 560, 30)] + [
        rect(316, 178, 250, 16, SLATE, sw=4), rect(316, 290, 250, 12, SLATE, sw=3),
        line(300, 90, 300, 120, sw=4), poly([(278, 120), (322, 120), (334, 146), (266, 146)], GOLD),
        ellipse(300, 152, 22, 7, "#fff3b0")]
    return [p0, p1, p2, p3]


@room("evidence", "Evidence room: warm tan walls, tall shelves of boxes and a board of pinned clues.")
def evidence_parts():
    p0 = shell("#d8c69a", "#bfae82", "#9b7b57", "#8a6d4b") + plank_floor("#7b5e40", step=60) + [
        rect(260, 100, 80, 60, PAPER, sw=4), line(270, 118, 330, 118, RED, 5), line(270, 138, 320, 138, INK, 4)]
    p1 = [rect(40, 150, 180, 270, "#8a6d4b"), rect(40, 150, 180, 14, "#6e5438", sw=4),
          rect(40, 240, 180, 12, "#6e5438", sw=4), rect(40, 330, 180, 12, "#6e5438", sw=4),
          rect(380, 150, 180, 270, "#8a6d4b"), rect(380, 240, 180, 12, "#6e5438", sw=4),
          rect(380, 330, 180, 12, "#6e5438", sw=4)]
    p2 = []
    for x0 in (50, 390):
        for y0, colours in ((180, ("#e8d3a6", "#cfb27e", "#e8d3a6")), (270, ("#cfb27e", "#e8d3a6", "#cfb27e")),
                            (360, ("#e8d3a6", "#e8d3a6", "#cfb27e"))):
            for k, c in enumerate(colours):
                p2.append(rect(x0 + 8 + k * 54, y0, 46, 58 if y0 < 360 else 58, c, sw=4))
                p2.append(rect(x0 + 20 + k * 54, y0 + 20, 22, 10, PAPER, sw=2))
    p3 = [rect(235, 190, 130, 150, "#c89c64"), rect(243, 198, 114, 134, "#e8cf9f", sw=3),
          rect(255, 210, 34, 42, PAPER, sw=3), rect(310, 215, 36, 30, "#bfe0f2", sw=3),
          rect(262, 280, 40, 32, PAPER, sw=3), rect(318, 270, 30, 44, PAPER, sw=3),
          line(272, 220, 328, 228, RED, 3), line(328, 228, 282, 292, RED, 3), line(282, 292, 333, 290, RED, 3),
          circle(272, 220, 5, RED, sw=2), circle(328, 228, 5, RED, sw=2), circle(282, 292, 5, RED, sw=2),
          circle(333, 290, 5, RED, sw=2)]
    return [p0, p1, p2, p3]


@room("lab", "Forensics lab: mint tiles, a lab bench with a microscope and flasks, a DNA screen.")
def lab_parts():
    p0 = shell("#b6e2d6", "#93cdbd", "#e6eef2", "#6fb5a3") + tile_floor() + [
        line(20, y, 580, y, "#a3d6c8", 3) for y in (150, 220, 290, 360)]
    p1 = [rect(60, 300, 480, 26, PAPER, rx=4), rect(70, 326, 460, 94, "#d5dbe6"),
          rect(90, 340, 120, 66, "#c3cad8", sw=4), rect(240, 340, 120, 66, "#c3cad8", sw=4),
          rect(390, 340, 120, 66, "#c3cad8", sw=4)]
    p2 = [rect(120, 288, 70, 14, SLATE, sw=4), rect(140, 200, 20, 90, SLATE, sw=4),
          poly([(150, 200), (200, 170), (210, 186), (162, 214)], SLATE, sw=4), circle(150, 250, 14, "#9aa3b5", sw=4),
          poly([(300, 230), (320, 230), (320, 255), (345, 296), (275, 296), (300, 255)], "#c7f0e4"),
          poly([(288, 276), (332, 276), (345, 296), (275, 296)], "#4fc08d", sw=3),
          rect(380, 236, 26, 60, "#c7f0e4", rx=8), rect(380, 266, 26, 30, RED, sw=3, rx=6),
          rect(420, 246, 26, 50, "#c7f0e4", rx=8), rect(420, 270, 26, 26, GOLD, sw=3, rx=6)]
    p3 = [rect(200, 90, 200, 120, INK, rx=10), rect(212, 102, 176, 96, "#1f3b4d", sw=0)] + [
        rect(230 + k * 40, 112 + (k * 23) % 60, 22, 8, "#4fc08d", sw=0) for k in range(4)] + [
        rect(230 + k * 40, 150 + (k * 31) % 36, 22, 8, "#7ad0f0", sw=0) for k in range(4)] + [
        rect(290, 210, 20, 20, SLATE, sw=4), rect(470, 110, 90, 190, "#e6eef2"), rect(480, 124, 70, 90, "#bfe0f2", sw=4)]
    return [p0, p1, p2, p3]


@room("garage", "Garage: brick walls, a tool wall, a police car and a motorbike with cones.")
def garage_parts():
    p0 = shell("#b8675a", "#9a5347", "#70788a", "#5b6172") + [
        line(20, y, 580, y, "#a35a4e", 3) for y in range(120, 400, 36)] + [
        rect(20, FLOOR_Y, 560, 75, "#70788a"), line(60, 458, 540, 458, GOLD, 6)]
    p1 = [rect(50, 130, 200, 120, "#c9ccd6"), line(90, 150, 90, 230, SLATE, 6), rect(80, 140, 20, 16, SLATE, sw=3),
          line(130, 150, 150, 230, SLATE, 6), circle(200, 175, 20, "none", SLATE, 6), line(200, 195, 200, 232, SLATE, 6),
          rect(60, 330, 120, 90, RED), rect(70, 345, 100, 20, "#b44a3e", sw=3), rect(70, 380, 100, 20, "#b44a3e", sw=3)]
    p2 = [poly([(230, 360), (270, 300), (420, 300), (470, 360)], "#ffffff"),
          rect(210, 350, 300, 56, "#ffffff", rx=16), rect(212, 372, 296, 16, STEEL, sw=0),
          poly([(285, 312), (340, 312), (340, 350), (262, 350)], "#bfe0f2", sw=4),
          poly([(352, 312), (410, 312), (440, 350), (352, 350)], "#bfe0f2", sw=4),
          rect(330, 288, 50, 14, RED, sw=3, rx=4), circle(270, 410, 28, INK), circle(270, 410, 12, "#9aa3b5", sw=3),
          circle(450, 410, 28, INK), circle(450, 410, 12, "#9aa3b5", sw=3)]
    p3 = [circle(520, 400, 22, INK), circle(580, 400, 22, INK), poly([(520, 400), (548, 360), (580, 400)], "none", SLATE, 8),
          rect(535, 346, 40, 18, STEEL, rx=6), poly([(40, 420), (52, 370), (64, 420)], "#f08a3c"),
          line(46, 396, 58, 396, "#ffffff", 6), poly([(190, 420), (202, 370), (214, 420)], "#f08a3c"),
          line(196, 396, 208, 396, "#ffffff", 6)]
    return [p0, p1, p2, p3]


@room("chief", "Chief's office: dark wood panels, a big desk, the flag, a bookcase and a trophy case.")
def chief_parts():
    p0 = shell("#7a5a43", "#634734", "#5b3e2b", GOLD) + plank_floor("#4a3222", step=50) + [
        rect(x, 120, 70, 270, "#6b4d38", sw=3) for x in range(50, 560, 90)] + window(250, 110, 100, 90)
    p1 = [rect(160, 300, 280, 30, "#a77a4e", rx=6), rect(172, 330, 256, 90, "#8a5f3a"),
          rect(190, 345, 90, 60, "#7a5233", sw=4), rect(320, 345, 90, 60, "#7a5233", sw=4),
          rect(200, 270, 60, 30, "#3fa36b", sw=4), rect(340, 276, 50, 24, PAPER, sw=4)]
    p2 = [line(100, 140, 100, 420, SLATE, 8), poly([(104, 150), (190, 150), (190, 230), (104, 230)], STEEL),
          rect(104, 150, 40, 40, "#ffffff", sw=3), rect(450, 150, 120, 270, "#5b3e2b")] + [
          rect(458 + k * 18, 166 + row * 64, 14, 48, c, sw=2) for row in range(3)
          for k, c in enumerate((RED, STEEL, GOLD, GREEN, PAPER, RED))]
    p3 = [rect(30, 250, 60, 170, "#5b3e2b"), rect(38, 262, 44, 150, "#bfe0f2", sw=3),
          poly([(50, 300), (70, 300), (66, 324), (54, 324)], GOLD, sw=3), rect(55, 324, 10, 14, GOLD, sw=2),
          circle(60, 370, 12, GOLD, sw=3), rect(270, 218, 60, 40, GOLD, sw=4),
          rect(330, 90, 80, 100, GOLD), rect(340, 100, 60, 80, "#e6d3b3", sw=3), circle(370, 130, 14, "#c68d6a", sw=3),
          rect(352, 146, 36, 30, STEEL, sw=3)]
    return [p0, p1, p2, p3]


# ---- scaffolding, bubbles, layers ----

def construction_lot():
    b = [rect(40, 300, 520, 120, "none", stroke=None)]
    for x in (80, 300, 520):
        b.append(rect(x - 8, 120, 16, 300, "#9aa3b5", sw=4))
    for y in (150, 260):
        b.append(rect(60, y, 480, 14, "#9aa3b5", sw=4))
        b.append(rect(70, y - 18, 460, 18, WOOD, sw=4))
    b += [line(88, 164, 292, 258, "#9aa3b5", 6), line(308, 164, 512, 258, "#9aa3b5", 6)]
    # the striped barrier in front
    b.append(rect(30, 380, 540, 40, GOLD))
    for x in range(40, 560, 60):
        b.append(poly([(x, 382), (x + 28, 382), (x + 8, 418), (x - 20, 418)], INK, stroke=None))
    b.append(rect(30, 380, 540, 40, "none"))
    b += [rect(60, 418, 16, 70, SLATE, sw=3), rect(524, 418, 16, 70, SLATE, sw=3)]
    for x in (160, 440):
        b += [poly([(x - 26, 488), (x, 420), (x + 26, 488)], "#f08a3c"), line(x - 14, 458, x + 14, 458, "#ffffff", 8)]
    return b


def construction_sign():
    return [line(80, 90, 80, 156, SLATE, 8), poly([(80, 8), (150, 78), (80, 148), (10, 78)], GOLD),
            poly([(58, 100), (80, 40), (102, 100)], INK, stroke=None), rect(72, 108, 16, 16, INK, sw=0)]


def bubble():
    return [poly([(62, 128), (88, 128), (75, 148)], PAPER), circle(75, 70, 66, PAPER, sw=6),
            circle(75, 70, 58, "none", MIST, 14)]


def bubble_ring():
    return [circle(65, 65, 58, "none", GOLD, 14)]


def bubble_gem():
    return [poly([(8, 20), (18, 8), (42, 8), (52, 20), (30, 54)], "#4fd1c5", sw=4),
            line(8, 20, 52, 20, INK, 3), poly([(18, 8), (24, 20), (30, 8)], "#8ee6dc", sw=2)]


def timer_ring():
    return [circle(120, 120, 104, "none", "#ffffff", 26)]


def sky():
    w, h = 4400, 1050
    b = [rect(0, 0, w, h, "#a9d4ee", stroke=None), rect(0, 600, w, 450, "#c4e3f4", stroke=None),
         rect(0, 860, w, 190, "#dcefF9".lower(), stroke=None), circle(1560, 220, 90, "#ffe9a3", stroke=None),
         circle(1560, 220, 70, "#fff3c4", stroke=None)]
    clouds = ((300, 260, 1.0), (900, 160, 0.8), (1250, 420, 1.2), (600, 560, 0.7), (1800, 520, 0.9),
              (2300, 240, 1.1), (2750, 450, 0.8), (3200, 180, 0.9), (3700, 380, 1.2), (4150, 560, 0.7))
    for cx, cy, s in clouds:
        b += [ellipse(cx, cy, 120 * s, 44 * s, "#ffffff"), ellipse(cx - 60 * s, cy + 10 * s, 70 * s, 34 * s, "#ffffff"),
              ellipse(cx + 50 * s, cy - 20 * s, 80 * s, 46 * s, "#ffffff")]
    return w, h, b


def city():
    w, h = 4800, 520
    b = []
    heights = (300, 420, 260, 380, 480, 320, 360, 440, 280, 400, 340, 460)
    x = 0
    k = 0
    while x < w:
        bw = 220 + (k * 70) % 160
        bh = heights[k % len(heights)]
        colour = ("#8ea7c7", "#7f98ba", "#99b1cf")[k % 3]
        b.append(rect(x, h - bh, bw, bh, colour, stroke="#6f86a8", sw=4))
        for wy in range(h - bh + 30, h - 30, 56):
            for wx in range(x + 24, x + bw - 30, 50):
                b.append(rect(wx, wy, 22, 28, "#b9cde4", stroke=None))
        x += bw + 20
        k += 1
    return w, h, b


def street():
    w, h = 4600, 875
    b = [rect(0, 0, w, 60, "#c9ccd6", stroke=None), rect(0, 56, w, 14, "#9aa3b5", stroke=None),
         rect(0, 70, w, 230, "#4b4f63", stroke=None), rect(0, 300, w, 575, "#3d4160", stroke=None)]
    b += [rect(x, 180, 110, 14, "#f4efe6", stroke=None) for x in range(40, w, 240)]
    b += [line(x, 4, x, 56, "#b3b8c6", 4) for x in range(0, w, 120)]
    return w, h, b


def write(out, name, w, h, body, comment):
    with open(os.path.join(out, name + ".svg"), "w", newline="\n") as f:
        f.write(svg(w, h, body, comment))


def generate(out):
    os.makedirs(out, exist_ok=True)
    for name, (fn, description) in ROOMS.items():
        for j, part in enumerate(fn()):
            what = "the room's shell" if j == 0 else "part %d" % j
            write(out, "room_%s_%d" % (name, j), W, H, part, "Station room %s, %s. %s" % (name, what, description))
    write(out, "construction_lot", W, H, construction_lot(), "Scaffolding and barrier where the next room goes.")
    write(out, "construction_sign", 160, 160, construction_sign(), "Works sign where the next part of a room goes.")
    write(out, "bubble", 150, 150, bubble(), "A room's bubble: its gems per hour are written over it.")
    write(out, "bubble_ring", 130, 130, bubble_ring(), "The bubble's ring, filled round as the hour runs.")
    write(out, "bubble_gem", 60, 60, bubble_gem(), "Small gem at the bubble's side.")
    write(out, "timer_ring", 240, 240, timer_ring(), "White ring of the station screen's countdown, tinted.")
    for name, maker, comment in (("sky", sky, "Far layer: sky, sun and clouds."),
                                 ("city", city, "Middle layer: the city's skyline."),
                                 ("street", street, "Near layer: sidewalk, road and ground under the station.")):
        w, h, body = maker()
        write(out, name, w, h, body, comment)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "sprites", "station")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=default)
    generate(os.path.normpath(parser.parse_args().out))


if __name__ == "__main__":
    main()
