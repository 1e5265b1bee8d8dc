"""Pictures of the reveal-brush step: the objects the player dusts, the brush, the powder, and the
hidden traces.

A fingerprint trace is the ridge drawing of the pool print of the same number
(sprites/fingerprints/fingerprint_NN.svg) without its paper: each ridge is drawn twice, a wide pale
halo under a dark line, so it reads on a dark phone and on a pale glass alike, and by lightness
alone (no hue carries meaning, which keeps it clear for colour-blind players). A DNA trace is a
smear: a blob of dried fluid with drips, one of three shapes picked by the profile number, in a
warm brown with the same pale halo and a dotted rim, so it never looks like a print.

    python3 scripts/art/reveal_brush.py   # writes assets/sprites/reveal_brush/
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK, PAPER  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
OUT = os.path.join(ROOT, "reveal_brush")
HALO = "#fbf8f2"
SMEAR = "#8a4b2a"


def write(name, body, w, h, comment):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            "  <!-- %s -->\n%s</svg>\n" % (w, h, w, h, comment, body))
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def fingerprint_trace(nn):
    source = open(os.path.join(ROOT, "fingerprints", "fingerprint_%02d.svg" % nn)).read()
    paths = re.findall(r'<path d="([^"]+)"/>', source)
    halo = "".join('    <path d="%s"/>\n' % d for d in paths)
    body = ('  <g fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">\n'
            "%s  </g>\n"
            '  <g fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">\n'
            "%s  </g>\n") % (HALO, halo, INK, halo)
    write("fingerprint_%02d.svg" % nn, body, 256, 320,
          "Hidden print %02d: the ridges of fingerprint %02d, dark on a pale halo, no paper." % (nn, nn))


SMEARS = [
    # A round drop that ran down twice.
    "M128 70 C178 66 214 104 208 150 C204 186 182 204 170 214 L166 262 C165 276 150 276 150 262 "
    "L148 224 C136 228 122 228 110 226 L106 288 C105 302 88 302 88 288 L86 212 C60 196 44 168 48 136 "
    "C52 98 86 72 128 70 Z",
    # A long wipe with a thick end.
    "M46 120 C70 92 120 96 160 104 C196 110 222 126 220 160 C218 196 188 206 158 200 C128 194 104 190 "
    "78 200 C58 208 38 200 34 180 C30 160 34 136 46 120 Z",
    # Two drops that met.
    "M92 86 C126 82 146 108 142 138 C168 126 206 140 208 178 C210 214 180 238 148 232 C132 250 100 256 "
    "78 240 C50 222 44 186 62 160 C44 138 56 90 92 86 Z",
]


def dna_trace(nn):
    d = SMEARS[(nn - 1) % len(SMEARS)]
    body = ('  <path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round"/>\n'
            '  <path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="2 14" '
            'stroke-linecap="round" transform="translate(128 160) scale(0.72) translate(-128 -160)"/>\n'
            '  <ellipse cx="112" cy="132" rx="22" ry="12" fill="#b8744e"/>\n') % (d, HALO, d, SMEAR, INK, d, HALO)
    write("dna_%02d.svg" % nn, body, 256, 320,
          "Hidden DNA smear for profile %02d: dried fluid, brown with a pale halo." % nn)


def objects():
    write("glass.svg",
          '  <path d="M36 24 H220 L200 332 Q198 356 172 356 H84 Q58 356 56 332 Z" fill="#cfe3ef" '
          'stroke="%s" stroke-width="8" stroke-linejoin="round"/>\n'
          '  <path d="M48 160 H208 L199 330 Q197 346 172 346 H84 Q59 346 57 330 Z" fill="#e9c46a" '
          'opacity="0.8"/>\n'
          '  <path d="M70 56 L82 310" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.8"/>\n'
          '  <path d="M36 24 H220" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n' % (INK, INK),
          256, 380, "A tumbler of juice on the table: the print waits on its side.")
    write("knife.svg",
          '  <path d="M104 20 Q150 40 152 120 L152 236 H104 Z" fill="#c9d1db" stroke="%s" stroke-width="8" '
          'stroke-linejoin="round"/>\n'
          '  <path d="M116 44 Q138 64 140 120 V228" stroke="#eef2f6" stroke-width="8" fill="none" '
          'stroke-linecap="round"/>\n'
          '  <rect x="84" y="232" width="88" height="22" rx="8" fill="#7d8597" stroke="%s" stroke-width="8"/>\n'
          '  <rect x="98" y="252" width="60" height="118" rx="18" fill="#8c5a3c" stroke="%s" stroke-width="8"/>\n'
          '  <circle cx="128" cy="282" r="7" fill="#e6d3b3"/><circle cx="128" cy="338" r="7" fill="#e6d3b3"/>\n'
          % (INK, INK, INK), 256, 380, "A kitchen knife laid upright: steel blade, wooden handle.")
    write("door_handle.svg",
          '  <rect x="72" y="20" width="112" height="340" rx="28" fill="#b08d57" stroke="%s" stroke-width="8"/>\n'
          '  <rect x="28" y="96" width="168" height="54" rx="27" fill="#d9b46a" stroke="%s" stroke-width="8"/>\n'
          '  <circle cx="170" cy="123" r="34" fill="#e8c77e" stroke="%s" stroke-width="8"/>\n'
          '  <path d="M112 250 h32 l-8 50 h-16 Z" fill="%s"/><circle cx="128" cy="248" r="18" fill="%s"/>\n'
          % (INK, INK, INK, INK, INK), 256, 380, "A brass door handle on its plate, keyhole below.")
    write("phone.svg",
          '  <rect x="52" y="16" width="152" height="348" rx="26" fill="%s" stroke="#1b1c2a" stroke-width="8"/>\n'
          '  <rect x="66" y="52" width="124" height="268" rx="8" fill="#4a6fa5"/>\n'
          '  <path d="M80 80 L170 170" stroke="#7f9cc7" stroke-width="14" stroke-linecap="round"/>\n'
          '  <rect x="108" y="30" width="40" height="8" rx="4" fill="#5c607e"/>\n'
          '  <circle cx="128" cy="342" r="12" fill="none" stroke="#5c607e" stroke-width="5"/>\n' % INK,
          256, 380, "A smartphone, dark case and blue screen.")


def brush():
    # The tip (the bristles' end) is at the bottom centre: the game measures from there.
    write("brush.svg",
          '  <rect x="52" y="8" width="24" height="120" rx="12" fill="#8c5a3c" stroke="%s" stroke-width="6"/>\n'
          '  <rect x="44" y="120" width="40" height="30" rx="6" fill="#c9d1db" stroke="%s" stroke-width="6"/>\n'
          '  <path d="M46 150 Q20 200 30 236 Q64 252 98 236 Q108 200 82 150 Z" fill="#f2c94c" '
          'stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
          '  <path d="M54 160 Q44 200 48 232 M64 160 V238 M74 160 Q84 200 80 232" fill="none" '
          'stroke="#c99a2e" stroke-width="4" stroke-linecap="round"/>\n' % (INK, INK, INK),
          128, 256, "The powder brush: wooden handle, steel ferrule, soft gold bristles; tip at the bottom (the game turns it bristles up).")
    write("powder.svg",
          '  <circle cx="16" cy="16" r="14" fill="#b8bbc4" opacity="0.55"/>\n'
          '  <circle cx="16" cy="16" r="8" fill="#8a8fa3"/>\n',
          32, 32, "A puff of dusting powder.")
    write("mat.svg",
          '  <rect x="4" y="4" width="312" height="392" rx="28" fill="%s" stroke="%s" stroke-width="8"/>\n'
          '  <path d="M40 40 H280 M40 360 H280" stroke="#d8cfbf" stroke-width="4" stroke-dasharray="12 10"/>\n'
          % (PAPER, INK), 320, 400, "The evidence mat the object lies on.")


def main(root=None):
    """Writes the pictures under `root` (the sprites folder); the prints must be drawn first."""
    global ROOT, OUT
    if root is not None:
        ROOT = root
        OUT = os.path.join(root, "reveal_brush")
    os.makedirs(OUT, exist_ok=True)
    for nn in range(1, 11):
        fingerprint_trace(nn)
        dna_trace(nn)
    objects()
    brush()


if __name__ == "__main__":
    main()
