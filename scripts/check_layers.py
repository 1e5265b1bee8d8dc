#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it must not see.

Every library gets src/ as its include folder, so the compiler alone lets an
engine file include a game header. This check holds the layers of
docs/architecture.md instead: one line per broken rule, naming the file, the
line and the rule, and exit code 1.

Usage: scripts/check_layers.py [SRC_DIR]   (default: the src/ beside this script)
"""

import re
import sys
from pathlib import Path

ENGINE_CORE = {"engine/core"}
ENGINE_ANIM = {"engine/tween", "engine/animation"}
ENGINE_I18N = {"engine/i18n"}
ENGINE_GFX = {"engine/render", "engine/assets", "engine/ui"}
ENGINE_ALL = ENGINE_CORE | ENGINE_ANIM | ENGINE_I18N | ENGINE_GFX | {
    "engine/input", "engine/physics", "engine/audio"}

BELOW_GAME = {"util", "platform", "services"} | ENGINE_ALL

# The game's folders, bottom up. A folder sees those before it, never one
# beside it (station and menus do not see each other) nor above it.
GAME_ORDER = [
    ["audio"], ["content"], ["data"], ["root"], ["input"], ["ui"], ["cases"],
    ["minigames/common"], ["minigames/<kind>"], ["station", "menus"], ["app"],
]


def game_rules():
    rules = {}
    seen = set()
    for level in GAME_ORDER:
        for area in level:
            rules[area] = (BELOW_GAME | seen | {area},
                           "the game's folders only use the ones below them: "
                           + " < ".join("/".join(l) for l in GAME_ORDER))
        seen |= set(level)
    return rules


# area -> (areas it may include, the rule as the message states it)
RULES = {
    "util": ({"util"}, "util uses nothing but the standard library"),
    "platform": ({"util", "platform"}, "platform uses only util"),
    "services": ({"util", "platform", "services"},
                 "the services library uses util and platform, never the engine, desktop or game"),
    "engine/core": ({"util", "platform"} | ENGINE_CORE, "engine/core uses util and platform only"),
    "engine/tween": ({"util", "platform"} | ENGINE_CORE | ENGINE_ANIM,
                     "engine/tween and engine/animation use engine/core"),
    "engine/animation": ({"util", "platform"} | ENGINE_CORE | ENGINE_ANIM,
                         "engine/tween and engine/animation use engine/core"),
    "engine/i18n": ({"util", "platform"} | ENGINE_CORE | ENGINE_I18N, "engine/i18n uses engine/core"),
    "engine/input": ({"util", "platform", "engine/core", "engine/input"}, "engine/input uses engine/core"),
    "engine/physics": ({"util", "platform", "engine/core", "engine/physics"},
                       "engine/physics uses engine/core"),
    "engine/audio": ({"util", "platform", "engine/core", "engine/audio"}, "engine/audio uses engine/core"),
    "engine/render": ({"util", "platform"} | ENGINE_CORE | ENGINE_ANIM | ENGINE_I18N | ENGINE_GFX,
                      "engine/render, assets and ui use engine/core, tween, animation and i18n"),
    "engine/assets": ({"util", "platform"} | ENGINE_CORE | ENGINE_ANIM | ENGINE_I18N | ENGINE_GFX,
                      "engine/render, assets and ui use engine/core, tween, animation and i18n"),
    "engine/ui": ({"util", "platform"} | ENGINE_CORE | ENGINE_ANIM | ENGINE_I18N | ENGINE_GFX,
                  "engine/render, assets and ui use engine/core, tween, animation and i18n"),
    "desktop": ({"util", "platform", "services", "desktop"} | ENGINE_ALL,
                "desktop uses the engine, platform and services, never the game"),
}
RULES.update(game_rules())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r"^SDL2?(/|_|\.h)|^SDL\w*\.h$")
SDL_RULE = "SDL headers only in .cpp files of src/engine and src/desktop"


def area_of(relative: str):
    """The layer a path under src/ belongs to, or None (main.cpp, unknown)."""
    parts = relative.split("/")
    if len(parts) < 2:
        return None
    if parts[0] == "engine" and len(parts) >= 3:
        return "engine/" + parts[1]
    if parts[0] == "minigames":
        if len(parts) < 3:
            return None
        return "minigames/common" if parts[1] == "common" else "minigames/<kind>"
    return parts[0]


def kind_folder(relative: str):
    parts = relative.split("/")
    return parts[1] if parts[0] == "minigames" and len(parts) >= 3 else None


def check_file(src: Path, path: Path):
    relative = path.relative_to(src).as_posix()
    area = area_of(relative)
    problems = []
    with path.open(encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, header = match.groups()
            where = f"src/{relative}:{number}"
            if SDL.match(header):
                sdl_allowed = path.suffix == ".cpp" and area is not None and (
                    area.startswith("engine/") or area == "desktop")
                if not sdl_allowed:
                    problems.append(f"{where}: includes <{header}>: {SDL_RULE}")
                continue
            if bracket != '"' or area is None:
                continue
            target = header if (src / header).exists() else None
            if target is None:
                sibling = (path.parent / header).resolve()
                if not sibling.exists() or src.resolve() not in sibling.parents:
                    continue
                target = sibling.relative_to(src.resolve()).as_posix()
            target_area = area_of(target)
            if target_area is None:
                continue
            allowed, rule = RULES.get(area, (set(), "unknown folder"))
            if target_area not in allowed:
                problems.append(f'{where}: includes "{header}" ({target_area}): {rule}')
            elif area == target_area == "minigames/<kind>" and kind_folder(target) != kind_folder(relative):
                problems.append(f'{where}: includes "{header}": a minigame kind uses minigames/common, '
                                "never another kind")
    return problems


def main(argv):
    src = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    if not src.is_dir():
        print(f"check_layers: no source folder {src}", file=sys.stderr)
        return 2
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".hpp", ".cpp") and path.is_file():
            problems += check_file(src, path)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} include(s) break the layers", file=sys.stderr)
        return 1
    print("check_layers: every include respects the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
