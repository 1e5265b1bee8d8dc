"""The daily-missions screen's pictures: the mission kinds' icons, the done stamp, and the secret
case's dossier with its padlock and its solved stamp.

    python3 scripts/art/missions.py [SPRITES_DIR]

Flat fills, ink outline. The icons differ by shape (lens, folder, frosted folder, wanted poster),
so a player tells the kinds apart without their colours. No randomness: the same bytes each run.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import INK, PAPER  # noqa: E402

GOLD = "#f2c94c"
GOLD_DARK = "#b7841c"
STEEL = "#4a6fa5"
STEEL_DARK = "#34507a"
MANILA = "#e8c98a"
MANILA_DARK = "#c9a25e"
ICE = "#bfe3f2"
GREEN = "#2f8a57"
GREEN_DARK = "#1f6540"
RED = "#d95d4f"
RED_DARK = "#a8413a"
SLATE = "#3d4160"


def svg(w, h, comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            '  <!-- %s -->\n%s</svg>\n') % (w, h, w, h, comment, "".join("  " + line + "\n" for line in body))


def magnifier():
    return svg(128, 128, "Minigame mission: a detective's lens over a print.", [
        '<circle cx="54" cy="54" r="38" fill="%s" stroke="%s" stroke-width="8"/>' % ("#dfe7ef", INK),
        '<path d="M40 62 Q42 38 58 38 Q72 40 70 58 M48 64 Q48 46 58 46 Q64 48 62 60" fill="none" '
        'stroke="%s" stroke-width="4" stroke-linecap="round"/>' % STEEL,
        '<path d="M82 82 L114 114" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % INK,
        '<path d="M84 84 L110 110" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % GOLD_DARK,
        '<path d="M30 40 Q36 26 50 22" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>',
    ])


def folder(comment, fill, dark, extra):
    return svg(128, 128, comment, [
        '<path d="M10 30 H50 L58 40 H118 V108 H10 Z" fill="%s" stroke="%s" stroke-width="8" '
        'stroke-linejoin="round"/>' % (dark, INK),
        '<path d="M10 48 H118 V108 H10 Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
        % (fill, INK),
    ] + extra)


def case_folder():
    return folder("Classic case mission: a case folder with its label.", MANILA, MANILA_DARK, [
        '<rect x="36" y="64" width="56" height="20" rx="4" fill="%s" stroke="%s" stroke-width="5"/>' % (PAPER, INK),
    ])


def cold_folder():
    flake = []
    for angle in (0, 60, 120):
        flake.append('<path d="M64 56 V100" stroke="%s" stroke-width="7" stroke-linecap="round" '
                     'transform="rotate(%d 64 78)"/>' % (INK, angle))
    return folder("Cold case mission: a blue folder with a snowflake on it.", ICE, STEEL, flake)


def wanted():
    return svg(128, 128, "Famous case mission: a wanted poster with a star.", [
        '<path d="M22 10 H106 V118 H22 Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
        % (PAPER, INK),
        '<path d="M34 22 H94" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % RED,
        '<path d="M64 38 L73 58 L95 60 L78 74 L84 96 L64 84 L44 96 L50 74 L33 60 L55 58 Z" fill="%s" '
        'stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (GOLD, INK),
        '<path d="M38 108 H90" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % SLATE,
    ])


def done_stamp():
    return svg(160, 160, "A mission claimed: a round green stamp with a tick.", [
        '<circle cx="80" cy="80" r="70" fill="%s" stroke="%s" stroke-width="8"/>' % (GREEN, INK),
        '<circle cx="80" cy="80" r="54" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="10 7"/>'
        % PAPER,
        '<path d="M50 82 L72 104 L112 58" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % PAPER,
    ])


def dossier():
    return svg(320, 256, "The secret case: a red-banded dossier, TOP SECRET strip, a photo clipped on.", [
        '<path d="M20 40 H120 L136 60 H300 V236 H20 Z" fill="%s" stroke="%s" stroke-width="10" '
        'stroke-linejoin="round"/>' % (MANILA_DARK, INK),
        '<path d="M20 76 H300 V236 H20 Z" fill="%s" stroke="%s" stroke-width="10" stroke-linejoin="round"/>'
        % (MANILA, INK),
        '<path d="M20 120 H300 V150 H20 Z" fill="%s" stroke="%s" stroke-width="6"/>' % (RED, INK),
        '<path d="M44 135 H120 M140 135 H200 M220 135 H276" stroke="%s" stroke-width="8" '
        'stroke-linecap="round"/>' % PAPER,
        '<rect x="200" y="160" width="70" height="60" fill="%s" stroke="%s" stroke-width="6"/>' % ("#dfe7ef", INK),
        '<circle cx="235" cy="182" r="12" fill="%s"/>' % SLATE,
        '<path d="M213 220 Q235 192 257 220 Z" fill="%s"/>' % SLATE,
        '<path d="M210 150 V176" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % "#8d99ae",
        '<path d="M46 176 H170 M46 198 H150" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % MANILA_DARK,
    ])


def padlock():
    return svg(128, 160, "The secret case's lock: a steel padlock with its keyhole.", [
        '<path d="M34 72 V48 Q34 16 64 16 Q94 16 94 48 V72" fill="none" stroke="%s" stroke-width="26" '
        'stroke-linecap="round"/>' % INK,
        '<path d="M34 72 V48 Q34 16 64 16 Q94 16 94 48 V72" fill="none" stroke="%s" stroke-width="12" '
        'stroke-linecap="round"/>' % "#8d99ae",
        '<rect x="14" y="66" width="100" height="84" rx="14" fill="%s" stroke="%s" stroke-width="8"/>'
        % (GOLD, INK),
        '<circle cx="64" cy="100" r="12" fill="%s"/>' % INK,
        '<path d="M64 104 V130" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK,
        '<path d="M26 80 H50" stroke="#fff3c4" stroke-width="6" stroke-linecap="round"/>',
    ])


def solved_stamp():
    return svg(320, 120, "The secret case solved: a tilted green SOLVED stamp with a tick.", [
        '<rect x="10" y="10" width="300" height="100" rx="16" fill="%s" stroke="%s" stroke-width="8"/>'
        % (GREEN, INK),
        '<rect x="24" y="24" width="272" height="72" rx="10" fill="none" stroke="%s" stroke-width="5"/>' % PAPER,
        '<path d="M46 60 L64 78 L96 40" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % PAPER,
        '<path d="M120 46 H280 M120 74 H250" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % PAPER,
    ])


PICTURES = {
    "mission_minigame.svg": magnifier,
    "mission_case.svg": case_folder,
    "mission_cold_case.svg": cold_folder,
    "mission_famous.svg": wanted,
    "mission_done.svg": done_stamp,
    "secret_dossier.svg": dossier,
    "secret_lock.svg": padlock,
    "secret_solved.svg": solved_stamp,
}


def main(root):
    folder_path = os.path.join(root, "missions")
    os.makedirs(folder_path, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(folder_path, name), "w", encoding="utf-8") as out:
            out.write(draw())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "sprites"))
