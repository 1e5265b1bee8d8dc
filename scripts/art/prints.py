import math, sys, random

W = 256
STEP = 2.0
CX, CY, RX, RY = 128.0, 130.0, 90.0, 116.0
PERIOD = 26.0  # two ridges per period: a ridge every 13 units

def inside(x, y):
    return ((x - CX) / RX) ** 2 + ((y - CY) / RY) ** 2 <= 1.0

def arch(x, y):
    bump = 34 * math.exp(-((x - 128) / 40) ** 2) * math.exp(-((y - 170) / 80) ** 2)
    return y + bump - 0.0035 * (x - 128) ** 2

def loop(x, y):
    # Distance to a ray from the core down-left: nested hairpins open to the lower left.
    ax, ay = 140.0, 112.0
    dx, dy = -0.55, 0.835
    px, py = x - ax, y - ay
    t = max(0.0, px * dx + py * dy)
    qx, qy = px - t * dx, py - t * dy
    return math.hypot(qx, qy)

def whorl(x, y):
    ex, ey = (x - 128) / 1.0, (y - 128) / 1.25
    r = math.hypot(ex, ey)
    th = math.atan2(ey, ex)
    return r + PERIOD * th / (2 * math.pi)

def field(f, x, y):
    if not inside(x, y):
        return None
    return math.sin(2 * math.pi * f(x, y) / PERIOD)

def contour(f):
    n = int(W / STEP) + 1
    g = [[field(f, i * STEP, j * STEP) for i in range(n)] for j in range(n)]
    segs = []
    def interp(p, q, a, b):
        t = a / (a - b)
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    for j in range(n - 1):
        for i in range(n - 1):
            c = [g[j][i], g[j][i + 1], g[j + 1][i + 1], g[j + 1][i]]
            if any(v is None for v in c):
                continue
            pts = [(i * STEP, j * STEP), ((i + 1) * STEP, j * STEP), ((i + 1) * STEP, (j + 1) * STEP), (i * STEP, (j + 1) * STEP)]
            cross = []
            for k in range(4):
                a, b = c[k], c[(k + 1) % 4]
                if (a > 0) != (b > 0):
                    cross.append(interp(pts[k], pts[(k + 1) % 4], a, b))
            if len(cross) == 2:
                segs.append((cross[0], cross[1]))
            elif len(cross) == 4:
                segs.append((cross[0], cross[1])); segs.append((cross[2], cross[3]))
    return segs

def key(p):
    return (round(p[0], 3), round(p[1], 3))

def join(segs):
    adj = {}
    for idx, (a, b) in enumerate(segs):
        adj.setdefault(key(a), []).append(idx)
        adj.setdefault(key(b), []).append(idx)
    used = [False] * len(segs)
    lines = []
    for s in range(len(segs)):
        if used[s]:
            continue
        used[s] = True
        line = [segs[s][0], segs[s][1]]
        for end in (1, 0):
            while True:
                tip = line[-1] if end == 1 else line[0]
                nxt = None
                for idx in adj.get(key(tip), []):
                    if not used[idx]:
                        nxt = idx
                        break
                if nxt is None:
                    break
                used[nxt] = True
                a, b = segs[nxt]
                other = b if key(a) == key(tip) else a
                if end == 1:
                    line.append(other)
                else:
                    line.insert(0, other)
        lines.append(line)
    return lines

def simplify(pts, tol=0.7):
    if len(pts) < 3:
        return pts
    a, b = pts[0], pts[-1]
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1e-9
    best, bi = -1, 0
    for i in range(1, len(pts) - 1):
        d = abs(dy * (pts[i][0] - a[0]) - dx * (pts[i][1] - a[1])) / L
        if d > best:
            best, bi = d, i
    if best <= tol:
        return [a, b]
    return simplify(pts[: bi + 1], tol)[:-1] + simplify(pts[bi:], tol)

def length(pts):
    return sum(math.hypot(pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]) for i in range(len(pts) - 1))

def breaks(lines, seed):
    # A few ridge endings and islands make it read as skin, not as a target.
    rnd = random.Random(seed)
    out = []
    for line in lines:
        if length(line) > 90 and rnd.random() < 0.35:
            cut = rnd.randint(len(line) // 3, 2 * len(line) // 3)
            gap = max(2, len(line) // 25)
            out.append(line[:cut])
            out.append(line[cut + gap:])
        else:
            out.append(line)
    return [l for l in out if len(l) > 1 and length(l) > 6]

def svg(name, lines, comment):
    body = []
    for line in lines:
        pts = simplify(line)
        d = "M" + " L".join("%.1f %.1f" % p for p in pts)
        body.append('    <path d="%s"/>' % d)
    return ("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\" width=\"256\" height=\"256\">\n"
            "  <!-- %s -->\n"
            "  <rect x=\"0\" y=\"0\" width=\"256\" height=\"256\" rx=\"24\" fill=\"#f4efe6\"/>\n"
            "  <ellipse cx=\"128\" cy=\"130\" rx=\"98\" ry=\"122\" fill=\"#e8dfd0\"/>\n"
            "  <g fill=\"none\" stroke=\"#2b2d42\" stroke-width=\"6\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
            "%s\n  </g>\n</svg>\n") % (comment, "\n".join(body))

patterns = {
    "fingerprint_arch": (arch, 3, "Plain arch: ridges enter on one side, rise in a tent at the centre and leave on the other."),
    "fingerprint_loop": (loop, 5, "Loop: nested hairpin ridges around a core, opening to the lower left."),
    "fingerprint_whorl": (whorl, 7, "Whorl: ridges spiral around a central core."),
}
out = sys.argv[1]
for name, (f, seed, comment) in patterns.items():
    lines = breaks(join(contour(f)), seed)
    open("%s/%s.svg" % (out, name), "w").write(svg(name, lines, comment))
