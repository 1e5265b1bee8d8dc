"""Ten DNA profiles for the DNA assembly: an electrophoresis gel with a size ladder on the left (the
same in every profile, as on a real gel) and three sample lanes whose bands are the profile.

Each of the five strips of the picture holds four band slots per lane. The bands of a strip are
drawn so that no two profiles share the same strip, and any two differ in at least two lanes, so a
strip is told apart by where its bands sit, not by their colour.

Writes dna/dna_NN.svg and dna_NN_band0..4.svg.
"""

import itertools
import os
import random
import sys

from svgkit import BAND_H, BANDS, CANVAS_H, CANVAS_W, INK, el, write_banded

GEL = "#3d4160"
BAND_BRIGHT = "#7fe0b0"
BAND_DIM = "#4fa985"
LADDER = "#9eb0b9"
LANES_X = (92, 146, 200)  # left edges of the three sample lanes
LANE_W = 44
SLOT_H = BAND_H // 4  # four slots per strip and lane

# The band patterns a lane may show in one strip: which of its four slots hold a band.
PATTERNS = [p for n in (1, 2) for p in itertools.combinations(range(4), n)]


def draw_profiles(count, seed):
    rnd = random.Random(seed)
    profiles = [[None] * BANDS for _ in range(count)]
    for k in range(BANDS):
        chosen = []
        for attempt in itertools.count():
            if len(chosen) == count:
                break
            if attempt > 100000:
                raise SystemExit("dna: cannot draw %d distinct strips %d with seed %d" % (count, k, seed))
            candidate = tuple(rnd.choice(PATTERNS) for _ in LANES_X)
            # The wells take the top of the gel and its rounded end the bottom: no bands there.
            if k == 0 and any(slot < 1 for lane in candidate for slot in lane):
                continue
            if k == BANDS - 1 and any(slot == 3 for lane in candidate for slot in lane):
                continue
            if all(sum(a != b for a, b in zip(candidate, other)) >= 2 for other in chosen):
                chosen.append(candidate)
        for i in range(count):
            profiles[i][k] = chosen[i]
    return profiles


def picture(profile, rnd):
    body = [el("rect", x=0, y=0, width=CANVAS_W, height=CANVAS_H, rx=24, fill=INK),
            el("rect", x=36, y=6, width=40, height=300, rx=8, fill=GEL)]
    for x in LANES_X:
        body.append(el("rect", x=x, y=6, width=LANE_W, height=300, rx=8, fill=GEL))
    # Loading wells at the top of every lane.
    for x in (36,) + LANES_X:
        w = 40 if x == 36 else LANE_W
        body.append(el("rect", x=x + 6, y=9, width=w - 12, height=6, rx=3, fill="#1b1c2a"))
    # The size ladder: evenly spaced thin bands, closer together further down the gel.
    y = 40.0
    gap = 30.0
    while y < 296:
        body.append(el("rect", x=42, y="%.1f" % y, width=28, height=5, rx=2, fill=LADDER))
        y += gap
        gap = max(9.0, gap * 0.92)
    for k, lanes in enumerate(profile):
        for x, slots in zip(LANES_X, lanes):
            for slot in slots:
                h = rnd.choice((7, 10, 13))
                y = k * BAND_H + slot * SLOT_H + (SLOT_H - h) / 2.0
                colour = BAND_BRIGHT if rnd.random() < 0.65 else BAND_DIM
                body.append(el("rect", x=x + 5, y="%.1f" % y, width=LANE_W - 10, height=h, rx=3, fill=colour))
    return body


def main(root, seed):
    profiles = draw_profiles(10, seed)
    for i, profile in enumerate(profiles, start=1):
        rnd = random.Random(seed * 100 + i)
        write_banded(os.path.join(root, "dna"), "dna_%02d" % i, picture(profile, rnd),
                     "DNA profile %02d: size ladder and three sample lanes with bands of its own" % i)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites", int(sys.argv[2]) if len(sys.argv) > 2 else 7)
