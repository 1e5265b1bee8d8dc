"""The rating popup's and the vibration switch's pictures.

    python3 scripts/art/rating_art.py [SPRITES_DIR]

Writes, under SPRITES_DIR/ui: rating_star.svg (the popping stars), rating_like.svg (the first
page: a police badge with a heart on it), vibration_on.svg and vibration_off.svg (the switch:
a phone shaking, and the same phone still and crossed out; they differ in shape, not colour).
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import INK, PAPER  # noqa: E402

GOLD = "#f2c94c"
GOLD_DARK = "#c99a1c"
GOLD_LIGHT = "#fbe3a0"
RED = "#e05a47"
RED_DARK = "#b63d2e"
SCREEN = "#8ecae6"
BODY = "#3d5a80"


def star_points(cx, cy, outer, inner, turn=-90.0):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(turn + k * 36.0)
        points.append("%.1f %.1f" % (cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return "M" + " L".join(points) + " Z"


def star():
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">
  <!-- A rating star: gold, ink outline, a lighter facet on its upper left. -->
  <path d="{star_points(64, 68, 58, 25)}" fill="{GOLD}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>
  <path d="M64 20 L73 50 L64 68 Z" fill="{GOLD_LIGHT}"/>
  <path d="M20 50 L50 50 L64 68 Z" fill="{GOLD_LIGHT}"/>
  <path d="M64 68 L90 110 L64 95 Z" fill="{GOLD_DARK}"/>
  <path d="{star_points(64, 68, 58, 25)}" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>
</svg>
"""


def like():
    heart = "M128 196 C86 166 66 142 66 118 C66 98 82 84 100 84 C112 84 122 90 128 100 " \
            "C134 90 144 84 156 84 C174 84 190 98 190 118 C190 142 170 166 128 196 Z"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
  <!-- Do you like the game? The squad's gold badge with a red heart on it. -->
  <path d="M128 12 L228 52 L214 164 L128 244 L42 164 L28 52 Z" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>
  <path d="M128 34 L206 66 L194 156 L128 218 L62 156 L50 66 Z" fill="{GOLD}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M128 34 L206 66 L194 156 L128 218 Z" fill="#e0b43a"/>
  <path d="M60 70 L110 50" stroke="{GOLD_LIGHT}" stroke-width="8" stroke-linecap="round"/>
  <path d="{heart}" fill="{RED}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M128 196 C150 180 170 162 180 142 C168 160 150 174 128 186 Z" fill="{RED_DARK}"/>
  <path d="M88 108 Q92 96 104 94" fill="none" stroke="{PAPER}" stroke-width="7" stroke-linecap="round"/>
</svg>
"""


PHONE = f"""  <rect x="44" y="20" width="40" height="88" rx="9" fill="{BODY}" stroke="{INK}" stroke-width="6"/>
  <rect x="51" y="32" width="26" height="56" rx="3" fill="{SCREEN}"/>
  <circle cx="64" cy="97" r="4" fill="{PAPER}"/>"""


def vibration_on():
    waves = "".join(
        f'\n  <path d="M{x0} {y0} Q{xm} 64 {x0} {y1}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        for (x0, xm, y0, y1) in ((32, 22, 44, 84), (20, 8, 34, 94), (96, 106, 44, 84), (108, 120, 34, 94)))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">
  <!-- Vibration on: the phone, with shake marks either side. -->
{PHONE}{waves}
</svg>
"""


def vibration_off():
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">
  <!-- Vibration off: the same phone, still, crossed out by a bar. -->
{PHONE}
  <path d="M22 106 L106 22" stroke="{PAPER}" stroke-width="20" stroke-linecap="round"/>
  <path d="M22 106 L106 22" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>
</svg>
"""


def main(sprites_root):
    out = os.path.join(sprites_root, "ui")
    os.makedirs(out, exist_ok=True)
    for name, text in (("rating_star.svg", star()), ("rating_like.svg", like()),
                       ("vibration_on.svg", vibration_on()), ("vibration_off.svg", vibration_off())):
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "sprites"))
