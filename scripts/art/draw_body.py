"""Pictures of the draw-body step: the floors, the shapes the chalk goes round (bodies and objects
seen from above), the chalk's grain, the dotted guide, the chalk stick and its dust.

A floor and its shape are both 540 x 960 (the whole portrait view, 96 units per world unit). A shape
is built from simple parts (limbs as capsules, a car or a bag as rounded boxes); the chalk outline
is measured on the same parts: the edge of everything within MARGIN units of them, traced, thinned
to evenly spaced anchors and turned into a closed cubic Bezier spline. `--paths` prints each
outline as the control points a case's DrawBody step takes (world units from the step's place), so
the chalk always runs round the picture as drawn.

    python3 scripts/art/draw_body.py            # writes assets/sprites/draw_body/
    python3 scripts/art/draw_body.py --paths    # prints the outlines for the case files
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK, document, num, write  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "draw_body")
W, H = 540, 960
UNIT = 96.0
MARGIN = 16  # how far outside the shape the chalk runs, picture units
GRID = 3  # the outline is measured on a grid of this many units
ANCHORS = 36
# Shapes are drawn a little smaller than authored, about the view's centre, so they sit between the
# in-case bar at the top and the gauge and skip button at the bottom.
SCALE = 0.86
CHALK = "#f7f5ee"


# ---------------------------------------------------------------- parts and their distance

def capsule(a, b, r, fill, detail=None):
    return {"kind": "capsule", "a": a, "b": b, "r": r, "fill": fill, "detail": detail}


def box(c, size, radius, fill, angle=0.0):
    return {"kind": "box", "c": c, "size": size, "radius": radius, "fill": fill, "angle": angle}


def shifted(parts, detail, dy):
    """The parts and their details moved `dy` units down, to sit clear of the panel."""
    moved = []
    for part in parts:
        part = dict(part)
        if part["kind"] == "capsule":
            part["a"] = (part["a"][0], part["a"][1] + dy)
            part["b"] = (part["b"][0], part["b"][1] + dy)
        else:
            part["c"] = (part["c"][0], part["c"][1] + dy)
        moved.append(part)
    return moved, ['<g transform="translate(0 %s)">' % num(dy)] + detail + ["</g>"]


def distance(part, x, y):
    if part["kind"] == "capsule":
        (ax, ay), (bx, by) = part["a"], part["b"]
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) - part["r"]
    cx, cy = part["c"]
    a = math.radians(part["angle"])
    lx = (x - cx) * math.cos(a) + (y - cy) * math.sin(a)
    ly = -(x - cx) * math.sin(a) + (y - cy) * math.cos(a)
    hw, hh = part["size"][0] / 2 - part["radius"], part["size"][1] / 2 - part["radius"]
    qx, qy = abs(lx) - hw, abs(ly) - hh
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - part["radius"]


def scaled(parts):
    """The parts as the shape's picture shows them: SCALE times smaller about the view's centre."""
    def at(p):
        return (W / 2 + (p[0] - W / 2) * SCALE, H / 2 + (p[1] - H / 2) * SCALE)
    out = []
    for part in parts:
        part = dict(part)
        if part["kind"] == "capsule":
            part["a"], part["b"], part["r"] = at(part["a"]), at(part["b"]), part["r"] * SCALE
        else:
            part["c"] = at(part["c"])
            part["size"] = (part["size"][0] * SCALE, part["size"][1] * SCALE)
            part["radius"] *= SCALE
        out.append(part)
    return out


def outline(parts):
    """The closed edge of everything within MARGIN of the parts, as evenly spaced anchors."""
    cols, rows = W // GRID + 2, H // GRID + 2
    inside = [[False] * cols for _ in range(rows)]
    for j in range(rows):
        y = (j - 1) * GRID
        for i in range(cols):
            x = (i - 1) * GRID
            inside[j][i] = min(distance(p, x, y) for p in parts) <= MARGIN
    # Moore neighbour tracing from the topmost-leftmost inside cell.
    start = next((i, j) for j in range(rows) for i in range(cols) if inside[j][i])
    steps = [(-1, 0), (-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1)]
    boundary = [start]
    current, came = start, 0
    for _ in range(cols * rows):
        found = None
        for k in range(8):
            d = (came + k) % 8
            ni, nj = current[0] + steps[d][0], current[1] + steps[d][1]
            if 0 <= ni < cols and 0 <= nj < rows and inside[nj][ni]:
                found = (ni, nj)
                came = (d + 5) % 8  # look again from just past where we came from
                break
        if found is None or found == start:
            break
        boundary.append(found)
        current = found
    points = [((i - 1) * GRID, (j - 1) * GRID) for i, j in boundary]
    points = smooth(points, 6)
    return resample(points, ANCHORS)


def smooth(points, passes):
    n = len(points)
    for _ in range(passes):
        points = [((points[k - 1][0] + 2 * points[k][0] + points[(k + 1) % n][0]) / 4,
                   (points[k - 1][1] + 2 * points[k][1] + points[(k + 1) % n][1]) / 4) for k in range(n)]
    return points


def resample(points, count):
    closed = points + [points[0]]
    lengths = [0.0]
    for a, b in zip(closed, closed[1:]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = lengths[-1]
    out, k = [], 0
    for s in range(count):
        target = total * s / count
        while lengths[k + 1] < target:
            k += 1
        span = lengths[k + 1] - lengths[k]
        f = 0.0 if span == 0 else (target - lengths[k]) / span
        a, b = closed[k], closed[k + 1]
        out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return out


def bezier(anchors, start):
    """A closed Catmull-Rom curve through the anchors as cubic Bezier control points, beginning
    at anchor `start` and coming back to it: 3n + 1 points."""
    n = len(anchors)
    ring = anchors[start:] + anchors[:start]
    control = [ring[0]]
    for k in range(n):
        p0, p1, p2, p3 = ring[k - 1], ring[k], ring[(k + 1) % n], ring[(k + 2) % n]
        control.append((p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6))
        control.append((p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6))
        control.append(p2)
    return control


def to_world(points):
    return [[round((x - W / 2) / UNIT, 3), round((H / 2 - y) / UNIT, 3)] for x, y in points]


# ---------------------------------------------------------------- drawing parts

def draw_part(part):
    if part["kind"] == "capsule":
        (ax, ay), (bx, by), r = part["a"], part["b"], part["r"]
        d = "M%s %s L%s %s" % (num(ax), num(ay), num(bx), num(by))
        out = ['<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" fill="none"/>'
               % (d, INK, num(2 * r + 6)),
               '<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" fill="none"/>'
               % (d, part["fill"], num(2 * r - 6))]
        if part["detail"]:
            out.append(part["detail"])
        return out
    cx, cy = part["c"]
    w, h = part["size"]
    return ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="6" '
            'transform="rotate(%s %s %s)"/>' % (num(cx - w / 2), num(cy - h / 2), num(w), num(h),
                                                  num(part["radius"]), part["fill"], INK,
                                                  num(part["angle"]), num(cx), num(cy))]


def circle(cx, cy, r, fill, sw=6):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        num(cx), num(cy), num(r), fill, INK, sw)


def line(a, b, colour, width, cap="round", extra=""):
    return '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="%s" fill="none"%s/>' % (
        num(a[0]), num(a[1]), num(b[0]), num(b[1]), colour, num(width), cap, extra)


# ---------------------------------------------------------------- the shapes

def body_sprawled():
    """Face down, arms flung wide: one up past the head, one down by the hip; legs apart."""
    coat, trousers, skin, hair, shoe = "#a23e48", "#3d4160", "#e0ac83", "#5b3a29", "#2b2d42"
    parts = [
        capsule((225, 560), (190, 680), 30, trousers), capsule((190, 680), (160, 780), 26, trousers),
        capsule((310, 560), (345, 672), 30, trousers), capsule((345, 672), (385, 772), 26, trousers),
        capsule((160, 780), (150, 808), 22, shoe), capsule((385, 772), (398, 800), 22, shoe),
        capsule((215, 335), (150, 292), 26, coat), capsule((150, 292), (95, 244), 23, coat),
        capsule((325, 335), (395, 405), 26, coat), capsule((395, 405), (440, 478), 23, coat),
        capsule((95, 244), (80, 230), 17, skin), capsule((440, 478), (448, 500), 17, skin),
        box((268, 445), (150, 250), 52, coat, -3),
        capsule((266, 300), (266, 318), 22, skin),
    ]
    head = [circle(264, 262, 42, hair),
            '<path d="M236 236 Q264 214 292 236" stroke="#7a5138" stroke-width="6" fill="none" '
            'stroke-linecap="round"/>']
    belt = [line((200, 548), (336, 542), INK, 14, "butt")]
    fold = [line((268, 340), (272, 540), "#86323b", 6), line((232, 360), (236, 420), "#86323b", 5)]
    measured, _ = shifted(parts + [capsule((264, 262), (264, 262), 42, hair)], [], -30)
    parts, detail = shifted(parts, head + belt + fold, -30)
    return "sprawled", measured, parts, detail, \
        "A body face down on the floor, arms flung wide, in a red coat and dark trousers."


def body_stairs():
    """At the foot of the stairs: on the back, legs still up on the bottom step, one arm bent."""
    coat, trousers, skin, hair, shoe = "#4a6fa5", "#5b4a52", "#c68d63", "#2b2d42", "#1b1c2b"
    parts = [
        capsule((238, 470), (205, 360), 30, trousers), capsule((205, 360), (215, 250), 26, trousers),
        capsule((300, 470), (345, 372), 30, trousers), capsule((345, 372), (372, 268), 26, trousers),
        capsule((215, 250), (212, 222), 22, shoe), capsule((372, 268), (380, 240), 22, shoe),
        capsule((212, 520), (140, 590), 26, coat), capsule((140, 590), (150, 680), 23, coat),
        capsule((328, 530), (392, 610), 26, coat), capsule((392, 610), (452, 640), 23, coat),
        capsule((150, 680), (156, 704), 17, skin), capsule((452, 640), (474, 650), 17, skin),
        box((270, 560), (150, 210), 52, coat, 4),
        capsule((266, 668), (266, 684), 22, skin),
    ]
    head = [circle(265, 720, 42, skin),
            '<path d="M226 706 Q265 664 304 706 Q284 690 265 692 Q246 690 226 706 Z" fill="%s" '
            'stroke="%s" stroke-width="5"/>' % (hair, INK)]
    tie = ['<path d="M262 470 L276 470 L282 560 L269 580 L256 560 Z" fill="#f2c94c" stroke="%s" '
           'stroke-width="5" stroke-linejoin="round"/>' % INK]
    parts_head = capsule((265, 720), (265, 720), 42, skin)
    return "stairs", parts + [parts_head], parts, head + tie, \
        "A body at the foot of the stairs, on its back, legs still up on the bottom step."


def car():
    """A small car from above, parked askew: bonnet to the top."""
    paint, glass, roof = "#e9c46a", "#9fc3dc", "#d4a94f"
    angle = -8
    centre = (270, 480)

    def at(dx, dy):
        """A point of the car, from its centre, turned with the car."""
        a = math.radians(angle)
        return (centre[0] + dx * math.cos(a) - dy * math.sin(a), centre[1] + dx * math.sin(a) + dy * math.cos(a))

    body = box(centre, (250, 470), 70, paint, angle)
    mirrors = [box(at(side * 134, -92), (34, 24), 10, paint, angle) for side in (-1, 1)]
    wheels = [box(at(side * 118, dy), (30, 86), 12, "#2b2d42", angle) for side in (-1, 1) for dy in (-140, 150)]
    detail = [
        '<g transform="rotate(%s 270 480)">' % angle,
        '<path d="M172 372 Q270 330 368 372 L352 430 Q270 410 188 430 Z" fill="%s" stroke="%s" '
        'stroke-width="6" stroke-linejoin="round"/>' % (glass, INK),
        '<rect x="182" y="440" width="176" height="150" rx="26" fill="%s" stroke="%s" stroke-width="6"/>'
        % (roof, INK),
        '<path d="M190 600 Q270 620 350 600 L358 640 Q270 660 182 640 Z" fill="%s" stroke="%s" '
        'stroke-width="6" stroke-linejoin="round"/>' % (glass, INK),
        '<rect x="166" y="262" width="50" height="22" rx="8" fill="#fbf8f2" stroke="%s" stroke-width="5"/>' % INK,
        '<rect x="324" y="262" width="50" height="22" rx="8" fill="#fbf8f2" stroke="%s" stroke-width="5"/>' % INK,
        '<rect x="166" y="680" width="46" height="20" rx="7" fill="#d95d4f" stroke="%s" stroke-width="5"/>' % INK,
        '<rect x="328" y="680" width="46" height="20" rx="7" fill="#d95d4f" stroke="%s" stroke-width="5"/>' % INK,
        '<path d="M230 300 L310 300" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % roof,
        '</g>',
    ]
    drawn = wheels + mirrors + [body]
    return "car", drawn, drawn, detail, "A small yellow car from above, parked askew: bonnet to the top."


def bag():
    """A dropped holdall, its strap flung out and a few things spilt from its open end."""
    cloth, dark, strap = "#2f8a57", "#236b43", "#5b4a52"
    angle = 14
    parts = [
        box((260, 470), (300, 190), 60, cloth, angle),
        capsule((150, 380), (110, 270), 12, strap), capsule((110, 270), (170, 210), 12, strap),
        capsule((170, 210), (250, 240), 12, strap),
        capsule((400, 560), (432, 610), 34, "#f4efe6"),
    ]
    detail = [
        '<g transform="rotate(%s 260 470)">' % angle,
        '<path d="M128 420 Q260 404 392 420" stroke="%s" stroke-width="10" fill="none" stroke-linecap="round"/>'
        % INK,
        '<path d="M128 420 Q260 404 392 420" stroke="#cfd8dc" stroke-width="4" fill="none" '
        'stroke-dasharray="6 8"/>',
        '<rect x="170" y="470" width="180" height="72" rx="18" fill="%s" stroke="%s" stroke-width="6"/>'
        % (dark, INK),
        '<path d="M200 380 Q240 350 280 380" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/>'
        % INK,
        '<path d="M200 380 Q240 350 280 380" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>'
        % strap,
        '</g>',
        '<path d="M398 548 L448 596 M404 584 L438 560" stroke="#9eb0b9" stroke-width="5" stroke-linecap="round"/>',
    ]
    return "bag", parts, parts, detail, "A dropped holdall on the pavement, its strap flung out, a paper spilt."


SHAPES = [body_sprawled, body_stairs, car, bag]


# ---------------------------------------------------------------- the floors

def floor_wood():
    body = ['<rect width="%d" height="%d" fill="#a86b3c"/>' % (W, H)]
    shades = ["#a86b3c", "#b57a48", "#9b6236", "#b07240"]
    plank_w = 90
    for c in range(W // plank_w + 1):
        offset = (c % 3) * 140
        y = -offset
        k = c
        while y < H:
            length = 300 + (k * 37) % 120
            body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="#7a4a28" stroke-width="4"/>'
                        % (c * plank_w, y, plank_w, length, shades[k % len(shades)]))
            body.append('<path d="M%d %d q18 40 0 80" stroke="#8e5a31" stroke-width="3" fill="none"/>'
                        % (c * plank_w + 30 + (k % 3) * 12, y + 60))
            y += length
            k += 1
    return "wood", body, "Parquet floor: long planks in four browns with dark seams and a little grain."


def floor_stairs():
    body = ['<rect width="%d" height="%d" fill="#c9d4e0"/>' % (W, H)]
    tile = 108
    for j in range(H // tile + 1):
        for i in range(W // tile + 1):
            fill = "#dfe7ef" if (i + j) % 2 == 0 else "#c9d4e0"
            body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="#aab7c6" stroke-width="3"/>'
                        % (i * tile, 260 + j * tile, tile, tile, fill))
    # Three steps at the top, the lowest nearest: tread, nosing and shadow.
    for k, (top, height) in enumerate([(0, 70), (70, 80), (150, 110)]):
        body.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="6"/>'
                    % (top, W, height, ["#6b5a4e", "#7d6a5c", "#8e7a6a"][k], INK))
        body.append('<rect x="0" y="%d" width="%d" height="12" fill="#5b4a42"/>' % (top + height - 12, W))
    body.append('<rect x="0" y="260" width="%d" height="14" fill="#2b2d42" opacity="0.25"/>' % W)
    body.append('<rect x="470" y="0" width="24" height="260" fill="#5b4a52" stroke="%s" stroke-width="6"/>' % INK)
    return "stairs", body, "Hall floor in pale blue tiles under the bottom three steps of a staircase."


def floor_asphalt():
    body = ['<rect width="%d" height="%d" fill="#4f5464"/>' % (W, H)]
    seed = 97
    for k in range(70):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = seed % W
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = seed % H
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#5d6374"/>' % (x, y, 3 + k % 4))
    for x in (40, 500):
        body.append('<rect x="%d" y="0" width="14" height="%d" fill="#f4efe6"/>' % (x - 7, H))
    body.append('<path d="M60 900 L180 840 L230 880 L330 820" stroke="#3d4150" stroke-width="5" fill="none" '
                'stroke-linejoin="round"/>')
    body.append('<rect x="0" y="0" width="%d" height="40" fill="#8d99ae" stroke="%s" stroke-width="6"/>' % (W, INK))
    return "asphalt", body, "A car park: dark asphalt with grit, white bay lines, a crack and the kerb."


def floor_pavement():
    body = ['<rect width="%d" height="%d" fill="#d8ccb4"/>' % (W, H)]
    slab = 135
    for j in range(H // slab + 1):
        for i in range(W // 120 + 2):
            x = i * 120 - (60 if j % 2 else 0)
            fill = ["#d8ccb4", "#cfc2a8", "#e0d5bf"][(i + 2 * j) % 3]
            body.append('<rect x="%d" y="%d" width="120" height="%d" fill="%s" stroke="#b3a58a" stroke-width="4"/>'
                        % (x, j * slab, slab, fill))
    body.append('<rect x="470" y="0" width="70" height="%d" fill="#8d99ae" stroke="%s" stroke-width="6"/>' % (H, INK))
    body.append('<rect x="380" y="700" width="70" height="44" rx="6" fill="#5b5f70" stroke="%s" stroke-width="5"/>'
                % INK)
    for k in range(4):
        body.append('<path d="M%d 708 L%d 736" stroke="%s" stroke-width="4"/>' % (392 + k * 15, 392 + k * 15, INK))
    return "pavement", body, "A pavement of sandy slabs by the kerb, a drain grate near the corner."


FLOORS = [floor_wood, floor_stairs, floor_asphalt, floor_pavement]


# ---------------------------------------------------------------- chalk, guide, tool, dust

def chalk():
    """The chalk's grain along the line, 128 x 32, tiling left to right: a white band with ragged
    edges and paler, thinner patches where the stick skipped."""
    w, h = 128, 32
    body = []
    top = ["%s %s" % (num(x), num(5 + 2.5 * math.sin(x * 2 * math.pi / w * 3) + 1.5 * math.sin(x * 2 * math.pi / w * 7)))
           for x in range(0, w + 1, 4)]
    bottom = ["%s %s" % (num(x), num(27 + 2.5 * math.sin(x * 2 * math.pi / w * 5 + 1) +
                                     1.5 * math.sin(x * 2 * math.pi / w * 11)))
              for x in range(w, -1, -4)]
    body.append('<path d="M%s L%s Z" fill="%s" opacity="0.82"/>' % (" L".join(top), " L".join(bottom), CHALK))
    seed = 11
    for _ in range(90):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = seed % w
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = 6 + seed % 20
        r = 0.8 + (seed >> 8) % 3 * 0.5
        body.append('<circle cx="%d" cy="%d" r="%s" fill="#ffffff"/>' % (x, y, num(r)))
        if x < 3:  # the grain wraps, so the repeats meet without a seam
            body.append('<circle cx="%d" cy="%d" r="%s" fill="#ffffff"/>' % (x + w, y, num(r)))
    return document(body, "Chalk grain: a ragged white band that tiles along the line.", w, h, (0, 0, w, h))


def dot():
    w, h = 32, 32
    body = ['<circle cx="10" cy="16" r="5" fill="#ffffff"/>']
    return document(body, "One dot of the guide: the guide line repeats it.", w, h, (0, 0, w, h))


def chalk_tool():
    """A stick of chalk held slanting, its worn tip at the bottom left corner (the drawing point)."""
    w, h = 160, 160
    body = [
        '<path d="M14 146 L30 118 L132 16 Q146 8 152 20 L150 30 L48 132 Z" fill="%s" stroke="%s" '
        'stroke-width="6" stroke-linejoin="round"/>' % (CHALK, INK),
        '<path d="M40 126 L138 28" stroke="#d7d2c4" stroke-width="8" stroke-linecap="round"/>',
        '<path d="M70 104 L116 58 Q134 52 128 70 L86 112 Q70 118 70 104 Z" fill="#4a6fa5" stroke="%s" '
        'stroke-width="5" stroke-linejoin="round"/>' % INK,
        '<path d="M14 146 L30 118 L48 132 Z" fill="#e6e1d3" stroke="%s" stroke-width="5" '
        'stroke-linejoin="round"/>' % INK,
    ]
    return document(body, "A stick of white chalk in a blue paper sleeve, tip at the bottom left.", w, h,
                    (0, 0, w, h))


def dust():
    w, h = 32, 32
    body = ['<circle cx="16" cy="16" r="9" fill="#ffffff" opacity="0.9"/>',
            '<circle cx="12" cy="12" r="4" fill="#ffffff"/>']
    return document(body, "A puff of chalk dust for the burst at the end.", w, h, (0, 0, w, h))


# ---------------------------------------------------------------- main

def shape_document(name, drawn, detail, comment):
    body = ['<g transform="translate(%s %s) scale(%s) translate(%s %s)">'
            % (num(W / 2), num(H / 2), SCALE, num(-W / 2), num(-H / 2))]
    for part in drawn:
        body.extend(draw_part(part))
    body.extend(detail)
    body.append("</g>")
    return document(body, comment, W, H, (0, 0, W, H))


def paths():
    out = {}
    for make in SHAPES:
        name, measured, _, _, _ = make()
        anchors = outline(scaled(measured))
        # The chalk starts at the lowest anchor on the left, where a right hand begins.
        start = max(range(len(anchors)), key=lambda k: anchors[k][1] - anchors[k][0] * 0.5)
        out[name] = to_world(bezier(anchors, start))
    return out


def main(root=None):
    folder = os.path.join(root, "draw_body") if root else OUT
    for make in SHAPES:
        name, _, drawn, detail, comment = make()
        write(os.path.join(folder, "shape_%s.svg" % name), shape_document(name, drawn, detail, comment))
    for make in FLOORS:
        name, body, comment = make()
        write(os.path.join(folder, "floor_%s.svg" % name), document(body, comment, W, H, (0, 0, W, H)))
    write(os.path.join(folder, "chalk.svg"), chalk())
    write(os.path.join(folder, "guide_dot.svg"), dot())
    write(os.path.join(folder, "chalk_tool.svg"), chalk_tool())
    write(os.path.join(folder, "dust.svg"), dust())


if __name__ == "__main__":
    if "--paths" in sys.argv:
        print(json.dumps(paths()))
    else:
        main()
