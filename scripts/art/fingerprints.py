"""Ten fingerprints for the fingerprint assembly: ridge lines traced as the level lines of a scalar
field, one field per pattern (arches, loops, whorls, a spiral, a double loop), each with its own
core position, ridge spacing and, for some, a crease across the ridges, so that every print and
every strip of it differs from the others in shape.

Ridges are dark on pale paper with no other colour: the puzzle tints the strips (its "right
strip" colour), which only reads on a neutral picture.

Writes fingerprints/fingerprint_NN.svg and fingerprint_NN_band0..4.svg.
"""

import math
import os
import random
import sys

from svgkit import CANVAS_H, CANVAS_W, INK, PAPER, el, path, write_banded

STEP = 2.0
CX, CY, RX, RY = 128.0, 164.0, 100.0, 140.0  # the pad of the finger on the canvas


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def smooth(points, per=12):
    """Points along a Catmull-Rom curve through `points`: a core line without corners."""
    out = []
    ext = [points[0]] + list(points) + [points[-1]]
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(per):
            t = k / float(per)
            out.append(tuple(0.5 * (2 * p1[c] + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t * t
                                    + (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t ** 3) for c in (0, 1)))
    out.append(points[-1])
    return out


def polyline_field(points):
    points = smooth(points) if len(points) > 2 else points

    def f(x, y):
        return min(seg_dist(x, y, *points[i], *points[i + 1]) for i in range(len(points) - 1))
    return f


def arch(x, y):
    bump = 40 * math.exp(-((x - 128) / 46) ** 2) * math.exp(-((y - 190) / 90) ** 2)
    return y + bump - 0.003 * (x - 128) ** 2


def tented(x, y):
    bump = 48 * math.exp(-abs(x - 128) / 34.0) * math.exp(-((y - 200) / 80) ** 2)
    return y + bump - 0.002 * (x - 128) ** 2


def whorl(x, y):
    return math.hypot((x - 128) / 1.0, (y - 156) / 1.3)


def spiral(x, y, period):
    ex, ey = x - 124, (y - 176) / 1.2
    return math.hypot(ex, ey) + period * math.atan2(ey, ex) / (2 * math.pi)


PRINTS = [
    # (note, field maker, ridge period, crease from-to or None)
    ("Plain arch: ridges rise gently across the pad", lambda p: arch, 24, None),
    ("Tented arch: ridges rise to a sharp peak at the centre", lambda p: tented, 22, ((40, 250), (200, 296))),
    ("Left loop: hairpins around a high core, opening to the lower left",
     lambda p: polyline_field([(142, 120), (30, 300)]), 24, None),
    ("Right loop: hairpins around a low core, opening to the lower right",
     lambda p: polyline_field([(112, 190), (240, 330)]), 26, None),
    ("Plain whorl: closed rings around the centre", lambda p: whorl, 24, None),
    ("Spiral whorl: one ridge winding out from a low core", lambda p: (lambda x, y: spiral(x, y, p)), 26,
     ((60, 60), (196, 110))),
    ("Double loop: two cores whose hairpins turn in opposite ways",
     lambda p: polyline_field([(0, 100), (110, 120), (150, 150), (130, 180), (110, 200), (140, 226), (256, 240)]), 22, None),
    ("Elongated whorl: long tilted rings around a slanted core",
     lambda p: polyline_field([(96, 130), (160, 200)]), 24, None),
    ("Hook loop: a core that curls down to the left before the ridges leave the pad",
     lambda p: polyline_field([(128, 100), (150, 140), (140, 190), (90, 216), (0, 236)]), 26, None),
    ("Low side loop: a flat core near the base, with a crease over the top",
     lambda p: polyline_field([(160, 236), (-10, 236)]), 20, ((40, 96), (220, 64))),
]


def inside(x, y):
    return ((x - CX) / RX) ** 2 + ((y - CY) / RY) ** 2 <= 1.0


def contour(f, period):
    nx, ny = int(CANVAS_W / STEP) + 1, int(CANVAS_H / STEP) + 1
    # cos, not sin: a core line (distance 0) sits on a crest, so no ridge runs along it in dots.
    grid = [[math.cos(2 * math.pi * f(i * STEP, j * STEP) / period) if inside(i * STEP, j * STEP) else None
             for i in range(nx)] for j in range(ny)]
    segs = []

    def cut(p, q, a, b):
        t = a / (a - b)
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    for j in range(ny - 1):
        for i in range(nx - 1):
            c = (grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i])
            if None in c:
                continue
            corners = ((i * STEP, j * STEP), ((i + 1) * STEP, j * STEP), ((i + 1) * STEP, (j + 1) * STEP),
                       (i * STEP, (j + 1) * STEP))
            cross = [cut(corners[k], corners[(k + 1) % 4], c[k], c[(k + 1) % 4])
                     for k in range(4) if (c[k] > 0) != (c[(k + 1) % 4] > 0)]
            if len(cross) == 2:
                segs.append((cross[0], cross[1]))
            elif len(cross) == 4:
                segs += [(cross[0], cross[1]), (cross[2], cross[3])]
    return segs


