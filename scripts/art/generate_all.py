"""Regenerates every generated picture of the game into assets/sprites (or the folder given).

    python3 scripts/art/generate_all.py [SPRITES_DIR] [--seed N]

The same seed gives the same bytes, so a clean run leaves `git status` unchanged. Seed 7 is the
one the committed pictures were made with.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import analyse_dna  # noqa: E402
import casebook  # noqa: E402
import app_icon  # noqa: E402
import dna_profiles  # noqa: E402
import draw_body  # noqa: E402
import faces  # noqa: E402
import fingerprints  # noqa: E402
import interview  # noqa: E402
import missions  # noqa: E402
import scenes  # noqa: E402
import torn  # noqa: E402
import rating_art  # noqa: E402
import reveal_brush  # noqa: E402
import scan  # noqa: E402
import rotate_objects  # noqa: E402
import weapons  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description="Regenerate the game's generated pictures.")
    parser.add_argument("sprites", nargs="?", default=os.path.join(HERE, "..", "..", "assets", "sprites"))
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    root = os.path.normpath(args.sprites)
    faces.main(root, args.seed)
    weapons.main(root)
    fingerprints.main(root, args.seed)
    dna_profiles.main(root, args.seed)
    interview.main(root)
    missions.main(root)
    scenes.main(root)
    torn.main(root)
    casebook.main(root)
    # The brush step's hidden prints are drawn from the prints above.
    reveal_brush.main(root)
    draw_body.main(root)
    analyse_dna.main(root)
    # The scan steps' traces are drawn from the brush's.
    scan.main(root)
    # The rotate step's objects are models, kept beside the pictures in assets/rotate.
    rotate_objects.main(os.path.join(root, "..", "rotate"))
    # The older single pictures keep their own fixed seeds.
    for script, target in (("prints.py", "prints"), ("dna.py", "prints"),
                           ("office.py", os.path.join("backgrounds", "office.svg"))):
        subprocess.run([sys.executable, os.path.join(HERE, script), os.path.join(root, target)], check=True)
    subprocess.run([sys.executable, os.path.join(HERE, "photo_scenes.py"), "--out", os.path.join(root, "photo")],
                   check=True)
    rating_art.main(root)
    # The desktop icon lives with the other files the install puts outside the game's folder.
    app_icon.main(os.path.join(root, "..", "..", "packaging", "icons"))
    print("generate_all - pictures written under %s" % root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
