"""The objects the rotate step turns: low-poly models with their blockers and trace spots.

    python3 scripts/art/rotate_objects.py [ROTATE_DIR]

Writes assets/rotate/{bottle,phone,box,mug}.json (see docs/content.md, "Turned object"). Models are
flat-shaded polygons in the house palette, every face counter-clockwise seen from outside; the
script checks that each face looks away from the centre of the part it belongs to, that nothing
reaches past 1.5 units from the pivot and that every trace spot lies outside the blockers.
No randomness: the same run gives the same bytes.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import INK, INK_SOFT, PAPER  # noqa: E402

MAX_REACH = 1.5
STEEL = "#4a6fa5"
GOLD = "#f2c94c"
RED = "#d95d4f"
GREEN = "#2f8a57"
GLASS = "#5fa985"
CARDBOARD = "#c49a62"
CARDBOARD_DARK = "#a97f4c"
COFFEE = "#5a3b2e"
MIST = "#dfe7ef"


class Model:
    def __init__(self):
        self.vertices = []
        self.index = {}
        self.faces = []

    def vertex(self, p):
        key = tuple(round(c, 4) + 0.0 for c in p)
        if key not in self.index:
            self.index[key] = len(self.vertices)
            self.vertices.append(list(key))
        return self.index[key]

    def face(self, points, color, centre):
        """A flat polygon; `centre` is a point inside the part, which the face must look away from."""
        a, b, c = points[0], points[1], points[2]
        normal = cross(sub(b, a), sub(c, a))
        middle = [sum(p[i] for p in points) / len(points) for i in range(3)]
        if dot(normal, sub(middle, centre)) <= 0:
            points = list(reversed(points))
        self.faces.append({"corners": [self.vertex(p) for p in points], "color": color})

    def json(self):
        return {"vertices": self.vertices, "faces": self.faces}


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def ring(radius, y, sides=8):
    """Corners of a regular polygon at height y, one side square to -z (towards the camera)."""
    first = -90.0 - 180.0 / sides
    return [[radius * math.cos(math.radians(first + 360.0 * k / sides)), y,
             radius * math.sin(math.radians(first + 360.0 * k / sides))] for k in range(sides)]


def band(model, low, high, color, centre, colors=None):
    """The sides between two rings of the same number of corners."""
    n = len(low)
    for k in range(n):
        quad = [low[k], low[(k + 1) % n], high[(k + 1) % n], high[k]]
        model.face(quad, colors[k] if colors else color, centre)


def box(model, lo, hi, color, colors=None):
    """An axis-aligned box; `colors` maps a side name (-x, +x, -y, +y, -z, +z) to its colour."""
    colors = colors or {}
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    centre = [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2]
    sides = {
        "-x": [[x0, y0, z0], [x0, y1, z0], [x0, y1, z1], [x0, y0, z1]],
        "+x": [[x1, y0, z0], [x1, y0, z1], [x1, y1, z1], [x1, y1, z0]],
        "-y": [[x0, y0, z0], [x0, y0, z1], [x1, y0, z1], [x1, y0, z0]],
        "+y": [[x0, y1, z0], [x1, y1, z0], [x1, y1, z1], [x0, y1, z1]],
        "-z": [[x0, y0, z0], [x1, y0, z0], [x1, y1, z0], [x0, y1, z0]],
        "+z": [[x0, y0, z1], [x0, y1, z1], [x1, y1, z1], [x1, y0, z1]],
    }
    for name, quad in sides.items():
        if colors.get(name, color) is None:
            continue
        model.face(quad, colors.get(name, color), centre)


def blocker(lo, hi):
    return {"center": [round((lo[i] + hi[i]) / 2, 4) for i in range(3)],
            "size": [round(hi[i] - lo[i], 4) for i in range(3)]}


def spot(name, position, normal, up, size):
    return {"name": name, "position": [round(c, 4) for c in position], "normal": normal, "up": up,
            "size": size}


# ---------------------------------------------------------------- the objects

def bottle():
    """A green glass bottle with a paper label, a long neck and a gold cap."""
    m = Model()
    r, neck, cap = 0.7, 0.22, 0.26
    axis = [0, 0, 0]
    y = [-1.15, -0.55, 0.15, 0.4, 0.75, 1.12, 1.3]
    rings = [ring(r, y[0]), ring(r, y[1]), ring(r, y[2]), ring(r, y[3])]
    band(m, rings[0], rings[1], GLASS, axis)
    band(m, rings[1], rings[2], PAPER, axis, [PAPER if k % 2 else MIST for k in range(8)])
    band(m, rings[2], rings[3], GLASS, axis)
    shoulder = ring(neck, y[4])
    band(m, rings[3], shoulder, GREEN, [0, 0.5, 0])
    neck_top = ring(neck, y[5])
    band(m, shoulder, neck_top, GLASS, [0, 0.9, 0])
    cap_low, cap_high = ring(cap, y[5]), ring(cap, y[6])
    m.face(list(reversed(cap_low)), GOLD, [0, 1.2, 0])
    band(m, cap_low, cap_high, GOLD, [0, 1.2, 0])
    m.face(cap_high, GOLD, [0, 1.2, 0])
    m.face(rings[0], GREEN, [0, 0, 0])
    apothem = r * math.cos(math.pi / 8)
    return {
        "model": m.json(),
        "blockers": [blocker([-0.6, -1.1, -0.6], [0.6, 0.4, 0.6]), blocker([-0.18, 0.4, -0.18], [0.18, 1.28, 0.18])],
        "spots": [
            spot("label", [0, -0.2, -apothem], [0, 0, -1], [0, 1, 0], 0.52),
            spot("base", [0, y[0], 0], [0, -1, 0], [0, 0, 1], 0.6),
            spot("glass", [0, -0.85, apothem], [0, 0, 1], [0, 1, 0], 0.5),
        ],
    }


def phone():
    """A phone: a dark screen in a white frame, a red case at the back with its camera."""
    m = Model()
    w, h, d = 0.65, 1.25, 0.08
    bezel = 0.08
    centre = [0, 0, 0]
    # The screen side (-z) as a frame round the glass.
    outer = [[-w, -h, -d], [w, -h, -d], [w, h, -d], [-w, h, -d]]
    inner = [[-w + bezel, -h + 0.22, -d], [w - bezel, -h + 0.22, -d], [w - bezel, h - 0.2, -d],
             [-w + bezel, h - 0.2, -d]]
    for k in range(4):
        m.face([outer[k], outer[(k + 1) % 4], inner[(k + 1) % 4], inner[k]], MIST, centre)
    m.face(inner, INK, centre)
    box(m, [-w, -h, -d], [w, h, d], STEEL, {"-z": None, "+z": RED})
    # The camera bump on the back, top left as the back is seen.
    box(m, [0.18, 0.72, d], [0.52, 1.08, d + 0.07], INK, {"-z": None})
    return {
        "model": m.json(),
        "blockers": [blocker([-0.63, -1.23, -0.06], [0.63, 1.23, 0.06])],
        "spots": [
            spot("screen", [0, 0.05, -d], [0, 0, -1], [0, 1, 0], 0.8),
            spot("back", [-0.1, -0.3, d], [0, 0, 1], [0, 1, 0], 0.8),
        ],
    }


def parcel():
    """A cardboard evidence box, taped shut across its top and down two sides."""
    m = Model()
    w, h, d = 0.8, 0.6, 0.6
    tape = 0.14
    centre = [0, 0, 0]
    xs = [-w, -tape, tape, w]
    # Top, front and back in three strips each: the tape in the middle.
    for i in range(3):
        color = PAPER if i == 1 else CARDBOARD
        x0, x1 = xs[i], xs[i + 1]
        m.face([[x0, h, -d], [x1, h, -d], [x1, h, d], [x0, h, d]], color, centre)
        m.face([[x0, -h, -d], [x1, -h, -d], [x1, h, -d], [x0, h, -d]], color, centre)
        m.face([[x0, -h, d], [x1, -h, d], [x1, h, d], [x0, h, d]], color, centre)
    m.face([[-w, -h, -d], [w, -h, -d], [w, -h, d], [-w, -h, d]], CARDBOARD_DARK, centre)
    m.face([[-w, -h, -d], [-w, h, -d], [-w, h, d], [-w, -h, d]], CARDBOARD_DARK, centre)
    # The right side holds a shipping label, upright like the trace on it. The label is cut into
    # the side (a frame of cardboard round it) rather than laid over it: two faces in one plane
    # would fight over which one the painter draws last.
    outer = [[w, -h, -d], [w, h, -d], [w, h, d], [w, -h, d]]
    label = [[w, -0.4, -0.3], [w, 0.4, -0.3], [w, 0.4, 0.3], [w, -0.4, 0.3]]
    for k in range(4):
        m.face([outer[k], outer[(k + 1) % 4], label[(k + 1) % 4], label[k]], CARDBOARD_DARK, centre)
    m.face(label, PAPER, centre)
    return {
        "model": m.json(),
        "blockers": [blocker([-0.78, -0.58, -0.58], [0.78, 0.58, 0.58])],
        "spots": [
            spot("side", [w, 0.0, 0.0], [1, 0, 0], [0, 1, 0], 0.5),
            spot("top", [0.45, h, 0.1], [0, 1, 0], [0, 0, 1], 0.5),
            spot("front", [-0.45, 0.0, -d], [0, 0, -1], [0, 1, 0], 0.5),
        ],
    }


def mug():
    """A red mug of coffee with a white rim and a square handle on its right."""
    m = Model()
    r = 0.65
    axis = [0, 0, 0]
    low, band_low, band_high, high = ring(r, -0.7), ring(r, 0.28), ring(r, 0.48), ring(r, 0.7)
    band(m, low, band_low, RED, axis)
    band(m, band_low, band_high, PAPER, axis)
    band(m, band_high, high, RED, axis)
    m.face(low, INK_SOFT, axis)
    # The top: a white rim round the coffee.
    coffee = ring(r - 0.1, 0.7)
    for k in range(8):
        m.face([high[k], high[(k + 1) % 8], coffee[(k + 1) % 8], coffee[k]], PAPER, [0, 0, 0])
    m.face(coffee, COFFEE, [0, 0, 0])
    # The handle: a top and a bottom bar and the grip between them.
    t = 0.09
    box(m, [0.55, 0.28, -t], [1.05, 0.42, t], RED)
    box(m, [0.55, -0.42, -t], [1.05, -0.28, t], RED)
    box(m, [0.91, -0.28, -t], [1.05, 0.28, t], RED, {"+y": None, "-y": None})
    apothem = r * math.cos(math.pi / 8)
    return {
        "model": m.json(),
        "blockers": [blocker([-0.58, -0.68, -0.58], [0.58, 0.68, 0.58]),
                     blocker([0.58, -0.4, -0.07], [1.03, 0.4, 0.07])],
        "spots": [
            spot("front", [0, -0.15, -apothem], [0, 0, -1], [0, 1, 0], 0.5),
            spot("back", [0, -0.15, apothem], [0, 0, 1], [0, 1, 0], 0.5),
            spot("rim", [0, 0.38, -apothem], [0, 0, -1], [0, 1, 0], 0.5),
        ],
    }


OBJECTS = {"bottle": bottle, "phone": phone, "box": parcel, "mug": mug}


def check(name, record):
    for v in record["model"]["vertices"]:
        if math.sqrt(dot(v, v)) > MAX_REACH:
            raise SystemExit("rotate_objects - %s reaches past %s units: %s" % (name, MAX_REACH, v))
    for s in record["spots"]:
        p = s["position"]
        for b in record["blockers"]:
            inside = all(abs(p[i] - b["center"][i]) < b["size"][i] / 2 for i in range(3))
            if inside:
                raise SystemExit("rotate_objects - %s spot %s is inside a blocker" % (name, s["name"]))


def write(folder, name, record):
    path = os.path.join(folder, name + ".json")
    text = json.dumps(record, indent=None, separators=(", ", ": "))
    # One face or vertex a line keeps the files readable and their diffs small.
    text = text.replace("[[", "[\n    [").replace("], [", "],\n    [").replace("}, {", "},\n    {")
    with open(path, "w", encoding="utf-8") as out:
        out.write(text + "\n")


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, build in OBJECTS.items():
        record = build()
        check(name, record)
        write(folder, name, record)
    print("rotate_objects - %d objects written under %s" % (len(OBJECTS), folder))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "rotate"))