def key(p):
    return (round(p[0], 3), round(p[1], 3))


def join(segs):
    ends = {}
    for n, (a, b) in enumerate(segs):
        ends.setdefault(key(a), []).append(n)
        ends.setdefault(key(b), []).append(n)
    used = [False] * len(segs)
    lines = []
    for s in range(len(segs)):
        if used[s]:
            continue
        used[s] = True
        line = [segs[s][0], segs[s][1]]
        for forward in (True, False):
            while True:
                tip = line[-1] if forward else line[0]
                nxt = next((n for n in ends.get(key(tip), []) if not used[n]), None)
                if nxt is None:
                    break
                used[nxt] = True
                a, b = segs[nxt]
                other = b if key(a) == key(tip) else a
                if forward:
                    line.append(other)
                else:
                    line.insert(0, other)
        lines.append(line)
    return lines


def simplify(points, tol=0.7):
    if len(points) < 3:
        return points
    if key(points[0]) == key(points[-1]):  # a closed ring: simplify its two halves
        half = len(points) // 2
        return simplify(points[:half + 1], tol)[:-1] + simplify(points[half:], tol)
    a, b = points[0], points[-1]
    dx, dy = b[0] - a[0], b[1] - a[1]
    span = math.hypot(dx, dy) or 1e-9
    best, at = -1.0, 0
    for i in range(1, len(points) - 1):
        d = abs(dy * (points[i][0] - a[0]) - dx * (points[i][1] - a[1])) / span
        if d > best:
            best, at = d, i
    if best <= tol:
        return [a, b]
    return simplify(points[:at + 1], tol)[:-1] + simplify(points[at:], tol)


def length(points):
    return sum(math.hypot(points[i + 1][0] - points[i][0], points[i + 1][1] - points[i][1])
               for i in range(len(points) - 1))


def ridge_endings(lines, rnd):
    """A few broken ridges make it read as skin rather than as a target."""
    out = []
    for line in lines:
        if length(line) > 90 and rnd.random() < 0.3:
            at = rnd.randint(len(line) // 3, 2 * len(line) // 3)
            gap = max(2, len(line) // 25)
            out += [line[:at], line[at + gap:]]
        else:
            out.append(line)
    return [l for l in out if len(l) > 1 and length(l) > 6]


def drawing(f, period, crease, seed):
    rnd = random.Random(seed)
    lines = ridge_endings(join(contour(f, period)), rnd)
    ridges = ['<g fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">' % INK]
    for line in lines:
        pts = simplify(line)
        ridges.append('  <path d="M%s"/>' % " L".join("%.1f %.1f" % p for p in pts))
    ridges.append("</g>")
    body = [el("rect", x=0, y=0, width=CANVAS_W, height=CANVAS_H, rx=24, fill=PAPER),
            el("ellipse", cx=CX, cy=CY, rx=RX + 8, ry=RY + 8, fill="#e8dfd0")] + ridges
    if crease:
        (x0, y0), (x1, y1) = crease
        body.append(path("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + 10, x1, y1),
                         stroke="#e8dfd0", sw=10))
    return body


def main(root, seed):
    for i, (note, make, period, crease) in enumerate(PRINTS, start=1):
        body = drawing(make(period), period, crease, seed * 100 + i)
        write_banded(os.path.join(root, "fingerprints"), "fingerprint_%02d" % i, body, "Fingerprint %02d. %s." % (i, note))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites", int(sys.argv[2]) if len(sys.argv) > 2 else 7)
