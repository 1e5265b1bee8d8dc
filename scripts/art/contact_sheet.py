"""Contact sheets of the picture pools, for looking at them all at once at game size.

    python3 scripts/art/contact_sheet.py OUT_DIR [--cell 120] [--rasteriser TOOL]

Writes OUT_DIR/<pool>.png for every pool (faces, portraits, silhouettes, weapons, fingerprints, dna),
OUT_DIR/strips.png (each pool's five bands of every picture, drawn at the strip height the face
puzzle uses on a 540 x 960 screen) and OUT_DIR/mixed.png (pictures put together from the bands of
five different pictures, to check that the bands line up).

The sheets are SVG files that place the pictures, turned into PNG by rsvg-convert (Debian package
librsvg2-bin). With --rasteriser TOOL every picture is first turned into a PNG by `TOOL IN.svg
OUT.png WIDTH HEIGHT` (for example a small program around the game's own SVG loader), so the sheet
shows exactly what the game draws.
"""

import argparse
import base64
import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))

POOLS = {
    "faces": "faces/face_[0-9][0-9].svg",
    "portraits": "suspects/portrait_*.svg",
    "silhouettes": "cards/silhouette_*.svg",
    "weapons": "weapons/*[!0-9].svg",
    "fingerprints": "fingerprints/fingerprint_[0-9][0-9].svg",
    "dna": "dna/dna_[0-9][0-9].svg",
}
BANDED = ("faces", "weapons", "fingerprints", "dna")


class Sheet:
    def __init__(self, rasteriser, work):
        self.rasteriser = rasteriser
        self.work = work
        self.items = []
        self.count = 0

    def picture(self, svg, x, y, w, h):
        if self.rasteriser:
            self.count += 1
            png = os.path.join(self.work, "p%05d.png" % self.count)
            subprocess.run([self.rasteriser, svg, png, str(int(w)), str(int(h))], check=True)
            with open(png, "rb") as f:
                data = base64.b64encode(f.read()).decode("ascii")
            self.items.append('<image x="%d" y="%d" width="%d" height="%d" preserveAspectRatio="none" '
                              'xlink:href="data:image/png;base64,%s"/>' % (x, y, w, h, data))
            return
        # rsvg refuses outside files, so the drawing goes in as a nested <svg> placed in its cell.
        with open(svg) as f:
            text = f.read()
        head = re.search(r"<svg[^>]*>", text)
        box = re.search(r'viewBox="([^"]+)"', head.group(0)).group(1)
        self.items.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%s" preserveAspectRatio="none">'
                          % (x, y, w, h, box) + text[head.end():])

    def rect(self, x, y, w, h, colour):
        self.items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, w, h, colour))

    def save(self, out_png, width, height, background="#ffffff"):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               'width="%d" height="%d"><rect width="100%%" height="100%%" fill="%s"/>\n%s\n</svg>\n'
               % (width, height, background, "\n".join(self.items)))
        sheet_svg = out_png[:-4] + ".svg"
        with open(sheet_svg, "w") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", sheet_svg, "-o", out_png], check=True)
        os.remove(sheet_svg)


def files(pool):
    return sorted(glob.glob(os.path.join(SPRITES, POOLS[pool])))


def whole_sheet(pool, out, cell, rasteriser, work):
    pics = files(pool)
    cols = 8
    aspect = 1.25 if pool in BANDED else 1.0
    cw, ch = cell, int(cell * aspect)
    sheet = Sheet(rasteriser, work)
    for i, svg in enumerate(pics):
        sheet.picture(svg, 8 + (i % cols) * (cw + 8), 8 + (i // cols) * (ch + 8), cw, ch)
    rows = (len(pics) + cols - 1) // cols
    sheet.save(os.path.join(out, pool + ".png"), 8 + cols * (cw + 8), 8 + max(rows, 1) * (ch + 8))
    return len(pics)


def strips_sheet(out, rasteriser, work):
    # On a 540 x 960 screen the puzzle's strips are about 70 px high; a band is 256 x 64 units.
    strip_h, strip_w = 70, 280
    sheet = Sheet(rasteriser, work)
    y = 8
    for pool in BANDED:
        for svg in files(pool):
            stem = svg[:-4]
            for k in range(5):
                sheet.picture("%s_band%d.svg" % (stem, k), 8 + k * (strip_w + 6), y, strip_w, strip_h)
            y += strip_h + 4
        y += 16
    sheet.save(os.path.join(out, "strips.png"), 8 + 5 * (strip_w + 6), y, "#9aa5ad")


def mixed_sheet(out, rasteriser, work):
    """Each column: five bands taken from five different pictures, stacked with no gap."""
    strip_h, strip_w = 64, 256
    sheet = Sheet(rasteriser, work)
    x = 8
    for pool in BANDED:
        stems = [s[:-4] for s in files(pool)]
        if len(stems) < 5:
            continue
        for start in (0, 3):
            for k in range(5):
                stem = stems[(start + k * 2 + k) % len(stems)]
                sheet.picture("%s_band%d.svg" % (stem, k), x, 8 + k * strip_h, strip_w, strip_h)
            x += strip_w + 12
    sheet.save(os.path.join(out, "mixed.png"), x, 8 + 5 * strip_h + 8, "#9aa5ad")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("--cell", type=int, default=120, help="cell width in pixels (default 120)")
    parser.add_argument("--rasteriser", help="TOOL IN.svg OUT.png W H, used instead of rsvg for each picture")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for pool in POOLS:
            n = whole_sheet(pool, args.out, args.cell, args.rasteriser, work)
            print("%s: %d pictures" % (pool, n))
        strips_sheet(args.out, args.rasteriser, work)
        mixed_sheet(args.out, args.rasteriser, work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
