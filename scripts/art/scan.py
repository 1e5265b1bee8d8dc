"""Pictures of the scan and suspect-scan steps.

Scan: four close-up surfaces the player sweeps (a kitchen counter, an office desk, a car's back
seat, a bathroom floor), each in two forms: as the eye sees it, and as the scanner's lens shows it
(`_scan.svg`: the same drawing in the scanner's dark blue, its outlines lit). Under the lens lie
the hidden traces: a print (the ridges of the pool print), a DNA smear, or a weapon in X-ray. The
scanner itself, its progress ring and the ring's backing.

Suspect scan: four places where two suspects stand (a security checkpoint, a police lobby, a
station platform, a night street), each with its lens form; two coats a suspect wears, with their
X-ray forms; the X-ray forms of what a pocket may hide (the ten pool weapons and three harmless
things); the faces of the kit without their tile; the looking glass.

The lens forms are made from the plain pictures by one colour map (lightness turned into the
scanner's blue ramp, dark outlines lit up), so the two forms always line up. Lightness alone
carries the lens picture: nothing depends on hue, which keeps it clear for colour-blind players.

    python3 scripts/art/scan.py   # writes assets/sprites/scan/ and assets/sprites/scan_suspect/
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
W, H = 450, 800
# The scanner's view: a deep blue ramp, the outlines lit.
LENS_DARK = (0x14, 0x1f, 0x3d)
LENS_LIGHT = (0x4f, 0x6d, 0xa8)
LENS_LINE = "#b8e4ff"
# What glows under the lens.
GLOW_PRINT = "#f6ff9e"
GLOW_HALO = "#8cf0a0"
GLOW_DNA = "#ffffff"
GLOW_DNA_HALO = "#7fd8ff"
XRAY_LINE = "#f2fdff"
WEAPONS = ("knife", "revolver", "baseball_bat", "crowbar", "hammer", "rope", "poison_bottle", "wrench",
           "candlestick", "axe")
HARMLESS = (("phone", "photo/phone.svg"), ("keys", "photo/keys.svg"), ("wallet", "photo/wallet.svg"))


def write(folder, name, body, w, h, comment, viewbox=None):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    vb = viewbox or "0 0 %d %d" % (w, h)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%d" height="%d">\n'
            "  <!-- %s -->\n%s</svg>\n" % (vb, w, h, comment, body))
    with open(os.path.join(ROOT, folder, name), "w") as f:
        f.write(text)


def rect(x, y, w, h, fill, rx=0, sw=6, stroke=INK):
    line = ' stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (stroke, sw) if stroke else ""
    return '  <rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"%s/>\n' % (x, y, w, h, rx, fill, line)


def circle(cx, cy, r, fill, sw=6, stroke=INK):
    line = ' stroke="%s" stroke-width="%d"' % (stroke, sw) if stroke else ""
    return '  <circle cx="%d" cy="%d" r="%d" fill="%s"%s/>\n' % (cx, cy, r, fill, line)


def path(d, fill="none", sw=6, stroke=INK):
    line = (' stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
            if stroke else "")
    return '  <path d="%s" fill="%s"%s/>\n' % (d, fill, line)


# ---------------------------------------------------------------- the colour map

def lightness(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b


def lens_colour(hex_colour):
    """The scanner's form of a colour: light fills turn to mid blue, dark ones to deep blue, and
    the outline ink lights up so every shape still reads."""
    if hex_colour.lower() == INK:
        return LENS_LINE
    t = lightness(hex_colour)
    mix = tuple(round(d + (l - d) * t) for d, l in zip(LENS_DARK, LENS_LIGHT))
    return "#%02x%02x%02x" % mix


def xray_colour(hex_colour):
    """An X-ray: dark outlines bright, fills a pale translucent blue by lightness."""
    if lightness(hex_colour) < 0.3:
        return XRAY_LINE
    t = lightness(hex_colour)
    mix = tuple(round(a + (b - a) * t) for a, b in zip((0x9f, 0xe6, 0xff), (0x5c, 0xa9, 0xd6)))
    return "#%02x%02x%02x" % mix


def recolour(text, mapping):
    def expand(match):
        value = match.group(0)
        if len(value) == 4:
            value = "#" + "".join(c * 2 for c in value[1:])
        return mapping(value.lower())
    return re.sub(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b", expand, text)


def lens_form(folder, name, comment):
    source = open(os.path.join(ROOT, folder, name + ".svg")).read()
    body = source.split("-->", 1)[1].rsplit("</svg>", 1)[0].lstrip("\n")
    head = re.search(r'viewBox="([^"]+)" width="(\d+)" height="(\d+)"', source)
    write(folder, name + "_scan.svg", recolour(body, lens_colour), int(head.group(2)), int(head.group(3)),
          comment, head.group(1))


def xray_of(source_path, folder, name, comment):
    source = open(os.path.join(ROOT, source_path)).read()
    body = source.split("-->", 1)[1].rsplit("</svg>", 1)[0].lstrip("\n")
    head = re.search(r'viewBox="([^"]+)" width="(\d+)" height="(\d+)"', source)
    body = '  <g opacity="0.92">\n' + recolour(body, xray_colour) + "  </g>\n"
    write(folder, name, body, int(head.group(2)), int(head.group(3)), comment, head.group(1))


# ---------------------------------------------------------------- scan surfaces

def tiles(x0, y0, x1, y1, size, fill, line):
    out = rect(x0, y0, x1 - x0, y1 - y0, fill, stroke=None)
    for x in range(x0 + size, x1, size):
        out += path("M%d %d L%d %d" % (x, y0, x, y1), sw=4, stroke=line)
    for y in range(y0 + size, y1, size):
        out += path("M%d %d L%d %d" % (x0, y, x1, y), sw=4, stroke=line)
    return out


def scene_kitchen():
    b = tiles(0, 0, W, 170, 56, "#e7ecef", "#c3ccd3")
    b += rect(-10, 160, W + 20, 640, "#d9b98c", stroke=INK, sw=8)  # the worktop
    for y in range(230, 800, 90):
        b += path("M0 %d Q225 %d 450 %d" % (y, y + 14, y - 6), sw=4, stroke="#c4a070")
    b += rect(40, 250, 220, 150, "#f2e3c6", rx=18)  # cutting board
    b += circle(236, 280, 10, "#d9b98c", sw=4)
    b += path("M70 300 L230 300 M70 340 L200 340", sw=4, stroke="#d8c6a2")
    b += rect(300, 210, 110, 150, "#9fc7d8", rx=20)  # jar
    b += rect(292, 196, 126, 30, "#c85a54", rx=8)
    b += path("M318 250 L318 330", sw=8, stroke="#dff0f6")
    b += circle(110, 560, 78, "#f4efe6")  # plate
    b += circle(110, 560, 50, "#e3ddd2", sw=4)
    b += rect(240, 470, 170, 40, "#7b8a96", rx=14)  # a tea towel rail
    b += rect(250, 500, 150, 170, "#e7b04f", rx=10)  # the towel
    for x in range(270, 400, 30):
        b += path("M%d 505 L%d 665" % (x, x), sw=5, stroke="#c98f32")
    b += circle(330, 740, 26, "#f4efe6")  # a spilled cup ring
    write("scan", "scene_kitchen.svg", b, W, H,
          "Scan surface: a kitchen worktop with a cutting board, a jar, a plate and a tea towel.")


def scene_desk():
    b = rect(-10, -10, W + 20, H + 20, "#8a5a3c", stroke=None)  # the desk top
    for y in range(40, 800, 70):
        b += path("M0 %d Q225 %d 450 %d" % (y, y - 12, y + 8), sw=4, stroke="#774c31")
    b += rect(30, 60, 250, 330, "#f4efe6")  # a pad of paper
    for y in range(110, 380, 30):
        b += path("M60 %d L250 %d" % (y, y), sw=3, stroke="#b7c6d8")
    b += rect(300, 70, 120, 160, "#3d4160", rx=14)  # a phone face down
    b += circle(360, 110, 16, "#5f6787", sw=4)
    b += path("M70 440 L250 460", sw=14, stroke=INK)  # a pen
    b += path("M70 440 L250 460", sw=8, stroke="#4f7cac")
    b += rect(40, 520, 370, 150, "#555b77", rx=16)  # keyboard
    for y in range(545, 650, 34):
        for x in range(60, 400, 44):
            b += rect(x, y, 34, 24, "#7a809c", rx=5, sw=3)
    b += circle(360, 730, 48, "#e9e2d6")  # a mug seen from above
    b += circle(360, 730, 32, "#6b4226", sw=4)
    write("scan", "scene_desk.svg", b, W, H,
          "Scan surface: an office desk top with a writing pad, a phone, a pen, a keyboard and a mug.")


def scene_car():
    b = rect(-10, -10, W + 20, H + 20, "#40465e", stroke=None)  # the car's floor
    b += rect(20, 40, 410, 360, "#a35a4a", rx=40, sw=8)  # the back rest
    for x in (150, 300):
        b += path("M%d 60 L%d 380" % (x, x), sw=6, stroke="#7f4136")
    b += rect(20, 420, 410, 280, "#b8685a", rx=40, sw=8)  # the seat
    for x in (150, 300):
        b += path("M%d 440 L%d 680" % (x, x), sw=6, stroke="#8c4a3e")
    b += rect(60, 470, 70, 26, "#cfd8dc", rx=8)  # a buckle
    b += rect(320, 470, 70, 26, "#cfd8dc", rx=8)
    b += path("M330 120 Q380 240 300 330", sw=18, stroke="#2b2d42")  # a seat belt
    b += rect(170, 540, 120, 90, "#e6d7a8", rx=6)  # a map
    b += path("M200 540 L200 630 M240 540 L240 630", sw=3, stroke="#c8b47a")
    b += rect(40, 720, 160, 60, "#2f3348", rx=10)  # floor mat
    write("scan", "scene_car.svg", b, W, H,
          "Scan surface: a car's back seat with its belts, a folded map and a floor mat.")


def scene_bathroom():
    b = tiles(0, 0, W, H, 75, "#dfe7ef", "#b7c3cf")  # the floor
    b += rect(30, 30, 240, 210, "#f7f9fb", rx=40, sw=8)  # the basin seen from above
    b += circle(150, 135, 58, "#c9d4e0")
    b += circle(150, 135, 12, "#7a8796", sw=4)
    b += rect(290, 60, 120, 60, "#9ec1a3", rx=12)  # a soap dish
    b += rect(312, 72, 76, 36, "#f0e6c8", rx=14, sw=4)
    b += rect(60, 330, 330, 220, "#7fa6c9", rx=24, sw=8)  # a bath mat
    for x in range(90, 380, 40):
        b += path("M%d 345 L%d 535" % (x, x), sw=5, stroke="#6890b4")
    b += rect(300, 610, 110, 150, "#f4efe6", rx=14)  # a laundry basket
    b += path("M300 650 L410 650 M300 700 L410 700", sw=4, stroke="#d6cdbd")
    b += circle(120, 680, 44, "#e9c46a")  # a towel roll
    b += circle(120, 680, 16, "#c9a24a", sw=4)
    write("scan", "scene_bathroom.svg", b, W, H,
          "Scan surface: a bathroom floor with the basin, a soap dish, a bath mat and a laundry basket.")


def scanner():
    # 320 x 420: the lens centred at (160, 160), radius 130 inside its rim; the grip below.
    b = path("M132 284 L118 408 Q160 424 202 408 L188 284 Z", "#3d4160", sw=8)
    b += path("M136 330 L184 330 M134 360 L186 360", sw=6, stroke="#5f6787")
    b += circle(160, 160, 146, "none", sw=30, stroke=INK)
    b += circle(160, 160, 146, "none", sw=18, stroke="#e9c46a")
    b += circle(160, 160, 132, "none", sw=4, stroke=INK)
    b += circle(160, 300, 10, "#7fd8ff", sw=4)  # the lamp
    write("scan", "scanner.svg", b, 320, 420,
          "The scanner: a gold lens rim (its window 260 across, centred 160 from the top) on a dark grip.")


def progress_ring():
    b = circle(64, 64, 52, "none", sw=16, stroke="#e9c46a")
    write("scan", "progress_ring.svg", b, 128, 128, "The scan's progress ring, filled round as the scan runs.")
    b = circle(64, 64, 60, "#2b2d42", stroke=None) + circle(64, 64, 52, "none", sw=16, stroke="#4a5070")
    write("scan", "progress_back.svg", b, 128, 128, "The dark disc behind the progress ring and its figure.")


def hidden_traces():
    for nn in range(1, 11):
        source = open(os.path.join(ROOT, "reveal_brush", "fingerprint_%02d.svg" % nn)).read()
        body = source.split("-->", 1)[1].rsplit("</svg>", 1)[0].lstrip("\n")
        body = body.replace("#fbf8f2", GLOW_HALO).replace(INK, GLOW_PRINT)
        write("scan", "hidden_fingerprint_%02d.svg" % nn, '  <g opacity="0.95">\n' + body + "  </g>\n", 256, 320,
              "Print %02d as the scanner's lamp shows it: glowing ridges on a soft halo." % nn)
        source = open(os.path.join(ROOT, "reveal_brush", "dna_%02d.svg" % nn)).read()
        body = source.split("-->", 1)[1].rsplit("</svg>", 1)[0].lstrip("\n")
        body = re.sub(r"#[0-9a-fA-F]{6}", lambda m: GLOW_DNA if m.group(0).lower() == INK else GLOW_DNA_HALO, body)
        write("scan", "hidden_dna_%02d.svg" % nn, body, 256, 320,
              "DNA trace %02d under the scanner's lamp: the smear glows pale blue with a white rim." % nn)
    for name in WEAPONS:
        xray_of("weapons/%s.svg" % name, "scan", "hidden_%s.svg" % name,
                "The %s in X-ray, as the scanner shows it through what hides it." % name.replace("_", " "))


# ---------------------------------------------------------------- suspect scan

def room_checkpoint():
    b = rect(-10, -10, W + 20, 520, "#c9d4e0", stroke=None)
    b += tiles(0, 500, W, H, 75, "#e4e0d6", "#c8c2b4")
    b += rect(20, 60, 410, 60, "#3d4160", rx=10)  # the sign
    b += rect(40, 76, 120, 28, "#e9c46a", rx=6, sw=4)
    b += rect(60, 150, 330, 380, "none", rx=30, sw=26, stroke="#7a8796")  # the scanning arch
    b += rect(60, 150, 330, 380, "none", rx=30, sw=8)
    b += circle(225, 170, 10, "#7fd8ff", sw=4)
    b += rect(0, 600, 90, 200, "#555b77", rx=8)  # the belt
    write("scan_suspect", "room_checkpoint.svg", b, W, H,
          "Suspect scan: an airport security checkpoint with its scanning arch and a belt.")


def room_lobby():
    b = rect(-10, -10, W + 20, 560, "#9fb1a0", stroke=None)
    b += rect(-10, 540, W + 20, 270, "#7d6a57", stroke=None)
    b += path("M0 540 L450 540", sw=8)
    b += rect(130, 50, 190, 140, "#e6d7a8", rx=6)  # the notice board
    for x, y in ((150, 70), (230, 80), (170, 130), (250, 130)):
        b += rect(x, y, 56, 44, "#f4efe6", sw=3)
    b += rect(20, 420, 410, 40, "#6b4f3a", rx=8)  # a bench
    b += rect(40, 455, 20, 90, "#4e3a2a", sw=4)
    b += rect(390, 455, 20, 90, "#4e3a2a", sw=4)
    b += circle(380, 110, 40, "#f4efe6")  # a clock
    b += path("M380 110 L380 84 M380 110 L398 118", sw=5)
    write("scan_suspect", "room_lobby.svg", b, W, H,
          "Suspect scan: a police station lobby with a notice board, a clock and a bench.")


def room_platform():
    b = rect(-10, -10, W + 20, 460, "#4f5d7a", stroke=None)
    b += rect(-10, 180, W + 20, 200, "#c85a54", sw=8)  # a train
    for x in range(30, 450, 110):
        b += rect(x, 210, 80, 70, "#bfe3f2", rx=10)
    b += rect(-10, 440, W + 20, 370, "#b3aa9c", stroke=None)
    b += rect(-10, 440, W + 20, 30, "#e9c46a", sw=6)  # the yellow line
    b += rect(330, 40, 100, 50, "#2b2d42", rx=8)  # the departures sign
    b += rect(340, 52, 80, 26, "#f2a65a", rx=4, sw=3)
    write("scan_suspect", "room_platform.svg", b, W, H,
          "Suspect scan: a station platform with a red train, its yellow line and a departures sign.")


def room_street():
    b = rect(-10, -10, W + 20, 520, "#2f3a5a", stroke=None)
    b += circle(360, 90, 40, "#f4efe6")  # the moon
    for x, h in ((0, 300), (110, 360), (230, 280), (330, 330)):
        b += rect(x, 500 - h, 110, h, "#46506e", sw=6)
        for wy in range(500 - h + 30, 480, 60):
            b += rect(x + 20, wy, 26, 30, "#e9c46a", sw=3)
            b += rect(x + 64, wy, 26, 30, "#5f6787", sw=3)
    b += rect(-10, 500, W + 20, 310, "#6d7088", stroke=None)
    b += path("M0 500 L450 500", sw=8)
    b += rect(30, 260, 16, 260, "#3d4160", sw=4)  # a lamp post
    b += circle(38, 250, 24, "#f6ff9e")
    write("scan_suspect", "room_street.svg", b, W, H,
          "Suspect scan: a street at night, houses with lit windows, a street lamp and the moon.")


def coats():
    # 300 x 440: a body from the shoulders down to the knees; the face stands on its collar.
    trench = path("M40 70 Q150 20 260 70 L290 430 L10 430 Z", "#b08a5a", sw=8)
    trench += path("M150 50 L150 430", sw=6)
    trench += path("M110 46 L150 140 L190 46", "#d9c3a0", sw=6)
    trench += rect(20, 250, 260, 30, "#8a6a44", rx=8)  # the belt
    trench += rect(60, 300, 70, 60, "#9c7a4e", rx=8, sw=5)  # pockets
    trench += rect(170, 300, 70, 60, "#9c7a4e", rx=8, sw=5)
    for y in (170, 220, 330):
        trench += circle(132, y, 7, "#5b4630", sw=3)
    write("scan_suspect", "coat_trench.svg", trench, 300, 440, "A suspect's trench coat, belted, with two pockets.")
    hoodie = path("M40 80 Q150 30 260 80 L280 430 L20 430 Z", "#5f7f6b", sw=8)
    hoodie += path("M100 60 Q150 120 200 60", "#4d6a58", sw=6)
    hoodie += path("M130 90 L126 170 M170 90 L174 170", sw=5)
    hoodie += path("M70 290 L230 290 L210 370 L90 370 Z", "#4d6a58", sw=6)  # the pouch
    hoodie += rect(20, 410, 260, 20, "#4d6a58", sw=5)
    write("scan_suspect", "coat_hoodie.svg", hoodie, 300, 440, "A suspect's hooded top with a front pouch.")
    for name in ("coat_trench", "coat_hoodie"):
        source = open(os.path.join(ROOT, "scan_suspect", name + ".svg")).read()
        body = source.split("-->", 1)[1].rsplit("</svg>", 1)[0].lstrip("\n")
        # The X-ray: the cloth faint, the ribs and spine under it.
        bones = path("M150 60 L150 420", sw=10, stroke=XRAY_LINE)
        for i, y in enumerate(range(100, 240, 28)):
            span = 70 - i * 4
            bones += path("M150 %d Q%d %d %d %d M150 %d Q%d %d %d %d" % (
                y, 150 - span, y - 6, 150 - span - 10, y + 24, y, 150 + span, y - 6, 150 + span + 10, y + 24),
                sw=7, stroke="#d6f3ff")
        bones += path("M80 300 Q150 260 220 300 L200 340 Q150 320 100 340 Z", "none", sw=7, stroke="#d6f3ff")
        xray = '  <g opacity="0.55">\n' + recolour(body, xray_colour) + "  </g>\n" + bones
        write("scan_suspect", name + "_xray.svg", xray, 300, 440,
              "The %s in X-ray: faint cloth over ribs and spine." % name.split("_")[1])


def pocket_items():
    for name in WEAPONS:
        xray_of("weapons/%s.svg" % name, "scan_suspect", "xray_%s.svg" % name,
                "The %s hidden on a suspect, in X-ray." % name.replace("_", " "))
    for name, source in HARMLESS:
        xray_of(source, "scan_suspect", "xray_%s.svg" % name, "Harmless %s in a pocket, in X-ray." % name)


def heads():
    """The faces of the kit without their line-up tile, to stand on a coat."""
    for nn in range(1, 17):
        source = open(os.path.join(ROOT, "faces", "face_%02d.svg" % nn)).read()
        body = source.split("-->", 1)[1].rsplit("</svg>", 1)[0].lstrip("\n")
        body = re.sub(r'  <rect x="0" y="0" width="256" height="320" rx="24" fill="#[0-9a-f]{6}"/>\n', "", body, count=1)
        body = re.sub(r'  <g stroke="#[0-9a-f]{6}" stroke-width="3">(<path d="M0 [0-9]+ L256 [0-9]+"/>)+</g>\n', "", body,
                      count=1)
        write("scan_suspect", "head_%02d.svg" % nn, body, 256, 320,
              "Face kit %02d without its tile, standing on a suspect's collar." % nn)


def glass():
    # 320 x 460: the lens centred at (160, 160), window radius 130; the handle below.
    b = path("M140 300 L124 440 Q160 456 196 440 L180 300 Z", "#8a5a3c", sw=8)
    b += rect(130, 286, 60, 40, "#c9a24a", rx=8)
    b += circle(160, 160, 146, "none", sw=30, stroke=INK)
    b += circle(160, 160, 146, "none", sw=18, stroke="#cfd8dc")
    b += circle(160, 160, 132, "none", sw=4, stroke=INK)
    b += path("M80 110 Q100 80 130 70", sw=10, stroke="#ffffff")
    write("scan_suspect", "glass.svg", b, 320, 460,
          "The looking glass: a steel rim (its window 260 across, centred 160 from the top) on a wooden handle.")


def main(root=None):
    global ROOT
    if root:
        ROOT = root
    scene_kitchen()
    scene_desk()
    scene_car()
    scene_bathroom()
    for name in ("scene_kitchen", "scene_desk", "scene_car", "scene_bathroom"):
        lens_form("scan", name, "The %s as the scanner's lens shows it." % name.split("_")[1])
    scanner()
    progress_ring()
    hidden_traces()
    room_checkpoint()
    room_lobby()
    room_platform()
    room_street()
    for name in ("room_checkpoint", "room_lobby", "room_platform", "room_street"):
        lens_form("scan_suspect", name, "The %s through the looking glass." % name.split("_")[1])
    coats()
    pocket_items()
    heads()
    glass()


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
