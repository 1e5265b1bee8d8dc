"""Draws the lie-detector scene: four interrogation rooms, the suspect's chair with its sensor
cuffs, the detector machine with its paper strip and pen, and the props (hanging lamp, wall
clock, recording light, sweat drop); and writes the props' animation clips.

    python3 scripts/art/lie_detector.py [SPRITES_DIR] [ANIMATIONS_DIR]

Everything is authored in the tables below; there is no random draw, so a run leaves `git
status` unchanged. The rooms are 1080 x 1920 (the whole portrait screen) and stay muted: the
suspects, the traces and the buttons are what the player reads.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import INK, PAPER, document, el, group, num, path, write  # noqa: E402

W, H = 1080, 1920
FLOOR_Y = 1000  # where the wall meets the floor, in room units


def rect(x, y, w, h, fill, stroke=None, sw=6, rx=None, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=None if rx is None else float(rx),
              fill=fill, stroke=stroke, stroke_width=None if stroke is None else sw, **kw)


def circle(cx, cy, r, fill, stroke=None, sw=6, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
              stroke_width=None if stroke is None else sw, **kw)


def line(x1, y1, x2, y2, stroke, sw, **kw):
    return path("M%s %s L%s %s" % (num(x1), num(y1), num(x2), num(y2)), stroke=stroke, sw=sw, **kw)


# ---------------------------------------------------------------- rooms

def floor(fill, seam, boards=False):
    parts = [rect(0, FLOOR_Y, W, H - FLOOR_Y, fill),
             rect(0, FLOOR_Y, W, 18, "#000000", fill_opacity="0.25")]
    if boards:
        for y in range(FLOOR_Y + 90, H, 110):
            parts.append(line(0, y, W, y, seam, 6))
    else:
        for x in range(-400, W + 400, 270):
            parts.append(line(540 + (x - 540) * 0.35, FLOOR_Y, x, H, seam, 6))
    # The soft pool of the lamp's light on the floor, under the suspects.
    parts.append(el("ellipse", cx=540.0, cy=1330.0, rx=520.0, ry=170.0, fill="#ffffff", fill_opacity="0.05"))
    return parts


def vignette():
    return rect(0, 0, W, H, "url(#shade)")


def shade_defs(top, bottom):
    return ('<defs>\n  <radialGradient id="shade" cx="540" cy="700" r="1250" gradientUnits="userSpaceOnUse">\n'
            '    <stop offset="0" stop-color="%s" stop-opacity="0"/>\n'
            '    <stop offset="1" stop-color="%s" stop-opacity="0.55"/>\n  </radialGradient>\n</defs>') % (top, bottom)


def mirror(x, y, w, h):
    """The one-way mirror of an interrogation room: dark glass, two streaks of reflection."""
    return [rect(x - 16, y - 16, w + 32, h + 32, "#8b96a8", INK, 6, rx=10),
            rect(x, y, w, h, "#1e2433", INK, 6, rx=4),
            path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x + w * 0.15), num(y + h), num(x + w * 0.45), num(y),
                                                    num(x + w * 0.55), num(y), num(x + w * 0.25), num(y + h)),
                 fill="#ffffff", stroke=None, fill_opacity="0.06"),
            path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x + w * 0.62), num(y + h), num(x + w * 0.86), num(y),
                                                    num(x + w * 0.9), num(y), num(x + w * 0.66), num(y + h)),
                 fill="#ffffff", stroke=None, fill_opacity="0.05")]


def room_concrete():
    body = [shade_defs("#000000", "#0b0d14"), rect(0, 0, W, H, "#56657a")]
    for x in range(0, W, 270):  # cast concrete panels with their tie holes
        body.append(line(x, 0, x, FLOOR_Y, "#4a576b", 6))
        for y in range(120, FLOOR_Y, 220):
            for dx in (70, 200):
                body.append(circle(x + dx, y, 7, "#46536a"))
    body += mirror(330, 330, 420, 190)
    body += floor("#394150", "#323948")
    body.append(vignette())
    return body, "Interrogation room, concrete: cast panels, a one-way mirror, a grey floor."


def room_wood():
    body = [shade_defs("#000000", "#140c06"), rect(0, 0, W, H, "#847b62")]
    for x in range(0, W, 60):  # wallpaper stripes
        body.append(rect(x, 0, 26, FLOOR_Y, "#7b7259"))
    body.append(rect(0, 700, W, FLOOR_Y - 700, "#6b4c36"))  # wainscot
    for x in range(30, W, 180):
        body.append(rect(x, 740, 140, 220, "#5f4330", "#4f3828", 6, rx=6))
    body.append(rect(0, 690, W, 22, "#4f3828"))
    # A window with its blinds drawn, a strip of street light between the slats.
    body.append(rect(360, 300, 360, 280, "#3a3226", INK, 6, rx=6))
    for y in range(316, 580, 30):
        body.append(rect(370, y, 340, 18, "#c9bb94"))
    body += floor("#4d3626", "#3f2c1f", boards=True)
    body.append(vignette())
    return body, "Interrogation room, old precinct: striped wallpaper, wood wainscot, a window with blinds."


def room_brick():
    body = [shade_defs("#000000", "#120806"), rect(0, 0, W, H, "#6e4438")]
    row = 0
    for y in range(0, FLOOR_Y, 60):  # bricks in running bond
        offset = 0 if row % 2 == 0 else 60
        body.append(line(0, y, W, y, "#5a372d", 6))
        for x in range(-offset, W, 120):
            body.append(line(x, y, x, y + 60, "#5a372d", 6))
        row += 1
    # A pipe along the ceiling and down the wall, with its brackets.
    body.append(path("M0 250 L880 250 Q930 250 930 300 L930 1000", stroke="#2f3342", sw=44))
    body.append(path("M0 250 L880 250 Q930 250 930 300 L930 1000", stroke="#5d6377", sw=24))
    for x in (180, 520, 800):
        body.append(rect(x, 226, 26, 48, "#2f3342", rx=4))
    body += floor("#3b3536", "#333031")
    body.append(vignette())
    return body, "Interrogation room, basement: bare brick in running bond, a pipe along the ceiling."


def room_tiles():
    body = [shade_defs("#000000", "#03100d"), rect(0, 0, W, H, "#5f8a7e")]
    for y in range(0, FLOOR_Y, 90):
        body.append(line(0, y, W, y, "#52786d", 5))
    for x in range(0, W, 90):
        body.append(line(x, 0, x, FLOOR_Y, "#52786d", 5))
    body.append(rect(0, 620, W, 30, "#3f6158"))  # a darker border of tiles
    # A vent grille high on the wall.
    body.append(rect(420, 330, 240, 150, "#3c4a4f", INK, 6, rx=8))
    for y in range(352, 470, 24):
        body.append(rect(440, y, 200, 10, "#222b2e", rx=4))
    body += floor("#394a47", "#314140")
    body.append(circle(540, 1700, 40, "#2a3533", INK, 5))  # the drain
    body.append(vignette())
    return body, "Interrogation room, tiled: green wall tiles, a vent grille, a drain in the floor."


ROOMS = {"room_concrete": room_concrete, "room_wood": room_wood, "room_brick": room_brick, "room_tiles": room_tiles}

# ---------------------------------------------------------------- the suspect's chair

# The chair is 300 x 400; the portrait tile (256 x 256) sits in its backrest, centre (150, 150).
CHAIR_W, CHAIR_H = 300, 400


def chair():
    wood, dark = "#7a5236", "#5c3c27"
    body = [
        # Legs behind the seat.
        rect(40, 330, 26, 70, dark, INK, 6, rx=6), rect(234, 330, 26, 70, dark, INK, 6, rx=6),
        # The backrest frame that holds the portrait tile like a padded back.
        rect(6, 6, 288, 288, wood, INK, 6, rx=34),
        rect(18, 18, 264, 264, dark, rx=28),
        # Seat.
        rect(14, 292, 272, 50, wood, INK, 6, rx=14),
        rect(24, 330, 252, 8, dark, rx=4),
    ]
    for side in (0, 1):
        x = 0 if side == 0 else 244
        # Armrest with its sensor cuff: a dark strap, its buckle and the lead going down.
        body.append(rect(x, 236, 56, 40, wood, INK, 6, rx=12))
        body.append(rect(x + 6, 226, 44, 60, "#2f3342", INK, 6, rx=8))
        body.append(rect(x + 18, 246, 20, 20, "#b8bbc4", INK, 4, rx=4))
    return body, "The suspect's chair: the portrait sits in its backrest; sensor cuffs on both armrests."


def strap():
    """The chest strap of the breathing sensor, laid over the bottom of the portrait."""
    return ([rect(4, 10, 248, 30, "#2f3342", INK, 6, rx=10),
             rect(104, 2, 48, 46, "#b8bbc4", INK, 6, rx=8),
             circle(128, 25, 8, "#2b2d42")],
            "The breathing sensor's chest strap, laid across the suspect's chest.")


# ---------------------------------------------------------------- the detector

# The machine is 320 x 250. Its paper window is x 20..250, y 28..172; the pen's pivot is at
# (282, 100), in the right-hand housing.
MACHINE_W, MACHINE_H = 320, 250


def machine():
    body = [
        rect(6, 6, 308, 238, "#4a6fa5", INK, 6, rx=22),
        rect(6, 184, 308, 60, "#3b5a88", rx=0),
        rect(6, 6, 308, 238, "none", INK, 6, rx=22),
        # The paper strip, its grid and the rollers it runs between.
        rect(20, 28, 230, 144, PAPER, INK, 6, rx=6),
    ]
    for x in range(44, 250, 24):
        body.append(line(x, 34, x, 166, "#e2d9c8", 2))
    for y in (52, 76, 124, 148):
        body.append(line(26, y, 244, y, "#e2d9c8", 2))
    body.append(line(26, 100, 244, 100, "#d3c8b4", 3))
    body.append(rect(14, 22, 12, 156, "#2f3342", rx=5))
    body.append(rect(244, 22, 12, 156, "#2f3342", rx=5))
    # The pen's housing and pivot.
    body.append(rect(262, 40, 40, 120, "#3b5a88", INK, 6, rx=10))
    body.append(circle(282, 100, 12, "#b8bbc4", INK, 5))
    # Dials and switches along the front.
    for x in (50, 110):
        body.append(circle(x, 212, 18, PAPER, INK, 5))
        body.append(line(x, 212, x + 9, 200, INK, 4))
    for x in (170, 200, 230):
        body.append(rect(x - 8, 200, 16, 26, "#2f3342", INK, 4, rx=4))
    body.append(circle(282, 212, 12, "#f2c94c", INK, 5))
    return body, "The lie detector: a blue case, the paper strip the pen writes on, dials along the front."


def needle():
    """The pen arm, pointing left from its pivot at the right end: 100 x 24, pivot (88, 12)."""
    return ([path("M88 12 L14 8 L4 12 L14 16 Z", fill="#2b2d42", stroke=INK, sw=4),
             path("M4 12 L14 9 L14 15 Z", fill="#d95d4f", stroke=None),
             circle(88, 12, 9, "#b8bbc4", INK, 4)],
            "The detector's pen arm; its pivot is near the right end.")


# ---------------------------------------------------------------- props

def lamp():
    """A hanging lamp, 240 x 560: the cord from the top centre (the pivot), the shade, its light."""
    return ([path("M120 0 L120 330", stroke=INK, sw=6),
             path("M20 560 L96 420 L144 420 L220 560 Z", fill="#fff3b0", stroke=None, fill_opacity="0.10"),
             path("M120 330 L120 350", stroke="#2f3342", sw=14),
             path("M54 440 Q58 356 120 350 Q182 356 186 440 Z", fill="#2f6b55", stroke=INK, sw=6),
             path("M54 440 L186 440", stroke="#245443", sw=10),
             el("ellipse", cx=120.0, cy=446.0, rx=30.0, ry=16.0, fill="#fff3b0", stroke=INK, stroke_width=5)],
            "A hanging lamp on its cord, the pivot at the top; a faint cone of light under it.")


def clock():
    body = [circle(100, 100, 92, PAPER, INK, 8), circle(100, 100, 78, "none", "#d3c8b4", 3)]
    for i in range(12):
        import math
        a = math.radians(i * 30)
        r0 = 64 if i % 3 else 56
        body.append(line(100 + r0 * math.sin(a), 100 - r0 * math.cos(a), 100 + 74 * math.sin(a),
                         100 - 74 * math.cos(a), INK, 6 if i % 3 == 0 else 4))
    body.append(line(100, 100, 100, 48, INK, 8))  # the hour and minute hands, fixed
    body.append(line(100, 100, 142, 100, INK, 6))
    return body, "A plain wall clock at a quarter past twelve; its second hand is drawn apart."


def clock_hand():
    return ([line(100, 116, 100, 30, "#d95d4f", 4), circle(100, 100, 7, "#d95d4f", INK, 3)],
            "The clock's second hand, turning about the centre of its 200 x 200 square.")


def light():
    return ([rect(30, 84, 60, 26, "#3d4160", INK, 6, rx=6),
             path("M22 88 Q22 20 60 20 Q98 20 98 88 Z", fill="#a83a30", stroke=INK, sw=6),
             path("M40 70 Q42 38 60 34", stroke="#ffffff", sw=6, stroke_opacity="0.5")],
            "The recording light: a red dome on its wall bracket, unlit.")


def light_glow():
    return (['<defs>\n  <radialGradient id="g" cx="120" cy="120" r="120" gradientUnits="userSpaceOnUse">\n'
             '    <stop offset="0" stop-color="#ff5a4a" stop-opacity="1"/>\n'
             '    <stop offset="0.3" stop-color="#ff5a4a" stop-opacity="0.8"/>\n'
             '    <stop offset="1" stop-color="#ff5a4a" stop-opacity="0"/>\n  </radialGradient>\n</defs>',
             circle(120, 120, 120, "url(#g)")],
            "The recording light's glow, laid over its dome and blinked by the scene.")


def sweat():
    return ([path("M20 4 Q36 30 34 40 Q32 54 20 54 Q8 54 6 40 Q4 30 20 4 Z", fill="#bfe3f5", stroke=INK, sw=4),
             path("M14 38 Q14 30 18 26", stroke="#ffffff", sw=4)],
            "A drop of sweat.")


PICTURES = {
    "chair": (chair, CHAIR_W, CHAIR_H), "strap": (strap, 256, 50), "machine": (machine, MACHINE_W, MACHINE_H),
    "needle": (needle, 100, 24), "lamp": (lamp, 240, 560), "clock": (clock, 200, 200),
    "clock_hand": (clock_hand, 200, 200), "light": (light, 120, 120), "light_glow": (light_glow, 240, 240),
    "sweat": (sweat, 40, 58),
}

# ---------------------------------------------------------------- animation clips


def clip(name, loop, tracks, events=(), length=None):
    data = {"name": name, "loop": loop}
    if length is not None:
        data["length"] = length
    data["tracks"] = tracks
    if events:
        data["events"] = list(events)
    return data


def clips():
    # The lamp in a draught: a push, a damped swing back to rest (the scene then leaves it
    # hanging still for a while).
    swing = [(0.0, 0), (0.7, 7), (1.4, -5), (2.1, 3), (2.8, -1.5), (3.5, 0)]
    lamp_swing = clip("lamp_swing", True, [{"property": "rotation", "keys": [
        {"time": t, "value": v, "ease": "InOutSine"} for t, v in swing]}])
    # A drop runs down the brow and fades.
    drip = clip("sweat_drip", True, [
        {"property": "position", "keys": [{"time": 0, "value": [0, 0]},
                                          {"time": 1.2, "value": [0, -0.32], "ease": "InQuad"}]},
        {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.15, "value": 1},
                                       {"time": 0.9, "value": 1}, {"time": 1.2, "value": 0}]}])
    # The second hand jumps a sixtieth of a turn each second.
    keys = []
    for s in range(60):
        keys.append({"time": float(s), "value": -6.0 * s})
        keys.append({"time": s + 0.08, "value": -6.0 * (s + 1), "ease": "OutBack"})
    tick = clip("clock_tick", True, [{"property": "rotation", "keys": keys}], length=60.0)
    # The detector drops onto the table once; then it stays where it landed.
    drop = clip("machine_drop_in", False, [{"property": "scale", "keys": [
        {"time": 0, "value": [0.7, 0.7]}, {"time": 0.35, "value": [1, 1], "ease": "OutBack"}]}],
        events=[{"time": 0.35, "name": "RemoveAnimatorAE"}])
    return {"lamp_swing": lamp_swing, "sweat_drip": drip, "clock_tick": tick, "machine_drop_in": drop}


def controller(state, clip_file):
    return {"defaultState": state, "states": [{"name": state, "clip": clip_file}]}


def main(sprites_root, animations_root):
    folder = os.path.join(sprites_root, "lie_detector")
    for name, draw in ROOMS.items():
        body, comment = draw()
        write(os.path.join(folder, name + ".svg"), document(body, comment, W, H, (0, 0, W, H)))
    for name, (draw, w, h) in PICTURES.items():
        body, comment = draw()
        write(os.path.join(folder, name + ".svg"), document(body, comment, w, h, (0, 0, w, h)))
    anim = os.path.join(animations_root, "lie_detector")
    for name, data in clips().items():
        write(os.path.join(anim, name + ".json"), json.dumps(data, indent=1) + "\n")
        write(os.path.join(anim, name + "_controller.json"),
              json.dumps(controller(name, name + ".json"), indent=1) + "\n")
    print("lie_detector - pictures under %s, clips under %s" % (folder, anim))


if __name__ == "__main__":
    root = os.path.join(HERE, "..", "..", "assets")
    sprites = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "sprites")
    animations = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "animations")
    main(os.path.normpath(sprites), os.path.normpath(animations))
