"""The line-up room and the witness's interview room, their speech bubble and the tutorial arrow.

    python3 scripts/art/interview.py [SPRITES_DIR]

No random draw: the same bytes every run. The backdrops are muted on purpose (screens lay their
cards and buttons over them); the bubble and the arrow are white so the game tints them.
"""

import os
import sys

INK = "#2b2d42"
HEADER = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'


def write(root, relative, lines):
    target = os.path.join(root, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def height_chart():
    """A police line-up wall: height lines every few units, a bolder one every fifth, under a
    strip light, and the floor the suspects stand on. The lines sit where the game puts the
    suspects (the lower half of a 1080 x 1920 screen)."""
    w, h = 1080, 1920
    o = [HEADER % (w, h, w, h)]
    o.append("  <!-- Line-up room: a slate wall ruled with height lines behind the suspects, a strip\n"
             "       light above, a dark floor below. No text: the marks are bars of different length. -->")
    o.append('  <rect x="0" y="0" width="%d" height="%d" fill="#3a4257"/>' % (w, h))
    # The lit band where the suspects stand.
    o.append('  <rect x="0" y="920" width="%d" height="760" fill="#48536c"/>' % w)
    # Strip light and its glow.
    o.append('  <rect x="90" y="880" width="900" height="22" rx="11" fill="#f4efe6" fill-opacity="0.85"/>')
    o.append('  <rect x="60" y="902" width="960" height="40" fill="#f4efe6" fill-opacity="0.08"/>')
    # Height lines: from the floor (y 1680) upwards, every 40 units; every fifth bolder and longer.
    for i in range(0, 19):
        y = 1680 - 40 * i
        bold = i % 5 == 0
        o.append('  <rect x="0" y="%d" width="%d" height="%d" fill="#dfe7ef" fill-opacity="%s"/>'
                 % (y - (3 if bold else 1), w, 6 if bold else 2, "0.55" if bold else "0.22"))
        for x in (24, w - 24 - (90 if bold else 50)):
            o.append('  <rect x="%d" y="%d" width="%d" height="%d" fill="#f4efe6" fill-opacity="0.9"/>'
                     % (x, y - 5, 90 if bold else 50, 10))
    # Floor and skirting.
    o.append('  <rect x="0" y="1680" width="%d" height="%d" fill="#262a3b"/>' % (w, h - 1680))
    o.append('  <rect x="0" y="1680" width="%d" height="12" fill="%s"/>' % (w, INK))
    for x in range(-60, w, 160):
        o.append('  <path d="M%d 1692 L%d 1920" stroke="#30354a" stroke-width="10"/>' % (x + 80, x - 40))
    o.append("</svg>")
    return o


def interview_room():
    """The interview room: a wall with a window of blinds, a lamp, and the table the witness sits at."""
    w, h = 1080, 1920
    o = [HEADER % (w, h, w, h)]
    o.append("  <!-- Interview room: a warm grey wall, a window with blinds, a hanging lamp, and the\n"
             "       table in front of the witness. Muted so the speech bubble and the witness read. -->")
    o.append('  <rect x="0" y="0" width="%d" height="%d" fill="#4a5066"/>' % (w, h))
    for x in range(0, w, 90):
        o.append('  <rect x="%d" y="0" width="34" height="1500" fill="#ffffff" fill-opacity="0.025"/>' % x)
    # Window with blinds, upper right.
    o.append('  <rect x="700" y="330" width="320" height="420" rx="10" fill="#8fa6c2" stroke="%s" stroke-width="10"/>' % INK)
    for y in range(350, 740, 34):
        o.append('  <rect x="712" y="%d" width="296" height="20" fill="#dfe7ef" fill-opacity="0.75"/>' % y)
    o.append('  <path d="M860 330 L860 750" stroke="%s" stroke-width="8"/>' % INK)
    # Hanging lamp, upper left.
    o.append('  <path d="M250 0 L250 250" stroke="%s" stroke-width="8"/>' % INK)
    o.append('  <path d="M160 330 L340 330 L290 250 L210 250 Z" fill="#f2c94c" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % INK)
    o.append('  <path d="M120 340 L380 340 L520 900 L-20 900 Z" fill="#f4efe6" fill-opacity="0.05"/>')
    # Table.
    o.append('  <rect x="0" y="1500" width="%d" height="%d" fill="#2f3446"/>' % (w, h - 1500))
    o.append('  <rect x="-20" y="1480" width="%d" height="70" rx="14" fill="#7a4d31" stroke="%s" stroke-width="8"/>' % (w + 40, INK))
    o.append('  <rect x="0" y="1550" width="%d" height="24" fill="#5c3a25"/>' % w)
    o.append("</svg>")
    return o


def speech_bubble():
    """A round-cornered bubble with its tail down and to the left, towards the witness."""
    w, h = 600, 560
    o = [HEADER % (w, h, w, h)]
    o.append("  <!-- The witness's speech bubble: white (tinted by the game), ink outline, tail at the\n"
             "       bottom pointing down-left at the one who speaks. The clue sits in the 520 x 420 body. -->")
    d = ("M60 16 L540 16 Q584 16 584 60 L584 420 Q584 464 540 464 L250 464 L150 544 L170 464 "
         "L60 464 Q16 464 16 420 L16 60 Q16 16 60 16 Z")
    o.append('  <path d="%s" fill="#ffffff" stroke="%s" stroke-width="12" stroke-linejoin="round"/>' % (d, INK))
    o.append("</svg>")
    return o


def tuto_arrow():
    """A fat arrow pointing down, for "tap here"."""
    w, h = 200, 240
    o = [HEADER % (w, h, w, h)]
    o.append("  <!-- Tutorial arrow pointing down at what to tap: white with an ink outline, tinted gold by the game. -->")
    d = "M60 12 L140 12 L140 120 L188 120 L100 228 L12 120 L60 120 Z"
    o.append('  <path d="%s" fill="#ffffff" stroke="%s" stroke-width="12" stroke-linejoin="round"/>' % (d, INK))
    o.append("</svg>")
    return o


def main(root):
    write(root, os.path.join("lineup", "height_chart.svg"), height_chart())
    write(root, os.path.join("witness", "interview_room.svg"), interview_room())
    write(root, os.path.join("witness", "speech_bubble.svg"), speech_bubble())
    write(root, os.path.join("ui", "tuto_arrow.svg"), tuto_arrow())


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites")))
