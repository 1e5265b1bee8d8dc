import math, random, sys
# A DNA profile card: a short double helix whose base pairs follow the profile's sequence,
# next to two gel lanes with the profile's bands.
BASES = ["#e57373", "#f2c94c", "#7fb3e0", "#7fe0b0"]
def card(seed, comment):
    rnd = random.Random(seed)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">',
           '  <!-- %s -->' % comment,
           '  <rect x="0" y="0" width="256" height="256" rx="24" fill="#2b2d42"/>',
           '  <rect x="128" y="18" width="50" height="220" rx="8" fill="#3d4160"/>',
           '  <rect x="188" y="18" width="50" height="220" rx="8" fill="#3d4160"/>']
    cx, amp, wave = 68.0, 30.0, 104.0
    phase = rnd.uniform(0, 2 * math.pi)
    def xs(y):
        s = math.sin(2 * math.pi * y / wave + phase)
        return cx - amp * s, cx + amp * s
    out.append('  <g stroke-width="7" stroke-linecap="round">')
    y = 28.0
    while y <= 228:
        a, b = xs(y)
        if abs(a - b) > 8:
            out.append('    <path d="M%.1f %.1f L%.1f %.1f" stroke="%s"/>' % (a, y, b, y, rnd.choice(BASES)))
        y += 12
    out.append('  </g>')
    # Each strand passes in front on alternate half-turns: back halves first, then the rungs, then front halves.
    def pieces(sign, front):
        runs, run = [], []
        y = 20.0
        while y <= 236:
            a, b = xs(y)
            z = sign * math.cos(2 * math.pi * y / wave + phase)
            if (z >= 0) == front:
                run.append((a if sign < 0 else b, y))
            elif run:
                runs.append(run)
                run = []
            y += 2
        if run:
            runs.append(run)
        return runs
    def draw(runs, colour):
        lines = []
        for run in runs:
            if len(run) < 2:
                continue
            d = "M" + " L".join("%.1f %.1f" % p for p in run)
            lines.append('  <path d="%s" fill="none" stroke="#1b1c2a" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>' % d)
            lines.append('  <path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour))
        return lines
    rungs_at = len(out)
    out.extend(draw(pieces(-1, False), "#9eb0b9"))
    out.extend(draw(pieces(1, False), "#9eb0b9"))
    back = out[rungs_at:]
    del out[rungs_at:]
    out[rungs_at - 0:rungs_at - 0] = []
    out[:] = out[:5] + back + out[5:]
    out.extend(draw(pieces(-1, True), "#f4efe6"))
    out.extend(draw(pieces(1, True), "#f4efe6"))
    for x0 in (128, 188):
        y = 24 + rnd.randint(0, 10)
        while y < 226:
            h = rnd.choice([5, 8, 12])
            if y + h > 230:
                break
            colour = rnd.choice(["#7fe0b0", "#7fe0b0", "#4fa985"])
            out.append('  <rect x="%d" y="%d" width="38" height="%d" rx="3" fill="%s"/>' % (x0 + 6, y, h, colour))
            y += h + rnd.choice([6, 10, 16, 24, 34])
    out.append('</svg>')
    return "\n".join(out) + "\n"
d = sys.argv[1]
for i, seed in enumerate([11, 23, 37], start=1):
    open("%s/dna_%02d.svg" % (d, i), "w").write(card(seed, "DNA profile %d: base-pair sequence and gel bands of its own." % i))
