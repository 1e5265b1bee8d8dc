"""The desktop icon: a case folder under a magnifying glass on a rounded tile.

    python3 scripts/art/app_icon.py [OUT_DIR]

Writes OUT_DIR/casefile.svg (default packaging/icons). The build rasterises it to the PNG sizes
the desktop entry installs, with the game's own SVG loader.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import INK  # noqa: E402

TILE = "#3d5a80"
TILE_LIGHT = "#4d6f9c"
FOLDER = "#e0a458"
FOLDER_DARK = "#c98a3c"
PAPER = "#f4efe6"
LENS = "#cfe6f7"
RIM = "#78909c"
HANDLE = "#8d5a3b"

ICON = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
  <!-- Case File's desktop icon: a case folder, a sheet sticking out, a magnifying glass over it. -->
  <rect x="8" y="8" width="240" height="240" rx="44" fill="{TILE}" stroke="{INK}" stroke-width="8"/>
  <path d="M20 52 Q20 20 52 20 L204 20 Q236 20 236 52 L236 80 Q128 60 20 96 Z" fill="{TILE_LIGHT}"/>
  <path d="M44 84 L100 84 L112 98 L204 98 L204 196 L44 196 Z" fill="{FOLDER_DARK}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
  <rect x="64" y="72" width="112" height="72" fill="{PAPER}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M78 92 L150 92 M78 108 L134 108" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M36 120 L212 120 L204 200 L44 200 Z" fill="{FOLDER}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
  <path d="M186 186 L222 222" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>
  <path d="M186 186 L222 222" stroke="{HANDLE}" stroke-width="16" stroke-linecap="round"/>
  <circle cx="160" cy="160" r="40" fill="{LENS}" stroke="{INK}" stroke-width="18"/>
  <circle cx="160" cy="160" r="40" fill="none" stroke="{RIM}" stroke-width="8"/>
  <path d="M138 150 Q144 136 158 132" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>
</svg>
"""


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "casefile.svg"), "w", encoding="utf-8") as f:
        f.write(ICON)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "packaging", "icons"))
